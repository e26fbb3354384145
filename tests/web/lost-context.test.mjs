// The page's canvas emptied under the game, as a browser gives back a 2D canvas whose context it
// took away (phones may take a background page's; Chromium then sends 'contextlost' and
// 'contextrestored'): empty, with its settings reset, smoothing on again among them. The game
// hands the page its whole picture at every flip, so the picture is back at the next frames,
// as sharp as before (a page that turned smoothing off once would now blur the enlarged picture),
// and play goes on. Twice, since the second reset must be met as well as the first. A page cannot
// take its own 2D context away; setting the canvas's width, even to what it is, empties it and
// resets its settings just so. At 2 device pixels to the CSS pixel the 800 × 600 picture is
// enlarged twice onto the canvas, shown as it is, so every device pixel shows a game colour.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { canvasOnScreen, inGamePixels } from './device.mjs';
import { black, magenta, navy, withGame } from './harness.mjs';
import { gameColours, playerColumnsOnRow } from './sprite.mjs';

// The whole picture: every tile of 32 × 32 game pixels drawn (an emptied canvas stays black
// where nothing is drawn anew), the navy playfield and the status line.
function wholePicture(p) {
  for (let y = 0; y < p.height; y += 32) {
    const bottom = Math.min(y + 32, p.height);
    for (let x = 0; x < p.width; x += 32)
      if (p.count(black, x, y, x + 32, bottom) === 32 * (bottom - y)) return false;
  }
  return p.count(navy) > 0.8 * p.width * p.height && p.count(magenta, 36, 0, 200, 16) > 40;
}

// Where the player stands on its row; read again while a monster drifts over it.
async function playerX(game) {
  for (let tries = 0; ; ++tries) {
    const columns = playerColumnsOnRow(inGamePixels((await canvasOnScreen(game)).canvas), 2);
    if (columns.length === 1 || tries === 10) return columns[0];
  }
}

// The colours of the device pixels along the top of the canvas (the status line and the player)
// that the game never draws: the blends of a smoothed enlargement.
function blendedColours(canvas) {
  const blends = new Set();
  for (let y = 0; y < 80; ++y)
    for (let x = 0; x < canvas.width; ++x) {
      const colour = canvas.at(x, y).join(',');
      if (!gameColours.has(colour)) blends.add(colour);
    }
  return [...blends];
}

// The canvas read until it shows the whole picture, sharp; what it showed last, and when the
// screenshot that showed it was asked for (reading a picture takes longer than drawing one).
async function waitForSharpWholePicture(game, timeoutMs) {
  const deadline = performance.now() + timeoutMs;
  for (;;) {
    const askedAt = performance.now();
    const { canvas } = await canvasOnScreen(game);
    const picture = inGamePixels(canvas);
    const blends = blendedColours(canvas);
    const sharpAndWhole = wholePicture(picture) && !blends.length;
    if (sharpAndWhole || performance.now() > deadline)
      return { picture, blends, sharpAndWhole, askedAt };
  }
}

test('a canvas emptied and reset under the game shows the whole picture again, sharp, and play ' +
  'goes on', async (t) => {
  await withGame({ viewport: { width: 1000, height: 600, deviceScaleFactor: 2 } }, async (game) => {
    const first = await waitForSharpWholePicture(game, 20000);
    assert.ok(first.sharpAndWhole, `the whole picture, sharp, before (blends: ${first.blends})`);
    let x = await playerX(game);
    assert.equal(x, 1, 'the player where it starts');
    for (const round of [1, 2]) {
      const emptiedAt = performance.now();
      const afterReset = await game.evaluate(() => {
        const canvas = document.getElementById('canvas');
        canvas.width = canvas.width;
        const context = canvas.getContext('2d');
        return context && [...context.getImageData(canvas.width / 2, canvas.height / 2, 1, 1).data];
      });
      assert.ok(afterReset, `round ${round}: the page's canvas is a 2D canvas`);
      assert.notDeepEqual(afterReset.slice(0, 3), navy, `round ${round}: the canvas was emptied`);

      const back = await waitForSharpWholePicture(game, 5000);
      const ms = Math.round(back.askedAt - emptiedAt);
      t.diagnostic(`round ${round}: ${back.sharpAndWhole ? 'the whole picture' : 'no whole picture'}` +
        `, sharp, in a screenshot asked for ${ms} ms after the reset`);
      assert.ok(back.sharpAndWhole, `round ${round}: the whole picture, sharp (blends: ` +
        `${back.blends.slice(0, 5)})`);
      assert.ok(ms <= 1000, `back after ${ms} ms`);
      assert.equal(await playerX(game), x, `round ${round}: the player stays`);

      await game.holdKey('ArrowRight', 10);
      await game.waitFrames(3);
      const moved = await playerX(game);
      assert.ok(moved >= x + 4 * 9 && (moved - x) % 4 === 0,
        `round ${round}: play goes on: the player at ${moved}, was at ${x}`);
      x = moved;
    }
    assert.deepEqual(await game.problems(), []);
  });
});
