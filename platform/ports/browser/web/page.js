// The page around the game: it hands the game its canvas, starts it, keeps the game's keys from
// scrolling the page or pressing its button, offers full screen (browsers allow it only after a
// click) and says when the game has ended, since the game itself just stops drawing. Loaded
// before the game's own scripts, which find their settings in `Module`.
'use strict';

const screenElement = document.getElementById('screen');
const fullscreenButton = document.getElementById('fullscreen');
const message = document.getElementById('message');
const againButton = document.getElementById('again');

function say(headline, detail) {
  if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
  fullscreenButton.hidden = true;
  document.getElementById('headline').textContent = headline;
  document.getElementById('detail').textContent = detail;
  againButton.hidden = false;
  message.hidden = false;
}

function stopped() {
  say('The game stopped with an error.', 'Reload the page (F5) to try again.');
}

// The picture's width in CSS pixels inside a box of `width` × `height`: the largest that keeps
// its 4:3 whole in CSS pixels (SDL counts the canvas in whole ones) and in device pixels, which
// the game fills one by one; a canvas across fractions of device pixels is stretched again by the
// browser, smoothly in WebKit. Some ratios (a zoomed page's) have no such width: then the nearest
// below in whole CSS pixels. Touch layouts (touch-layout.js) use the same rule.
function pictureWidthWithin(width, height) {
  const largest = 4 * Math.floor(Math.min(width, (height * 4) / 3) / 4);
  const wholeOnDevice = (css) =>
    Math.abs(css * devicePixelRatio - Math.round(css * devicePixelRatio)) < 1e-6;
  for (let candidate = largest; candidate > Math.max(0, largest - 128); candidate -= 4)
    if (wholeOnDevice(candidate) && wholeOnDevice((candidate * 3) / 4)) return candidate;
  return largest;
}

// A place in CSS pixels moved back onto the device pixel it starts in.
function onDevicePixel(css) {
  return Math.floor(css * devicePixelRatio) / devicePixelRatio;
}

// The picture in the middle of the window, as large as it fits. The page's own listener comes
// before SDL's, which reads the canvas's new size from it.
function layOutPicture() {
  const width = pictureWidthWithin(innerWidth, innerHeight);
  const height = (width * 3) / 4;
  const set = (name, value) => document.documentElement.style.setProperty(name, `${value}px`);
  set('--canvas-width', width);
  set('--canvas-height', height);
  set('--canvas-left', onDevicePixel((innerWidth - width) / 2));
  set('--canvas-top', onDevicePixel((innerHeight - height) / 2));
}
window.addEventListener('resize', layOutPicture);
layOutPicture();

var Module = {
  canvas: document.getElementById('canvas'),
  onRuntimeInitialized() {
    message.hidden = true;
  },
  // The game exits with code 0 when it ends (Escape or the last shot).
  onExit(code) {
    if (code === 0) say('The game has ended.', 'Reload the page (F5) to play again.');
    else stopped();
  },
  onAbort: stopped,
};

// The game reads these keys itself; the page must not scroll or press a button with them.
const gameKeys = new Set(['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Space']);
for (const type of ['keydown', 'keyup']) {
  window.addEventListener(type, (event) => {
    if (gameKeys.has(event.code)) event.preventDefault();
  });
}

againButton.addEventListener('click', () => location.reload());

// Phones without full screen for a page element (an iPhone's browsers) get no button for it.
fullscreenButton.hidden = !document.fullscreenEnabled;
fullscreenButton.addEventListener('click', () => {
  fullscreenButton.blur();
  screenElement.requestFullscreen().catch(() => {});
});
