// Measures what a player's browser has to fetch before the game shows: each file's size as it
// lies on disk, gzip-compressed and Brotli-compressed (the strongest settings, as web.sh
// precompresses them), and, in Chromium with its network slowed down through the DevTools
// protocol, when each file is in and when the first picture of the game is drawn, counted from
// the start of the page's navigation. Each folder is served as tools/web/serve.mjs serves it,
// its files precompressed first where it has no compressed forms yet (a copy is used).
//   node tests/web/measure.mjs [--runs N] FOLDER...       (default: build-web, 3 runs)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import puppeteer, { PredefinedNetworkConditions } from 'puppeteer-core';

import { encodings, precompress, siteFiles } from '../../tools/web/compress.mjs';
import { serveFolder } from '../../tools/web/serve.mjs';
import { builtSite, chromiumOptions } from './harness.mjs';

// The phone network: 150 ms round trip, 1.6 Mbit/s down, 750 kbit/s up; then Chrome's
// own "Slow 4G" preset, which stretches the round trip by 3.75 to stand for the connections'
// set-up and takes 90 % of the bandwidths; then the loopback address as it is.
const networks = {
  'phone (150 ms, 1.6 Mbit/s)': { latency: 150, download: 1.6e6 / 8, upload: 750e3 / 8 },
  'Chrome Slow 4G preset': PredefinedNetworkConditions['Slow 4G'],
  'loopback': null,
};

// Notes in the page when the game's picture first reaches the canvas with the playfield's navy
// in it: it shows at the end of that animation frame.
function noteFirstPicture() {
  const putImageData = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (image, ...rest) {
    const [, , x = 0, y = 0, w = image.width, h = image.height] = rest;
    const i = ((y + (h >> 1)) * image.width + x + (w >> 1)) * 4;
    if (image.data[i] === 0 && image.data[i + 1] === 0 && image.data[i + 2] === 128)
      window.firstPictureMs ??= performance.now();
    return putImageData.call(this, image, ...rest);
  };
}

function sizes(folder) {
  return siteFiles(folder).map((name) => {
    const bytes = fs.readFileSync(path.join(folder, name));
    const row = { name, raw: bytes.length };
    for (const [encoding, compress] of Object.entries(encodings))
      row[encoding] = Math.min(bytes.length, compress(bytes).length);
    return row;
  });
}

// One page load; times in ms from the start of navigation, bytes as they came over the wire.
async function loadOnce(origin, network) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'shooter-measure-'));
  const browser = await puppeteer.launch(chromiumOptions(profile, { width: 1000, height: 600 }));
  try {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(noteFirstPicture);
    const session = await page.createCDPSession();
    await session.send('Network.enable');
    await session.send('Network.setCacheDisabled', { cacheDisabled: true });
    if (network)
      await session.send('Network.emulateNetworkConditions', {
        offline: false, latency: network.latency,
        downloadThroughput: network.download, uploadThroughput: network.upload,
      });
    await page.goto(`${origin}/`, { waitUntil: 'load', timeout: 60000 });
    await page.waitForFunction(() => window.firstPictureMs !== undefined, { timeout: 60000 });
    return await page.evaluate(() => {
      const entries = [...performance.getEntriesByType('navigation'),
        ...performance.getEntriesByType('resource')];
      return {
        files: Object.fromEntries(entries.map((e) =>
          [new URL(e.name).pathname.slice(1) || 'index.html',
            { end: e.responseEnd, bytes: e.encodedBodySize }])),
        load: performance.getEntriesByType('navigation')[0].loadEventStart,
        firstPicture: window.firstPictureMs,
      };
    });
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
const kib = (bytes) => (bytes / 1024).toFixed(1);

async function measure(folder, runs) {
  const served = fs.mkdtempSync(path.join(os.tmpdir(), 'shooter-served-'));
  fs.cpSync(folder, served, { recursive: true });
  if (!fs.readdirSync(served).some((name) => name.endsWith('.gz'))) precompress(served);
  const server = await serveFolder(served);
  const origin = `http://127.0.0.1:${server.address().port}`;
  try {
    console.log(`\n## ${folder}\n\n| file | raw | gzip | brotli |\n|---|---|---|---|`);
    const rows = sizes(folder);
    for (const row of rows)
      console.log(`| ${row.name} | ${row.raw} | ${row.gzip} | ${row.br} |`);
    const total = (key) => rows.reduce((sum, row) => sum + row[key], 0);
    console.log(`| total | ${total('raw')} (${kib(total('raw'))} KiB) | ${total('gzip')} ` +
      `(${kib(total('gzip'))} KiB) | ${total('br')} (${kib(total('br'))} KiB) |`);

    for (const [name, network] of Object.entries(networks)) {
      const loads = [];
      for (let run = 0; run < runs; ++run) loads.push(await loadOnce(origin, network));
      // The tab's icon may come in after the game, and so after a load is measured.
      const files = [...new Set(loads.flatMap((l) => Object.keys(l.files)))].sort();
      console.log(`\n${name}, median of ${runs} loads, ms from navigation start:`);
      for (const file of files) {
        const seen = loads.filter((l) => file in l.files).map((l) => l.files[file]);
        console.log(`  ${file.padEnd(16)} in at ${median(seen.map((f) => f.end)).toFixed(0)
          .padStart(5)}   (${seen[0].bytes} bytes over the wire, in ${seen.length} of ${runs})`);
      }
      const lastFile = loads.map((l) => Math.max(...Object.values(l.files).map((f) => f.end)));
      const wire = Object.values(loads[0].files).reduce((sum, f) => sum + f.bytes, 0);
      console.log(`  last file in at ${median(lastFile).toFixed(0)} ms, load event at ` +
        `${median(loads.map((l) => l.load)).toFixed(0)} ms, first picture at ` +
        `${median(loads.map((l) => l.firstPicture)).toFixed(0)} ms ` +
        `(runs: ${loads.map((l) => l.firstPicture.toFixed(0)).join(', ')}); ` +
        `${wire} bytes (${kib(wire)} KiB) of bodies`);
    }
  } finally {
    await new Promise((resolve) => server.close(resolve));
    fs.rmSync(served, { recursive: true, force: true });
  }
}

const args = process.argv.slice(2);
let runs = 3;
if (args[0] === '--runs') {
  runs = Number(args[1]);
  args.splice(0, 2);
}
for (const folder of args.length ? args : [builtSite]) await measure(folder, runs);
