// Phones and tablets for the page tests: Chromium's device emulation (the screen's size in CSS
// pixels, device pixels to the CSS pixel, a touch screen, a safe area), fingers put on the screen
// through the DevTools protocol's touch events, the controls' boxes, and the game's picture read
// back in its own 800 × 600 pixels whatever the canvas's size on the screen. Everything that only
// Chromium can do stands here, so that another engine's tests can put their own in its place.
import { PNG } from 'pngjs';

import { Picture, navy, withGame } from './harness.mjs';
import { gameColours } from './sprite.mjs';

// The screens the issue names: a 390 × 844 phone at 3 device pixels to the CSS pixel held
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

// Runs `body` with the game open on the device.
export function withGameOn(device, body) {
  return withGame({ viewport: device.viewport }, body);
}

async function session(game) {
  game.cdp ??= await game.page.createCDPSession();
  return game.cdp;
}

// A notch and a home bar: the insets the page must keep its controls out of.
export async function setSafeArea(game, insets) {
  await (await session(game)).send('Emulation.setSafeAreaInsetsOverride', { insets });
}

// Puts fingers on the screen where `points` say ({ x, y } in CSS pixels, one a finger, the same
// finger at the same place in the list from call to call); an empty list lifts them all.
export async function touch(game, points) {
  const cdp = await session(game);
  const touchPoints = points.map(({ x, y }, id) => ({ x, y, id }));
  const before = game.fingersDown ?? 0;
  game.fingersDown = points.length;
  let type = 'touchMove';
  if (points.length === 0) type = 'touchEnd';
  else if (points.length > before) type = 'touchStart';
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
}

export async function cancelTouches(game) {
  game.fingersDown = 0;
  await (await session(game)).send('Input.dispatchTouchEvent', { type: 'touchCancel',
    touchPoints: [] });
}

// The boxes of the labelled controls and of the picture, in CSS pixels; a hidden control has
// none.
export function boxes(game) {
  return game.page.evaluate((names) => {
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

// The game's picture in its own pixels: the canvas on the screen, each game pixel read at its
// middle, as the nearest of the colours the game draws. At a scale that is not whole the page
// blends the edges of game pixels (sharp bilinear), and where a game pixel is less than two
// device pixels across, its middle may lie in such an edge, mostly its own colour.
export async function gamePicture(game) {
  const clip = await game.page.$eval('#canvas', (canvas) => {
    const { x, y, width, height } = canvas.getBoundingClientRect();
    return { x, y, width, height };
  });
  const shot = PNG.sync.read(Buffer.from(await game.page.screenshot({ clip, type: 'png' })));
  const [width, height] = [800, 600];
  const data = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; ++y) {
    const sy = Math.floor(((y + 0.5) * shot.height) / height);
    for (let x = 0; x < width; ++x) {
      const sx = Math.floor(((x + 0.5) * shot.width) / width);
      const i = (sy * shot.width + sx) * 4;
      const [r, g, b] = nearestColour([shot.data[i], shot.data[i + 1], shot.data[i + 2]]);
      data.set([r, g, b, 255], (y * width + x) * 4);
    }
  }
  return new Picture({ width, height, data });
}

// The key events the page hands the game from now on, as 'keydown ArrowRight', 'keyup Space', …
export async function startKeyLog(game) {
  await game.page.evaluate(() => {
    window.keyLog = [];
    for (const type of ['keydown', 'keyup'])
      window.addEventListener(type, (event) => window.keyLog.push(`${type} ${event.code}`));
  });
}

export function takeKeyLog(game) {
  return game.page.evaluate(() => window.keyLog.splice(0));
}

// Takes pictures, read in the game's own pixels, until `test(picture)` holds; returns that one.
export async function waitForGamePicture(game, test, what, timeoutMs = 20000) {
  const deadline = performance.now() + timeoutMs;
  for (;;) {
    const picture = await gamePicture(game);
    if (test(picture)) return picture;
    if (performance.now() > deadline) throw new Error(`timed out waiting for ${what}`);
  }
}

export const waitForPlayfieldOn = (game) => waitForGamePicture(game,
  (p) => p.is(400, 300, navy) && p.is(799, 599, navy), 'the navy playfield');
