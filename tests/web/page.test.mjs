// The page as a player first meets it: the first picture, its title and icon, the picture fitted
// to any window, full screen behind a click, and a clean console.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { black, magenta, navy, withGame } from './harness.mjs';
import { gameColours, playerColumnsOnRow, playerShownAt } from './sprite.mjs';

async function assertCleanPage(game) {
  assert.deepEqual(await game.problems(), [], 'the console and the network stay clean');
  assert.deepEqual(await game.outsideRequests(), [],
    'nothing is fetched from outside the folder');
}

describe('the page', () => {
  test('shows the navy playfield, the magenta status line and the player at (1, 2)', async (t) => {
    await withGame({}, async (game) => {
      const picture = await game.waitForPlayfield();
      const loadMs = Math.round(performance.now() - game.openedAt);
      t.diagnostic(`page load to first picture: ${loadMs} ms`);

      assert.equal(await game.title(), 'Vollbild');
      assert.ok(picture.count(navy, 0, 200, 800, 600) > 0.9 * 800 * 400, 'mostly navy below');
      // "Punkte:" and "Ammo:" in magenta at the top left, and nothing magenta at the bottom.
      assert.ok(picture.count(magenta, 36, 0, 200, 16) > 40, 'status line right of the player');
      assert.equal(picture.count(magenta, 0, 300, 800, 600), 0);
      assert.ok(playerShownAt(picture, 1, 2), 'the player sprite at (1, 2)');
      assert.deepEqual(playerColumnsOnRow(picture, 2), [1]);
      assert.ok(game.served.includes('/icon.png'), 'the icon is the favicon');
      await assertCleanPage(game);
    });
  });

  // The window's size against where the picture must be: whole, aspect kept, black around. At a
  // whole scale every pixel inside is one of the game's own colours; at any other the edges
  // between game pixels are blended (sharp bilinear, scale.test.mjs).
  const windows = [
    { width: 1280, height: 720, picture: { x: 160, y: 0, width: 960, height: 720 } },
    { width: 800, height: 900, picture: { x: 0, y: 150, width: 800, height: 600 },
      wholeScale: true },
    // WebKit's MiniBrowser window is at least 447 pixels wide.
    { width: 480, height: 360, picture: { x: 0, y: 0, width: 480, height: 360 } },
  ];
  for (const { width, height, picture: expected, wholeScale } of windows) {
    test(`fits a ${width} × ${height} window whole${wholeScale ? ', crisp,' : ''} with black ` +
         'around', async () => {
      await withGame({ viewport: { width, height } }, async (game) => {
        await game.waitForPicture((p) => p.is(p.width >> 1, p.height - 1, navy), 'navy');
        assert.deepEqual(await game.box('#canvas'), expected);

        // Every pixel but the full-screen button's: black around the picture, and inside it only
        // the game's own colours where the scale is whole, which smoothing would mix at every
        // edge.
        const page = await game.screenshot({ wholePage: true });
        const button = await game.box('#fullscreen');
        const inside = (px, py, r) =>
          px >= r.x && px < r.x + r.width && py >= r.y && py < r.y + r.height;
        const wrong = [];
        for (let py = 0; py < height; ++py)
          for (let px = 0; px < width; ++px) {
            if (inside(px, py, button)) continue;
            const ok = inside(px, py, expected)
              ? !wholeScale || gameColours.has(page.at(px, py).join(','))
              : page.is(px, py, black);
            if (!ok) wrong.push(`${page.at(px, py)} at ${px},${py}`);
          }
        assert.deepEqual(wrong.slice(0, 5), []);
        await assertCleanPage(game);
      });
    });
  }

  // The picture's element goes full screen; the fitting is the same rule as in a window.
  test('goes full screen at a click of its button and leaves it when the game ends', async () => {
    await withGame({}, async (game) => {
      await game.waitForPlayfield();
      await game.click('#fullscreen');
      await game.waitUntil(() => document.fullscreenElement?.id === 'screen', 'full screen', 5000);
      assert.notEqual(await game.evaluate(() => document.activeElement?.id), 'fullscreen',
        'Space cannot press the button again');
      // A browser in a real window takes the first Escape to leave full screen: the game goes
      // on, and the next Escape ends it. A headless one passes the first on to the page.
      await game.holdKey('Escape', 3);
      const first = await game.waitUntil(() => (!document.getElementById('message').hidden &&
        'ended') || (document.fullscreenElement === null && 'left full screen'),
      'the end or the window again', 5000);
      if (first === 'left full screen') {
        await game.waitFrames(10);
        assert.equal(await game.message(), null, 'the game goes on after leaving full screen');
        await game.holdKey('Escape', 3);
      }
      await game.waitForEnd(5000);
      await game.waitUntil(() => document.fullscreenElement === null, 'no full screen', 5000);
      assert.equal(await game.evaluate(() => document.getElementById('fullscreen').hidden), true);
      await assertCleanPage(game);
    });
  });
});
