// A sprite file missing from Data/ leaves that sprite empty: it is not drawn, and the game runs
// on without it until Escape. Each case serves the built page with sprites packed without one.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';

import { magenta, navy, withGame } from './harness.mjs';
import { drawnColours, playerColumnsOnRow, withSprites } from './sprite.mjs';

const playerOnly = [...drawnColours('Dude')].filter((c) => !drawnColours('monster1').has(c));
const monsterOnly = [...drawnColours('monster1')].filter((c) => !drawnColours('Dude').has(c));
const anyShown = (shown, colours) => colours.some((c) => shown.has(c));

const cases = [
  { missing: 'Dude.bmp', playerShown: false, monstersShown: true },
  { missing: 'monster1.bmp', playerShown: true, monstersShown: false },
];

describe('a missing sprite', () => {
  for (const { missing, playerShown, monstersShown } of cases) {
    test(`without ${missing} that sprite stays empty and the game runs`, async () => {
      const withoutIt = (data) => fs.rmSync(path.join(data, missing));
      await withSprites(withoutIt, (folder) => withGame({ folder }, async (game) => {
        await game.waitForPicture(
          (p) => p.is(799, 599, navy) && p.count(magenta, 36, 0, 200, 16) > 40,
          'the playfield and the status line');
        // Six monsters are on the screen from the sixth pass on.
        await game.waitFrames(10);
        const picture = await game.screenshot();
        assert.equal(playerColumnsOnRow(picture, 2).length === 1, playerShown, 'the player');
        const shown = picture.colours();
        assert.equal(anyShown(shown, playerOnly), playerShown, "the player's colours");
        assert.equal(anyShown(shown, monsterOnly), monstersShown, "the monsters' colours");

        await game.holdKey('Escape', 3);
        assert.match(await game.waitForEnd(5000), /The game has ended/);
        assert.deepEqual(await game.problems(), []);
      }));
    });
  }
});
