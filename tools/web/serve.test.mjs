// The static server as a browser meets it: the smallest form of a file that the request
// accepts, decoded back to the file's own bytes, the right types, and nothing from outside the
// folder.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import zlib from 'node:zlib';

import { precompress } from './compress.mjs';
import { serveFolder } from './serve.mjs';

// A request with the path exactly as written (no normalising of '..').
function get(port, urlPath, acceptEncoding) {
  return new Promise((resolve, reject) => {
    const headers = acceptEncoding === undefined ? {} : { 'Accept-Encoding': acceptEncoding };
    http.get({ host: '127.0.0.1', port, path: urlPath, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ response, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

const decode = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, identity: (b) => b };

describe('the static server', () => {
  let root;
  let site;
  let server;
  let port;
  const game = Buffer.from('\0asm'.repeat(5000));  // compresses well
  before(async () => {
    root = fs.mkdtempSync(path.join(os.tmpdir(), 'shooter-serve-'));
    site = path.join(root, 'site');
    fs.mkdirSync(path.join(site, 'folder'), { recursive: true });
    fs.writeFileSync(path.join(site, 'index.html'), '<!doctype html><title>x</title>'.repeat(50));
    fs.writeFileSync(path.join(site, 'shooter.wasm'), game);
    precompress(site);
    fs.writeFileSync(path.join(site, 'late.js'), 'let a = 1;'.repeat(100));  // not precompressed
    fs.writeFileSync(path.join(root, 'secret.txt'), 'outside');
    server = await serveFolder(site);
    port = server.address().port;
  });
  after(async () => {
    await new Promise((resolve) => server.close(resolve));
    fs.rmSync(root, { recursive: true, force: true });
  });

  const cases = [
    { file: '/shooter.wasm', accept: 'gzip, deflate, br', encoding: 'br', type: 'application/wasm' },
    { file: '/shooter.wasm', accept: 'gzip;q=1.0, identity', encoding: 'gzip', type: 'application/wasm' },
    { file: '/shooter.wasm', accept: undefined, encoding: 'identity', type: 'application/wasm' },
    { file: '/', accept: 'br', encoding: 'br', type: 'text/html; charset=utf-8', name: 'index.html' },
    { file: '/late.js', accept: 'br, gzip', encoding: 'identity', type: 'text/javascript' },
  ];
  for (const { file, accept, encoding, type, name } of cases) {
    test(`${file} asked with Accept-Encoding ${accept} comes ${encoding}`, async () => {
      const { response, body } = await get(port, file, accept);
      assert.equal(response.statusCode, 200);
      assert.equal(response.headers['content-type'], type);
      assert.equal(response.headers['content-encoding'] ?? 'identity', encoding);
      assert.equal(Number(response.headers['content-length']), body.length);
      const original = fs.readFileSync(path.join(site, name ?? file.slice(1)));
      assert.deepEqual(decode[encoding](body), original);
      if (encoding !== 'identity') assert.ok(body.length < original.length / 2, 'compressed');
    });
  }

  for (const outside of ['/../secret.txt', '/%2e%2e/secret.txt', '/..%2fsecret.txt', '/folder',
    '/missing.js'])
    test(`${outside} is not served`, async () => {
      assert.equal((await get(port, outside, 'gzip')).response.statusCode, 404);
    });
});
