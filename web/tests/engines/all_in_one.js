// Every browser test file of web/tests, in this one process and one browser
// of the run's engine (a browser's start costs Firefox and WebKit seconds
// that each file's own process would pay again). web/run-tests.js runs it
// once per engine; `node --test tests/` still runs each file on its own.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { after } = require('node:test');
const { CloseSharedBrowser } = require('.');

process.env.VERTISO_ONE_BROWSER = '1';
const folder = path.join(__dirname, '..');
for (const file of fs.readdirSync(folder).filter((name) => name.endsWith('.test.js')).sort()) {
  require(path.join(folder, file));
}
after(CloseSharedBrowser);
