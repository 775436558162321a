// A phone's browser against the real game server: headless Chromium emulating a phone, touched by real touch events.
// The page is opened with "?drive", so the simulator's eyes and player, compiled into it, say where to touch; the
// touches themselves come from here, through the browser's input, as a person's would.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, existsSync, writeFileSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
// A slowed page on a busy machine is slow to download and start; the game itself sets no limit there.
const kLoadWait = 120000;

// The desktop game where there is no display: it serves the browser build and prints its address. Given another
// site's folder, the server alone serves that one.
export async function startGame({ site } = {}) {
  const data = mkdtempSync(join(tmpdir(), 'potluck-web-'));
  const env = { ...process.env };
  for (const name of ['DISPLAY', 'WAYLAND_DISPLAY', 'SDL_VIDEODRIVER']) delete env[name];
  const [program, address] = site
    ? [spawn(join(root, 'build/release/bin/potluck-server'), ['--data', data, '--port', '0', '--web', site]), /listening on (http:\S+)/]
    : [spawn(join(root, 'build/release/bin/potluck'), ['--data', data, '--port', '0', '--verbose'], { env }), /open (http:\S+)/];
  let output = '';
  const lines = []; // each with the time it came, to be set beside the phones' logs
  const heard = (chunk) => {
    output += chunk;
    const at = new Date().toISOString();
    for (const line of String(chunk).split('\n')) if (line) lines.push(`${at} ${line}`);
  };
  program.stdout.on('data', heard);
  program.stderr.on('data', heard);
  for (let waited = 0; !address.test(output); waited += 50) {
    if (waited > 20000 || program.exitCode !== null) throw new Error(`The game did not serve: ${output}`);
    await sleep(50);
  }
  return {
    url: output.match(address)[1].replace('0.0.0.0', '127.0.0.1'),
    output: () => output,
    // What the room service said of its links and rooms, each line with its time.
    roomLines: () => lines.filter((line) => / rooms: /.test(line)).join('\n'),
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

// How many times every phone's processor is slowed unless a test says otherwise, as on a slow phone or a busy machine:
// POTLUCK_WEB_SLOWDOWN=6 runs the browser tests so.
export const slowdown = Number(process.env.POTLUCK_WEB_SLOWDOWN || 1);

// A phone of 412 x 915 points, as many are; each phone has a browser profile, and so a device, of its own. Its
// processor is slowed so many times from the start.
export class Phone {
  static async open(browser, url, { name = 'phone', slowed = slowdown } = {}) {
    const context = await browser.newContext({
      viewport: { width: 412, height: 915 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
      userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36',
    });
    const phone = new Phone(name, context, url, slowed);
    await phone.load();
    return phone;
  }

  constructor(name, context, url, slowed = 1) {
    this.name = name;
    this.context = context;
    this.url = url;
    this.slowed = slowed;
    this.lateLifts = false;
    this.presses = 0;
    this.problems = []; // every console error and uncaught exception, with the page's address
    this.log = []; // every console line, with the time it came
  }

  async load() {
    if (!this.page) {
      this.page = await this.context.newPage();
      // From the page's start, for the account of a failure: each task of the page that held it 1.5 s or more, and
      // each wait of 2 s or more between two frames.
      await this.page.addInitScript(() => {
        const stamp = (at) => new Date(performance.timeOrigin + at).toISOString();
        window.__stalls = { tasks: [], frameGaps: [] };
        new PerformanceObserver((list) => {
          for (const task of list.getEntries()) {
            if (task.duration >= 1500) window.__stalls.tasks.push(`${stamp(task.startTime)} ${Math.round(task.duration)} ms`);
          }
        }).observe({ type: 'longtask', buffered: true });
        let last = null;
        const beat = (time) => {
          if (last !== null && time - last >= 2000) window.__stalls.frameGaps.push(`${stamp(last)} ${Math.round(time - last)} ms`);
          last = time;
          requestAnimationFrame(beat);
        };
        requestAnimationFrame(beat);
        // When the page itself was handed each message of a link to the room service, beside when the browser took
        // it off the network (below): a page too busy to be handed what came tells a silent link from a late one.
        const Socket = window.WebSocket;
        window.__handed = [];
        window.WebSocket = class extends Socket {
          constructor(...args) {
            super(...args);
            if (String(args[0]).endsWith('/rooms')) {
              this.addEventListener('message', () => {
                window.__handed.push(performance.timeOrigin + performance.now());
                if (window.__handed.length > 4000) window.__handed.splice(0, 2000);
              });
            }
          }
        };
      });
      this.links = []; // each link to the room service, as the browser's network saw it
      this.page.on('websocket', (socket) => {
        if (!socket.url().endsWith('/rooms')) return;
        const link = { opened: Date.now(), sent: [], came: [], closed: null };
        this.links.push(link);
        socket.on('framesent', () => link.sent.push(Date.now()));
        socket.on('framereceived', () => link.came.push(Date.now()));
        socket.on('close', () => { link.closed = Date.now(); });
      });
      this.page.on('console', (message) => {
        this.log.push(`${new Date().toISOString()} ${message.text()}`);
        if (message.type() === 'error') this.problems.push(`${this.name}: ${message.text()}`);
      });
      this.page.on('pageerror', (error) => this.problems.push(`${this.name}: ${error.message}`));
      this.downloaded = 0; // bytes as they came over the network, compressed
      this.page.on('requestfinished', async (request) => {
        const sizes = await request.sizes().catch(() => null);
        if (sizes) this.downloaded += sizes.responseBodySize + sizes.responseHeadersSize;
      });
      this.input = await this.context.newCDPSession(this.page);
      if (this.slowed > 1) await this.input.send('Emulation.setCPUThrottlingRate', { rate: this.slowed });
      await this.page.goto(`${this.url}?drive&verbose`, { timeout: kLoadWait });
    } else {
      await this.page.reload({ timeout: kLoadWait });
    }
    await this.page.waitForFunction(() => window.potluck && window.potluck.ready(), null, { timeout: kLoadWait });
  }

  evaluate(code, argument) {
    return this.page.evaluate(code, argument);
  }

  // Gives the page the touches that its driver has asked for, until it asks for none. They go out together, as a
  // phone's touches queue up for the page: each waiting for the page to have taken the one before costs a frame or two,
  // and on a busy machine that is slower than a finger.
  // With `lateLifts`, every other press is lifted only after a long frame has come between, as a finger's tap whose
  // press and lifting a frame boundary parts.
  async pump() {
    const touches = await this.evaluate(() => window.potluck.takeTouches());
    const types = ['touchStart', 'touchMove', 'touchEnd', 'touchCancel'];
    // Each carries the time at which the finger made it, however late it comes, as a phone's touch screen stamps its own.
    const send = ({ kind, x, y, at }) => this.input.send('Input.dispatchTouchEvent', {
      type: types[kind], touchPoints: kind >= 2 ? [] : [{ x, y, id: 0, radiusX: 8, radiusY: 8, force: 1 }],
      timestamp: at / 1000,
    });
    let sent = [];
    for (const touch of touches) {
      if (touch.kind >= 2 && this.lateLifts && this.presses % 2 === 0) {
        await Promise.all(sent);
        sent = [];
        await this.longFrame(400);
      }
      if (touch.kind === 0) this.presses += 1;
      sent.push(send(touch));
    }
    await Promise.all(sent);
    return touches.length;
  }

  // Once the page has drawn a frame, then one that takes so many milliseconds.
  async longFrame(milliseconds) {
    await this.evaluate((most) => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => {
      for (const end = performance.now() + most; performance.now() < end;);
      done();
    }))), milliseconds);
  }

  async settle() {
    while ((await this.pump()) > 0 || (await this.evaluate(() => window.potluck.busy()))) await sleep(5);
  }

  async until(target, seconds = 30) {
    const deadline = Date.now() + seconds * 1000;
    while (!(await this.evaluate((t) => window.potluck.sees(t), target))) {
      if (Date.now() > deadline) {
        throw new Error(`${this.name}: ${target} did not come\n${this.problems.join('\n')}\n${await this.screen()}`);
      }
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

  // Taps the target if it comes within a few seconds.
  async tapIf(target, seconds = 3) {
    if (!(await this.seesWithin(target, seconds))) return false;
    // What shows may be covered meanwhile, as by a notice that comes on its own: then it was not there to tap.
    return this.tap(target, 5).then(() => true, () => false);
  }

  // The first text of a target's line on the screen, as the simulator's `see` shows it.
  async textOf(target) {
    const line = (await this.screen()).split('\n').find((shown) => shown.includes(`${target} @`) && shown.includes('"'));
    return line ? line.slice(line.indexOf('"') + 1, line.lastIndexOf('"')) : null;
  }

  async sees(target) {
    return this.evaluate((t) => window.potluck.sees(t), target);
  }

  // As the simulator's tap: waits for the target to come and rest, touches it, and waits for the touch to end. At rest
  // means in one place over a few frames, however slowly they come.
  async tap(target, seconds = 30) {
    await this.until(target, seconds);
    const look = () => this.evaluate((t) => ({ place: window.potluck.place(t), frame: window.potluck.stats.frames }), target);
    const started = Date.now();
    for (let last = await look(); ; ) {
      await sleep(100);
      const now = await look();
      if (now.frame < last.frame + 3) continue;
      const [a, b] = [last, now].map(({ place }) => (place ? place.split(',').map(Number) : null));
      // Something that never rests, such as a pulsing button, is touched where it is once patience runs out.
      const resting = a && b && Math.hypot(a[0] - b[0], a[1] - b[1]) < 2;
      if (b && (resting || Date.now() - started > 2000) && (await this.evaluate((t) => window.potluck.tap(t), target))) break;
      if (!b && !(await this.sees(target))) throw new Error(`${this.name}: ${target} went before it was touched`);
      if (Date.now() - started > seconds * 1000) throw new Error(`${this.name}: ${target} cannot be touched\n${await this.screen()}`);
      last = now;
    }
    await this.settle();
    await sleep(100);
  }

  // Taps until what the tap leads to comes, as a player taps again a button that seemed not to take it.
  async tapFor(target, result, seconds = 30) {
    await this.tap(target, seconds);
    for (let tries = 1; !(await this.seesWithin(result, 5)); ++tries) {
      if (tries === 4 || !(await this.sees(target))) return this.until(result, seconds);
      // A tap that the game answers slowly takes meanwhile: then the target goes before it is tapped again.
      if (!(await this.tap(target, seconds).then(() => true, () => false))) return this.until(result, seconds);
    }
  }

  // Taps until the target goes, as one closes a notice.
  async tapAway(target, seconds = 30) {
    await this.tap(target, seconds);
    for (let tries = 1; await this.seesWithin(target, 0); ++tries) {
      await sleep(3000);
      if (tries === 4 || !(await this.sees(target))) return this.untilGone(target, seconds);
      // A tap that the game answers slowly takes meanwhile: then the target goes before it is tapped again.
      if (!(await this.tap(target, seconds).then(() => true, () => false))) return this.untilGone(target, seconds);
    }
  }

  async seesWithin(target, seconds) {
    const deadline = Date.now() + seconds * 1000;
    while (!(await this.sees(target))) {
      if (Date.now() > deadline) return false;
      await sleep(50);
    }
    return true;
  }

  async drag(from, to, seconds = 30) {
    await this.until(from, seconds);
    await this.until(to, seconds);
    if (!(await this.evaluate(([a, b]) => window.potluck.drag(a, b), [from, to]))) {
      throw new Error(`${this.name}: cannot drag ${from} to ${to}\n${await this.screen()}`);
    }
    await this.settle();
    await sleep(100);
  }

  // Taps the field, again if the keyboard does not come, and types on it as the phone's keyboard would.
  async typeInto(field, text) {
    const typing = () => document.activeElement === document.getElementById('typing');
    for (let tries = 1; ; ++tries) {
      await this.tap(field);
      if (await this.page.waitForFunction(typing, null, { timeout: 5000 }).then(() => true, () => false)) break;
      if (tries === 4) {
        const focused = await this.evaluate(() => document.activeElement && document.activeElement.id);
        throw new Error(`${this.name}: ${field} never opened the keyboard (focus on '${focused}')\n${await this.screen()}`);
      }
    }
    await this.page.keyboard.insertText(text);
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

  // Script time a frame over a while, with the processor slowed so many times: by the page's own count of what each
  // frame spends in the program, and by the browser's count of all script.
  async measureFrames(milliseconds, slowdown) {
    await this.input.send('Performance.enable');
    await this.input.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    const look = async () => {
      const { metrics } = await this.input.send('Performance.getMetrics');
      const stats = await this.evaluate(() => ({ ...window.potluck.stats }));
      return { ...stats, script: metrics.find((metric) => metric.name === 'ScriptDuration').value * 1000 };
    };
    const before = await look();
    await sleep(milliseconds);
    const after = await look();
    await this.input.send('Emulation.setCPUThrottlingRate', { rate: this.slowed });
    const frames = after.frames - before.frames;
    return { frames, programMs: (after.scriptMs - before.scriptMs) / frames, scriptMs: (after.script - before.script) / frames };
  }

  // The processor time of the page's main thread a frame over a while, by the browser's trace: what its script tasks
  // took on the processor itself, which other programs on the machine barely change.
  async traceFrames(milliseconds) {
    const events = [];
    const collect = ({ value }) => events.push(...value);
    this.input.on('Tracing.dataCollected', collect);
    const complete = new Promise((done) => this.input.once('Tracing.tracingComplete', done));
    await this.input.send('Tracing.start', {
      transferMode: 'ReportEvents',
      traceConfig: { includedCategories: ['devtools.timeline', 'disabled-by-default-devtools.timeline'] },
    });
    const before = await this.evaluate(() => window.potluck.stats.frames);
    await sleep(milliseconds);
    const frames = (await this.evaluate(() => window.potluck.stats.frames)) - before;
    await this.input.send('Tracing.end');
    await complete;
    this.input.off('Tracing.dataCollected', collect);
    const main = events.find((event) => event.name === 'thread_name' && event.args.name === 'CrRendererMain');
    const tasks = new Set(['FireAnimationFrame', 'FunctionCall', 'EventDispatch', 'TimerFire']);
    const own = events.filter((event) => event.ph === 'X' && tasks.has(event.name) && event.pid === main?.pid &&
      event.tid === main?.tid && event.tdur !== undefined).sort((a, b) => a.ts - b.ts);
    let cpu = 0;
    for (let i = 0, end = -1; i < own.length; ++i) {
      if (own[i].ts < end) continue; // within a task already counted
      cpu += own[i].tdur / 1000;
      end = own[i].ts + own[i].dur;
    }
    return { frames, cpuMs: cpu / frames };
  }

  // The browser's sampling profile of the page over a while, with the processor slowed so many times.
  async profileFrames(milliseconds, slowdown) {
    await this.input.send('Profiler.enable');
    await this.input.send('Profiler.setSamplingInterval', { interval: 200 });
    await this.input.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    await this.input.send('Profiler.start');
    await sleep(milliseconds);
    const { profile } = await this.input.send('Profiler.stop');
    await this.input.send('Emulation.setCPUThrottlingRate', { rate: this.slowed });
    await this.input.send('Profiler.disable');
    return profile;
  }

  // As a phone too busy to draw for a while: each frame takes so many milliseconds of script, for so many seconds.
  async stallFrames(milliseconds, seconds) {
    await this.evaluate(([each, most]) => {
      const until = performance.now() + most * 1000;
      const spin = () => {
        for (const end = performance.now() + each; performance.now() < end;);
        if (performance.now() < until) requestAnimationFrame(spin);
      };
      requestAnimationFrame(spin);
    }, [milliseconds, seconds]);
    await sleep(seconds * 1000 + milliseconds);
  }

  // As when the phone takes the graphics memory back for a while.
  async loseDrawing(milliseconds) {
    await this.evaluate(async (pause) => {
      const lose = document.getElementById('screen').getContext('webgl2').getExtension('WEBGL_lose_context');
      lose.loseContext();
      await new Promise((done) => setTimeout(done, pause));
      lose.restoreContext();
      await new Promise((done) => setTimeout(done, pause));
    }, milliseconds);
  }

  // As a phone freezes a page in a pocket: its script stands still, every frame and timer with it, while its sockets
  // stay open and what comes over them waits. The browser's own lifecycle state of 'frozen' does not do it here: in a
  // headless browser the page's timers run on, and so does its link.
  async freeze(seconds) {
    await this.input.send('Debugger.enable');
    await this.input.send('Debugger.pause');
    await sleep(seconds * 1000);
    await this.input.send('Debugger.resume');
    await this.input.send('Debugger.disable');
  }

  // What a failure needs told of this phone: how its page stalled, what it logged of links, rooms and matches, and
  // which notices cover its screen.
  async account() {
    const stalls = await this.evaluate(() => window.__stalls).catch(() => null);
    const logged = this.log.filter((line) =>
      /connect|rejoin|paus|loading|loaded|lost|room|joined|prep|start|error|warn|stood|silent|drop|leav|left|master/i.test(line));
    const notices = (await this.screen().catch(() => '')).split('\n').filter((line) => /Dialogs|Panel\/Safe\/Card\/[A-Za-z]+ /.test(line));
    const handed = await this.evaluate(() => window.__handed).catch(() => []);
    return [`== ${this.name}: tasks of 1.5 s or more: ${stalls?.tasks.join(', ') || 'none'}`,
      `== ${this.name}: waits of 2 s or more between frames: ${stalls?.frameGaps.join(', ') || 'none'}`,
      ...this.links.map((link) => linkAccount(this.name, link, handed)),
      `== ${this.name}'s log:`, ...logged, `== ${this.name}'s notices:`, ...notices].join('\n');
  }

  async close() {
    await this.context.close();
  }
}

// One link to the room service: when it opened and closed, and each gap of 3 s or more in what the browser sent and
// took off the network, and in what the page was handed of all links (its times are the page's clock, which is the
// machine's, as the network's are).
function linkAccount(name, link, handed) {
  const at = (time) => new Date(time).toISOString().slice(11, 23);
  const gaps = (times) => {
    const within = times.filter((time) => time >= link.opened && (link.closed === null || time <= link.closed + 1));
    const found = [];
    for (let i = 1; i < within.length; ++i) {
      if (within[i] - within[i - 1] >= 3000) found.push(`${at(within[i - 1])} ${((within[i] - within[i - 1]) / 1000).toFixed(1)} s`);
    }
    const last = within.length ? at(within[within.length - 1]) : 'never';
    return `${within.length}, the last at ${last}; gaps: ${found.join(', ') || 'none'}`;
  };
  return [`== ${name}: a room link opened ${at(link.opened)}, closed ${link.closed ? at(link.closed) : 'never'}`,
    `   sent ${gaps(link.sent)}`, `   came ${gaps(link.came)}`, `   handed to the page ${gaps(handed)}`].join('\n');
}

// Runs a test's steps; if one fails, its error tells what each phone and the room service saw.
export async function toldOnFailure(game, phones, steps) {
  try {
    return await steps();
  } catch (error) {
    const accounts = await Promise.all(phones.map((phone) => phone.account()));
    error.message += `\n${accounts.join('\n')}\n== the room service:\n${game.roomLines()}`;
    throw error;
  }
}

// The simulator's picture of the screen that a script ends on, at the browser phone's size in pixels.
export async function simulatorShot(script, file) {
  const scriptFile = join(mkdtempSync(join(tmpdir(), 'potluck-sim-')), 'look.sim');
  writeFileSync(scriptFile, `phone look 824x1830\n${script}\nshot ${file}\n`);
  const sim = spawn(join(root, 'build/release/bin/potluck-sim'), [scriptFile]);
  let output = '';
  sim.stdout.on('data', (chunk) => { output += chunk; });
  sim.stderr.on('data', (chunk) => { output += chunk; });
  const status = await new Promise((done) => sim.once('exit', done));
  if (status !== 0) throw new Error(`The simulator could not reach the screen: ${output}`);
}

// How far two pictures of one size are apart: the mean difference of a channel, from 0 to 255, and the share of
// pixels that differ plainly. The browser decodes them.
export async function pictureDifference(browser, first, second) {
  const page = await browser.newPage();
  const asUrl = (file) => `data:image/png;base64,${readFileSync(file).toString('base64')}`;
  const result = await page.evaluate(async ([a, b]) => {
    const pixels = async (url) => {
      const image = new Image();
      image.src = url;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    };
    const [one, two] = [await pixels(a), await pixels(b)];
    if (one.width !== two.width || one.height !== two.height) return { size: `${one.width}x${one.height} and ${two.width}x${two.height}` };
    let sum = 0, plain = 0;
    for (let i = 0; i < one.data.length; i += 4) {
      let most = 0;
      for (let c = 0; c < 3; ++c) {
        const d = Math.abs(one.data[i + c] - two.data[i + c]);
        sum += d;
        most = Math.max(most, d);
      }
      if (most > 64) ++plain;
    }
    const count = one.data.length / 4;
    return { mean: sum / (count * 3), plainShare: plain / count };
  }, [asUrl(first), asUrl(second)]);
  await page.close();
  return result;
}
