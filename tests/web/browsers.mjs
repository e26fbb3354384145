// The three browser engines the page is played in, behind one small interface, so that every
// test body runs unchanged in each: Chromium (headless) and Firefox ESR (a real window, since
// headless Firefox has no WebGL) through puppeteer-core, and WebKit (WebKitGTK's MiniBrowser)
// through W3C WebDriver with WebKitWebDriver. Firefox and WebKit get a private Xvfb screen.
// The engine is chosen with SHOOTER_BROWSER (chromium, firefox or webkit; chromium by default).
//
// A driver offers: goto(url), reload(), setViewport(viewport), evaluate(fn, ...args) (fn may
// return a promise), keyDown(key), keyUp(key) (key names as in KeyboardEvent.code: 'ArrowRight',
// 'Space', 'Escape'), click(selector), mouseMove(x, y), mouseDown(), mouseUp(), touch(points)
// and cancelTouches() (fingers on the screen, below), screenshot() (the viewport as PNG bytes,
// one pixel a device pixel), onConsoleError(listener) where the engine reports its console, and
// close(). A viewport is { width, height } in CSS pixels with the device pixels to the CSS pixel
// (deviceScaleFactor, 1 if not given); Chromium also takes its emulation's isMobile and hasTouch.
//
// touch(points) puts fingers on the screen where `points` say ({ x, y } in CSS pixels; the i-th
// point is the i-th finger from call to call, and a shorter list lifts the fingers past its
// end). Chromium and Firefox get real touches (the DevTools protocol's, WebDriver BiDi's touch
// pointers). WebKitWebDriver turns touch pointers into its one mouse, which can neither hold two
// fingers nor fire touch events, so in WebKit the touch events that an iPhone's WebKit sends are
// made in the page (touch-events.mjs), the first finger also going as that mouse (a real input,
// which presses a button it taps). cancelTouches() ends every finger as a phone does when the
// system takes the touches over: Chromium's protocol can; elsewhere the 'touchcancel' is made in
// the page, and the driver's own fingers are lifted after it.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';

import puppeteer from 'puppeteer-core';

import { sendTouchEvent } from './touch-events.mjs';

export const engineNames = { chromium: 'Chromium', firefox: 'Firefox ESR', webkit: 'WebKit' };
export const engine = process.env.SHOOTER_BROWSER ?? 'chromium';
if (!(engine in engineNames))
  throw new Error(`SHOOTER_BROWSER=${engine}: not one of ${Object.keys(engineNames)}`);

export function chromiumOptions(profile, viewport) {
  return {
    executablePath: '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run'],
    // A phone's or tablet's own device pixels where the test emulates one.
    defaultViewport: { deviceScaleFactor: 1, ...viewport },
  };
}

// A private Xvfb screen for one browser, ended with it: a window left behind by the browser
// before, on the same screen, can keep the next one's canvas black. Its number is picked at
// random far above the low numbers that other programs on a shared machine take, and picked
// again when that one is taken.
// Its size is in the window's own pixels: a window drawn at 3 device pixels to the pixel gets a
// screen three times as large.
const screenSize = { width: 1920, height: 1080 };
function startXvfb(number, scale) {
  return new Promise((resolve, reject) => {
    const server = spawn('Xvfb', [`:${number}`, '-screen', '0',
      `${screenSize.width * scale}x${screenSize.height * scale}x24`, '-nolisten', 'tcp'],
      { stdio: 'ignore' });
    server.on('error', reject);
    server.on('exit', () => reject(new Error(`Xvfb :${number} ended`)));
    const socket = `/tmp/.X11-unix/X${number}`;
    const started = performance.now();
    const poll = setInterval(() => {
      if (fs.existsSync(socket)) {
        clearInterval(poll);
        resolve({ display: `:${number}`, server });
      } else if (performance.now() - started > 10000) {
        clearInterval(poll);
        server.kill();
        reject(new Error(`Xvfb :${number} did not start`));
      }
    }, 20);
  });
}

async function startScreen(scale = 1) {
  for (let tries = 0; ; ++tries) {
    try {
      return await startXvfb(100 + Math.floor(Math.random() * 800), scale);
    } catch (error) {
      if (tries === 5) throw error;
    }
  }
}

// The environment of a browser shown on `display`. MOZ_HEADLESS, even empty, would keep
// Firefox from showing its window.
function windowEnvironment(display) {
  const environment = { ...process.env, DISPLAY: display };
  delete environment.MOZ_HEADLESS;
  delete environment.WAYLAND_DISPLAY;
  return environment;
}

class PuppeteerDriver {
  static async launch(profile, viewport) {
    const driver = new PuppeteerDriver();
    if (engine === 'firefox') driver.screen = await startScreen();
    driver.browser = await puppeteer.launch(engine === 'chromium'
      ? chromiumOptions(profile, viewport)
      : {
        browser: 'firefox',
        executablePath: '/usr/bin/firefox-esr',
        headless: false,
        userDataDir: profile,
        env: windowEnvironment(driver.screen.display),
        defaultViewport: { deviceScaleFactor: 1, ...viewport },
      });
    driver.page = await driver.browser.newPage();
    await driver.page.setViewport({ deviceScaleFactor: 1, ...viewport });
    return driver;
  }

  onConsoleError(listener) {
    this.page.on('console', (message) => {
      if (message.type() === 'error') listener(message.text());
    });
  }

  goto(url) { return this.page.goto(url, { waitUntil: 'load' }); }
  reload() { return this.page.reload({ waitUntil: 'load' }); }
  setViewport(viewport) { return this.page.setViewport({ deviceScaleFactor: 1, ...viewport }); }
  evaluate(fn, ...args) { return this.page.evaluate(fn, ...args); }
  // Puppeteer names the Space key ' ' (over WebDriver BiDi it knows no other name).
  keyDown(key) { return this.page.keyboard.down(key === 'Space' ? ' ' : key); }
  keyUp(key) { return this.page.keyboard.up(key === 'Space' ? ' ' : key); }
  click(selector) { return this.page.click(selector); }
  // Chromium's DevTools protocol, for what Puppeteer does not offer.
  async session() {
    this.cdp ??= await this.page.createCDPSession();
    return this.cdp;
  }

  mouseMove(x, y) { return this.page.mouse.move(x, y); }
  mouseDown() { return this.page.mouse.down(); }
  mouseUp() { return this.page.mouse.up(); }

  // Chromium: one protocol event lists every finger, as a touch screen's does (a cancel too
  // must come on the session that put them down). Firefox: one of Puppeteer's touch handles, a
  // WebDriver BiDi touch pointer, a finger.
  async touch(points) {
    if (engine === 'chromium') {
      const before = this.fingersDown ?? 0;
      this.fingersDown = points.length;
      let type = 'touchMove';
      if (points.length === 0) type = 'touchEnd';
      else if (points.length > before) type = 'touchStart';
      const touchPoints = points.map(({ x, y }, id) => ({ x, y, id }));
      await (await this.session()).send('Input.dispatchTouchEvent', { type, touchPoints });
      return;
    }
    this.fingers ??= [];
    while (this.fingers.length > points.length) await this.fingers.pop().end();
    for (const [i, { x, y }] of points.entries()) {
      if (i < this.fingers.length) await this.fingers[i].move(x, y);
      else this.fingers.push(await this.page.touchscreen.touchStart(x, y));
    }
  }

  async cancelTouches() {
    if (engine === 'chromium') {
      this.fingersDown = 0;
      await (await this.session()).send('Input.dispatchTouchEvent',
        { type: 'touchCancel', touchPoints: [] });
    } else {
      // Firefox has no cancel to send: the page is told, and the fingers it was told are gone
      // are then lifted out of its sight, or their "end" would list the others as still down.
      await this.page.evaluate(sendTouchEvent, 'touchcancel', [], []);
      const fingerEvents = ['touchstart', 'touchmove', 'touchend', 'pointerdown', 'pointermove',
        'pointerup', 'mousedown', 'mousemove', 'mouseup', 'click'];
      await this.page.evaluate((types) => {
        window.hiddenFinger = (event) => event.stopImmediatePropagation();
        for (const type of types) window.addEventListener(type, window.hiddenFinger, true);
      }, fingerEvents);
      await this.touch([]);
      await this.page.evaluate((types) => {
        for (const type of types) window.removeEventListener(type, window.hiddenFinger, true);
      }, fingerEvents);
    }
  }

  async screenshot() { return Buffer.from(await this.page.screenshot({ type: 'png' })); }
  async close() {
    await this.browser.close();
    this.screen?.server.kill();
  }
}

// W3C WebDriver's code points for the keys the game reads.
const webDriverKeys = {
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
  Space: '\uE00D', Escape: '\uE00C', Tab: '\uE004',
};

async function freePort() {
  const server = net.createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

// MiniBrowser's toolbar, drawn as small as it goes, so that its window can be as narrow as a
// phone held upright (with GTK's own sizes it takes no less than 447 pixels).
const smallToolbar = '* { min-width: 0; min-height: 0; margin: 0; padding: 0; font-size: 1px; }\n';

class WebDriverDriver {
  // WebDriver cannot change WebKit's device pixels, but GTK draws the whole browser at
  // GDK_SCALE of them to the pixel, so a phone's 3 are had from the start. So many pixels went
  // through WebKit's compositor on Xvfb's software GL at 5 to 15 frames a second here, painted
  // without it at about 25, so a scaled window is painted without.
  static async launch(profile, viewport) {
    const driver = new WebDriverDriver();
    const port = await freePort();
    driver.scale = viewport.deviceScaleFactor ?? 1;
    driver.screen = await startScreen(driver.scale);
    fs.mkdirSync(path.join(profile, '.config/gtk-3.0'), { recursive: true });
    fs.writeFileSync(path.join(profile, '.config/gtk-3.0/gtk.css'), smallToolbar);
    const scaled = driver.scale === 1 ? {}
      : { GDK_SCALE: String(driver.scale), WEBKIT_DISABLE_COMPOSITING_MODE: '1' };
    driver.process = spawn('WebKitWebDriver', [`--port=${port}`], {
      env: { ...windowEnvironment(driver.screen.display), HOME: profile, ...scaled },
      stdio: 'ignore',
    });
    driver.base = `http://127.0.0.1:${port}`;
    for (let tries = 0; ; ++tries) {
      try {
        await fetch(`${driver.base}/status`);
        break;
      } catch (error) {
        if (tries > 100) throw error;
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
    }
    const { sessionId } = await driver.send('POST', '/session', {
      capabilities: {
        alwaysMatch: {
          'webkitgtk:browserOptions': {
            binary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
            args: ['--automation'],
          },
        },
      },
    });
    driver.session = `/session/${sessionId}`;
    await driver.send('POST', `${driver.session}/timeouts`, { script: 120000, pageLoad: 60000 });
    driver.viewport = viewport;
    return driver;
  }

  // A command that gets no answer fails after a while instead of hanging the tests; scripts
  // may run for up to two minutes (the session's script timeout).
  async send(method, route, body) {
    const response = await fetch(this.base + route, {
      method,
      headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(150000),
    });
    const { value } = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${method} ${route}: ${value.error}: ${value.message}`);
    return value;
  }

  onConsoleError() {}  // W3C WebDriver has no console; the page's own probe reports errors

  // The window is sized before the page loads, so that the page gets the wanted viewport from
  // its start, whatever the window's toolbars take. Without a window manager the keyboard focus
  // follows the mouse pointer, which stands in the middle of the screen, so the window is
  // centred on it.
  async goto(url) {
    await this.sizeWindow();
    await this.send('POST', `${this.session}/url`, { url });
  }

  reload() { return this.send('POST', `${this.session}/refresh`, {}); }

  setViewport(viewport) {
    if ((viewport.deviceScaleFactor ?? 1) !== this.scale)
      throw new Error('WebKit keeps the device pixels it was started with');
    this.viewport = viewport;
    return this.sizeWindow();
  }

  async sizeWindow() {
    const { width, height } = this.viewport;
    let rect = { width, height };
    for (let tries = 0; tries < 5; ++tries) {
      await this.send('POST', `${this.session}/window/rect`, {
        ...rect, x: (screenSize.width - rect.width) >> 1,
        y: (screenSize.height - rect.height) >> 1,
      });
      // GTK may lay the page out at its new size a little after the window's: a later try
      // gives it a moment first.
      if (tries > 0) await new Promise((resolve) => setTimeout(resolve, 200));
      const inner = await this.evaluate(() => [innerWidth, innerHeight]);
      if (inner[0] === width && inner[1] === height) {
        if (!await this.evaluate(() => document.hasFocus()))
          throw new Error('the WebKit window does not have the focus');
        return;
      }
      rect = { width: rect.width + width - inner[0], height: rect.height + height - inner[1] };
    }
    throw new Error(`the WebKit window does not take a ${width} × ${height} viewport`);
  }

  // The function's source runs in the page; its result comes back as JSON.
  async evaluate(fn, ...args) {
    const result = await this.send('POST', `${this.session}/execute/async`, {
      script: `const done = arguments[arguments.length - 1];
        Promise.resolve().then(() => (${fn})(...Array.from(arguments).slice(0, -1)))
          .then((value) => done({ value }), (error) => done({ error: String(error) }));`,
      args,
    });
    if ('error' in result) throw new Error(`in the page: ${result.error}`);
    return result.value;
  }

  key(type, key) {
    return this.send('POST', `${this.session}/actions`, {
      actions: [{ type: 'key', id: 'keyboard', actions: [{ type, value: webDriverKeys[key] }] }],
    });
  }

  keyDown(key) { return this.key('keyDown', key); }
  keyUp(key) { return this.key('keyUp', key); }

  mouse(action) {
    return this.send('POST', `${this.session}/actions`, {
      actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
        actions: [action] }],
    });
  }

  mouseMove(x, y) {
    return this.mouse({ type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0 });
  }

  mouseDown() { return this.mouse({ type: 'pointerDown', button: 0 }); }
  mouseUp() { return this.mouse({ type: 'pointerUp', button: 0 }); }

  // A browser's order: fingers lifted, then the ones that moved, then the new ones, each new
  // finger and each lifted one an event of its own.
  async touch(points) {
    const before = this.fingers ?? [];
    const after = points.map(({ x, y }, id) =>
      ({ id, x, y, startX: before[id]?.startX ?? x, startY: before[id]?.startY ?? y }));
    const send = (type, fingers, changed) =>
      this.evaluate(sendTouchEvent, type, fingers, changed);
    for (let id = before.length - 1; id >= after.length; --id)
      await send('touchend', before.slice(0, id), [before[id]]);
    const kept = after.slice(0, before.length);
    const moved = kept.filter(({ id, x, y }) => x !== before[id].x || y !== before[id].y);
    if (moved.length) await send('touchmove', kept, moved);
    for (let id = before.length; id < after.length; ++id)
      await send('touchstart', after.slice(0, id + 1), [after[id]]);
    this.fingers = after;
    await this.firstFinger(before[0], after[0]);
  }

  // The first finger also goes as WebKitWebDriver's own touch pointer, the mouse it becomes: made
  // touch events cause no click, and a tap on a button must press it.
  async firstFinger(before, after) {
    const actions = [];
    if (after && (after.x !== before?.x || after.y !== before?.y))
      actions.push({ type: 'pointerMove', x: Math.round(after.x), y: Math.round(after.y) });
    if (after && !before) actions.push({ type: 'pointerDown', button: 0 });
    if (before && !after) actions.push({ type: 'pointerUp', button: 0 });
    if (!actions.length) return;
    await this.send('POST', `${this.session}/actions`, {
      actions: [{ type: 'pointer', id: 'finger', parameters: { pointerType: 'touch' }, actions }],
    });
  }

  async cancelTouches() {
    const fingers = this.fingers ?? [];
    this.fingers = [];
    if (!fingers.length) return;
    await this.evaluate(sendTouchEvent, 'touchcancel', [], fingers);
    await this.firstFinger(fingers[0], undefined);
  }

  async click(selector) {
    const element = await this.send('POST', `${this.session}/element`,
      { using: 'css selector', value: selector });
    await this.send('POST', `${this.session}/element/${Object.values(element)[0]}/click`, {});
  }

  // WebKit takes it at a rendering update after the request, and a page whose picture stands
  // still has none when drawn without compositing (a scaled window here): the screenshot would
  // never come. Meanwhile a pixel of each canvas is put back as it is at every animation frame,
  // which makes updates and changes nothing shown.
  async screenshot() {
    await this.evaluate(() => {
      window.nudging = true;
      const nudge = () => {
        for (const canvas of document.querySelectorAll('canvas')) {
          const context = canvas.width && canvas.height && canvas.getContext('2d');
          if (context) context.putImageData(context.getImageData(0, 0, 1, 1), 0, 0);
        }
        if (window.nudging) requestAnimationFrame(nudge);
      };
      requestAnimationFrame(nudge);
    });
    const shot = await this.send('GET', `${this.session}/screenshot`);
    await this.evaluate(() => { window.nudging = false; });
    return Buffer.from(shot, 'base64');
  }

  async close() {
    await this.send('DELETE', this.session).catch(() => {});
    this.process.kill();
    this.screen.server.kill();
  }
}

// A browser of the chosen engine, with a fresh profile in `profile`.
export function launchBrowser(profile, viewport) {
  return engine === 'webkit' ? WebDriverDriver.launch(profile, viewport)
    : PuppeteerDriver.launch(profile, viewport);
}

export const temporaryFolder = (prefix) => fs.mkdtempSync(path.join(os.tmpdir(), prefix));
