// A phone's browser against the real game server: headless Chromium emulating a phone, touched by real touch events.
// The page is opened with "?drive", so the simulator's eyes and player, compiled into it, say where to touch; the
// touches themselves come from here, through the browser's input, as a person's would.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// The desktop game where there is no display: it serves the browser build and prints its address.
export async function startGame() {
  const data = mkdtempSync(join(tmpdir(), 'potluck-web-'));
  const env = { ...process.env };
  for (const name of ['DISPLAY', 'WAYLAND_DISPLAY', 'SDL_VIDEODRIVER']) delete env[name];
  const program = spawn(join(root, 'build/release/bin/potluck'), ['--data', data, '--port', '0'], { env });
  let output = '';
  program.stdout.on('data', (chunk) => { output += chunk; });
  program.stderr.on('data', (chunk) => { output += chunk; });
  for (let waited = 0; !/open (http:\S+)/.test(output); waited += 50) {
    if (waited > 20000 || program.exitCode !== null) throw new Error(`The game did not serve: ${output}`);
    await sleep(50);
  }
  return {
    url: output.match(/open (http:\S+)/)[1],
    output: () => output,
    async stop() {
      program.kill('SIGTERM');
      await new Promise((done) => (program.exitCode !== null ? done() : program.once('exit', done)));
      rmSync(data, { recursive: true, force: true });
    },
  };
}

export function findChromium() {
  const named = process.env.CHROMIUM;
  if (named) return named;
  for (const folder of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      if (existsSync(join(folder, name))) return join(folder, name);
    }
  }
  throw new Error('No Chromium on PATH: install Debian\'s chromium, or name one in CHROMIUM');
}

export async function launchBrowser() {
  return chromium.launch({
    executablePath: findChromium(),
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
      '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
  });
}

// A phone of 412 x 915 points, as many are; each phone has a browser profile, and so a device, of its own.
export class Phone {
  static async open(browser, url, { name = 'phone' } = {}) {
    const context = await browser.newContext({
      viewport: { width: 412, height: 915 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
      userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36',
    });
    const phone = new Phone(name, context, url);
    await phone.load();
    return phone;
  }

  constructor(name, context, url) {
    this.name = name;
    this.context = context;
    this.url = url;
    this.problems = []; // every console error and uncaught exception, with the page's address
  }

  async load() {
    if (!this.page) {
      this.page = await this.context.newPage();
      this.page.on('console', (message) => {
        if (message.type() === 'error') this.problems.push(`${this.name}: ${message.text()}`);
      });
      this.page.on('pageerror', (error) => this.problems.push(`${this.name}: ${error.message}`));
      this.input = await this.context.newCDPSession(this.page);
      await this.page.goto(`${this.url}?drive`);
    } else {
      await this.page.reload();
    }
    await this.page.waitForFunction(() => window.potluck && window.potluck.ready(), null, { timeout: 30000 });
  }

  evaluate(code, argument) {
    return this.page.evaluate(code, argument);
  }

  // Gives the page the touches that its driver has asked for, until it asks for none.
  async pump() {
    const touches = await this.evaluate(() => window.potluck.takeTouches());
    const types = ['touchStart', 'touchMove', 'touchEnd', 'touchCancel'];
    for (const { kind, x, y } of touches) {
      const lifted = kind >= 2;
      await this.input.send('Input.dispatchTouchEvent',
        { type: types[kind], touchPoints: lifted ? [] : [{ x, y, id: 0, radiusX: 8, radiusY: 8, force: 1 }] });
    }
    return touches.length;
  }

  async settle() {
    while ((await this.pump()) > 0 || (await this.evaluate(() => window.potluck.busy()))) await sleep(5);
  }

  async until(target, seconds = 30) {
    const deadline = Date.now() + seconds * 1000;
    while (!(await this.evaluate((t) => window.potluck.sees(t), target))) {
      if (Date.now() > deadline) throw new Error(`${this.name}: ${target} did not come\n${await this.screen()}`);
      await sleep(50);
    }
  }

  async untilGone(target, seconds = 30) {
    const deadline = Date.now() + seconds * 1000;
    while (await this.evaluate((t) => window.potluck.sees(t), target)) {
      if (Date.now() > deadline) throw new Error(`${this.name}: ${target} did not go\n${await this.screen()}`);
      await sleep(50);
    }
  }

  async sees(target) {
    return this.evaluate((t) => window.potluck.sees(t), target);
  }

  // As the simulator's tap: waits for the target, touches it, and waits for the touch to end.
  async tap(target, seconds = 30) {
    await this.until(target, seconds);
    const deadline = Date.now() + seconds * 1000;
    while (!(await this.evaluate((t) => window.potluck.tap(t), target))) {
      if (Date.now() > deadline) throw new Error(`${this.name}: ${target} cannot be touched\n${await this.screen()}`);
      await sleep(50);
    }
    await this.settle();
    await sleep(100);
  }

  // Plays the running or the next match to its end, as the simulator's cook does.
  async cook(seconds = 240) {
    await this.evaluate(([speed, most]) => window.potluck.cook(speed, most), [1.5, seconds]);
    await this.settle();
  }

  screen() {
    return this.evaluate(() => window.potluck.describe());
  }

  // Once every picture that the page has asked for is drawn.
  async shot(path) {
    await this.page.waitForFunction(() => window.potluck.picturesPending() === 0);
    await sleep(300);
    await this.page.screenshot({ path });
  }

  async close() {
    await this.context.close();
  }
}
