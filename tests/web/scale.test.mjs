// The picture crisp at any scale, at the screen's own device pixels: where the scale from
// 800 × 600 is not whole, every game pixel still covers as many device pixels as any other (the
// scale, within a tenth of a pixel) and shows its own colour pure at its middle, which neither
// nearest neighbour (columns a pixel wider than others) nor a canvas the browser stretches
// (no pure middles, or columns of two widths) gives. The player sprite is made of columns one
// pixel wide in two colours, and its row is read from a screenshot in device pixels.
import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, test } from 'node:test';

import { PNG } from 'pngjs';

import { Picture, engine, magenta, navy, withGame } from './harness.mjs';
import { withSprites, writeBmp24 } from './sprite.mjs';

// Both are drawn (the player's transparent colour is magenta) and both are full green, which the
// navy playfield has none of: red says how much of a pixel is yellow, blue how much is cyan.
const yellow = [255, 255, 0];
const cyan = [0, 255, 255];
// The monsters are all magenta, so all see-through: they start anywhere, and one drawn over the
// player would cut a stripe in two or join two.
const stripes = (data) => {
  writeBmp24(path.join(data, 'Dude.bmp'), 32, 32, (x) => (x % 2 ? cyan : yellow));
  writeBmp24(path.join(data, 'monster1.bmp'), 32, 32, () => magenta);
};

// The page in device pixels, and where the canvas lies on it.
async function devicePicture(game) {
  const page = new Picture(PNG.sync.read(await game.browser.screenshot()));
  const ratio = page.width / game.viewport.width;
  const box = await game.box('#canvas');
  const scaled = (v) => Math.round(v * ratio);
  return { canvas: page.crop({ x: scaled(box.x), y: scaled(box.y), width: scaled(box.width),
    height: scaled(box.height) }), ratio };
}

// The stripes along one row of device pixels across the player (`width` pixels from the left):
// each column's width (how much of its colour the pixels hold) and the colour of the pixel at its
// middle. The outermost columns, which blend with the playfield, are left out.
function stripeColumns(picture, y, width) {
  const columns = [];
  for (const [channel, colour] of [[0, yellow], [2, cyan]]) {
    let column = null;
    for (let x = 0; x < width; ++x) {
      const pixel = picture.at(x, y);
      const share = pixel[1] === 255 ? pixel[channel] / 255 : 0;
      if (share > 0) {
        column ??= { colour, width: 0, moment: 0 };
        column.width += share;
        column.moment += share * (x + 0.5);
      } else if (column) {
        columns.push(column);
        column = null;
      }
    }
  }
  columns.sort((a, b) => a.moment / a.width - b.moment / b.width);
  return columns.slice(1, -1).map(({ colour, width, moment }) => {
    const middle = Math.floor(moment / width);
    return { colour, width, middle, atMiddle: picture.at(middle, y) };
  });
}

const pages = [
  { name: 'a 1440 × 1080 window: the picture 1.8 times', scale: 1.8,
    viewport: { width: 1440, height: 1080 } },
  { name: 'a 1920 × 1440 window: the picture 2.4 times', scale: 2.4,
    viewport: { width: 1920, height: 1440 } },
  { name: 'a 960 × 720 page at 2 device pixels to the CSS pixel: 2.4 times', scale: 2.4,
    viewport: { width: 960, height: 720, deviceScaleFactor: 2 } },
  { name: 'a 1000 × 660 page at 2 device pixels to the CSS pixel: 2.2 times', scale: 2.2,
    viewport: { width: 1000, height: 660, deviceScaleFactor: 2 } },
  // A canvas 1332 CSS pixels wide would be 1665 × 1248.75 device pixels: the page takes 1328.
  { name: 'a 1400 × 1000 page at 1.25 device pixels to the CSS pixel: 2.075 times', scale: 2.075,
    viewport: { width: 1400, height: 1000, deviceScaleFactor: 1.25 }, wholeRatiosInWebKit: true },
];

describe('the picture at a scale that is not whole', () => {
  for (const { name, scale, viewport, wholeRatiosInWebKit } of pages) {
    const skip = wholeRatiosInWebKit && engine === 'webkit' &&
      'WebKit gets its device pixels from GTK, whose scale is whole';
    test(`on ${name}, every game pixel as wide as the scale and pure at its middle`, { skip },
      async (t) => {
        await withSprites(stripes, (folder) => withGame({ folder, viewport }, async (game) => {
          // The canvas holds the device pixels it is shown across; the game follows a window
          // sized after the page's start at its next pass.
          const [width, height] = [Math.round(800 * scale), Math.round(600 * scale)];
          await game.waitUntil((w, h) => {
            const c = document.getElementById('canvas');
            return c.width === w && c.height === h;
          }, `the canvas at ${width} × ${height}, the device pixels it is shown across`, 5000,
          width, height);
          await game.waitFrames(2);
          await game.waitForPicture((p) => p.is(p.width >> 1, p.height - 1, navy), 'navy');
          const { canvas, ratio } = await devicePicture(game);
          assert.equal(canvas.width, Math.round(800 * scale), 'the picture fills the canvas');

          // The player stands at (1, 2): its sprite's rows 10 and 25.
          for (const row of [12, 27]) {
            const y = Math.floor((row + 0.5) * scale);
            // The player's 32 columns start at x = 1.
            const columns = stripeColumns(canvas, y, Math.ceil(34 * scale));
            t.diagnostic(`${ratio} device pixels to the CSS pixel, row ${y}: column widths ` +
              `${columns.map((c) => c.width.toFixed(2)).join(' ')}`);
            assert.equal(columns.length, 30, 'the sprite\'s inner columns');
            for (const { colour, width, middle, atMiddle } of columns) {
              assert.ok(Math.abs(width - scale) <= 0.1,
                `the column at ${middle} is ${width.toFixed(2)} pixels wide, not ${scale}`);
              assert.deepEqual(atMiddle, colour, `the column at ${middle} is pure at its middle`);
            }
          }
          assert.deepEqual(await game.problems(), []);
        }));
      });
  }
});

// A page zoomed far in asks for more device pixels than any screen has: past a 4K screen's
// picture the canvas stays at 3840 × 2880 and the browser enlarges it the rest of the way,
// where an unbounded canvas would ask the game for gigabytes.
test('on a page at 5 device pixels to the CSS pixel, a canvas of at most 3840 × 2880',
  { skip: engine !== 'chromium' && 'only Chromium emulates any device pixel ratio here' },
  async () => {
    await withGame({ viewport: { width: 1000, height: 750, deviceScaleFactor: 5 } },
      async (game) => {
        const shown = await game.waitUntil(() => {
          const c = document.getElementById('canvas');
          const context = c.getContext('2d');
          const middle = context.getImageData(c.width >> 1, c.height >> 1, 1, 1).data;
          return c.width > 800 && middle[2] === 128 && middle[0] === 0 &&
            { width: c.width, height: c.height, across: c.getBoundingClientRect().width * 5 };
        }, 'the navy playfield on the canvas', 20000);
        assert.deepEqual(shown, { width: 3840, height: 2880, across: 5000 });
        assert.deepEqual(await game.problems(), []);
      });
  });
