// The static server as a browser meets it: the smallest form of a file that the request
// accepts, decoded back to the file's own bytes, the right types, and nothing from outside the
// folder. And as anyone else may meet it: `node serve.mjs` keeps serving whatever it is sent
// (broken requests, paths that climb out in every spelling, other methods, TLS, files that
// change while they are sent) until Ctrl+C.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

import { precompress } from './compress.mjs';
import { serveFolder } from './serve.mjs';

// A request with the path exactly as written (no normalising of '..').
function get(port, urlPath, acceptEncoding, method = 'GET') {
  return new Promise((resolve, reject) => {
    const headers = acceptEncoding === undefined ? {} : { 'Accept-Encoding': acceptEncoding };
    http.request({ host: '127.0.0.1', port, path: urlPath, headers, method }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ response, body: Buffer.concat(chunks) }));
    }).on('error', reject).end();
  });
}

const decode = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, identity: (b) => b };

// The folder served: index.html, the game precompressed, late.js not, an empty file and an
// empty folder; and secret.txt beside the folder, which must never be served.
const secret = 'the secret outside the folder';
function makeSite(root) {
  const site = path.join(root, 'site');
  fs.mkdirSync(path.join(site, 'folder'), { recursive: true });
  fs.writeFileSync(path.join(site, 'index.html'), '<!doctype html><title>x</title>'.repeat(50));
  fs.writeFileSync(path.join(site, 'shooter.wasm'), Buffer.from('\0asm'.repeat(5000)));
  precompress(site);
  fs.writeFileSync(path.join(site, 'late.js'), 'let a = 1;'.repeat(100));  // not precompressed
  fs.writeFileSync(path.join(site, 'empty.css'), '');
  fs.writeFileSync(path.join(root, 'secret.txt'), secret);
  return site;
}

// A site of its own in a temporary folder while the suite runs: `site`, and `root` above it.
function temporarySite() {
  const made = {};
  before(() => {
    made.root = fs.mkdtempSync(path.join(os.tmpdir(), 'shooter-serve-'));
    made.site = makeSite(made.root);
  });
  after(() => fs.rmSync(made.root, { recursive: true, force: true }));
  return made;
}

// That site served in-process: also its `server` and `port`.
function servedSite() {
  const served = temporarySite();
  before(async () => {
    served.server = await serveFolder(served.site);
    served.port = served.server.address().port;
  });
  after(() => new Promise((resolve) => served.server.close(resolve)));
  return served;
}

// Each suite is bounded: a server that stops answering fails them instead of holding them.
const bounded = { timeout: 60_000 };

describe('the static server', bounded, () => {
  const served = servedSite();

  const cases = [
    { file: '/shooter.wasm', accept: 'gzip, deflate, br', encoding: 'br', type: 'application/wasm' },
    { file: '/shooter.wasm', accept: 'gzip;q=1.0, identity', encoding: 'gzip', type: 'application/wasm' },
    { file: '/shooter.wasm', accept: undefined, encoding: 'identity', type: 'application/wasm' },
    { file: '/', accept: 'br', encoding: 'br', type: 'text/html; charset=utf-8', name: 'index.html' },
    { file: '/late.js', accept: 'br, gzip', encoding: 'identity', type: 'text/javascript' },
  ];
  for (const { file, accept, encoding, type, name } of cases) {
    test(`${file} asked with Accept-Encoding ${accept} comes ${encoding}`, async () => {
      const { response, body } = await get(served.port, file, accept);
      assert.equal(response.statusCode, 200);
      assert.equal(response.headers['content-type'], type);
      assert.equal(response.headers['content-encoding'] ?? 'identity', encoding);
      assert.equal(Number(response.headers['content-length']), body.length);
      const original = fs.readFileSync(path.join(served.site, name ?? file.slice(1)));
      assert.deepEqual(decode[encoding](body), original);
      if (encoding !== 'identity') assert.ok(body.length < original.length / 2, 'compressed');
    });
  }

  test('HEAD says what GET would send, and sends nothing', async () => {
    const { response, body } = await get(served.port, '/shooter.wasm', 'br', 'HEAD');
    assert.equal(response.statusCode, 200);
    assert.equal(response.headers['content-encoding'], 'br');
    assert.equal(Number(response.headers['content-length']),
      fs.statSync(path.join(served.site, 'shooter.wasm.br')).size);
    assert.equal(body.length, 0);
  });

  test('an empty file is an empty 200', async () => {
    const { response, body } = await get(served.port, '/empty.css');
    assert.equal(response.statusCode, 200);
    assert.equal(response.headers['content-type'], 'text/css');
    assert.equal(response.headers['content-length'], '0');
    assert.equal(body.length, 0);
  });

  for (const outside of ['/../secret.txt', '/%2e%2e/secret.txt', '/..%2fsecret.txt', '/folder',
    '/missing.js'])
    test(`${outside} is not served`, async () => {
      assert.equal((await get(served.port, outside, 'gzip')).response.statusCode, 404);
    });
});

// The bytes of a request on a connection of its own, and the server's whole answer as text:
// http.get would check or tidy away what these requests spoil.
async function sendRaw(port, bytes) {
  const socket = net.connect(port, '127.0.0.1');
  const chunks = [];
  socket.on('data', (chunk) => chunks.push(chunk));
  socket.on('error', () => {});  // a reset after the answer still leaves the answer
  socket.write(bytes);
  await once(socket, 'close');
  const reply = Buffer.concat(chunks).toString('latin1');
  return { status: Number(reply.match(/^HTTP\/1\.1 (\d{3}) /)?.[1]), reply };
}

const request = (method, target, body = '') =>
  `${method} ${target} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n` +
  (body ? `Content-Length: ${body.length}\r\n` : '') + `\r\n${body}`;

// The first record a TLS client sends: a ClientHello for TLS 1.2 with one cipher suite.
function clientHello() {
  const hello = Buffer.concat([
    Buffer.from([0x03, 0x03]),  // TLS 1.2
    Buffer.alloc(32, 0x5a),  // the client's random
    Buffer.from([0x00]),  // no session to resume
    Buffer.from([0x00, 0x02, 0xc0, 0x2f]),  // ECDHE-RSA-AES128-GCM-SHA256
    Buffer.from([0x01, 0x00]),  // no compression
  ]);
  const handshake = Buffer.concat([Buffer.from([0x01, 0x00, 0x00, hello.length]), hello]);
  return Buffer.concat([Buffer.from([0x16, 0x03, 0x01, 0x00, handshake.length]), handshake]);
}

// Paths no browser sends. Those that cannot name a file are a 400; those that lead out of the
// folder, in every spelling of '..', '/' and '\' (escaped, in capitals, escaped twice), name no
// file of the site: 404.
const brokenPaths = ['/%E0%A4%A', '/index.html%', '/%FF%FE', '/index.html%00.png'];
const pathsOutside = ['/%2e%2e/secret.txt', '/%2E%2E/secret.txt', '/.%2e/secret.txt',
  '/..%2fsecret.txt', '/folder/..%2F..%2Fsecret.txt', '/%2f..%2fsecret.txt',
  '/%2e%2e%2fsecret.txt', '/..\\secret.txt', '/folder\\..\\..\\secret.txt', '/..%5csecret.txt',
  '/%252e%252e/secret.txt', '/..%252fsecret.txt', 'http://127.0.0.1/%2e%2e/secret.txt'];
const asGet = (target, status) => ({ name: `GET ${target}`, bytes: request('GET', target), status });

// Requests no browser sends. Each is answered and ends that request alone; none shows what is
// outside the folder.
const hostileRequests = [
  ...brokenPaths.map((target) => asGet(target, 400)),
  { name: 'HEAD /%00', bytes: request('HEAD', '/%00'), status: 400 },
  ...pathsOutside.map((target) => asGet(target, 404)),
  { name: 'a 60 KB URL', bytes: request('GET', `/${'a'.repeat(60 * 1024)}`), status: 431 },
  { name: 'POST', bytes: request('POST', '/index.html', 'score=50'), status: 405 },
  { name: 'DELETE', bytes: request('DELETE', '/index.html'), status: 405 },
  { name: 'TLS on the plain port', bytes: clientHello(), status: 400 },
  { name: 'not HTTP at all', bytes: 'hello\r\n\r\n', status: 400 },
];

describe('node serve.mjs', bounded, () => {
  const made = temporarySite();
  let server;
  let port;
  let said = '';
  before(async () => {
    const script = fileURLToPath(new URL('serve.mjs', import.meta.url));
    server = spawn(process.execPath, [script, made.site, '0']);
    server.stderr.on('data', (chunk) => { said += chunk; });
    for await (const chunk of server.stdout) {
      said += chunk;
      port = Number(said.match(/http:\/\/127\.0\.0\.1:(\d+)\//)?.[1]);
      if (port) break;
    }
  });
  after(() => server.kill('SIGKILL'));

  // Each hostile request is followed by a plain one, which must be answered.
  async function assertStillServing() {
    const { response, body } = await get(port, '/index.html');
    assert.equal(response.statusCode, 200, said);
    assert.deepEqual(body, fs.readFileSync(path.join(made.site, 'index.html')));
  }

  for (const { name, bytes, status } of hostileRequests) {
    test(`${name}: ${status}, and the server goes on`, async () => {
      const { status: answered, reply } = await sendRaw(port, bytes);
      assert.equal(answered, status, `${reply.slice(0, 200)}\n${said}`);
      assert.ok(!reply.includes(secret), 'the file outside the folder was served');
      if (status === 405) assert.match(reply, /\r\nAllow: GET, HEAD\r\n/i);
      await assertStillServing();
    });
  }

  test('Ctrl+C ends it', async () => {
    assert.equal(server.exitCode, null, `it had ended: ${said}`);
    server.kill('SIGINT');
    const [, signal] = await once(server, 'exit');
    assert.equal(signal, 'SIGINT');
  });
});

// A browser keeps its connection after a response, so the end of one that was cut off must
// say so by itself.
const keepingAgent = new http.Agent({ keepAlive: true });

// Reads a response to its end, changing the file with `change` once its first bytes are in.
function getWhileChanging(port, urlPath, change) {
  return new Promise((resolve) => {
    http.get({ host: '127.0.0.1', port, path: urlPath, agent: keepingAgent }, (response) => {
      const chunks = [];
      response.once('data', change);
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('error', () => {});  // a response cut off: `complete` below says so
      response.on('close', () => resolve({ response, body: Buffer.concat(chunks) }));
    }).on('error', () => {});
  });
}

describe('a file that changes while it is sent', bounded, () => {
  const served = servedSite();
  // A browser keeps its connection as long as it likes: the server's idle timeout must not be
  // what ends a response that came short.
  before(() => { served.server.keepAliveTimeout = 0; });
  after(() => keepingAgent.destroy());

  // Large enough that the server is still reading the file when its first bytes arrive: the
  // connection's buffers hold a few megabytes.
  const large = Buffer.alloc(64 << 20, 'shooter');

  test('a file removed while it is sent comes whole; after that it is missing', async () => {
    const file = path.join(served.site, 'removed.data');
    fs.writeFileSync(file, large);
    const { response, body } = await getWhileChanging(served.port, '/removed.data', () => fs.rmSync(file));
    assert.ok(response.complete, 'the response was cut off');
    assert.ok(body.equals(large), `${body.length} bytes of ${large.length}`);
    assert.equal((await get(served.port, '/removed.data')).response.statusCode, 404);
    assert.equal((await get(served.port, '/index.html')).response.statusCode, 200);
  });

  test('a file cut short while it is sent cuts off that response alone', async () => {
    const file = path.join(served.site, 'truncated.data');
    fs.writeFileSync(file, large);
    const { response, body } =
      await getWhileChanging(served.port, '/truncated.data', () => fs.truncateSync(file, 0));
    assert.equal(Number(response.headers['content-length']), large.length);
    assert.ok(!response.complete, 'a short response came as whole');
    assert.ok(body.length < large.length);
    assert.equal((await get(served.port, '/index.html')).response.statusCode, 200);
  });
});
