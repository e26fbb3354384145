// The page without the keyboard focus (another window in front, the address bar clicked): the
// game reads every key as released and draws nothing, but it still hands control back to the
// browser every pass, so the page stays alive, and play goes on when the focus returns.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { navy, withGame } from './harness.mjs';
import { playerColumnsOnRow } from './sprite.mjs';

// The window's own focus events, as the browser sends them when the page loses and regains it.
const sendFocusEvent = (game, type) =>
  game.evaluate((t) => window.dispatchEvent(new FocusEvent(t)), type);

// Fails instead of hanging when the page no longer answers.
async function withinSeconds(seconds, what, promise) {
  let timer;
  const timeout = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`the page hung: ${what}`)), seconds * 1000);
  });
  try {
    return await Promise.race([promise, timeout]);
  } finally {
    clearTimeout(timer);
  }
}

test('without the focus the page stays alive, keys do nothing, play goes on after', async () => {
  await withGame({}, async (game) => {
    await game.waitForPlayfield();
    await sendFocusEvent(game, 'blur');
    const before = await withinSeconds(5, 'after the focus left', game.animationFrames());
    await withinSeconds(5, 'holding Right without the focus', game.holdKey('ArrowRight', 30));
    const frames = (await withinSeconds(5, 'counting frames', game.animationFrames())) - before;
    assert.ok(frames >= 30, `${frames} animation frames without the focus`);

    await sendFocusEvent(game, 'focus');
    const picture = await game.waitForPicture((p) => p.is(400, 300, navy), 'the picture again');
    assert.deepEqual(playerColumnsOnRow(picture, 2), [1], 'Right did nothing without the focus');
    await game.holdKey('ArrowRight', 10);
    await game.waitFrames(3);
    const [x] = playerColumnsOnRow(await game.screenshot(), 2);
    assert.ok(x > 1 && (x - 1) % 4 === 0, `Right moves the player again: at ${x}`);
    assert.deepEqual(await game.problems(), []);
  });
});
