// Script time a frame of the browser build in a match, with the processor slowed four times, as a phone's would be:
//   node tests/web/frame_time.mjs [--site FOLDER] [--profile [COUNT]]
// It plays the tutorial's match in headless Chromium against a real server, and prints the figures and the machine's
// load. --site serves another browser build (one with function names, for --profile: see docs/architecture.md);
// --profile then prints the functions that the frames' time goes to, by the browser's own sampling profiler.
import { writeFileSync } from 'node:fs';
import { loadavg, cpus } from 'node:os';
import { resolve } from 'node:path';
import { startGame, launchBrowser, Phone } from './phone.mjs';

const args = process.argv.slice(2);
const option = (name) => {
  const at = args.indexOf(name);
  return at < 0 ? undefined : args[at + 1] && !args[at + 1].startsWith('--') ? args[at + 1] : '';
};
const site = option('--site');
const profileCount = option('--profile');
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// The time of each function's own code over a profile, the functions that took most first.
function heaviest(profile, count) {
  const byId = new Map(profile.nodes.map((node) => [node.id, node]));
  const own = new Map();
  let total = 0;
  profile.samples.forEach((id, i) => {
    const { functionName, url } = byId.get(id).callFrame;
    const name = `${functionName || '(anonymous)'}${url && !url.startsWith('wasm') ? ` ${url.split('/').pop()}` : ''}`;
    const ms = (profile.timeDeltas[i] || 0) / 1000;
    own.set(name, (own.get(name) || 0) + ms);
    total += ms;
  });
  const rows = [...own].sort((a, b) => b[1] - a[1]).slice(0, count);
  return rows.map(([name, ms]) => `${(100 * ms / total).toFixed(1).padStart(5)} %  ${name}`).join('\n');
}

const game = await startGame(site === undefined ? {} : { site: resolve(site) });
const browser = await launchBrowser();
try {
  const phone = await Phone.open(browser, game.url, { name: 'measured' });
  await phone.until('Tutorial', 60);
  const cooking = phone.cook(300);
  await sleep(6000);
  const load = loadavg()[0];
  const slowed = await phone.measureFrames(5000, 4);
  const unslowed = await phone.measureFrames(5000, 1);
  console.log(`In the tutorial's match, ${cpus().length} cores with a load of ${load.toFixed(1)}:`);
  console.log(`  slowed 4 times: ${slowed.programMs.toFixed(2)} ms of the game's script a frame over ${slowed.frames} frames ` +
    `(${slowed.scriptMs.toFixed(2)} ms with the test's own)`);
  console.log(`  not slowed: ${unslowed.programMs.toFixed(2)} ms a frame over ${unslowed.frames} frames ` +
    `(${unslowed.scriptMs.toFixed(2)} ms with the test's own)`);
  const traced = await phone.traceFrames(5000);
  console.log(`  the processor's own time in the page's script tasks: ${traced.cpuMs.toFixed(2)} ms a frame over ` +
    `${traced.frames} frames`);
  if (profileCount !== undefined) {
    const profile = await phone.profileFrames(Number(process.env.PROFILE_MS || 5000), 4);
    console.log(`Where a slowed frame's script time goes:\n${heaviest(profile, Number(profileCount) || 40)}`);
    if (process.env.PROFILE_FILE) writeFileSync(process.env.PROFILE_FILE, JSON.stringify(profile));
  }
  await cooking;
} finally {
  await browser.close();
  await game.stop();
}
