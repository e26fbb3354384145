// Plays the browser build as a player meets it: a static server of the test's own serves a game
// folder on the loopback address, headless Chromium (the machine's own, a fresh profile) opens
// the page, every console message and request is watched, and the picture is read back from
// screenshots of the canvas. The page's own scripts are left as they are; all that is added is a
// count of the browser's animation frames (the display's pace), noted at the first event of each
// key and when the page's message shows.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { PNG } from 'pngjs';
import puppeteer from 'puppeteer-core';

export const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const builtSite = path.join(repo, 'build-web');

export const navy = [0, 0, 128];
export const magenta = [255, 0, 255];
export const black = [0, 0, 0];

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.data': 'application/octet-stream',
  '.css': 'text/css',
  '.webmanifest': 'application/manifest+json',
};

// Serves `folder` on 127.0.0.1 at a free port; anything outside it is a 404.
async function serveFolder(folder) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(folder, name === '/' ? 'index.html' : name);
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file) ||
        !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const type = contentTypes[path.extname(file)] ?? 'application/octet-stream';
    response.writeHead(200, { 'Content-Type': type });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return server;
}

// A picture read back from the screen, in the game's coordinates when the canvas is shown
// at 800 × 600.
export class Picture {
  constructor(png) {
    this.width = png.width;
    this.height = png.height;
    this.data = png.data;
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

// One game in one browser. `open` loads the page from `folder` (by default the built one).
export class BrowserGame {
  static async open({ folder = builtSite, viewport = { width: 1000, height: 600 } } = {}) {
    const game = new BrowserGame();
    game.server = await serveFolder(folder);
    game.origin = `http://127.0.0.1:${game.server.address().port}`;
    game.profile = fs.mkdtempSync(path.join(os.tmpdir(), 'shooter-chromium-'));
    game.browser = await puppeteer.launch({
      executablePath: '/usr/bin/chromium',
      headless: true,
      userDataDir: game.profile,
      args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--no-first-run'],
      defaultViewport: { deviceScaleFactor: 1, ...viewport },
    });
    game.page = await game.browser.newPage();
    game.problems = [];
    game.requests = [];
    // Errors only: the warnings seen here are the browser's own notes on its software WebGL.
    game.page.on('console', (message) => {
      if (message.type() === 'error') game.problems.push(`console error: ${message.text()}`);
    });
    game.page.on('pageerror', (error) => game.problems.push(`page error: ${error.message}`));
    game.page.on('request', (request) => game.requests.push(request.url()));
    game.page.on('requestfailed', (request) =>
      game.problems.push(`request failed: ${request.url()}`));
    game.page.on('response', (response) => {
      if (response.status() >= 400) game.problems.push(`${response.status()}: ${response.url()}`);
    });
    await game.page.evaluateOnNewDocument(() => {
      window.animationFrames = 0;
      const count = () => {
        window.animationFrames += 1;
        requestAnimationFrame(count);
      };
      requestAnimationFrame(count);
      // The frame count and the time at the first 'keydown Space', 'keyup Space', … and when
      // the page's message shows.
      window.framesAt = {};
      const note = (name) => {
        window.framesAt[name] ??= { frames: window.animationFrames, ms: performance.now() };
      };
      for (const type of ['keydown', 'keyup'])
        window.addEventListener(type, (e) => note(`${type} ${e.code}`));
      addEventListener('DOMContentLoaded', () => {
        const message = document.getElementById('message');
        new MutationObserver(() => {
          if (!message.hidden) note('message');
        }).observe(message, { attributes: true, childList: true, subtree: true });
      });
    });
    game.openedAt = performance.now();
    await game.page.goto(`${game.origin}/`, { waitUntil: 'load' });
    return game;
  }

  async close() {
    await this.browser?.close();
    await new Promise((resolve) => this.server.close(resolve));
    fs.rmSync(this.profile, { recursive: true, force: true });
  }

  // The canvas as the page shows it, or the whole page.
  async screenshot({ wholePage = false } = {}) {
    const clip = wholePage ? undefined : await this.page.$eval('#canvas', (canvas) => {
      const r = canvas.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    });
    const bytes = await this.page.screenshot({ clip, type: 'png', captureBeyondViewport: false });
    return new Picture(PNG.sync.read(Buffer.from(bytes)));
  }

  // Takes screenshots until `test(picture)` holds; returns that picture.
  async waitForPicture(test, what, timeoutMs = 20000) {
    const deadline = performance.now() + timeoutMs;
    for (;;) {
      const picture = await this.screenshot();
      if (test(picture)) return picture;
      if (performance.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    }
  }

  async waitForPlayfield() {
    return this.waitForPicture((p) => p.is(400, 300, navy) && p.is(799, 599, navy),
      'the navy playfield');
  }

  animationFrames() {
    return this.page.evaluate(() => window.animationFrames);
  }

  // The animation frames and seconds from the first `from` event to the first `to` event
  // ('keydown Space', 'message').
  framesBetween(from, to) {
    return this.page.evaluate((a, b) => {
      const [start, end] = [window.framesAt[a], window.framesAt[b]];
      return { frames: end.frames - start.frames, seconds: (end.ms - start.ms) / 1000 };
    }, from, to);
  }

  // The headline of the page's message, or null while the message is hidden.
  message() {
    return this.page.$eval('#message', (m) => (m.hidden ? null : m.textContent.trim()));
  }

  async waitForEnd(timeoutMs) {
    await this.page.waitForFunction(
      () => !document.getElementById('message').hidden &&
            /ended/.test(document.getElementById('headline').textContent),
      { timeout: timeoutMs, polling: 'raf' });
    return this.message();
  }

  // Holds a key for about `frames` animation frames: the game reads the keyboard once a pass.
  async holdKey(key, frames) {
    await this.page.keyboard.down(key);
    await this.waitFrames(frames);
    await this.page.keyboard.up(key);
  }

  async waitFrames(frames) {
    await this.page.evaluate((n) => new Promise((resolve) => {
      let left = n;
      const step = () => (--left <= 0 ? resolve() : requestAnimationFrame(step));
      requestAnimationFrame(step);
    }), frames);
  }

  // Requests that left the page's own folder.
  outsideRequests() {
    return this.requests.filter((url) => !url.startsWith(this.origin + '/') &&
      !url.startsWith('data:') && !url.startsWith('blob:'));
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
