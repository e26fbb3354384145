// The game's pace on a display faster than the 60 Hz its speeds were made for: at 120 Hz the page
// runs a pass on every second animation frame, so Right held for a second moves the player 240
// pixels, as it does at 60 Hz. The display is stood in for by frames-at-120hz.js, which hands the
// page 120 frames a second of their timestamps, in every engine; the key is pressed and let go
// by the page's own stand-in at the start of a frame, as the touch controls press theirs.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { withGame } from './harness.mjs';
import { playerColumnsOnRow } from './sprite.mjs';

// Holds Right for `ms` of the frames' time; returns how many frames it was held.
function holdRightFor(game, ms) {
  return game.evaluate((heldMs) => new Promise((resolve) => {
    const press = (type) => document.getElementById('canvas').dispatchEvent(new KeyboardEvent(
      type, { code: 'ArrowRight', key: 'ArrowRight', bubbles: true, cancelable: true }));
    let pressedAt = null;
    let frames = 0;
    window.beforeFrame = (time) => {
      pressedAt ??= time;
      if (time - pressedAt < heldMs - 1e-6) {
        if (frames++ === 0) press('keydown');
        return;
      }
      press('keyup');
      window.beforeFrame = null;
      resolve(frames);
    };
  }), ms);
}

test('at 120 Hz Right held for a second of frames moves the player 240 pixels', async (t) => {
  await withGame({ scripts: ['frames-at-120hz.js'] }, async (game) => {
    await game.waitForPlayfield();
    const frames = await holdRightFor(game, 1000);
    await game.waitFrames(4);

    const columns = playerColumnsOnRow(await game.screenshot(), 2);
    assert.equal(columns.length, 1, `the player shown once on its row: ${columns}`);
    const moved = columns[0] - 1;
    t.diagnostic(`Right held over ${frames} frames at 120 Hz: the player moved ${moved} pixels`);
    assert.equal(frames, 120);
    assert.equal(moved % 4, 0, `moved ${moved} pixels`);
    assert.ok(Math.abs(moved - 240) <= 4, `moved ${moved} pixels in a second, not 240`);
    assert.deepEqual(await game.problems(), []);
  });
});
