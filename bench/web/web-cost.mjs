// bench/web_cost.sh's measurements in one engine (SHOOTER_BROWSER): the game's page in `folder`
// and the floor page (floor/) played one after the other on each device, `runs` times, printed
// as a table; see bench/web_cost.sh for how to read it.
//   SHOOTER_BROWSER=chromium node bench/web/web-cost.mjs [--seconds N] [--runs N]
//     [--devices phone,tablet] FOLDER
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { phoneLandscape, tablet } from '../../tests/web/device.mjs';
import { engine, engineNames, withGame } from '../../tests/web/harness.mjs';
import { busyPlay, rightHeld, screenSeen } from './measure.mjs';

const floorSite = path.join(path.dirname(fileURLToPath(import.meta.url)), 'floor');
const devices = { phone: phoneLandscape, tablet };
const slowdowns = engine === 'chromium' ? [1, 4, 6] : [1];

function options(args) {
  const chosen = { seconds: 4, runs: 1, devices: ['phone', 'tablet'] };
  while (args.length > 1) {
    const [name, value] = args.splice(0, 2);
    if (name === '--seconds') chosen.seconds = Number(value);
    else if (name === '--runs') chosen.runs = Number(value);
    else if (name === '--devices') chosen.devices = value.split(',');
    else throw new Error(`unknown option ${name}`);
  }
  if (args.length !== 1) throw new Error('one game folder, after the options');
  chosen.folder = args[0];
  for (const name of chosen.devices)
    if (!(name in devices)) throw new Error(`--devices: ${name} is not one of phone, tablet`);
  if (!(chosen.seconds > 0 && Number.isInteger(chosen.runs) && chosen.runs > 0))
    throw new Error('--seconds and --runs take numbers above 0');
  return chosen;
}

const fixed = (value, digits) => (value === undefined ? '–' : value.toFixed(digits));

// One page on one device: every figure of the table's row, and the Right-held distance where
// asked for.
async function playPage({ folder, isGame, device, seconds, withRight }) {
  return withGame({ folder, viewport: device.viewport, scripts: ['frame-timer.js'] },
    async (game) => {
      const right = withRight ? await rightHeld(game) : undefined;
      const busy = [];
      for (const rate of slowdowns) busy.push(await busyPlay(game, { isGame, seconds, rate }));
      // Read last: the game sizes its canvas once it runs.
      return { seen: await screenSeen(game), right, busy, problems: await game.problems() };
    });
}

function header() {
  const rates = slowdowns.map((rate) => `frames/s ${rate}×`);
  const costs = engine === 'chromium' ? ['CPU s/s', 'page/floor'] : [];
  const columns = ['run', 'device', 'page', 'window (CSS px @ ratio)', 'canvas', ...costs,
    ...rates, 'load (1 min)'];
  console.log(`| ${columns.join(' | ')} |`);
  console.log(`|${columns.map(() => '---').join('|')}|`);
}

function row(run, deviceName, page, result, floorCpu) {
  const { seen, busy } = result;
  const cells = [run, deviceName, page, `${seen.width}×${seen.height} @ ${seen.ratio}`,
    seen.canvas];
  if (engine === 'chromium') {
    const cpu = busy[0].cpuPerSecond;
    cells.push(fixed(cpu, 2), floorCpu ? fixed(cpu / floorCpu, 2) : '–');
  }
  for (const { framesPerSecond, ended } of busy)
    cells.push(`${fixed(framesPerSecond, 1)}${ended ? ' (game ended)' : ''}`);
  cells.push(busy.map(({ load }) => fixed(load, 2)).join(', '));
  console.log(`| ${cells.join(' | ')} |`);
}

// How each engine shows the page (tests/web/browsers.mjs), which the figures depend on.
const howShown = {
  chromium: 'headless, the device emulated (mobile, touch), WebGL in software (SwiftShader)',
  firefox: 'a real window on a private Xvfb screen, the device pixels emulated',
  webkit: 'a MiniBrowser window on a private Xvfb screen, drawn by GTK at the whole device ' +
    'pixel ratio (GDK_SCALE; painted without compositing above 1)',
};

const chosen = options(process.argv.slice(2));
console.log(`\n${engineNames[engine]} (${howShown[engine]}): ${chosen.seconds} s of play a ` +
  `figure, Space and Down held, in ${chosen.folder}\n`);
header();
const rightLines = [];
const problems = [];
for (let run = 1; run <= chosen.runs; ++run)
  for (const deviceName of chosen.devices) {
    const common = { device: devices[deviceName], seconds: chosen.seconds };
    const game = await playPage({ ...common, folder: chosen.folder, isGame: true,
      withRight: deviceName === 'tablet' });
    const floor = await playPage({ ...common, folder: floorSite, isGame: false });
    row(run, deviceName, 'floor', floor);
    row(run, deviceName, 'game', game, floor.busy[0].cpuPerSecond);
    const { right, seen } = game;
    if (right)
      rightLines.push(`run ${run}, ${seen.width}×${seen.height} @ ${seen.ratio}: ` +
        `${right.pixels ?? 'player not found:'} game pixels` +
        ` (keydown to keyup in the page ${fixed(right.heldSeconds, 3)} s,` +
        ` ${right.frames} animation frames; load ${fixed(right.load, 2)})`);
    for (const [page, result] of [['game', game], ['floor', floor]])
      problems.push(...result.problems.map((problem) => `${deviceName} ${page}: ${problem}`));
  }
if (rightLines.length) {
  console.log('\nRight held 1 s on the game (the player found in screenshots before and after):');
  for (const line of rightLines) console.log(`  ${line}`);
}
if (problems.length) {
  console.log('\nThe pages reported:');
  for (const problem of problems) console.log(`  ${problem}`);
}
