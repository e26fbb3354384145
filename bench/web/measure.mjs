// What bench/web_cost.sh measures of one page in one browser (tests/web/harness.mjs opens it, in
// the engine SHOOTER_BROWSER names): the frames a second and, in Chromium, the processor time of
// the whole browser while the scene is busy, with the page's main thread slowed where asked, and
// how far the player walks with Right held for a second. Each figure is taken on the page just
// loaded anew, so that the game starts from its first pass each time.
import os from 'node:os';

import { gamePicture, waitForGamePicture } from '../../tests/web/device.mjs';
import { engine } from '../../tests/web/harness.mjs';
import { processTreeMs } from '../../tests/web/process-time.mjs';
import { blendedMisses, playerColumnsOnRow } from '../../tests/web/sprite.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const loadAverage = () => os.loadavg()[0];

// The game runs once its message is gone; the floor draws from its first frame.
async function waitUntilRunning(game, isGame) {
  if (isGame)
    await game.waitUntil(() => document.getElementById('message').hidden, 'the game', 30000);
  await game.waitFrames(10);
}

export async function reloadAndWait(game, isGame) {
  await game.reload();
  await waitUntilRunning(game, isGame);
}

// The window as the page sees it, and the canvas's backing store.
export function screenSeen(game) {
  return game.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return { width: innerWidth, height: innerHeight, ratio: devicePixelRatio,
      canvas: `${canvas.width}×${canvas.height}` };
  });
}

// Chromium's main thread of the page slowed `rate` times (1: as it is).
async function slowMainThread(game, rate) {
  await (await game.browser.session()).send('Emulation.setCPUThrottlingRate', { rate });
}

// Plays `seconds` with Space and Down held (shots flying, the player walking, monsters coming)
// on the page loaded anew, its main thread slowed `rate` times: animation frames a second and,
// in Chromium, the browser's processor seconds a second. `ended` tells that the game ran out of
// shots before the end, which makes the figures those of a still page.
export async function busyPlay(game, { isGame, seconds, rate = 1 }) {
  await reloadAndWait(game, isGame);
  if (rate !== 1) await slowMainThread(game, rate);
  try {
    await game.keyDown('Space');
    await game.keyDown('ArrowDown');
    await game.waitFrames(30);
    const pid = engine === 'chromium' ? game.browser.browser.process().pid : undefined;
    const read = async () => ({ ms: performance.now(), cpuMs: pid && processTreeMs(pid),
      frames: await game.evaluate(() => window.frameTimer.frames) });
    const before = await read();
    await sleep(seconds * 1000);
    const after = await read();
    await game.keyUp('ArrowDown');
    await game.keyUp('Space');
    const played = (after.ms - before.ms) / 1000;
    const ended = isGame && !await game.evaluate(() => document.getElementById('message').hidden);
    return {
      framesPerSecond: (after.frames - before.frames) / played,
      cpuPerSecond: pid && (after.cpuMs - before.cpuMs) / 1000 / played,
      load: loadAverage(),
      ended,
    };
  } finally {
    if (rate !== 1) await slowMainThread(game, 1);
  }
}

// Right held for a second on the game loaded anew, the player found in the game's own pixels
// before and after (it starts at (1, 2)): how far it went, and the time and frames from the
// page's keydown to its keyup (probe.js notes them). Null where the player is not found.
export async function rightHeld(game) {
  await reloadAndWait(game, true);
  const playerAt = (picture) => playerColumnsOnRow(picture, 2, blendedMisses);
  const start = await waitForGamePicture(game, (p) => playerAt(p).length === 1,
    'the player at the top left');
  await game.keyDown('ArrowRight');
  await sleep(1000);
  await game.keyUp('ArrowRight');
  await game.waitFrames(3);
  const [after] = playerAt(await gamePicture(game));
  const { frames, seconds } = await game.framesBetween('keydown ArrowRight', 'keyup ArrowRight');
  return {
    pixels: after === undefined ? null : after - playerAt(start)[0],
    heldSeconds: seconds,
    frames,
    load: loadAverage(),
  };
}
