// Measures how soon the page's game sees a key, in headless Chromium: Right and Left pressed in
// turn at random moments (held 50 ms, 150 to 350 ms apart), and for each press, from its keydown
// event to the end of the first animation frame callback that drew the player moved by it
// (key-to-frame.js), and whether that frame was the first after the event. The player is a
// sprite of a colour of its own.
//   node tests/web/key-latency.mjs [--presses N] [FOLDER]   (default: 80 presses, build-web)
import { builtSite, engine, withGame } from './harness.mjs';
import { pressAtRandomMoments } from './key-presses.mjs';
import { withSprites, writeBmp24 } from './sprite.mjs';

if (engine !== 'chromium') throw new Error('key-latency.mjs measures Chromium alone');

const args = process.argv.slice(2);
let presses = 80;
let folder = builtSite;
for (let i = 0; i < args.length; ++i) {
  if (args[i] === '--presses') presses = Number(args[++i]);
  else folder = args[i];
}

const rank = (sorted, q) => sorted[Math.max(0, Math.ceil(q * sorted.length) - 1)];

const results = await withSprites(
  (data) => writeBmp24(`${data}/Dude.bmp`, 12, 10, () => [40, 220, 60]),
  (site) => withGame({ folder: site, scripts: ['key-to-frame.js'] }, async (game) => {
    await game.waitForPlayfield();
    return pressAtRandomMoments(game, presses);
  }), folder);

const shown = results.filter((press) => press.framesAfter !== null);
const ms = shown.map((press) => press.shownMs - press.eventMs).sort((a, b) => a - b);
const mean = ms.reduce((a, b) => a + b, 0) / ms.length;
const byFrame = new Map();
for (const press of shown) byFrame.set(press.framesAfter, (byFrame.get(press.framesAfter) ?? 0) + 1);
console.log(`${results.length} presses, ${shown.length} shown; seen by the pass of frame ` +
  [...byFrame].sort(([a], [b]) => a - b).map(([frame, n]) => `${frame} after the event: ${n}`)
    .join(', '));
console.log(`keydown event to the end of the pass that drew it, ms: mean ${mean.toFixed(1)}, ` +
  `median ${rank(ms, 0.5).toFixed(1)}, p95 ${rank(ms, 0.95).toFixed(1)}, ` +
  `max ${ms[ms.length - 1].toFixed(1)}`);
