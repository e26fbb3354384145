// Keeps the game playable without a network: after the first visit, service-worker.js has every
// file of this build at hand. Without it the page works as before, online. Each visit asks at
// once whether a new build's worker is there, instead of waiting on the browser's own schedule
// (Chromium here took up to half a minute), so that a new build plays from the next visit on.
'use strict';

if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('service-worker.js')
      .then((registration) => registration.update().catch(() => {}),  // offline: the one kept
        (error) => console.warn(`the game will not play offline: ${error}`));
  });
}
