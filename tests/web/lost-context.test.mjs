// The canvas's pixels taken away and given back empty, as browsers do to a canvas when memory
// runs short or a page goes to the background, telling the page with `contextrestored`. The game
// hands the canvas only what changed from one picture to the next, so it must hand over the
// whole picture again: within a second the navy playfield, the status line, the player and a
// monster are all back, where a page that went on with changes alone would leave most of the
// picture blank. Twice, since the second return must be caught as well as the first; play goes
// on meanwhile.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { magenta, navy, withGame } from './harness.mjs';
import { drawnColours, playerColumnsOnRow } from './sprite.mjs';

const monsterColours = [...drawnColours('monster1')].filter((c) => !drawnColours('Dude').has(c))
  .map((c) => c.split(',').map(Number));

// The whole picture: the navy playfield, the status line, the player on its row and a monster.
const wholePicture = (row) => (p) => p.is(400, 300, navy) && p.is(799, 599, navy) &&
  p.count(magenta, 36, 0, 200, 16) > 40 && playerColumnsOnRow(p, row).length === 1 &&
  monsterColours.some((c) => p.count(c) > 0);

test('a canvas given back empty gets the whole picture again and play goes on', async (t) => {
  await withGame({}, async (game) => {
    await game.waitForPicture(wholePicture(2), 'the whole picture');
    let x = 1;
    for (const round of [1, 2]) {
      const givenBackAt = performance.now();
      await game.evaluate(() => {
        const canvas = document.getElementById('canvas');
        canvas.dispatchEvent(new Event('contextlost'));
        const context = canvas.getContext('2d');
        context.fillStyle = '#000';
        context.fillRect(0, 0, canvas.width, canvas.height);
        canvas.dispatchEvent(new Event('contextrestored'));
      });
      const back = await game.waitForPicture(wholePicture(2), 'the picture again', 5000);
      const ms = Math.round(performance.now() - givenBackAt);
      t.diagnostic(`round ${round}: picture back ${ms} ms after the canvas came back empty`);
      assert.ok(ms <= 1000, `back after ${ms} ms`);
      x = playerColumnsOnRow(back, 2)[0];
    }
    // Right moves the player 4 pixels a pass.
    await game.holdKey('ArrowRight', 10);
    await game.waitFrames(3);
    const after = playerColumnsOnRow(await game.screenshot(), 2)[0];
    assert.ok(after >= x + 4 * 9, `play goes on: the player at ${after}, was at ${x}`);
    assert.deepEqual(await game.problems(), []);
  });
});
