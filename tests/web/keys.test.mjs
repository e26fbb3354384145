// The keys as a player uses them in the page: the arrows move the player one step per display
// refresh, a held Space fires the 50 shots and ends the game, Escape ends it, and none of the
// game's keys scrolls the page or reaches its button.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { engine, withGame } from './harness.mjs';
import { pressAtRandomMoments } from './key-presses.mjs';
import { assertFramesForPasses, assertPassesOverFrames } from './pace.mjs';
import { playerColumnsOnRow, withSprites, writeBmp24 } from './sprite.mjs';

const endMessage = /The game has ended\..*Reload the page/s;

describe('the keys', () => {
  test('Right held moves the player 4 pixels a pass, a pass a frame at 60 Hz', async (t) => {
    await withGame({}, async (game) => {
      await game.waitForPlayfield();
      await game.holdKey('ArrowRight', 60);
      const span = await game.framesBetween('keydown ArrowRight', 'keyup ArrowRight');
      const { frames, seconds } = span;
      await game.waitFrames(3);

      const columns = playerColumnsOnRow(await game.screenshot(), 2);
      assert.equal(columns.length, 1, `the player shown once on its row: ${columns}`);
      const moved = columns[0] - 1;
      assert.equal(moved % 4, 0, `moved ${moved} pixels`);
      const passes = moved / 4;
      t.diagnostic(`${passes} passes with Right held over ${frames} animation frames, ` +
        `${(passes / seconds).toFixed(1)} passes per second`);
      // The key is read once a pass, at the start of the pass's frame.
      assertPassesOverFrames(passes, span);
      assert.deepEqual(await game.problems(), []);
    });
  });

  test('Space held fires the 50 shots and the game ends 735 passes after the first', async (t) => {
    await withGame({}, async (game) => {
      await game.waitForPlayfield();
      // The gun is cool by now: the first pass that sees Space fires, then one shot every 15.
      await game.keyDown('Space');
      // 736 animation frames: about 12 s at 60 a second, over 30 s in WebKit on a busy machine.
      assert.match(await game.waitForEnd(90000), endMessage);
      await game.keyUp('Space');
      const { frames, seconds } = await game.framesBetween('keydown Space', 'message');
      t.diagnostic(`Space held: the game ended ${frames} animation frames later, in ` +
        `${seconds.toFixed(2)} s: ${(frames / seconds).toFixed(1)} passes per second`);
      assertFramesForPasses(frames, seconds, 736);
      assert.deepEqual(await game.problems(), []);
    });
  });

  test('Escape ends the game and the page says how to play again', async () => {
    await withGame({}, async (game) => {
      await game.waitForPlayfield();
      assert.equal(await game.message(), null);
      await game.holdKey('Escape', 3);
      assert.match(await game.waitForEnd(5000), endMessage);
      assert.deepEqual(await game.problems(), []);
    });
  });

  // The picture a pass draws goes to the canvas in the pass's own frame, so the first pass after
  // a key's event shows it. Chromium's frames come on a steady 60 Hz here, each with a pass,
  // unless the machine is so busy that the page skips a beat; the other engines' irregular
  // timer frames skip passes now and then.
  test('a key shows in the picture of the first pass after its event',
    { skip: engine !== 'chromium' && 'measured where every frame runs a pass' }, async (t) => {
      await withSprites((data) => writeBmp24(`${data}/Dude.bmp`, 12, 10, () => [40, 220, 60]),
        (site) => withGame({ folder: site, scripts: ['key-to-frame.js'] }, async (game) => {
          await game.waitForPlayfield();
          const presses = await pressAtRandomMoments(game, 20);
          const frames = presses.map((press) => press.framesAfter);
          const passes = presses.map((press) => press.passesAfter);
          t.diagnostic(`frames after each press's event to its picture: ${frames.join(' ')}`);
          assert.deepEqual(passes, presses.map(() => 1),
            'each press shows in the picture of the first pass after its event');
          assert.deepEqual(await game.problems(), []);
        }));
    });

  test('the arrows and Space neither scroll the page nor press its button', async () => {
    await withGame({}, async (game) => {
      await game.waitForPlayfield();
      // Listens after the page's own listeners: what the browser would do next is known there.
      await game.evaluate(() => {
        window.keptFromPage = [];
        for (const type of ['keydown', 'keyup'])
          window.addEventListener(type, (e) => {
            if (e.defaultPrevented) window.keptFromPage.push(`${type} ${e.code}`);
          });
      });
      await game.focus('#fullscreen');
      for (const key of ['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Space'])
        await game.holdKey(key, 2);
      assert.deepEqual(await game.evaluate(() => window.keptFromPage), [
        'keydown ArrowUp', 'keyup ArrowUp', 'keydown ArrowDown', 'keyup ArrowDown',
        'keydown ArrowLeft', 'keyup ArrowLeft', 'keydown ArrowRight', 'keyup ArrowRight',
        'keydown Space', 'keyup Space']);
      assert.equal(await game.evaluate(() => document.fullscreenElement), null,
        'Space did not press the full-screen button');
      assert.deepEqual(await game.problems(), []);
    });
  });
});
