// Put in front of the page's own scripts by the tests (harness.mjs), in every engine alike: a
// count of the browser's animation frames (the display's pace) and when each came, noted with
// the time at the first event of each key and when the page's message shows, and every error
// the page meets.
'use strict';

window.animationFrames = 0;
window.frameTimes = [];  // when each frame came, for the gaps between them
const countFrame = () => {
  window.animationFrames += 1;
  window.frameTimes.push(performance.now());
  requestAnimationFrame(countFrame);
};
requestAnimationFrame(countFrame);

// The frame count and the time at the first 'keydown Space', 'keyup Space', … and 'message'.
window.framesAt = {};
const note = (name) => {
  window.framesAt[name] ??= { frames: window.animationFrames, ms: performance.now() };
};
for (const type of ['keydown', 'keyup'])
  addEventListener(type, (event) => note(`${type} ${event.code}`));
addEventListener('DOMContentLoaded', () => {
  const message = document.getElementById('message');
  new MutationObserver(() => {
    if (!message.hidden) note('message');
  }).observe(message, { attributes: true, childList: true, subtree: true });
});

window.problems = [];
const consoleError = console.error;
console.error = (...parts) => {
  window.problems.push(`console error: ${parts.join(' ')}`);
  consoleError.apply(console, parts);
};
addEventListener('error', (event) => {
  // A resource that failed to load has no message; its element names it.
  const what = event.message || `${event.target?.src ?? event.target?.href} failed to load`;
  window.problems.push(`page error: ${what}`);
}, true);
addEventListener('unhandledrejection', (event) =>
  window.problems.push(`page error: ${event.reason}`));
