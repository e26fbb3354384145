// Put in front of the page's own scripts by pass-cost.mjs and bench/web/web-cost.mjs: how many
// animation frames came and how long the page's callbacks took in them all (the game's pass
// among them), in window.frameTimer.
'use strict';

(() => {
  const browserFrame = window.requestAnimationFrame.bind(window);
  window.frameTimer = { frames: 0, ms: 0 };
  let lastFrame = null;
  window.requestAnimationFrame = (callback) => browserFrame((time) => {
    if (time !== lastFrame) {
      lastFrame = time;
      window.frameTimer.frames += 1;
    }
    const start = performance.now();
    try {
      callback(time);
    } finally {
      window.frameTimer.ms += performance.now() - start;
    }
  });
})();
