// A plain WebDriver client: a driver's process on a free local port, and its
// commands as HTTP requests (what WebKitGTK's WebKitWebDriver speaks).
'use strict';
const { spawn } = require('node:child_process');
const net = require('node:net');

function FreePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.on('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

class WebDriver {
  // Starts `binary` with `--port=N` and `env`, and waits until it answers.
  static async Start(binary, env) {
    const port = await FreePort();
    const child = spawn(binary, [`--port=${port}`], { env, stdio: 'ignore' });
    process.on('exit', () => child.kill());
    const driver = new WebDriver(child, `http://127.0.0.1:${port}`);
    const started = Date.now();
    for (;;) {
      try {
        await driver.Send('GET', '/status');
        return driver;
      } catch (error) {
        if (child.exitCode !== null || Date.now() - started > 15000) throw new Error(`${binary} did not start`);
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
    }
  }

  constructor(process, base) {
    Object.assign(this, { process, base, session: null });
  }

  async Send(method, path, body) {
    const response = await fetch(this.base + path, {
      method,
      headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const { value } = await response.json();
    if (value && value.error) throw new Error(`WebDriver ${method} ${path}: ${value.error}: ${value.message}`);
    return value;
  }

  // A command of the session.
  Command(method, path, body) {
    return this.Send(method, `/session/${this.session}${path}`, body);
  }

  async NewSession(capabilities) {
    this.session = (await this.Send('POST', '/session', { capabilities: { alwaysMatch: capabilities } })).sessionId;
  }

  async Stop() {
    if (this.session) await this.Send('DELETE', `/session/${this.session}`).catch(() => {});
    this.session = null;
    if (this.process.exitCode === null) {
      const exited = new Promise((resolve) => this.process.once('exit', resolve));
      this.process.kill();
      await exited;
    }
  }
}

// The WebDriver codes of the keys the tests press, by the names of KeyboardEvent.key.
const kKeyCodes = {
  Shift: '\uE008', Control: '\uE009', Alt: '\uE00A', Escape: '\uE00C', Space: ' ', Enter: '\uE007',
  Tab: '\uE004', Backspace: '\uE003', ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014',
  ArrowDown: '\uE015',
};

module.exports = { WebDriver, kKeyCodes };
