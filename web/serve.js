// A static web server for the web edition, on this computer only: serves the
// files of one folder on 127.0.0.1 and prints the address to open. Any web
// server does as well; this one needs nothing but Node.js.
//
//   node serve.js FOLDER [PORT]     (PORT 0 takes any free port)
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};
// Far longer than any of the folder's own addresses.
const kLongestUrl = 2048;

// The file a request asks for, or the status that refuses it.
function Wanted(request, root) {
  if (request.method !== 'GET' && request.method !== 'HEAD') return { status: 405 };
  if (request.url.length > kLongestUrl) return { status: 414 };
  let wanted;
  try {
    wanted = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  } catch {
    return { status: 400 };
  }
  if (wanted.includes('\0')) return { status: 400 };
  const file = path.join(root, wanted.endsWith('/') ? `${wanted}index.html` : wanted);
  if (!file.startsWith(root + path.sep)) return { status: 400 };
  return { file };
}

function Refuse(response, status) {
  const headers = { 'Content-Type': 'text/plain; charset=utf-8' };
  if (status === 405) headers.Allow = 'GET, HEAD';
  response.writeHead(status, headers).end(`${status} ${http.STATUS_CODES[status]}\n`);
}

function Answer(request, response, root) {
  const { file, status } = Wanted(request, root);
  if (status) return Refuse(response, status);
  fs.readFile(file, (error, content) => {
    if (error) return Refuse(response, error.code === 'ENOENT' || error.code === 'EISDIR' ? 404 : 500);
    response.writeHead(200, {
      'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
      'Content-Length': content.length,
      // Asked again at every opening, so that a new version is seen at once.
      'Cache-Control': 'no-cache',
      'X-Content-Type-Options': 'nosniff',
    });
    response.end(request.method === 'HEAD' ? undefined : content);
  });
}

// Resolves to the server once it listens; its address is server.address().
function Serve(folder, port = 0) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    try {
      Answer(request, response, root);
    } catch {
      if (!response.headersSent) Refuse(response, 500);
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

module.exports = { Serve };

if (require.main === module) {
  const [folder, port = '8587'] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node serve.js FOLDER [PORT]');
    process.exit(2);
  }
  Serve(folder, Number(port)).then((server) => {
    console.log(`VERTISO : ouvrir http://127.0.0.1:${server.address().port}/ (Ctrl+C pour arrêter)`);
  }, (error) => {
    console.error(`Cannot serve on port ${port}: ${error.message}`);
    process.exit(1);
  });
}
