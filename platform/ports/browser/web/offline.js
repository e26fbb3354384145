// Keeps the game playable without a network: after the first visit, service-worker.js has every
// file of this build at hand. Without it the page works as before, online. Each visit also asks
// at once whether a new build's worker is there: Chromium, left to itself, looked for one after
// a reload only a minute or more later, if at all.
'use strict';

if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('service-worker.js')
      .then((registration) => registration.update().catch(() => {}),  // offline: the one kept
        (error) => console.warn(`the game will not play offline: ${error}`));
  });
}
