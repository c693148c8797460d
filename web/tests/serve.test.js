// The little web server of `bash tools/web`: every request gets an answer,
// whatever it is, and the server goes on serving. Requests are sent as raw
// bytes, as a careless or hostile client would, not tidied by an HTTP client.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const net = require('node:net');
const path = require('node:path');
const { after, before, test } = require('node:test');
const { Serve } = require('../serve');
const { TemporaryFolder, engine } = require('./support');

// No browser in these: run once, in the Chromium run of the browser tests.
const onceOnly = engine !== 'chromium' && 'no browser in it: run once, in the Chromium run';

let server;
let folder;
before(async () => {
  // A folder to serve, with a secret file beside it that no request may reach.
  const parent = TemporaryFolder();
  folder = path.join(parent, 'web');
  fs.mkdirSync(path.join(folder, 'icons'), { recursive: true });
  fs.writeFileSync(path.join(parent, 'secret.txt'), 'secret\n');
  fs.writeFileSync(path.join(folder, 'index.html'), '<!DOCTYPE html><title>VERTISO</title>\n');
  fs.writeFileSync(path.join(folder, 'service_worker.js'), "'use strict';\n");
  fs.writeFileSync(path.join(folder, 'vertiso.webmanifest'), '{"name": "VERTISO"}\n');
  fs.writeFileSync(path.join(folder, 'icons', 'icon.png'), Buffer.from([0x89, 0x50, 0x4e, 0x47]));
  server = await Serve(folder, 0);
});
after(() => server.close());

// Sends one request line (and headers) as it is, and reads the whole answer:
// the server closes the connection once it has answered.
function Ask(requestLine, headers = '') {
  return new Promise((resolve, reject) => {
    const socket = net.connect(server.address().port, '127.0.0.1');
    const received = [];
    socket.on('data', (chunk) => received.push(chunk));
    socket.on('error', reject);
    socket.on('end', () => {
      const text = Buffer.concat(received).toString('latin1');
      const [head, ...body] = text.split('\r\n\r\n');
      const [statusLine, ...fields] = head.split('\r\n');
      resolve({
        status: Number(statusLine.split(' ')[1]),
        headers: Object.fromEntries(fields.map((field) => {
          const colon = field.indexOf(':');
          return [field.slice(0, colon).toLowerCase(), field.slice(colon + 1).trim()];
        })),
        body: body.join('\r\n\r\n'),
      });
    });
    socket.write(`${requestLine}\r\nHost: 127.0.0.1\r\nConnection: close\r\n${headers}\r\n`);
  });
}

test('malformed, escaping, forbidden and unknown requests each get their status, and serving goes on',
     { skip: onceOnly }, async () => {
  const cases = [
    ['GET /%E0%A4%A HTTP/1.1', 400, 'a truncated escape'],
    ['GET /%ZZ HTTP/1.1', 400, 'a escape that is no escape'],
    ['GET /%C0%AE%C0%AE/secret.txt HTTP/1.1', 400, 'an overlong escape of ".."'],
    ['GET /../secret.txt HTTP/1.1', 404, '".." (the address itself goes no higher than its root)'],
    ['GET /%2e%2e/secret.txt HTTP/1.1', 404, '"%2e%2e" (the same)'],
    ['GET /..%2fsecret.txt HTTP/1.1', 400, '".." then an escaped "/"'],
    ['GET /%2e%2e%2fsecret.txt HTTP/1.1', 400, '"%2e%2e%2f"'],
    ['GET /icons/..%2f..%2fsecret.txt HTTP/1.1', 400, 'out of a subfolder'],
    ['GET /index.html%00.png HTTP/1.1', 400, 'an escaped NUL'],
    ['GET /%00 HTTP/1.1', 400, 'an escaped NUL alone'],
    [`GET /${'a'.repeat(5000)} HTTP/1.1`, 414, 'a very long path'],
    [`GET /?${'seed=1&'.repeat(1000)} HTTP/1.1`, 414, 'a very long query'],
    ['GET /nothing-here.html HTTP/1.1', 404, 'a missing file'],
    ['GET /icons HTTP/1.1', 404, 'a folder without its "/"'],
    ['GET /icons/ HTTP/1.1', 404, 'a folder without an index.html'],
    ['POST / HTTP/1.1', 405, 'POST'],
    ['DELETE /index.html HTTP/1.1', 405, 'DELETE'],
    ['OPTIONS * HTTP/1.1', 405, 'OPTIONS *'],
    ['GET /a b HTTP/1.1', 400, 'a space in the path (refused by Node itself)'],
    ['NONSENSE', 400, 'no request at all'],
  ];
  for (const [requestLine, status, what] of cases) {
    const answer = await Ask(requestLine);
    assert.equal(answer.status, status, `${what}: ${requestLine.slice(0, 60)}`);
    assert.ok(!answer.body.includes('secret'), `${what}: nothing from outside the folder`);
    if (status === 405) assert.equal(answer.headers.allow, 'GET, HEAD', `${what}: says what is allowed`);
  }
  const good = await Ask('GET / HTTP/1.1');
  assert.equal(good.status, 200, 'a good request after all of them');
  assert.equal(good.body, '<!DOCTYPE html><title>VERTISO</title>\n');
});

test('each file with its type; HEAD answers as GET does, without the body', { skip: onceOnly }, async () => {
  for (const [file, type] of [['/', 'text/html; charset=utf-8'],
                              ['/index.html?seed=3', 'text/html; charset=utf-8'],
                              ['/service_worker.js', 'text/javascript; charset=utf-8'],
                              ['/vertiso.webmanifest', 'application/manifest+json; charset=utf-8'],
                              ['/icons/icon.png', 'image/png'],
                              ['/icons/%69con.png', 'image/png']]) {
    const got = await Ask(`GET ${file} HTTP/1.1`);
    assert.equal(got.status, 200, file);
    assert.equal(got.headers['content-type'], type, file);
    assert.equal(Number(got.headers['content-length']), Buffer.byteLength(got.body, 'latin1'), file);
    const head = await Ask(`HEAD ${file} HTTP/1.1`);
    assert.equal(head.status, 200, `HEAD ${file}`);
    assert.equal(head.headers['content-type'], type, `HEAD ${file}`);
    assert.equal(head.headers['content-length'], got.headers['content-length'], `HEAD ${file}`);
    assert.equal(head.body, '', `HEAD ${file}: no body`);
  }
  assert.equal((await Ask('HEAD /nothing-here.html HTTP/1.1')).status, 404);
});
