// Put in front of the page's own scripts by the beat test (harness.mjs): the page's animation
// frames as a 120 Hz display hands them out, each of the browser's own frames one of them, their
// timestamps 1000/120 ms apart. window.frameTime is the last one handed out; window.beforeFrame,
// when the test sets it, runs at the start of each frame, before the page's callbacks.
'use strict';

(() => {
  const browserFrame = window.requestAnimationFrame.bind(window);
  let callbacks = new Map();
  let nextId = 1;
  window.frameTime = null;
  window.beforeFrame = null;

  window.requestAnimationFrame = (callback) => {
    callbacks.set(nextId, callback);
    return nextId++;
  };
  window.cancelAnimationFrame = (id) => callbacks.delete(id);

  const tick = (browserTime) => {
    window.frameTime = window.frameTime === null ? browserTime : window.frameTime + 1000 / 120;
    window.beforeFrame?.(window.frameTime);
    const due = callbacks;
    callbacks = new Map();
    for (const callback of due.values()) {
      // One callback's error must not keep the others from their frame; it is reported as the
      // browser would report it.
      try {
        callback(window.frameTime);
      } catch (error) {
        setTimeout(() => {
          throw error;
        });
      }
    }
    browserFrame(tick);
  };
  browserFrame(tick);
})();
