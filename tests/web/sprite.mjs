// The game's own sprites as the tests compare them with the screen: a 24-bit Windows BMP read
// into its pixels or written from them, the built page served with sprites of the test's own,
// and the search for the player sprite in a picture.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { builtSite, repo } from './harness.mjs';

// The pixels of an uncompressed 24-bit BMP (the kind in Data/), top row first.
export function readBmp24(file) {
  const bytes = fs.readFileSync(file);
  const offset = bytes.readUInt32LE(10);
  const width = bytes.readInt32LE(18);
  const height = bytes.readInt32LE(22);
  if (bytes.readUInt16LE(28) !== 24 || bytes.readUInt32LE(30) !== 0 || height <= 0)
    throw new Error(`${file} is not an uncompressed bottom-up 24-bit BMP`);
  const stride = Math.ceil((width * 3) / 4) * 4;
  const rows = [];
  for (let y = 0; y < height; ++y) {
    const row = offset + (height - 1 - y) * stride;
    const pixels = [];
    for (let x = 0; x < width; ++x) {
      const i = row + x * 3;
      pixels.push([bytes[i + 2], bytes[i + 1], bytes[i]]);
    }
    rows.push(pixels);
  }
  return { width, height, at: (x, y) => rows[y][x] };
}

// Writes an uncompressed bottom-up 24-bit BMP whose pixel (x, y) is colourAt(x, y) ([r, g, b]).
export function writeBmp24(file, width, height, colourAt) {
  const stride = Math.ceil((width * 3) / 4) * 4;
  const bytes = Buffer.alloc(54 + stride * height);
  bytes.write('BM', 0, 'latin1');
  bytes.writeUInt32LE(bytes.length, 2);
  bytes.writeUInt32LE(54, 10);
  bytes.writeUInt32LE(40, 14);
  bytes.writeInt32LE(width, 18);
  bytes.writeInt32LE(height, 22);
  bytes.writeUInt16LE(1, 26);
  bytes.writeUInt16LE(24, 28);
  bytes.writeUInt32LE(stride * height, 34);
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) {
      const [r, g, b] = colourAt(x, y);
      const i = 54 + (height - 1 - y) * stride + x * 3;
      [bytes[i], bytes[i + 1], bytes[i + 2]] = [b, g, r];
    }
  fs.writeFileSync(file, bytes);
}

// Runs `body` with a copy of the built page (or of the page in `site`) whose sprites are Data/
// after `change(folder)` has changed a copy of it; removed when `body` is done.
export async function withSprites(change, body, site = builtSite) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'shooter-site-'));
  try {
    // The sprite package goes in every form, its compressed ones too.
    for (const file of fs.readdirSync(site))
      if (!/^(shooter\.data|shooter-data\.js)(\.gz|\.br)?$/.test(file))
        fs.copyFileSync(path.join(site, file), path.join(folder, file));
    const data = path.join(folder, 'sprites');
    fs.cpSync(path.join(repo, 'Data'), data, { recursive: true });
    change(data);
    execFileSync(path.join(repo, 'tools/web/pack-sprites.sh'), [data, folder],
      { stdio: ['ignore', 'ignore', 'inherit'] });
    fs.rmSync(data, { recursive: true });
    return await body(folder);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

export const player = readBmp24(path.join(repo, 'Data', 'Dude.bmp'));

// The colours a sprite draws (all but its transparent one), as 'r,g,b' strings.
export function drawnColours(name) {
  const transparent = name === 'blaster' ? '0,0,0' : '255,0,255';
  const sprite = readBmp24(path.join(repo, 'Data', `${name}.bmp`));
  const colours = new Set();
  for (let y = 0; y < sprite.height; ++y)
    for (let x = 0; x < sprite.width; ++x) colours.add(sprite.at(x, y).join(','));
  colours.delete(transparent);
  return colours;
}

// Every colour the game can put on the screen: the background, the status line and the
// sprites. A smoothed picture would show mixtures of them too.
export const gameColours = new Set(['0,0,128', '255,0,255', ...drawnColours('Dude'),
  ...drawnColours('monster1'), ...drawnColours('blaster')]);

// The player's pixels that the game draws: all but magenta, its transparent colour.
const playerPixels = [];
for (let y = 0; y < player.height; ++y)
  for (let x = 0; x < player.width; ++x) {
    const [r, g, b] = player.at(x, y);
    if (!(r === 255 && g === 0 && b === 255)) playerPixels.push({ x, y, colour: [r, g, b] });
  }

// True when every drawn pixel of the player sprite, set at (x, y), shows on the screen, but for
// `misses` of them.
export function playerShownAt(picture, x, y, misses = 0) {
  let left = misses;
  return playerPixels.every((p) => picture.is(x + p.x, y + p.y, p.colour) || left-- > 0);
}

// Where along the row y the player is shown whole, as x values (an empty list when nowhere).
export function playerColumnsOnRow(picture, y, misses = 0) {
  const found = [];
  for (let x = 0; x + player.width <= picture.width; ++x)
    if (playerShownAt(picture, x, y, misses)) found.push(x);
  return found;
}

// The player's pixels that may read wrong in a game picture read from a page whose scale is not
// whole (device.mjs): one in ten. Under two device pixels to the game pixel (a phone held
// upright: 1.46) some game pixels have no device pixel that is more than half their own, and
// there 8 % read wrong. A player a pixel off misses a third of them or more.
export const blendedMisses = Math.ceil(playerPixels.length / 10);
