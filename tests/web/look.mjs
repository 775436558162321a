// One look at the page: node tests/web/look.mjs FILE.png [SECONDS]
import { startGame, launchBrowser, Phone } from './phone.mjs';
const [file, seconds = '2'] = process.argv.slice(2);
const game = await startGame();
const browser = await launchBrowser();
const phone = await Phone.open(browser, game.url);
await new Promise((done) => setTimeout(done, Number(seconds) * 1000));
await phone.shot(file);
console.log(await phone.screen());
console.log(phone.problems.join('\n'));
await browser.close();
await game.stop();
