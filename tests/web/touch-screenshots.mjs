// Takes docs/browser.md's screenshots of the page on a phone held upright and sideways and on a
// tablet, as a player sees them: a finger on Right and one on Fire for a while, so that the
// player has moved, shots fly and both controls show held.
//   node tests/web/touch-screenshots.mjs [folder]     (default docs/; after ./web.sh)
// in the engine SHOOTER_BROWSER names (browsers.mjs), Chromium by default.
import fs from 'node:fs';
import path from 'node:path';

import { PNG } from 'pngjs';

import { Picture, repo } from './harness.mjs';
import {
  boxes, middleOf, phoneLandscape, phonePortrait, tablet, touch, waitForPlayfieldOn, withGameOn,
} from './device.mjs';

const folder = path.resolve(process.argv[2] ?? path.join(repo, 'docs'));
const shots = [[phonePortrait, 'phone-portrait.png'], [phoneLandscape, 'phone-landscape.png'],
  [tablet, 'tablet.png']];
for (const [device, name] of shots) {
  await withGameOn(device, async (game) => {
    await waitForPlayfieldOn(game);
    const found = await boxes(game);
    await touch(game, [middleOf(found.Down)]);
    await game.waitFrames(40);
    await touch(game, [middleOf(found.Right), middleOf(found.Fire)]);
    await game.waitFrames(90);
    // One pixel to the CSS pixel: the picture as large as the screen, not three times it.
    const shot = new Picture(PNG.sync.read(await game.browser.screenshot()));
    const { width, height, deviceScaleFactor } = device.viewport;
    const small = new PNG({ width, height });
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) {
        const at = (y * width + x) * 4;
        const [r, g, b] = shot.at(Math.floor(x * deviceScaleFactor),
          Math.floor(y * deviceScaleFactor));
        small.data.set([r, g, b, 255], at);
      }
    }
    fs.writeFileSync(path.join(folder, name), PNG.sync.write(small));
    await touch(game, []);
    console.log(`wrote ${path.join(folder, name)}`);
  });
}
