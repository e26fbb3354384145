// The game's page against the floor page (index.html and floor.js here: a navy clear, 23 sprite
// copies and four texts on a 2D canvas every animation frame), side by side on the same screens,
// in the engine chosen by SHOOTER_BROWSER (tests/web/browsers.mjs). The two take turns, `runs`
// times each, and the medians are printed. The floor's canvas is laid out as the game's page laid
// out its own in the same window: as many device pixels, as many CSS pixels, at the same place.
//   Chromium, on a phone held sideways (844 × 390 CSS pixels, 3 device pixels to the CSS pixel,
//   touch) and on a tablet (1024 × 768, 2): the processor time of all the browser's processes a
//   second, by kind of process; the page's main thread busy a second (Performance.getMetrics'
//   TaskDuration); animation frames a second with the main thread slowed 1, 4 and 6 times
//   (Emulation.setCPUThrottlingRate, which slows that thread alone).
//   Firefox and WebKit, on the tablet: animation frames a second.
//   Every engine, on the tablet: how far Right held for a second moves the player (240 pixels at
//   60 passes a second).
// Used by bench/web_cost.sh, which installs what it needs:
//   SHOOTER_BROWSER=chromium node bench/web/cost.mjs [--runs N] [--seconds S] [SITE]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { phoneLandscape, tablet, gamePicture } from '../../tests/web/device.mjs';
import { builtSite, engine, repo, withGame } from '../../tests/web/harness.mjs';
import { processTreeMsByKind } from '../../tests/web/process-time.mjs';
import { blendedMisses, playerColumnsOnRow } from '../../tests/web/sprite.mjs';

const args = process.argv.slice(2);
let runs = 3;
let seconds = 5;
for (;;) {
  if (args[0] === '--runs') runs = Number(args.splice(0, 2)[1]);
  else if (args[0] === '--seconds') seconds = Number(args.splice(0, 2)[1]);
  else break;
}
const site = path.resolve(args[0] ?? builtSite);
if (!fs.existsSync(path.join(site, 'index.html'))) throw new Error(`${site} holds no page`);

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The floor page in a folder of its own, with the game's sprites and the layout it is to copy.
function floorFolder(layout) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'shooter-floor-'));
  const here = path.dirname(fileURLToPath(import.meta.url));
  for (const name of ['index.html', 'floor.js'])
    fs.copyFileSync(path.join(here, name), path.join(folder, name));
  for (const name of ['Dude', 'monster1', 'blaster'])
    fs.copyFileSync(path.join(repo, 'Data', `${name}.bmp`), path.join(folder, `${name}.bmp`));
  fs.writeFileSync(path.join(folder, 'floor-layout.js'),
    `window.floorLayout = ${JSON.stringify(layout)};\n`);
  return folder;
}

// Where and how large the page's canvas is, once the game plays.
async function startedGame(game) {
  await game.waitUntil(() => document.getElementById('message').hidden, 'the game', 30000);
  await game.waitFrames(60);
  return game.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    return { width: canvas.width, height: canvas.height, left: box.left, top: box.top,
      cssWidth: box.width, cssHeight: box.height };
  });
}

async function startedFloor(game) {
  await game.waitUntil(() => window.floorDrawing, 'the floor page', 30000);
  await game.waitFrames(60);
}

// Animation frames a second over `seconds`, and in Chromium what the processor did meanwhile.
async function frameRate(game, measureProcessor) {
  const cdp = measureProcessor ? await game.browser.session() : null;
  await cdp?.send('Performance.enable');
  const mainThreadS = async () => (await cdp.send('Performance.getMetrics')).metrics
    .find((metric) => metric.name === 'TaskDuration').value;
  const pid = measureProcessor ? game.browser.browser.process().pid : null;
  const sample = async () => ({ at: performance.now(), frames: await game.animationFrames(),
    processes: pid && processTreeMsByKind(pid), mainThread: cdp && await mainThreadS() });
  const before = await sample();
  await sleep(seconds * 1000);
  const after = await sample();
  const wall = (after.at - before.at) / 1000;
  const figures = { 'frames a second': (after.frames - before.frames) / wall };
  if (!measureProcessor) return figures;
  figures['processor, s a second: all processes'] = 0;
  for (const [kind, ms] of Object.entries(after.processes)) {
    const perSecond = (ms - (before.processes[kind] ?? 0)) / 1000 / wall;
    figures[`processor, s a second: ${kind}`] = perSecond;
    figures['processor, s a second: all processes'] += perSecond;
  }
  figures['main thread busy, s a second'] = (after.mainThread - before.mainThread) / wall;
  return figures;
}

// One page's figures on one screen: at full speed with Space held (shots in flight), then with
// the main thread slowed, in Chromium.
async function pageFigures(game) {
  await game.keyDown('Space');
  const figures = await frameRate(game, engine === 'chromium');
  await game.keyUp('Space');
  if (engine !== 'chromium') return figures;
  const cdp = await game.browser.session();
  for (const rate of [4, 6]) {
    await cdp.send('Emulation.setCPUThrottlingRate', { rate });
    await sleep(500);
    figures[`frames a second, main thread ${rate}× slower`] =
      (await frameRate(game, false))['frames a second'];
  }
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  return figures;
}

// How far Right held for a second moves the player, read from the picture.
async function rightHeldOneSecond(game) {
  const playerX = async () => {
    const columns = playerColumnsOnRow(await gamePicture(game), 2, blendedMisses);
    if (columns.length !== 1) throw new Error(`the player not found once on its row: ${columns}`);
    return columns[0];
  };
  const from = await playerX();
  await game.keyDown('ArrowRight');
  await sleep(1000);
  await game.keyUp('ArrowRight');
  await game.waitFrames(5);
  return (await playerX()) - from;
}

function collect(into, figures) {
  for (const [name, value] of Object.entries(figures)) (into[name] ??= []).push(value);
}

async function compare(device) {
  const game = {};
  const floor = {};
  let canvas;
  for (let run = 0; run < runs; ++run) {
    let layout;
    await withGame({ folder: site, viewport: device.viewport }, async (page) => {
      layout = await startedGame(page);
      collect(game, await pageFigures(page));
      if (device === tablet) collect(game, { 'Right held 1 s, pixels': await rightHeldOneSecond(page) });
    });
    canvas = `${layout.width} × ${layout.height}`;
    const folder = floorFolder(layout);
    try {
      await withGame({ folder, viewport: device.viewport }, async (page) => {
        await startedFloor(page);
        collect(floor, await pageFigures(page));
      });
    } finally {
      fs.rmSync(folder, { recursive: true, force: true });
    }
  }
  const { width, height, deviceScaleFactor } = device.viewport;
  console.log(`\n${engine}, ${device.name}: ${width} × ${height} CSS pixels at ` +
    `${deviceScaleFactor}, canvas ${canvas}; medians of ${runs} runs of ${seconds} s\n`);
  console.log('| figure | the page | floor page | page / floor |');
  console.log('|---|---|---|---|');
  for (const name of new Set([...Object.keys(game), ...Object.keys(floor)])) {
    const ours = game[name] && median(game[name]);
    const theirs = floor[name] && median(floor[name]);
    const digits = /frames|pixels/.test(name) ? 1 : 3;
    const shown = (value) => (value === undefined ? '–' : value.toFixed(digits));
    console.log(`| ${name} | ${shown(ours)} | ${shown(theirs)} | ` +
      `${ours !== undefined && theirs ? `${(ours / theirs).toFixed(2)} ×` : '–'} |`);
  }
}

console.log(`load average at the start: ${fs.readFileSync('/proc/loadavg', 'utf8').trim()}`);
for (const device of engine === 'chromium' ? [phoneLandscape, tablet] : [tablet])
  await compare(device);
console.log(`\nload average at the end: ${fs.readFileSync('/proc/loadavg', 'utf8').trim()}`);
