// Phones and tablets for the page tests, in every engine: the screen's size in CSS pixels and its
// device pixels to the CSS pixel (Chromium also emulates a mobile browser with a touch screen and
// a notch's safe area), fingers put on the screen (the driver's touch(), browsers.mjs), the
// controls' boxes, and the game's picture read back in its own 800 × 600 pixels whatever the
// canvas's size on the screen. What only Chromium can do stands here, each with its reason.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { PNG } from 'pngjs';

import { Picture, engine, navy, withGame } from './harness.mjs';
import { gameColours } from './sprite.mjs';

// The screens the page is made for: a 390 × 844 phone at 3 device pixels to the CSS pixel held
// upright and sideways, and a 4:3 tablet.
export const phonePortrait = {
  name: 'a phone held upright', phone: true,
  viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
};
export const phoneLandscape = {
  name: 'a phone held sideways', phone: true,
  viewport: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
    isLandscape: true },
};
export const tablet = {
  name: 'a tablet', phone: false,
  viewport: { width: 1024, height: 768, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
    isLandscape: true },
};

export const controlNames = ['Up', 'Down', 'Left', 'Right', 'Fire'];

// Only Chromium's emulation makes a touch screen the page can see before it is touched (a coarse
// pointer). Firefox and WebKit here are desktop browsers: the page learns of the touch screen
// from its first touch, as on a laptop with one, so one lands on the screen's top left corner,
// away from where any control goes, before each test looks.
export async function touchedOnce(game) {
  if (engine === 'chromium') return;
  await game.touch([{ x: 2, y: 2 }]);
  await game.touch([]);
}

// Runs `body` with the game open on the device.
export function withGameOn(device, body) {
  return withGame({ viewport: device.viewport }, async (game) => {
    await touchedOnce(game);
    return body(game);
  });
}

export async function reloadOn(game) {
  await game.reload();
  await touchedOnce(game);
}

// Only Chromium can give a page a notch and a home bar: the insets it must keep its controls
// out of.
export const safeAreaSkipped = engine !== 'chromium' &&
  'only Chromium\'s device emulation gives a page a notch (safe-area insets)';

export async function setSafeArea(game, insets) {
  await (await game.browser.session()).send('Emulation.setSafeAreaInsetsOverride', { insets });
}

export const touch = (game, points) => game.touch(points);
export const cancelTouches = (game) => game.cancelTouches();

// On a phone held upright: two fingers spread on the picture, a swipe up the page, a double tap
// and a long press. Chromium's protocol makes them as its own gestures; elsewhere they are the
// fingers' moves that make them.
export async function fingerGestures(game) {
  if (engine === 'chromium') {
    const cdp = await game.browser.session();
    await cdp.send('Input.synthesizePinchGesture', { x: 195, y: 400, scaleFactor: 3,
      gestureSourceType: 'touch' });
    await cdp.send('Input.synthesizeScrollGesture', { x: 195, y: 700, yDistance: -400,
      gestureSourceType: 'touch' });
    await cdp.send('Input.synthesizeTapGesture', { x: 195, y: 150, tapCount: 2,
      gestureSourceType: 'touch' });
    await cdp.send('Input.synthesizeTapGesture', { x: 100, y: 800, duration: 1500,
      gestureSourceType: 'touch' });
    return;
  }
  for (let step = 0; step <= 10; ++step) {
    const spread = 20 + 10 * step;
    await game.touch([{ x: 195 - spread, y: 400 }, { x: 195 + spread, y: 400 }]);
  }
  await game.touch([]);
  for (let step = 0; step <= 10; ++step) await game.touch([{ x: 195, y: 700 - 40 * step }]);
  await game.touch([]);
  for (let tap = 0; tap < 2; ++tap) {
    await game.touch([{ x: 195, y: 150 }]);
    await game.touch([]);
  }
  await game.touch([{ x: 100, y: 800 }]);
  await new Promise((resolve) => setTimeout(resolve, 1500));
  await game.touch([]);
}

// The boxes of the labelled controls and of the picture, in CSS pixels; a hidden control has
// none.
export function boxes(game) {
  return game.evaluate((names) => {
    const box = (element) => {
      if (!element || !element.checkVisibility()) return null;
      const { x, y, width, height } = element.getBoundingClientRect();
      return { x, y, width, height };
    };
    const found = { picture: box(document.getElementById('canvas')) };
    for (const name of names) found[name] = box(document.querySelector(`[aria-label="${name}"]`));
    return found;
  }, controlNames);
}

export const middleOf = (box) => ({ x: box.x + box.width / 2, y: box.y + box.height / 2 });

// The colours a game pixel can have: the game's own, and the black of the bars around it.
const palette = [...gameColours, '0,0,0'].map((c) => c.split(',').map(Number));

// The colour of the palette nearest to `pixel`.
function nearestColour(pixel) {
  let best = palette[0];
  let bestDistance = Infinity;
  for (const colour of palette) {
    const distance = colour.reduce((sum, c, i) => sum + (c - pixel[i]) ** 2, 0);
    if (distance < bestDistance) [best, bestDistance] = [colour, distance];
  }
  return best;
}

// The device pixel along one axis that lies most inside game pixel `i`, at `scale` device pixels
// to the game pixel.
function devicePixelMostInside(i, scale) {
  const [start, end] = [i * scale, (i + 1) * scale];
  let best = Math.floor(start);
  let bestShare = 0;
  for (let d = Math.floor(start); d < end; ++d) {
    const share = Math.min(end, d + 1) - Math.max(start, d);
    if (share > bestShare) [best, bestShare] = [d, share];
  }
  return best;
}

// The game's picture in its own pixels: the canvas on the screen, each game pixel read at the
// device pixel that lies most inside it, as the nearest of the colours the game draws. At a
// scale that is not whole each device pixel is the mix of the game pixels under it, and where a
// game pixel is less than two device pixels across, even that one may be partly its neighbours'.
export async function gamePicture(game) {
  const page = PNG.sync.read(await game.browser.screenshot());
  const scale = page.width / game.viewport.width;
  const box = await game.box('#canvas');
  const shot = new Picture(page).crop({ x: box.x * scale, y: box.y * scale,
    width: box.width * scale, height: box.height * scale });
  const [width, height] = [800, 600];
  const data = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; ++y) {
    const sy = Math.min(shot.height - 1, devicePixelMostInside(y, shot.height / height));
    for (let x = 0; x < width; ++x) {
      const sx = Math.min(shot.width - 1, devicePixelMostInside(x, shot.width / width));
      const i = (sy * shot.width + sx) * 4;
      const [r, g, b] = nearestColour([shot.data[i], shot.data[i + 1], shot.data[i + 2]]);
      data.set([r, g, b, 255], (y * width + x) * 4);
    }
  }
  return new Picture({ width, height, data });
}

// The key events the page hands the game from now on, as 'keydown ArrowRight', 'keyup Space', …
export async function startKeyLog(game) {
  await game.evaluate(() => {
    window.keyLog = [];
    for (const type of ['keydown', 'keyup'])
      window.addEventListener(type, (event) => window.keyLog.push(`${type} ${event.code}`));
  });
}

export function takeKeyLog(game) {
  return game.evaluate(() => window.keyLog.splice(0));
}

// Takes pictures, read in the game's own pixels, until `test(picture)` holds; returns that one.
export async function waitForGamePicture(game, test, what, timeoutMs = 20000) {
  const deadline = performance.now() + timeoutMs;
  for (;;) {
    const picture = await gamePicture(game);
    if (test(picture)) return picture;
    if (performance.now() > deadline) {
      const saved = path.join(os.tmpdir(), `shooter-${engine}-timed-out-game.png`);
      fs.writeFileSync(saved, PNG.sync.write(picture));
      throw new Error(`timed out waiting for ${what} (the last picture: ${saved})`);
    }
  }
}

export const waitForPlayfieldOn = (game) => waitForGamePicture(game,
  (p) => p.is(400, 300, navy) && p.is(799, 599, navy), 'the navy playfield');
