// The page as an app: installable (its manifest and icons), playable again with the server gone
// once it has been visited, a new build's cache replacing the old one, and Play again on the
// ended screen, tapped on a phone.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';

import { PNG } from 'pngjs';

import { withGame } from './harness.mjs';
import {
  middleOf, phonePortrait, touch, touchedOnce, waitForGamePicture, waitForPlayfieldOn,
  withGameOn,
} from './device.mjs';
import { blendedMisses, playerColumnsOnRow, player } from './sprite.mjs';

// Waits until the service worker has every file and answers the page's requests: it takes the
// page over only once it has cached them.
const waitForServiceWorker = (game) => game.waitUntil(
  () => navigator.serviceWorker.controller !== null, 'the service worker', 15000);

const cacheNames = (game) => game.evaluate(() => caches.keys());

describe('the page as an app', () => {
  test('is installable: its manifest and both icons, drawn from the player sprite', async () => {
    await withGame({}, async (game) => {
      await game.waitForPlayfield();
      await waitForServiceWorker(game);
      const manifestUrl = await game.evaluate(() =>
        document.querySelector('link[rel="manifest"]').href);
      const manifest = await game.evaluate(async (url) => (await fetch(url)).json(), manifestUrl);
      assert.equal(manifest.name, 'Shooter');
      assert.ok(['fullscreen', 'standalone'].includes(manifest.display), manifest.display);
      assert.match(manifest.orientation, /^landscape/);
      assert.equal(manifest.theme_color, '#000080');
      assert.equal(manifest.background_color, '#000000');
      // Only Chromium tells how it reads a manifest and whether it would install the page.
      if (game.page) {
        const cdp = await game.page.createCDPSession();
        assert.deepEqual((await cdp.send('Page.getAppManifest')).errors, []);
        assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors,
          []);
      }

      assert.deepEqual(manifest.icons.map((icon) => icon.sizes).sort(), ['192x192', '512x512']);
      for (const icon of manifest.icons) {
        const base64 = await game.evaluate(async (src) => {
          const response = await fetch(src);
          const bytes = new Uint8Array(await response.arrayBuffer());
          return btoa(String.fromCharCode(...bytes));
        }, new URL(icon.src, manifestUrl).href);
        const png = PNG.sync.read(Buffer.from(base64, 'base64'));
        assert.equal(`${png.width}x${png.height}`, icon.sizes);
        // The player, grown by whole pixels in the middle of a transparent square.
        const alphaAt = (x, y) => png.data[(y * png.width + x) * 4 + 3];
        assert.equal(alphaAt(0, 0), 0, `${icon.src}: a transparent corner`);
        let opaque = 0;
        for (let i = 3; i < png.data.length; i += 4) if (png.data[i] === 255) ++opaque;
        const factor = Math.floor(png.width / Math.max(player.width, player.height));
        assert.ok(opaque > 0.3 * factor * factor * player.width * player.height,
          `${icon.src}: ${opaque} opaque pixels`);
      }
      assert.deepEqual(await game.problems(), []);
    });
  });

  test('once visited, starts and plays with the server gone', async (t) => {
    await withGame({}, async (game) => {
      await game.waitForPlayfield();
      await waitForServiceWorker(game);
      const names = await cacheNames(game);
      t.diagnostic(`caches: ${names}`);
      assert.equal(names.length, 1);
      assert.match(names[0], /^shooter-[0-9a-f]{16}$/);

      game.server.closeAllConnections();
      await new Promise((resolve) => game.server.close(resolve));
      await assert.rejects(fetch(`${game.origin}/`), 'the server is gone');
      await game.reload();
      const picture = await game.waitForPlayfield();
      assert.deepEqual(playerColumnsOnRow(picture, 2), [1]);
      await game.holdKey('ArrowRight', 10);
      await game.waitFrames(3);
      const [x] = playerColumnsOnRow(await game.screenshot(), 2);
      assert.ok(x >= 1 + 4 * 9, `the player moved to ${x}`);
      assert.deepEqual(await game.problems(), []);
    });
  });

  // The page asks at each visit whether a new worker is there (offline.js). Firefox and WebKit
  // have it within 2 s; Chromium's update() resolved 4 to 61 s after the reload (most often just
  // under a minute, with no request for the worker before then and none of the server's
  // connections busy), so the test gives it two.
  test("a new build's cache replaces the old one", async (t) => {
    await withGame({}, async (game) => {
      await game.waitForPlayfield();
      await waitForServiceWorker(game);
      const [old] = await cacheNames(game);
      // Another build: another name in the worker, as web.sh writes it, in the folder the
      // test's server serves (whose compressed forms of the worker would be the old one's).
      const worker = path.join(game.site, 'service-worker.js');
      for (const suffix of ['.gz', '.br']) fs.rmSync(worker + suffix, { force: true });
      const text = fs.readFileSync(worker, 'utf8');
      const build = text.match(/const build = '([0-9a-f]+)'/)[1];
      const next = [...build].reverse().join('');
      fs.writeFileSync(worker, text.replace(build, next));
      const reloadedAt = performance.now();
      await game.reload();
      await game.waitUntil(async (name) => {
        const names = await caches.keys();
        return names.length === 1 && names[0] === name;
      }, "the new build's cache alone", 120000, `shooter-${next}`);
      t.diagnostic(`the new build's cache alone ${Math.round((performance.now() - reloadedAt) /
        1000)} s after the reload`);
      assert.notEqual(old, `shooter-${next}`);
    });
  });

  test('Play again stands beside the words on the ended screen, and a tap plays again',
    async () => {
      await withGameOn(phonePortrait, async (game) => {
        await waitForPlayfieldOn(game);
        assert.equal(await game.evaluate(() =>
          document.getElementById('again').checkVisibility()), false);
        await game.holdKey('Escape', 3);
        await game.waitForEnd(5000);
        const [words, again] = await game.evaluate(() => ['detail', 'again'].map((id) =>
          document.getElementById(id).getBoundingClientRect().toJSON()));
        assert.ok(again.width > 0 && again.height > 0, 'the button shows');
        assert.ok(again.y < words.y + words.height && words.y < again.y + again.height,
          'on the line of the words');

        // The page before the tap is marked: the mark gone, it is a new one.
        await game.evaluate(() => { window.beforeTheTap = true; });
        await touch(game, [middleOf(again)]);
        await touch(game, []);
        await game.waitUntil(() => !window.beforeTheTap && document.readyState === 'complete',
          'the page loaded again', 20000);
        await touchedOnce(game);  // the new page, like the first, learns of the touch screen
        // A new game: the player back where it starts.
        await waitForPlayfieldOn(game);
        await waitForGamePicture(game,
          (p) => playerColumnsOnRow(p, 2, blendedMisses).join() === '1', 'the player at (1, 2)');
        assert.equal(await game.message(), null);
      });
    });
});
