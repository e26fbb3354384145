// Takes a screenshot of the browser build's page as a player sees it in a 1000 × 600 window:
// Space and Down held for a while, so that shots and monsters are on the screen.
//   node tests/web/screenshot.mjs [out.png]      (default docs/web-screenshot.png; after ./web.sh)
import fs from 'node:fs';
import path from 'node:path';

import { repo, withGame } from './harness.mjs';

const out = path.resolve(process.argv[2] ?? path.join(repo, 'docs', 'web-screenshot.png'));
await withGame({}, async (game) => {
  await game.waitForPlayfield();
  await game.keyDown('Space');
  await game.holdKey('ArrowDown', 50);
  await game.waitFrames(40);
  fs.writeFileSync(out, await game.browser.screenshot());
  await game.keyUp('Space');
});
console.log(`wrote ${out}`);
