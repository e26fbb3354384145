// Serves a static game folder as a real host serves it: the precompressed form of a file
// (.br or .gz beside it, see compress.mjs) when the browser accepts that encoding, and the
// game as application/wasm, which browsers want before they compile it while it streams in.
//   node tools/web/serve.mjs FOLDER [PORT]       (127.0.0.1, 8000 by default; Ctrl+C stops)
// The tests start it in-process with `serveFolder`, which reports every request it answers.
//
// Whatever a request holds ends at most that request: a method other than GET and HEAD is a
// 405, a path that cannot name a file (a broken escape, a NUL) a 400, a file that is not in the
// folder a 404, and a file that fails while it is sent cuts off that response alone. What node
// cannot read as HTTP at all (TLS on this plain port, a request line or headers over 16 KiB)
// node answers itself, 400 or 431.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { suffixes } from './compress.mjs';

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.mjs': 'text/javascript',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.data': 'application/octet-stream',
  '.css': 'text/css',
  '.webmanifest': 'application/manifest+json',
};

// The encodings the request accepts, in our order of preference: Brotli is the smaller.
function acceptedEncodings(request) {
  const accepted = (request.headers['accept-encoding'] ?? '').split(',')
    .map((part) => part.trim().split(';')[0]);
  return ['br', 'gzip'].filter((encoding) => accepted.includes(encoding));
}

// The request's path, decoded; undefined where it cannot name a file.
function decodedPath(url) {
  try {
    const name = decodeURIComponent(new URL(url, 'http://x').pathname);
    return name.includes('\0') ? undefined : name;
  } catch {
    return undefined;  // a broken escape, or no URL at all
  }
}

// A regular file opened for reading, with its size, or undefined. Opened before anything is
// said about it, so that the length sent is that of the file sent. Without blocking: a FIFO
// would otherwise hold the whole server until someone wrote to it.
function openFile(file) {
  let fd;
  try {
    fd = fs.openSync(file, fs.constants.O_RDONLY | fs.constants.O_NONBLOCK);
    const stats = fs.fstatSync(fd);
    if (stats.isFile()) return { fd, size: stats.size };
  } catch {
    // missing or unreadable: not served
  }
  if (fd !== undefined) fs.closeSync(fd);
  return undefined;
}

// Sends the opened file as the response's body. A file that changes under the stream (a read
// that fails, or one that ends before the length already promised) cuts the response off, so
// that the browser knows it is incomplete; a browser that goes away stops the reading.
function sendFile(response, { fd, size }) {
  const stream = fs.createReadStream('', { fd, end: size - 1 });
  stream.pipe(response, { end: false });
  stream.on('error', () => response.destroy());
  stream.on('end', () => (stream.bytesRead === size ? response.end() : response.destroy()));
  response.on('close', () => stream.destroy());
}

// Answers one request for a file of `folder`. Returns the status.
function answer(folder, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return 405;
  }
  const name = decodedPath(request.url);
  if (name === undefined) {
    response.writeHead(400).end();
    return 400;
  }
  const file = path.join(folder, name === '/' ? 'index.html' : name);
  let opened = file.startsWith(folder + path.sep) ? openFile(file) : undefined;
  if (!opened) {
    response.writeHead(404).end();
    return 404;
  }
  const headers = {
    'Content-Type': contentTypes[path.extname(file)] ?? 'application/octet-stream',
    'Vary': 'Accept-Encoding',
  };
  for (const encoding of acceptedEncodings(request)) {
    const compressed = openFile(file + suffixes[encoding]);
    if (!compressed) continue;
    fs.closeSync(opened.fd);
    opened = compressed;
    headers['Content-Encoding'] = encoding;
    break;
  }
  headers['Content-Length'] = opened.size;
  response.writeHead(200, headers);
  if (request.method === 'GET' && opened.size > 0) {
    sendFile(response, opened);
  } else {
    fs.closeSync(opened.fd);
    response.end();
  }
  return 200;
}

// Serves `folder` on 127.0.0.1 (a free port unless `port` is given). `onRequest(url, status)`
// hears of every request.
export async function serveFolder(folder, { port = 0, onRequest = () => {} } = {}) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    let status;
    try {
      status = answer(root, request, response);
    } catch (error) {
      // What no case above foresaw ends this response, not the server.
      console.error(`serve.mjs: ${request.method} ${request.url}: ${error.stack}`);
      status = 500;
      if (response.headersSent) response.destroy();
      else response.writeHead(500).end();
    }
    onRequest(request.url, status);
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  return server;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  if (process.argv.length < 3 || process.argv.length > 4) {
    console.error('usage: node tools/web/serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const server = await serveFolder(process.argv[2], { port: Number(process.argv[3] ?? 8000) });
  const url = `http://127.0.0.1:${server.address().port}/`;
  console.log(`serving ${process.argv[2]} on ${url} (Ctrl+C stops)`);
}
