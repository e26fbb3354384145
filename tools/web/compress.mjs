// Writes beside each file of a static folder its gzip (.gz) and Brotli (.br) forms, at the
// strongest settings, as a host that serves precompressed files wants them: the game's files
// are made once and fetched by every player. Files that do not shrink (PNG) are left alone.
//   node tools/web/compress.mjs FOLDER
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

export const encodings = {
  br: (bytes) => zlib.brotliCompressSync(bytes, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  }),
  gzip: (bytes) => zlib.gzipSync(bytes, { level: zlib.constants.Z_BEST_COMPRESSION }),
};
export const suffixes = { br: '.br', gzip: '.gz' };

// The folder's own files, without the compressed forms.
export function siteFiles(folder) {
  return fs.readdirSync(folder).filter((name) =>
    !Object.values(suffixes).some((suffix) => name.endsWith(suffix)) &&
    fs.statSync(path.join(folder, name)).isFile()).sort();
}

export function precompress(folder) {
  for (const name of siteFiles(folder)) {
    const bytes = fs.readFileSync(path.join(folder, name));
    for (const [encoding, compress] of Object.entries(encodings)) {
      const packed = compress(bytes);
      const target = path.join(folder, name + suffixes[encoding]);
      if (packed.length < bytes.length) fs.writeFileSync(target, packed);
      else fs.rmSync(target, { force: true });
    }
  }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  if (process.argv.length !== 3) {
    console.error('usage: node tools/web/compress.mjs FOLDER');
    process.exit(2);
  }
  precompress(process.argv[2]);
}
