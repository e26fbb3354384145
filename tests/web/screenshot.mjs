// Takes a screenshot of the browser build's page as a player sees it in a 1000 × 600 window, or
// one of another size: Space and Down held for a while, so that shots and monsters are on the
// screen.
//   node tests/web/screenshot.mjs [out.png [WIDTHxHEIGHT]]
//                                     (default docs/web-screenshot.png, 1000x600; after ./web.sh)
import fs from 'node:fs';
import path from 'node:path';

import { repo, withGame } from './harness.mjs';

const out = path.resolve(process.argv[2] ?? path.join(repo, 'docs', 'web-screenshot.png'));
const [width, height] = (process.argv[3] ?? '1000x600').split('x').map(Number);
await withGame({ viewport: { width, height } }, async (game) => {
  await game.waitForPlayfield();
  await game.keyDown('Space');
  await game.holdKey('ArrowDown', 50);
  await game.waitFrames(40);
  fs.writeFileSync(out, await game.browser.screenshot());
  await game.keyUp('Space');
});
console.log(`wrote ${out}`);
