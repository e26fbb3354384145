// The game on phones and tablets, in every engine, with fingers put on the screen (device.mjs):
// where the controls stand on each screen, that they move and fire as the arrows and Space do,
// with any number of fingers, sliding, and letting go of everything when the touches are
// cancelled, the window loses the focus or the page is hidden; that nothing on the page
// scrolls or zooms; that a desktop page and a page with a game controller show none.
import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';
import { describe, test } from 'node:test';

import { withGame } from './harness.mjs';
import { assertPassesOverFrames } from './pace.mjs';
import {
  boxes, cancelTouches, controlNames, fingerGestures, gamePicture, middleOf, phoneLandscape,
  phonePortrait, reloadOn, safeAreaSkipped, setSafeArea, startKeyLog, tablet, takeKeyLog, touch,
  waitForPlayfieldOn, withGameOn,
} from './device.mjs';
import { sendTouchEvent } from './touch-events.mjs';
import { blendedMisses, drawnColours, playerColumnsOnRow } from './sprite.mjs';

const finger = 44;  // CSS pixels: the least a control may measure across

const inside = (box, area) => box.x >= area.x - 0.5 && box.y >= area.y - 0.5 &&
  box.x + box.width <= area.x + area.width + 0.5 &&
  box.y + box.height <= area.y + area.height + 0.5;
const overlap = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
  b.y < a.y + a.height;

// Where the player stands on its starting row, 2, in the game's pixels.
async function playerX(game) {
  const columns = playerColumnsOnRow(await gamePicture(game), 2, blendedMisses);
  assert.equal(columns.length, 1, `the player shown once on row 2: ${columns}`);
  return columns[0];
}

// Waits until the canvas holds exactly the device pixels it is shown across: the game follows
// the page's layout, and a canvas the page resized without the game following would be
// stretched.
const waitForCanvasFollowingThePicture = (game, what) => game.waitUntil(() => {
  const canvas = document.getElementById('canvas');
  const box = canvas.getBoundingClientRect();
  return canvas.width === Math.round(box.width * devicePixelRatio) &&
    canvas.height === Math.round(box.height * devicePixelRatio);
}, what, 5000);

// Every control shown, at least `least` across, inside `area`, apart from each other and, where
// `besidePicture`, off the picture; the picture whole on the screen and 4:3.
function assertLayout(found, { area, least, besidePicture }) {
  const { picture } = found;
  assert.ok(picture && inside(picture, area), `the picture ${JSON.stringify(picture)} on screen`);
  assert.ok(Math.abs(picture.width * 3 - picture.height * 4) <= 4, 'the picture is 4:3');
  for (const name of controlNames) {
    const box = found[name];
    assert.ok(box, `${name} is shown`);
    assert.ok(box.width >= least && box.height >= least,
      `${name} is ${box.width} × ${box.height}, at least ${least}`);
    assert.ok(inside(box, area), `${name} ${JSON.stringify(box)} inside ${JSON.stringify(area)}`);
    if (besidePicture) assert.ok(!overlap(box, picture), `${name} lies off the picture`);
  }
  for (const direction of ['Up', 'Down', 'Left', 'Right'])
    assert.ok(!overlap(found.Fire, found[direction]), `Fire apart from ${direction}`);
}

describe('the touch controls', () => {
  // The screens, and where the page must keep out of: a notch and a home bar where given.
  const screens = [
    { device: phonePortrait, least: finger, besidePicture: true },
    { device: phoneLandscape, least: finger, besidePicture: true },
    { device: tablet, least: 1.5 * finger, besidePicture: false },
    { device: phonePortrait, least: finger, besidePicture: true,
      insets: { top: 47, bottom: 34, left: 0, right: 0 } },
    { device: phoneLandscape, least: finger, besidePicture: true,
      insets: { top: 0, bottom: 21, left: 47, right: 47 } },
  ];
  for (const { device, least, besidePicture, insets } of screens) {
    const notch = insets ? ', with a notch and a home bar' : '';
    test(`on ${device.name}${notch}: all five, large enough, inside the safe area` +
         `${besidePicture ? ', none over the picture' : ''}`,
    { skip: insets ? safeAreaSkipped : false }, async (t) => {
      await withGameOn(device, async (game) => {
        if (insets) {
          await setSafeArea(game, insets);
          await reloadOn(game);
        }
        await waitForPlayfieldOn(game);
        const { width, height } = device.viewport;
        const i = insets ?? { top: 0, bottom: 0, left: 0, right: 0 };
        const area = { x: i.left, y: i.top, width: width - i.left - i.right,
          height: height - i.top - i.bottom };
        const found = await boxes(game);
        t.diagnostic(`picture ${Math.round(found.picture.width)} × ` +
          `${Math.round(found.picture.height)}, d-pad arms ${found.Up.width} across, ` +
          `fire ${found.Fire.width} across`);
        assertLayout(found, { area, least, besidePicture });
        assert.deepEqual(await game.problems(), []);
      });
    });
  }

  test('turning the phone lays the page out again at once', async () => {
    await withGameOn(phonePortrait, async (game) => {
      await waitForPlayfieldOn(game);
      const upright = await boxes(game);
      assert.ok(upright.Left.y > upright.picture.y + upright.picture.height, 'controls below');
      const { width, height } = phoneLandscape.viewport;
      await game.setViewport(phoneLandscape.viewport);
      await game.waitFrames(1);
      const sideways = await boxes(game);
      assertLayout(sideways, { area: { x: 0, y: 0, width, height }, least: finger,
        besidePicture: true });
      assert.ok(sideways.Right.x + sideways.Right.width <= sideways.picture.x, 'd-pad on the left');
      assert.ok(sideways.Fire.x >= sideways.picture.x + sideways.picture.width,
        'fire on the right');
    });
  });

  // About 240 pixels where the display draws 60 frames a second; a browser that draws fewer
  // (WebKit here, painting a phone's 3 device pixels in software) moves it as far as its frames.
  test('Right touched for a second moves the player one step a frame, about 240 pixels; ' +
       'Left and Fire touched together move and fire', async (t) => {
    await withGameOn(phoneLandscape, async (game) => {
      await waitForPlayfieldOn(game);
      const found = await boxes(game);
      const before = await game.animationFrames();
      await sleep(1000);
      const rate = (await game.animationFrames()) - before;
      await touch(game, [middleOf(found.Right)]);
      await sleep(1000);
      await touch(game, []);
      await game.waitFrames(3);
      const span = await game.framesBetween('keydown ArrowRight', 'keyup ArrowRight');
      const { frames, seconds } = span;
      const moved = (await playerX(game)) - 1;
      t.diagnostic(`Right touched for ${seconds.toFixed(2)} s, ${frames} animation frames (the ` +
        `display drew about ${rate} a second before): the player moved ${moved} pixels`);
      assert.equal(moved % 4, 0);
      assertPassesOverFrames(moved / 4, span, 'steps');
      // Bounds for a busy machine's lost frames: the step per frame is checked above.
      const expected = 4 * rate * seconds;
      assert.ok(seconds >= 0.95 && moved >= 0.6 * expected && moved <= 1.25 * expected,
        `moved ${moved} pixels in ${seconds.toFixed(2)} s, about ${Math.round(expected)}`);

      const shotColours = [...drawnColours('blaster')].map((c) => c.split(',').map(Number));
      const shotPixels = (p) => shotColours.reduce((n, c) => n + p.count(c), 0);
      assert.equal(shotPixels(await gamePicture(game)), 0, 'no shot before Fire');
      await startKeyLog(game);
      await touch(game, [middleOf(found.Left), middleOf(found.Fire)]);
      await game.waitFrames(Math.round(moved / 8));  // back about half the way
      await touch(game, []);
      await game.waitFrames(2);
      const picture = await gamePicture(game);
      const back = 1 + moved - playerColumnsOnRow(picture, 2, blendedMisses)[0];
      const left = await game.framesBetween('keydown ArrowLeft', 'keyup ArrowLeft');
      assertPassesOverFrames(back / 4, left, 'steps back');
      assert.ok(shotPixels(picture) > 0, 'shots on the screen');
      assert.deepEqual((await takeKeyLog(game)).sort(),
        ['keydown ArrowLeft', 'keydown Space', 'keyup ArrowLeft', 'keyup Space']);
      assert.deepEqual(await game.problems(), []);
    });
  });

  test('a finger slides from Right through the corner to Down, then off the d-pad', async () => {
    await withGameOn(phonePortrait, async (game) => {
      await waitForPlayfieldOn(game);
      const { Right, Down } = await boxes(game);
      const [right, down] = [middleOf(Right), middleOf(Down)];
      const corner = { x: right.x, y: down.y };  // between the two arms
      const along = async (from, to, steps) => {
        for (let i = 1; i <= steps; ++i) {
          await touch(game, [{ x: from.x + ((to.x - from.x) * i) / steps,
            y: from.y + ((to.y - from.y) * i) / steps }]);
          await game.waitFrames(1);
        }
      };
      await startKeyLog(game);
      await touch(game, [right]);
      await game.waitFrames(10);
      await along(right, corner, 5);
      assert.deepEqual(await takeKeyLog(game), ['keydown ArrowRight', 'keydown ArrowDown'],
        'both held between the arms');
      await along(corner, down, 5);
      assert.deepEqual(await takeKeyLog(game), ['keyup ArrowRight']);
      await game.waitFrames(10);
      // Off the d-pad, out into the black to the screen's edge: the finger is still down, the
      // key is not.
      await along(down, { x: down.x, y: phonePortrait.viewport.height - 2 }, 5);
      assert.deepEqual(await takeKeyLog(game), ['keyup ArrowDown']);
      await touch(game, []);
      assert.deepEqual(await takeKeyLog(game), []);

      const picture = await gamePicture(game);
      const moved = playerColumnsOnRow(picture, 2, blendedMisses).length === 0;
      assert.ok(moved, 'the player left its starting row');
      assert.deepEqual(await game.problems(), []);
    });
  });

  // Each of these lets go of every control held.
  const releasers = [
    ['the touches are cancelled', (game) => cancelTouches(game)],
    ['the window loses the focus',
      (game) => game.evaluate(() => window.dispatchEvent(new FocusEvent('blur')))],
    ['the page is hidden', (game) => game.evaluate(() => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      document.dispatchEvent(new Event('visibilitychange'));
    })],
  ];
  for (const [what, release] of releasers) {
    test(`everything held is let go when ${what}`, async () => {
      await withGameOn(phoneLandscape, async (game) => {
        await waitForPlayfieldOn(game);
        const found = await boxes(game);
        await startKeyLog(game);
        await touch(game, [middleOf(found.Right), middleOf(found.Up), middleOf(found.Fire)]);
        await release(game);
        assert.deepEqual((await takeKeyLog(game)).sort(), ['keydown ArrowRight', 'keydown ArrowUp',
          'keydown Space', 'keyup ArrowRight', 'keyup ArrowUp', 'keyup Space']);
        assert.equal(await game.evaluate(() => document.querySelectorAll('.held').length), 0);
      });
    });
  }

  test('nothing scrolls, zooms, selects or opens a menu, whatever the fingers do', async () => {
    await withGameOn(phonePortrait, async (game) => {
      await waitForPlayfieldOn(game);
      const found = await boxes(game);
      await game.evaluate(() => {
        window.menus = 0;
        window.addEventListener('contextmenu', (e) => { if (!e.defaultPrevented) ++window.menus; });
      });
      await touch(game, [middleOf(found.Right), middleOf(found.Fire)]);
      await touch(game, [middleOf(found.Down), middleOf(found.Fire)]);
      await touch(game, []);
      await fingerGestures(game);
      await game.waitFrames(10);
      assert.deepEqual(await game.evaluate(() => ({
        scale: visualViewport.scale, left: visualViewport.offsetLeft, top: visualViewport.offsetTop,
        scrollX, scrollY, selected: String(getSelection()), menus: window.menus,
      })), { scale: 1, left: 0, top: 0, scrollX: 0, scrollY: 0, selected: '', menus: 0 });
      assert.deepEqual(await game.problems(), []);
    });
  });

  test('a desktop page shows none until the first touch', async () => {
    await withGame({}, async (game) => {
      await game.waitForPlayfield();
      await game.drag({ x: 100, y: 500 });
      await game.keyDown('ArrowRight');
      await game.keyUp('ArrowRight');
      const found = await boxes(game);
      for (const name of controlNames) assert.equal(found[name], null, `${name} hidden`);
      assert.deepEqual(found.picture, { x: 100, y: 0, width: 800, height: 600 });

      // A laptop with a touch screen: its first touch brings the controls.
      await touch(game, [{ x: 500, y: 300 }]);
      await touch(game, []);
      const touched = await boxes(game);
      for (const name of controlNames) assert.ok(touched[name], `${name} shown`);
      // The picture made smaller for them, and the canvas with it.
      assert.notEqual(touched.picture.width, 800);
      await waitForCanvasFollowingThePicture(game, 'the canvas following the smaller picture');

      // A mouse (or a driver whose fingers arrive as a mouse) pressed on them works as a finger.
      await startKeyLog(game);
      const [right, fire] = [middleOf(touched.Right), middleOf(touched.Fire)];
      await game.drag(right, fire, 5);
      assert.deepEqual(await takeKeyLog(game),
        ['keydown ArrowRight', 'keyup ArrowRight', 'keydown Space', 'keyup Space']);
    });
  });

  // Every touch event lists the fingers still down: one missing from it holds nothing, even when
  // its own "end" never came.
  test('a finger whose end went astray holds nothing once the next touch leaves it out',
    async () => {
      await withGameOn(phoneLandscape, async (game) => {
        await waitForPlayfieldOn(game);
        const found = await boxes(game);
        await startKeyLog(game);
        const right = { id: 1, ...middleOf(found.Right) };
        const fire = { id: 2, ...middleOf(found.Fire) };
        await game.evaluate(sendTouchEvent, 'touchstart', [right], [right]);
        // Finger 1 lifted, its touchend lost.
        await game.evaluate(sendTouchEvent, 'touchstart', [fire], [fire]);
        assert.deepEqual(await takeKeyLog(game),
          ['keydown ArrowRight', 'keyup ArrowRight', 'keydown Space']);
      });
    });

  test('a game controller hides them while it is connected', async () => {
    await withGameOn(phoneLandscape, async (game) => {
      await waitForPlayfieldOn(game);
      const found = await boxes(game);
      // A stand-in for the browser's list of controllers, and its events.
      const plug = (connected) => game.evaluate((on) => {
        const pad = { id: 'pad', index: 0, connected: true, timestamp: performance.now(),
          mapping: 'standard', axes: [0, 0, 0, 0], buttons: [] };
        navigator.getGamepads = () => [on ? pad : null, null, null, null];
        const event = new Event(on ? 'gamepadconnected' : 'gamepaddisconnected');
        event.gamepad = pad;
        window.dispatchEvent(event);
      }, connected);
      await plug(true);
      const hidden = await boxes(game);
      for (const name of controlNames) assert.equal(hidden[name], null, `${name} hidden`);
      assert.equal(hidden.picture.height, phoneLandscape.viewport.height, 'the picture fills');
      await startKeyLog(game);
      await touch(game, [middleOf(found.Right)]);
      await touch(game, []);
      assert.deepEqual(await takeKeyLog(game), [], 'nothing held where Right was');

      await waitForCanvasFollowingThePicture(game, 'the canvas following the larger picture');

      await plug(false);
      assert.deepEqual(await boxes(game), found, 'back as they were');
    });
  });
});
