// A private X server for an engine that cannot run headless (WebKitGTK's
// browser): the first free display from VERTISO_FIRST_DISPLAY (99 unless
// told) upwards, so that runs side by side never share one.
'use strict';
const { spawn } = require('node:child_process');
const fs = require('node:fs');

// Large enough for a 4K whiteboard's window at any density tested.
const kScreen = '4096x2400x24';

function StartOn(display) {
  return new Promise((resolve) => {
    const server = spawn('Xvfb', [`:${display}`, '-screen', '0', kScreen, '-nolisten', 'tcp', '-noreset'],
                         { stdio: 'ignore' });
    const socket = `/tmp/.X11-unix/X${display}`;
    const started = Date.now();
    const Check = () => {
      if (server.exitCode !== null || server.signalCode !== null) return resolve(null);
      if (fs.existsSync(socket)) return resolve(server);
      if (Date.now() - started > 10000) {
        server.kill();
        return resolve(null);
      }
      setTimeout(Check, 50);
    };
    server.on('error', () => resolve(null));
    // Not left behind by a test run that ends without closing its browser.
    process.on('exit', () => server.kill());
    setTimeout(Check, 50);
  });
}

// Resolves to { display: ':N', Stop() }.
async function StartXvfb() {
  const first = Number(process.env.VERTISO_FIRST_DISPLAY || 99);
  for (let display = first; display < first + 50; display++) {
    if (fs.existsSync(`/tmp/.X${display}-lock`)) continue;
    const server = await StartOn(display);
    if (server) {
      return {
        display: `:${display}`,
        Stop: () => new Promise((resolve) => {
          if (server.exitCode !== null || server.signalCode !== null) return resolve();
          server.once('exit', () => resolve());
          server.kill();
        }),
      };
    }
  }
  throw new Error(`no free X display from :${first}`);
}

module.exports = { StartXvfb };
