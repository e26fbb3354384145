// Takes the README's screenshots of the page on a phone held upright and sideways and on a
// tablet, as a player sees them: a finger on Right and one on Fire for a while, so that the
// player has moved, shots fly and both controls show held.
//   node tests/web/touch-screenshots.mjs [folder]     (default docs/; after ./web.sh)
import fs from 'node:fs';
import path from 'node:path';

import { repo } from './harness.mjs';
import { boxes, middleOf, phoneLandscape, phonePortrait, tablet, touch, withGameOn } from
  './device.mjs';

const folder = path.resolve(process.argv[2] ?? path.join(repo, 'docs'));
const shots = [[phonePortrait, 'phone-portrait.png'], [phoneLandscape, 'phone-landscape.png'],
  [tablet, 'tablet.png']];
for (const [device, name] of shots) {
  await withGameOn(device, async (game) => {
    await game.waitForPlayfield();
    const found = await boxes(game);
    await touch(game, [middleOf(found.Down)]);
    await game.waitFrames(40);
    await touch(game, [middleOf(found.Right), middleOf(found.Fire)]);
    await game.waitFrames(90);
    // One device pixel to the CSS pixel: the picture as large as the screen, not three times it.
    const { width, height, deviceScaleFactor } = device.viewport;
    const bytes = await game.page.screenshot({ type: 'png',
      clip: { x: 0, y: 0, width, height, scale: 1 / deviceScaleFactor } });
    fs.writeFileSync(path.join(folder, name), bytes);
    await touch(game, []);
    console.log(`wrote ${path.join(folder, name)}`);
  });
}
