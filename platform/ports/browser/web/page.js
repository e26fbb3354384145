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
