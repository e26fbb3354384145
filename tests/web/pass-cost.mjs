// Measures what a pass of the game costs in the page, in headless Chromium (no GPU): the time in
// the page's animation frame callbacks, where the game runs its pass and hands the canvas what
// changed, and the processor time of the whole browser (a page that draws with WebGL has it
// drawn in software by the GPU process), per animation frame, while the player holds Space and
// Down so that shots and monsters are on the screen. Each folder is played at each window size.
//   node tests/web/pass-cost.mjs [--seconds N] [--sizes 1280x720,844x390@3] FOLDER...
//   (default: build-web, 5 s, 1280x720 and 1920x1080; @N: N device pixels to the CSS pixel)
import { builtSite, engine, withGame } from './harness.mjs';
import { processTreeMs } from './process-time.mjs';

if (engine !== 'chromium') throw new Error('pass-cost.mjs measures Chromium alone');

async function measure(folder, viewport, seconds) {
  return withGame({ folder, viewport, scripts: ['frame-timer.js'] }, async (game) => {
    await game.waitUntil(() => document.getElementById('message').hidden, 'the game', 20000);
    await game.keyDown('Space');
    await game.keyDown('ArrowDown');
    await game.waitFrames(60);
    const pid = game.browser.browser.process().pid;
    const before = { cpu: processTreeMs(pid),
      page: await game.evaluate(() => ({ ...window.frameTimer })) };
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    const after = { cpu: processTreeMs(pid),
      page: await game.evaluate(() => ({ ...window.frameTimer })) };
    await game.keyUp('ArrowDown');
    await game.keyUp('Space');
    const frames = after.page.frames - before.page.frames;
    const canvas = await game.evaluate(() => {
      const c = document.getElementById('canvas');
      return `${c.width} × ${c.height}`;
    });
    return {
      canvas,
      frames,
      framesPerSecond: frames / seconds,
      callbackMs: (after.page.ms - before.page.ms) / frames,
      cpuMs: (after.cpu - before.cpu) / frames,
    };
  });
}

const args = process.argv.slice(2);
let seconds = 5;
let sizes = ['1280x720', '1920x1080'];
for (;;) {
  if (args[0] === '--seconds') seconds = Number(args.splice(0, 2)[1]);
  else if (args[0] === '--sizes') sizes = args.splice(0, 2)[1].split(',');
  else break;
}
console.log('| folder | window | canvas | frames/s | in callbacks, ms/frame | browser CPU, ms/frame |');
console.log('|---|---|---|---|---|---|');
for (const folder of args.length ? args : [builtSite])
  for (const size of sizes) {
    const [width, height, deviceScaleFactor = 1] = size.split(/[x@]/).map(Number);
    const r = await measure(folder, { width, height, deviceScaleFactor }, seconds);
    console.log(`| ${folder} | ${size} | ${r.canvas} | ${r.framesPerSecond.toFixed(1)} | ` +
      `${r.callbackMs.toFixed(2)} | ${r.cpuMs.toFixed(1)} |`);
  }
