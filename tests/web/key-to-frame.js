// Put in front of the page's own scripts by the key-latency tests: for each press of Right or
// Left, when its keydown event came and which animation frame first showed the player moved by
// it. After every animation frame callback it reads the player's row of the canvas (the test's
// player is a sprite of a colour found nowhere else, at the game's row 2), so the callback that
// drew the moved player, the game's pass, is the one that saw the key. A frame whose callback
// drew nothing ran no pass (the page keeps a 60 Hz beat, and skips a beat a busy machine
// missed): a pass hands the canvas what changed, and the six monsters move at every pass. Results in window.keyToFrame: per press { eventMs, framesAfter (1: the first frame
// after the event), passesAfter (1: the first frame after it that ran a pass), shownMs (the end
// of the pass that drew it) }; window.playerColumn: where the player shows now.
'use strict';

(() => {
  const playerColour = [40, 220, 60];
  const playerRow = 2 + 5;  // inside the sprite, which is 10 rows high
  const browserFrame = window.requestAnimationFrame.bind(window);
  const presses = [];
  window.keyToFrame = presses;
  let waiting = null;  // the press whose picture has not shown yet
  let framesSinceEvent = 0;
  let lastFrameTime = null;
  let lastColumn = null;
  let passesSinceEvent = 0;

  // A pass draws its picture on the canvas within its frame's callback.
  let drawsInFrame = 0;
  const countDraws = (prototype, names) => {
    if (!prototype) return;
    for (const name of names) {
      const draw = prototype[name];
      prototype[name] = function countedDraw(...args) {
        drawsInFrame += 1;
        return draw.apply(this, args);
      };
    }
  };
  countDraws(window.CanvasRenderingContext2D?.prototype, ['putImageData']);

  const directions = { ArrowRight: 1, ArrowLeft: -1 };
  addEventListener('keydown', (event) => {
    if (!(event.code in directions) || event.repeat) return;
    waiting = { direction: directions[event.code], eventMs: performance.now(), framesAfter: null,
      passesAfter: null, shownMs: null };
    framesSinceEvent = 0;
    passesSinceEvent = 0;
    presses.push(waiting);
  }, true);

  const strip = document.createElement('canvas');
  const context = strip.getContext('2d', { willReadFrequently: true });
  // The player's left column in the game's pixels, or null where it does not show.
  const playerColumn = () => {
    const canvas = document.getElementById('canvas');
    if (!canvas || canvas.width === 0) return null;
    const scale = canvas.width / 800;
    strip.width = canvas.width;
    strip.height = 1;
    context.drawImage(canvas, 0, Math.floor((playerRow + 0.5) * scale), canvas.width, 1,
      0, 0, canvas.width, 1);
    const row = context.getImageData(0, 0, canvas.width, 1).data;
    for (let x = 0; x < canvas.width; ++x) {
      const i = x * 4;
      if (Math.abs(row[i] - playerColour[0]) < 8 && Math.abs(row[i + 1] - playerColour[1]) < 8 &&
          Math.abs(row[i + 2] - playerColour[2]) < 8)
        return Math.round(x / scale);
    }
    return null;
  };

  window.requestAnimationFrame = (callback) => browserFrame((time) => {
    if (time !== lastFrameTime) {
      lastFrameTime = time;
      framesSinceEvent += 1;
    }
    drawsInFrame = 0;
    callback(time);
    if (drawsInFrame > 0) passesSinceEvent += 1;
    const column = playerColumn();
    if (waiting && column !== null && lastColumn !== null &&
        (column - lastColumn) * waiting.direction > 0) {
      waiting.framesAfter = framesSinceEvent;
      waiting.passesAfter = passesSinceEvent;
      waiting.shownMs = performance.now();
      waiting = null;
    }
    if (column !== null) lastColumn = column;
    window.playerColumn = lastColumn;
  });
})();
