// A game pad in the page, through the browser's Gamepad API with its standard mapping. The pad
// is the test's own: a stand-in for navigator.getGamepads, in the page before the game starts,
// that shows the pad once the test connects it (a browser shows a pad only after one of its
// buttons was pressed) and gives each change a new timestamp (the game reads a pad's state only
// when its timestamp moves on). The d-pad moves the player, A fires, Back ends the game.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { withGame } from './harness.mjs';
import { assertFramesForPasses, assertPassesOverFrames } from './pace.mjs';
import { playerColumnsOnRow, playerShownAt } from './sprite.mjs';

const endMessage = /The game has ended\..*Reload the page/s;

// The standard mapping's buttons and axes.
const A = 0;
const Back = 8;
const DpadRight = 15;
const StickY = 1;

function installStandInPad() {
  const pad = {
    id: 'Test pad (STANDARD GAMEPAD)',
    index: 0,
    connected: false,
    mapping: 'standard',
    timestamp: 1,
    axes: [0, 0, 0, 0],
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
  };
  const changed = () => {
    pad.timestamp = Math.max(pad.timestamp + 1, performance.now());
  };
  Object.defineProperty(Navigator.prototype, 'getGamepads', {
    configurable: true,
    value: () => [pad.connected ? pad : null, null, null, null],
  });
  // Each change is noted in the harness's frame count, as its keys are.
  const note = (name) => {
    window.framesAt[name] ??= { frames: window.animationFrames, ms: performance.now() };
  };
  window.testPad = {
    connect() {
      pad.connected = true;
      changed();
      const event = new Event('gamepadconnected');
      event.gamepad = pad;
      window.dispatchEvent(event);
    },
    button(index, pressed) {
      pad.buttons[index] = { pressed, touched: pressed, value: pressed ? 1 : 0 };
      changed();
      note(`pad ${index} ${pressed ? 'down' : 'up'}`);
    },
    axis(index, value) {
      pad.axes[index] = value;
      changed();
      note(`pad axis ${index} ${value}`);
    },
  };
}

// The page with the stand-in pad in it from the start, and the pad connected.
async function withPad(body) {
  await withGame({ pageScript: installStandInPad }, async (game) => {
    await game.waitForPlayfield();
    await game.evaluate(() => window.testPad.connect());
    await game.waitFrames(2);
    await body(game);
  });
}

const pad = (game, method, ...args) =>
  game.evaluate((m, a) => window.testPad[m](...a), method, args);

async function playerColumn(game) {
  const columns = playerColumnsOnRow(await game.screenshot(), 2);
  assert.equal(columns.length, 1, `the player shown once on its row: ${columns}`);
  return columns[0];
}

describe('a game pad', () => {
  test('the d-pad and the stick move the player, Back ends the game', async (t) => {
    await withPad(async (game) => {
      await pad(game, 'button', DpadRight, true);
      await game.waitFrames(40);
      await pad(game, 'button', DpadRight, false);
      const span = await game.framesBetween(`pad ${DpadRight} down`, `pad ${DpadRight} up`);
      const { frames } = span;
      await game.waitFrames(3);
      const moved = (await playerColumn(game)) - 1;
      assert.equal(moved % 4, 0, `moved ${moved} pixels`);
      t.diagnostic(`d-pad right held ${frames} animation frames: moved ${moved} pixels`);
      assertPassesOverFrames(moved / 4, span);

      // The left stick: pushed a little it moves nothing, pushed down it moves 3 a pass.
      const x = 1 + moved;
      await pad(game, 'axis', StickY, 0.2);
      await game.waitFrames(10);
      assert.ok(playerShownAt(await game.screenshot(), x, 2),
        'moved by a stick inside its dead zone');
      await pad(game, 'axis', StickY, 1);
      await game.waitFrames(20);
      await pad(game, 'axis', StickY, 0);
      const stick = await game.framesBetween(`pad axis ${StickY} 1`, `pad axis ${StickY} 0`);
      await game.waitFrames(3);
      const picture = await game.screenshot();
      const rows = [];
      for (let y = 0; y < 200; ++y) if (playerShownAt(picture, x, y)) rows.push(y);
      assert.equal(rows.length, 1, `the player shown once in its column: ${rows}`);
      const down = rows[0] - 2;
      assert.equal(down % 3, 0, `moved down ${down} pixels`);
      t.diagnostic(`stick down held ${stick.frames} animation frames: moved ${down} pixels`);
      assertPassesOverFrames(down / 3, stick);

      assert.equal(await game.message(), null);
      await pad(game, 'button', Back, true);
      assert.match(await game.waitForEnd(5000), endMessage);
      assert.deepEqual(await game.problems(), []);
    });
  });

  test('A held fires the 50 shots and the game ends 736 passes later, as with Space', async (t) => {
    await withPad(async (game) => {
      await pad(game, 'button', A, true);
      assert.match(await game.waitForEnd(30000), endMessage);
      const { frames, seconds } = await game.framesBetween(`pad ${A} down`, 'message');
      t.diagnostic(`A held: the game ended ${frames} animation frames later, in ` +
        `${seconds.toFixed(2)} s`);
      assertFramesForPasses(frames, seconds, 736);
      assert.deepEqual(await game.problems(), []);
    });
  });
});
