// The page's WebGL context taken away and given back, as phones do to pages in the background
// (WEBGL_lose_context does the same on purpose): while it is lost the game goes on at one pass a
// frame, unseen; once it is back the whole picture is, sprites, text and all, within a second,
// and play goes on. Twice, since the second loss must be caught as well as the first.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { engine, magenta, navy, withGame } from './harness.mjs';
import { assertPassesOverFrames } from './pace.mjs';
import { drawnColours, playerColumnsOnRow } from './sprite.mjs';

const monsterColours = [...drawnColours('monster1')].filter((c) => !drawnColours('Dude').has(c))
  .map((c) => c.split(',').map(Number));

// The whole picture: the navy playfield, the status line, the player on its row and a monster.
const wholePicture = (row) => (p) => p.is(400, 300, navy) && p.is(799, 599, navy) &&
  p.count(magenta, 36, 0, 200, 16) > 40 && playerColumnsOnRow(p, row).length === 1 &&
  monsterColours.some((c) => p.count(c) > 0);

test('a lost WebGL context given back brings the whole picture back and play goes on',
  async (t) => {
    await withGame({}, async (game) => {
      await game.waitForPicture(wholePicture(2), 'the whole picture');
      await game.evaluate(() => {
        const canvas = document.getElementById('canvas');
        const gl = canvas.getContext('webgl') ?? canvas.getContext('webgl2');
        window.loseContext = gl.getExtension('WEBGL_lose_context');
      });
      let x = 1;
      for (const round of [1, 2]) {
        await game.evaluate(() => new Promise((resolve) => {
          document.getElementById('canvas').addEventListener('webglcontextlost', resolve,
            { once: true });
          window.loseContext.loseContext();
        }));
        await game.waitFrames(5);
        // Chromium and Firefox blank a canvas whose context is lost; WebKit keeps showing its
        // last picture, which the player's move below tells from a picture drawn anew.
        const lost = await game.screenshot();
        if (engine !== 'webkit')
          assert.ok(!lost.is(400, 300, navy), `round ${round}: the picture is gone while lost`);

        // Unseen, the game still keeps its pace: Right moves the player 4 pixels a pass.
        await game.evaluate(() => {
          delete window.framesAt['keydown ArrowRight'];
          delete window.framesAt['keyup ArrowRight'];
        });
        await game.holdKey('ArrowRight', 30);
        const { frames, seconds } =
          await game.framesBetween('keydown ArrowRight', 'keyup ArrowRight');

        const restoredAt = performance.now();
        await game.evaluate(() => window.loseContext.restoreContext());
        const back = await game.waitForPicture((p) => wholePicture(2)(p), 'the picture again',
          5000);
        const ms = Math.round(performance.now() - restoredAt);
        const moved = playerColumnsOnRow(back, 2)[0] - x;
        t.diagnostic(`round ${round}: picture back ${ms} ms after the context; Right held ` +
          `${frames} frames while lost moved the player ${moved} pixels`);
        assert.ok(ms <= 1000, `back after ${ms} ms`);
        assert.equal(moved % 4, 0);
        assertPassesOverFrames(moved / 4, frames, seconds, 'passes with Right held', 2);
        x += moved;
      }
      await game.holdKey('ArrowRight', 10);
      await game.waitFrames(3);
      const after = playerColumnsOnRow(await game.screenshot(), 2)[0];
      assert.ok(after >= x + 4 * 9, `play goes on: the player at ${after}, was at ${x}`);
      assert.deepEqual(await game.problems(), []);
    });
  });
