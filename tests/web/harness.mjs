// Plays the browser build as a player meets it, in the engine chosen by SHOOTER_BROWSER
// (browsers.mjs): a copy of a game folder is served on the loopback address as a real host
// serves it (tools/web/serve.mjs), a fresh browser opens the page, every request, console error
// and page error is watched, and the picture is read back from screenshots. The page's own
// scripts are left as they are; all that is added in front of them is probe.js and, where a
// test brings one, its own stand-in for a part of the browser (a game pad).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { PNG } from 'pngjs';

import { serveFolder } from '../../tools/web/serve.mjs';
import { engine, launchBrowser, temporaryFolder } from './browsers.mjs';

export { chromiumOptions, engine, engineNames } from './browsers.mjs';

export const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const builtSite = path.join(repo, 'build-web');

export const navy = [0, 0, 128];
export const magenta = [255, 0, 255];
export const black = [0, 0, 0];

// A copy of `folder` whose page loads the test's own `scripts` first (files in tests/web/, such
// as a stand-in for the display's frames), then probe.js, then `pageScript` (a function, run once
// before the page's own scripts) where given, and whose service worker keeps them too, so
// that the page played offline is the page the test watches. The changed files' compressed forms
// are dropped with the change; the game's are served as they are.
function probedCopy(folder, scripts = [], pageScript = undefined) {
  const copy = temporaryFolder('shooter-site-');
  fs.cpSync(folder, copy, { recursive: true });
  const added = [...scripts, 'probe.js'].map((name) => `test-${name}`);
  for (const name of [...scripts, 'probe.js'])
    fs.copyFileSync(path.join(repo, 'tests/web', name), path.join(copy, `test-${name}`));
  fs.writeFileSync(path.join(copy, 'test-before.js'), pageScript ? `(${pageScript})();\n` : '');
  added.push('test-before.js');
  const change = (name, edit) => {
    const file = path.join(copy, name);
    if (!fs.existsSync(file)) return;
    fs.writeFileSync(file, edit(fs.readFileSync(file, 'utf8')));
    for (const suffix of ['.gz', '.br']) fs.rmSync(file + suffix, { force: true });
  };
  change('index.html', (page) => page.replace('</head>',
    `${added.map((name) => `<script src="${name}"></script>`).join('\n')}\n</head>`));
  change('service-worker.js', (worker) => worker.replace("const files = ['./'",
    `const files = ['./', ${added.map((name) => `'${name}'`).join(', ')}`));
  return copy;
}

// A picture read back from the screen, in the game's coordinates when the canvas is shown
// at 800 × 600.
export class Picture {
  constructor(png) {
    this.width = png.width;
    this.height = png.height;
    this.data = png.data;
  }

  // The rectangle `box` (in pixels, rounded) as a picture of its own.
  crop(box) {
    const [x0, y0] = [Math.round(box.x), Math.round(box.y)];
    const width = Math.min(Math.round(box.width), this.width - x0);
    const height = Math.min(Math.round(box.height), this.height - y0);
    const data = Buffer.alloc(width * height * 4);
    for (let y = 0; y < height; ++y)
      this.data.copy(data, y * width * 4, ((y0 + y) * this.width + x0) * 4,
        ((y0 + y) * this.width + x0 + width) * 4);
    return new Picture({ width, height, data });
  }

  at(x, y) {
    const i = (y * this.width + x) * 4;
    return [this.data[i], this.data[i + 1], this.data[i + 2]];
  }

  is(x, y, colour) {
    const [r, g, b] = this.at(x, y);
    return r === colour[0] && g === colour[1] && b === colour[2];
  }

  // How many pixels of the rectangle have the colour.
  count(colour, x0 = 0, y0 = 0, x1 = this.width, y1 = this.height) {
    let n = 0;
    for (let y = y0; y < y1; ++y)
      for (let x = x0; x < x1; ++x) if (this.is(x, y, colour)) ++n;
    return n;
  }

  // The distinct colours of the rectangle, as 'r,g,b' strings.
  colours(x0 = 0, y0 = 0, x1 = this.width, y1 = this.height) {
    const found = new Set();
    for (let y = y0; y < y1; ++y)
      for (let x = x0; x < x1; ++x) found.add(this.at(x, y).join(','));
    return found;
  }
}

// One game in one browser. `open` loads the page from `folder` (by default the built one), with
// the test's `scripts` and `pageScript` in it before the page's own.
export class BrowserGame {
  static async open({ folder = builtSite, viewport = { width: 1000, height: 600 }, scripts,
    pageScript } = {}) {
    const game = new BrowserGame();
    game.viewport = viewport;
    game.site = probedCopy(folder, scripts, pageScript);
    game.served = [];
    game.failures = [];
    game.server = await serveFolder(game.site, {
      onRequest: (url, status) => {
        game.served.push(url);
        if (status >= 400) game.failures.push(`${status}: ${url}`);
      },
    });
    game.origin = `http://127.0.0.1:${game.server.address().port}`;
    game.profile = temporaryFolder(`shooter-${engine}-`);
    // A browser that could not be made ready is closed at once: its processes would keep the
    // test runner from ever ending.
    try {
      game.browser = await launchBrowser(game.profile, viewport);
      game.consoleErrors = [];
      game.browser.onConsoleError((text) => game.consoleErrors.push(`console error: ${text}`));
      game.openedAt = performance.now();
      await game.browser.goto(`${game.origin}/`);
    } catch (error) {
      await game.close().catch(() => {});
      throw error;
    }
    return game;
  }

  async close() {
    await this.browser?.close();
    await new Promise((resolve) => this.server.close(resolve));
    for (const folder of [this.profile, this.site])
      fs.rmSync(folder, { recursive: true, force: true });
  }

  evaluate(fn, ...args) {
    return this.browser.evaluate(fn, ...args);
  }

  // Chromium's page, for what only its DevTools protocol does (a notch, gestures, the manifest
  // as Chromium reads it): undefined in the other engines.
  get page() {
    return engine === 'chromium' ? this.browser.page : undefined;
  }

  reload() {
    return this.browser.reload();
  }

  setViewport(viewport) {
    this.viewport = viewport;
    return this.browser.setViewport(viewport);
  }

  // Everything that went wrong so far: requests the server refused, the console's errors and
  // the page's own errors.
  async problems() {
    const inPage = await this.evaluate(() => window.problems);
    return [...this.failures, ...this.consoleErrors, ...inPage];
  }

  // The page's requests that left its own folder.
  async outsideRequests() {
    const urls = await this.evaluate(() =>
      performance.getEntriesByType('resource').map((entry) => entry.name));
    return urls.filter((url) => !url.startsWith(this.origin + '/') &&
      !url.startsWith('data:') && !url.startsWith('blob:'));
  }

  // The box of the page's element, in CSS pixels of the viewport.
  box(selector) {
    return this.evaluate((s) => {
      const r = document.querySelector(s).getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    }, selector);
  }

  // The canvas as the page shows it, or the whole viewport.
  async screenshot({ wholePage = false } = {}) {
    const page = new Picture(PNG.sync.read(await this.browser.screenshot()));
    return wholePage ? page : page.crop(await this.box('#canvas'));
  }

  // Takes screenshots until `test(picture)` holds; returns that picture.
  async waitForPicture(test, what, timeoutMs = 20000) {
    const deadline = performance.now() + timeoutMs;
    for (;;) {
      const picture = await this.screenshot();
      if (test(picture)) return picture;
      if (performance.now() > deadline) {
        const saved = path.join(os.tmpdir(), `shooter-${engine}-timed-out.png`);
        fs.writeFileSync(saved, PNG.sync.write(picture));
        throw new Error(`timed out waiting for ${what} (the last picture: ${saved}; the page: ` +
          `${JSON.stringify(await this.message())}, ${JSON.stringify(await this.problems())})`);
      }
    }
  }

  async waitForPlayfield() {
    return this.waitForPicture((p) => p.is(400, 300, navy) && p.is(799, 599, navy),
      'the navy playfield');
  }

  // Asks the page until `test` (run in the page) returns something true; returns that. A page
  // between two documents cannot answer: that is asked again, and told if it lasts.
  async waitUntil(test, what, timeoutMs, ...args) {
    const deadline = performance.now() + timeoutMs;
    for (;;) {
      let value;
      let error;
      try {
        value = await this.evaluate(test, ...args);
      } catch (thrown) {
        error = thrown;
      }
      if (value) return value;
      if (performance.now() > deadline)
        throw new Error(`timed out waiting for ${what}${error ? ` (${error.message})` : ''}`);
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  }

  animationFrames() {
    return this.evaluate(() => window.animationFrames);
  }

  // The animation frames and seconds from the first `from` event to the first `to` event
  // ('keydown Space', 'message'), and `lateBeats`: the 1/60 s beats that went by in the gaps
  // where the browser handed out no frame, beyond the one beat each gap's frame can run.
  framesBetween(from, to) {
    return this.evaluate((a, b) => {
      const [start, end] = [window.framesAt[a], window.framesAt[b]];
      const times = window.frameTimes.filter((ms) => ms >= start.ms && ms <= end.ms);
      let lateBeats = 0;
      for (let i = 1; i < times.length; ++i)
        lateBeats += Math.max(0, Math.round(((times[i] - times[i - 1]) * 60) / 1000) - 1);
      return { frames: end.frames - start.frames, seconds: (end.ms - start.ms) / 1000, lateBeats };
    }, from, to);
  }

  // The text of the page's message, or null while the message is hidden.
  message() {
    return this.evaluate(() => {
      const m = document.getElementById('message');
      return m.hidden ? null : m.textContent.trim();
    });
  }

  async waitForEnd(timeoutMs) {
    await this.waitUntil(() => !document.getElementById('message').hidden &&
      /ended/.test(document.getElementById('headline').textContent), 'the end', timeoutMs);
    return this.message();
  }

  title() {
    return this.evaluate(() => document.title);
  }

  focus(selector) {
    return this.evaluate((s) => document.querySelector(s).focus(), selector);
  }

  click(selector) {
    return this.browser.click(selector);
  }

  // Fingers on the screen (browsers.mjs says how each engine puts them there).
  touch(points) {
    return this.browser.touch(points);
  }

  cancelTouches() {
    return this.browser.cancelTouches();
  }

  // A mouse press at one point, moved on in `steps` to `to` where given, then let go.
  async drag(from, to = from, steps = 1) {
    await this.browser.mouseMove(from.x, from.y);
    await this.browser.mouseDown();
    for (let i = 1; to !== from && i <= steps; ++i)
      await this.browser.mouseMove(from.x + ((to.x - from.x) * i) / steps,
        from.y + ((to.y - from.y) * i) / steps);
    await this.browser.mouseUp();
  }

  keyDown(key) {
    return this.browser.keyDown(key);
  }

  keyUp(key) {
    return this.browser.keyUp(key);
  }

  // Holds a key for about `frames` animation frames: the game reads the keyboard once a pass.
  async holdKey(key, frames) {
    await this.keyDown(key);
    await this.waitFrames(frames);
    await this.keyUp(key);
  }

  waitFrames(frames) {
    return this.evaluate((n) => new Promise((resolve) => {
      let left = n;
      const step = () => (--left <= 0 ? resolve() : requestAnimationFrame(step));
      requestAnimationFrame(step);
    }), frames);
  }
}

// Runs `body` with a game open and closes it whatever happens.
export async function withGame(options, body) {
  const game = await BrowserGame.open(options);
  try {
    return await body(game);
  } finally {
    await game.close();
  }
}
