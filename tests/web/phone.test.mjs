// The game in a phone's browser, against the real server that the desktop game runs where there is no display.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { startGame, launchBrowser, Phone, root, pictureDifference, simulatorShot, toldOnFailure } from './phone.mjs';

const pictures = join(root, 'build/web-tests');
mkdirSync(pictures, { recursive: true });

let game, browser;
// POTLUCK_WEB_SITE=FOLDER plays another browser build, served by the server alone.
before(async () => {
  game = await startGame({ site: process.env.POTLUCK_WEB_SITE });
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await game?.stop();
});

// The player's coins, as the top bar shows them.
async function coins(phone) {
  const shown = (await phone.screen()).match(/Balances\/Coins\/Amount .* "(\d+)"/);
  return shown ? Number(shown[1]) : null;
}

function assertNoProblems(...phones) {
  assert.deepEqual(phones.flatMap((phone) => phone.problems), []);
}

test('a new player plays the tutorial to its end, and a reload keeps the progress', async () => {
  const phone = await Phone.open(browser, game.url, { name: 'ann' });
  const { downloadedAt, compiledAt, startedAt, firstFrameAt } = await phone.evaluate(() => window.potluck.stats);
  console.log(`Downloaded ${phone.downloaded} bytes by ${downloadedAt} ms; compiled by ${compiledAt} ms, started by ` +
    `${startedAt} ms; the first frame by ${firstFrameAt} ms`);
  assert.ok(phone.downloaded <= 3e6, `the page downloads ${phone.downloaded} bytes`);
  await phone.until('Tutorial', 60);
  // A browser that can vibrate the phone has the haptics switch on at first, as a phone with haptics has.
  assert.match(await phone.evaluate(() => localStorage.getItem('potluck/preferences')), /^VibrationOn=1$/m);
  const cooking = phone.cook(300);
  await new Promise((done) => setTimeout(done, 6000));
  const slowed = await phone.measureFrames(5000, 4);
  await cooking;
  console.log(`Script time a frame in the tutorial's match, with the processor slowed 4 times: ${JSON.stringify(slowed)}`);
  await continueHome(phone);
  assert.equal(await coins(phone), 25);

  // Its pictures match the simulator's, on the page that the same play leads to.
  await new Promise((done) => setTimeout(done, 3000));
  await phone.shot(join(pictures, 'home.png'));
  await simulatorShot('until Tutorial 60\ncook\nuntil "Continue" 30\ntap "Continue"\nuntil Home 30\nwait 3',
    join(pictures, 'home-simulated.png'));
  const apart = await pictureDifference(browser, join(pictures, 'home.png'), join(pictures, 'home-simulated.png'));
  console.log(`The browser's picture and the simulator's: ${JSON.stringify(apart)}`);
  assert.ok(apart.mean < 10 && apart.plainShare < 0.05, `the pictures differ: ${JSON.stringify(apart)}`);

  await phone.load();
  await phone.until('Home', 60);
  assert.equal(await phone.sees('Tutorial'), false);
  assert.equal(await coins(phone), 25);
  // The aim is 2 s on loopback, printed above. The clock on the wall swings with what else the machine runs, so the
  // bound fails the test only on a machine said to be quiet, as the benchmarks' bounds of time do.
  if (process.env.POTLUCK_QUIET_MACHINE) assert.ok(firstFrameAt < 4000, `the first frame came after ${firstFrameAt} ms`);
  else if (firstFrameAt >= 4000) console.log(`note: the first frame came after ${firstFrameAt} ms, on a machine that may be busy`);

  // A lost drawing context comes back with every picture.
  await phone.shot(join(pictures, 'before-loss.png'));
  await phone.loseDrawing(300);
  await phone.shot(join(pictures, 'after-loss.png'));
  const lost = await pictureDifference(browser, join(pictures, 'before-loss.png'), join(pictures, 'after-loss.png'));
  assert.ok(lost.mean < 16 && lost.plainShare < 0.1, `before and after the loss: ${JSON.stringify(lost)}`);
  assertNoProblems(phone);
  await phone.close();
});

// With `again`, Continue is tapped again if Home does not come, as a player would.
async function playTutorial(phone, again = true) {
  await phone.until('Tutorial', 60);
  // The cook plays until the tutorial's match ends, however long a slowed phone on a busy machine takes: its frames
  // may come so seldom that the match's own clock runs at a fraction of the real one.
  await phone.cook(900);
  await continueHome(phone, again);
}

// The score board takes taps once its coins have landed, which on a slow phone takes a while.
async function continueHome(phone, again = true) {
  await phone.until('"Continue"', 60);
  await new Promise((done) => setTimeout(done, 2000));
  if (again) return phone.tapFor('"Continue"', 'Modes/Party', 60);
  await phone.tap('"Continue"', 60);
  assert.ok(await phone.seesWithin('Modes/Party', 30), `Continue was tapped, and Home never came\n${await phone.screen()}`);
}

// The ingredients on the phone's own table.
async function ingredients(phone) {
  return (await phone.screen()).split('\n').filter((line) => /Local Slot \d\/Contents\/Ingredient\/.*\[Food\//.test(line));
}

// What a table holds: its food, whether it has the crate, and how many of its places are free to take a pass.
async function table(phone) {
  const lines = (await phone.screen()).split('\n');
  const places = new Set(lines.map((line) => line.match(/Local Slot (\d) @/)).filter(Boolean).map((found) => found[1]));
  for (const line of lines) places.delete(line.match(/Local Slot (\d)\/Contents\//)?.[1]);
  return {
    food: lines.filter((line) => /Local Slot \d\/Contents\/Ingredient\/.*\[Food\//.test(line)),
    crate: lines.some((line) => line.includes('Tools/Crate/Target Prefab')),
    free: places.size,
  };
}

// A slow phone, or one on a busy machine, draws a few frames a second, and a person's finger keeps its pace: a tap's
// press and lifting come in one frame, in two, or with a long frame between. Every tap takes, the first time.
test('a phone slowed six times takes every tap the first time', async () => {
  const phone = await Phone.open(browser, game.url, { name: 'cat', slowed: 6 });
  // Every other tap is lifted only after a long frame: the tutorial's taps on the chopping board among them.
  phone.lateLifts = true;
  // The kitchen's taps too: the tutorial's crate gives a salmon, and five taps on the board chop it.
  const answered = async (target, what) => assert.ok(await phone.seesWithin(target, 20), `${what}\n${await phone.screen()}`);
  await phone.until('Tutorial', 60);
  await phone.tap('Local Slot 0', 60);
  await answered('Speech/Drag_To_Board', 'the crate was tapped, and gave no salmon');
  await phone.drag('Local Slot 0', 'Local Slot 1', 60);
  await answered('Speech/Chop', 'the salmon was dragged, and never came onto the board');
  for (let taps = 0; taps < 5; ++taps) await phone.tap('Local Slot 1', 60);
  await answered('Speech/Drag_To_Order', 'the board was tapped five times, and the salmon is not chopped');
  await playTutorial(phone, false);
  // Each tap, and what it opens; `!` for what it closes. The party's intro comes the first time only.
  const round = (first) => [
    ['Home/Panel/Safe/Settings', 'Settings/Panel'], ['Settings/Panel/Safe/Header/Back', '!Settings/Panel'],
    ['Home/Panel/Safe/Menu/Shop', 'Shop/Panel'], ['Shop/Panel/Safe/Header/Back', '!Shop/Panel'],
    ...(first ? [['Home/Panel/Safe/Modes/Party', '"Let\'s go!"'], ['"Let\'s go!"', 'LobbyLayer/Party/Panel']]
      : [['Home/Panel/Safe/Modes/Party', 'LobbyLayer/Party/Panel']]),
    ['LobbyLayer/Party/Panel/Safe/Header/Back', '!LobbyLayer/Party/Panel'],
  ];
  for (const [target, result] of [...round(true), ...round(false)]) {
    await phone.tap(target, 60);
    const gone = result.startsWith('!');
    const answered = async () => (await phone.sees(result.replace('!', ''))) !== gone;
    const deadline = Date.now() + 20000;
    while (!(await answered()) && Date.now() < deadline) await new Promise((done) => setTimeout(done, 100));
    assert.ok(await answered(), `${target} was tapped, and ${result} never came\n${await phone.screen()}`);
    // Once what the tap opened has come to rest.
    await new Promise((done) => setTimeout(done, 2000));
  }
  assertNoProblems(phone);
  await phone.close();
});

test('two browsers join one party by its code and pass an ingredient', async () => {
  const [ann, bob] = await Promise.all(['ann', 'bob'].map(async (name) => {
    const phone = await Phone.open(browser, game.url, { name });
    await playTutorial(phone);
    return phone;
  }));
  await toldOnFailure(game, [ann, bob], async () => {
    await ann.tapFor('"Party"', '"Let\'s go!"');
    await ann.tapAway('"Let\'s go!"');
    await ann.tapFor('HostButton', 'Bar/Code/Name');
    const code = await ann.textOf('Bar/Code/Name');
    assert.match(code, /^\w+$/);

    await bob.tapFor('"Party"', '"Let\'s go!"');
    await bob.tapAway('"Let\'s go!"');
    // A page frozen in a pocket for longer than the room service keeps a silent link: once woken, a wrong code is
    // answered within seconds, and the right one joins.
    await bob.until('Join/Line/Code');
    await bob.freeze(15);
    await bob.typeInto('Join/Line/Code', 'WXYZ');
    await bob.tap('JoinButton');
    assert.ok(await bob.seesWithin('RoomDoesNotExist/Panel', 20), `a wrong code got no answer\n${await bob.screen()}`);
    await bob.tapIf('RoomDoesNotExist/Panel/Safe/Card/OK', 5);
    await bob.untilGone('RoomDoesNotExist/Panel');
    await bob.tapFor('Party/Panel/Safe/Header/Back', 'Modes/Party');
    await bob.tapFor('"Party"', 'Join/Line/Code');
    await bob.typeInto('Join/Line/Code', code);
    await bob.tapFor('JoinButton', 'Seats/Seat1');
    // The frozen page's silent link was rightly dropped; from here on no link is.
    assert.match(game.output(), /rooms: dropped \w+: silent/, 'the frozen page kept its link');
    const heardUpTo = game.output().length;

    await ann.until('Seats/Seat1', 30);
    // Again only once the kitchens have had time to come: they slide in under the button, and a tap too soon after the
    // first would open the one that comes there.
    await ann.tap('"Choose a level"');
    for (let tries = 1; !(await ann.seesWithin('Levels/Level1', 15)); ++tries) {
      assert.ok(tries <= 4, `the kitchens never came\n${await ann.screen()}`);
      await ann.tap('"Choose a level"');
    }
    for (let tries = 1; !(await ann.seesWithin('Confirm/Enough/Play', 5)); ++tries) {
      assert.ok(tries <= 6, `ann never chose the first level\n${await ann.screen()}`);
      await ann.tapIf('KitchenOpen/Panel/Safe/Card/OK', 0);
      await ann.tapIf('Levels/Level1', 1);
    }
    await ann.tapFor('Confirm/Enough/Play', 'DoneReady');
    await bob.tapFor('Confirm/Enough/Ready', 'WarmUp', 60);
    await Promise.all([ann.until('WarmUp', 60), bob.until('WarmUp', 60)]);

    // The tips, and the reminder to get ready that covers them when the warm-up has lasted a while: it may come at any
    // time of the warm-up, so it is looked for before each tap.
    const dismiss = async (phone) => {
      for (let dismissed = 0; dismissed < 10; ++dismissed) {
        if (await phone.tapIf('ReadyUp/Panel/Safe/Card/Buttons/NotYet', 0)) continue;
        if (!(await phone.tapIf('"Got it!"', dismissed === 0 ? 1 : 0))) break;
      }
    };
    // Which table gets the crate, and what else lies where, depends on the draw: one who has food passes it to one who
    // has room for it, and one with the crate and room takes food from it.
    let giver = null;
    for (const deadline = Date.now() + 30000; !giver && Date.now() < deadline;) {
      for (const phone of [ann, bob]) await dismiss(phone);
      const tables = [await table(ann), await table(bob)];
      if (tables[0].food.length > 0 && tables[1].free > 0) giver = ann;
      else if (tables[1].food.length > 0 && tables[0].free > 0) giver = bob;
      if (giver) break;
      for (const [i, phone] of [ann, bob].entries()) {
        if (tables[i].crate && tables[i].free > 0) await phone.tapIf('Tools/Crate/Target Prefab', 0);
      }
      await new Promise((done) => setTimeout(done, 500));
    }
    assert.ok(giver, `nobody has food to pass to a table with room\n${await ann.screen()}\n${await bob.screen()}`);
    const taker = giver === ann ? bob : ann;
    const before = (await ingredients(taker)).length;
    const other = (await giver.screen()).match(/Holder\/Chef \d+(?= @)/);
    assert.ok(other, `${giver.name} sees no other chef\n${await giver.screen()}`);
    // A notice that comes on its own before or in the middle of a drag takes it, and the food stays: the player drags again.
    const arrived = async (seconds) => {
      for (const deadline = Date.now() + seconds * 1000; Date.now() < deadline;) {
        if ((await ingredients(taker)).length > before) return true;
        await new Promise((done) => setTimeout(done, 100));
      }
      return false;
    };
    for (let tries = 1; ; ++tries) {
      await dismiss(giver);
      const [ready] = await ingredients(giver);
      assert.ok(ready, `${giver.name} has no food left to pass\n${await giver.screen()}`);
      const dragged = await giver.drag(ready.match(/Local Slot \d/)[0], other[0]).then(() => true, (error) => {
        if (tries >= 3) throw error;
        return false;
      });
      if (dragged && (await arrived(10))) break;
      assert.ok(tries < 3, `${taker.name} never got the food\n${await taker.screen()}\n${await giver.screen()}`);
    }

    // A phone too busy to draw for a while, a frame every three seconds, keeps its link, and so its kitchen.
    await bob.stallFrames(3000, 16);
    assert.doesNotMatch(game.output().slice(heardUpTo), /rooms: dropped/);
    assert.equal(await bob.sees('Taken_Out'), false, `bob was put out of the kitchen\n${await bob.screen()}`);
    await Promise.all([ann.shot(join(pictures, 'party-ann.png')), bob.shot(join(pictures, 'party-bob.png'))]);
    assertNoProblems(ann, bob);
  });
  await Promise.all([ann.close(), bob.close()]);
});

// Each trouble before the game runs, and a fault while it runs, leaves a message and a way back, never a blank page.
const troubles = [
  ['no WebAssembly', { script: () => { delete window.WebAssembly; } }, 'This browser cannot run Potluck'],
  ['no WebGL', {
    script: () => {
      const open = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...options) {
        return kind.startsWith('webgl') ? null : open.call(this, kind, ...options);
      };
    },
  }, 'This browser cannot draw Potluck'],
  ['blocked storage', {
    script: () => Object.defineProperty(window, 'localStorage', {
      get() { throw new DOMException('The user denied storage', 'SecurityError'); },
    }),
  }, 'Potluck cannot keep your progress'],
  ['a failed download', { route: '**/*.wasm' }, 'The download failed'],
  ['a crash', {
    // A fault below the program, in the middle of a frame, as a trap inside it would be.
    later: () => { WebGL2RenderingContext.prototype.drawElements = () => { throw new Error('lost in the kitchen'); }; },
  }, 'Potluck stopped'],
];

for (const [trouble, { script, route, later }, headline] of troubles) {
  test(`${trouble} gives a readable message and a reload button`, async () => {
    const context = await browser.newContext({ viewport: { width: 412, height: 915 }, isMobile: true, hasTouch: true });
    const page = await context.newPage();
    if (script) await page.addInitScript(script);
    if (route) await page.route(route, (request) => request.fulfill({ status: 503, body: 'away' }));
    await page.goto(game.url);
    if (later) {
      await page.waitForFunction(() => window.potluck && window.potluck.ready());
      await page.evaluate(later);
    }
    await page.waitForSelector('#problem:not([hidden])', { timeout: 30000 });
    assert.equal(await page.textContent('#headline'), headline);
    assert.ok((await page.textContent('#advice')).length > 20);
    assert.ok(await page.isVisible('#reload'));
    await page.screenshot({ path: join(pictures, `trouble-${trouble.replaceAll(' ', '-')}.png`) });
    await context.close();
  });
}
