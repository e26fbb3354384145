// Keeps the game playable without a network: after the first visit, service-worker.js has every
// file of this build at hand. Without it the page works as before, online.
'use strict';

if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('service-worker.js')
      .catch((error) => console.warn(`the game will not play offline: ${error}`));
  });
}
