// Serves a static game folder as a real host serves it: the precompressed form of a file
// (.br or .gz beside it, see compress.mjs) when the browser accepts that encoding, and the
// game as application/wasm, which browsers want before they compile it while it streams in.
//   node tools/web/serve.mjs FOLDER [PORT]       (127.0.0.1, 8000 by default; Ctrl+C stops)
// The tests start it in-process with `serveFolder`, which reports every request it answers.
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

const isFile = (file) => fs.existsSync(file) && fs.statSync(file).isFile();

// The encodings the request accepts, in our order of preference: Brotli is the smaller.
function acceptedEncodings(request) {
  const accepted = (request.headers['accept-encoding'] ?? '').split(',')
    .map((part) => part.trim().split(';')[0]);
  return ['br', 'gzip'].filter((encoding) => accepted.includes(encoding));
}

// Answers one request for a file of `folder`; anything outside it is a 404. Returns the status.
function answer(folder, request, response) {
  const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
  const file = path.join(folder, name === '/' ? 'index.html' : name);
  if (!file.startsWith(folder + path.sep) || !isFile(file)) {
    response.writeHead(404).end();
    return 404;
  }
  const headers = {
    'Content-Type': contentTypes[path.extname(file)] ?? 'application/octet-stream',
    'Vary': 'Accept-Encoding',
  };
  let body = file;
  const encoding = acceptedEncodings(request).find((e) => isFile(file + suffixes[e]));
  if (encoding) {
    body = file + suffixes[encoding];
    headers['Content-Encoding'] = encoding;
  }
  headers['Content-Length'] = fs.statSync(body).size;
  response.writeHead(200, headers);
  if (request.method === 'HEAD') response.end();
  else fs.createReadStream(body).pipe(response);
  return 200;
}

// Serves `folder` on 127.0.0.1 (a free port unless `port` is given). `onRequest(url, status)`
// hears of every request.
export async function serveFolder(folder, { port = 0, onRequest = () => {} } = {}) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    onRequest(request.url, answer(root, request, response));
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  return server;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  if (process.argv.length < 3 || process.argv.length > 4) {
    console.error('usage: node tools/web/serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const port = Number(process.argv[3] ?? 8000);
  await serveFolder(process.argv[2], { port });
  console.log(`serving ${process.argv[2]} on http://127.0.0.1:${port}/ (Ctrl+C stops)`);
}
