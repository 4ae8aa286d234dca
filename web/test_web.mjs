// Plays the browser build in headless Chromium at a phone's size, with touch:
//   node web/test_web.mjs PAGE_DIR SHOT_DIR
// The splash shows; level 1 is won with two real drags; after a reload the
// game is on level 2 with the coins it had. Any console error fails the run.
import { mkdirSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { servePage } from './serve.mjs';

const [pageDir = 'build/web', shotDir = 'build/web-shots'] = process.argv.slice(2);
const phone = { width: 412, height: 915 };
// Level 1 at this size (points in CSS pixels): the father (middle of the top
// row), the mother (its right) and the child slot below them.
const level1 = { father: [206, 343], mother: [330, 343], slot: [112, 622] };
const minute = 60_000;

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

// The game's log arrives as console lines; each wait names the line it wants.
// Warnings are allowed (the failed copies below log one); errors are not.
class Console {
  constructor(page) {
    this.lines = [];
    this.errors = [];
    this.waiters = [];
    page.on('console', (m) => this.add(m.type(), m.text()));
    page.on('pageerror', (e) => this.add('error', `page error: ${e.stack ?? e.message}`));
  }
  add(type, text) {
    if (type === 'error') this.errors.push(text);
    this.lines.push(text);
    for (const w of [...this.waiters]) if (w.match(text)) w.done(text);
  }
  mark() {
    return this.lines.length;
  }
  // A line that matches, at or after the mark.
  waitFor(pattern, from, timeout = minute) {
    const match = (t) => (typeof pattern === 'string' ? t.includes(pattern) : pattern.test(t));
    const seen = this.lines.slice(from).find(match);
    if (seen) return Promise.resolve(seen);
    return new Promise((resolve, reject) => {
      const w = { match, done: (t) => { clearTimeout(timer); this.waiters.splice(this.waiters.indexOf(w), 1); resolve(t); } };
      const timer = setTimeout(() => reject(new Error(`no console line "${pattern}" within ${timeout / 1000} s`)), timeout);
      this.waiters.push(w);
    });
  }
}

async function touchDrag(cdp, from, to, steps = 20) {
  const point = (p) => [{ x: p[0], y: p[1], id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  for (let i = 1; i <= steps; i++) {
    const t = i / steps;
    const p = [from[0] + (to[0] - from[0]) * t, from[1] + (to[1] - from[1]) * t];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(p) });
    await new Promise((r) => setTimeout(r, 16));
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

const store = (page) => page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._parents_store_json())));

// Every commit so far is in IndexedDB.
const savesWritten = (page) =>
  page.waitForFunction(() => Module.parentsSaves && !Module.parentsSaves.writing && Module.parentsSaves.written > 0,
    null, { timeout: minute });

// Frames the page drew in a few seconds: the game draws one per animation frame.
const framesPerSecond = (page, seconds) =>
  page.evaluate((s) => new Promise((done) => {
    let frames = 0;
    const start = performance.now();
    const tick = (now) => {
      frames++;
      if (now - start < s * 1000) requestAnimationFrame(tick);
      else done(frames / ((now - start) / 1000));
    };
    requestAnimationFrame(tick);
  }), seconds);

let log = null;  // the page's console, once there is a page

async function main() {
  mkdirSync(shotDir, { recursive: true });
  const server = await servePage(pageDir);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
  const step = (what) => console.log(`test-web: ${what}`);
  try {
    const context = await browser.newContext({ viewport: phone, hasTouch: true, isMobile: true });
    const page = await context.newPage();
    log = new Console(page);
    const cdp = await context.newCDPSession(page);

    const loadStart = Date.now();
    await page.goto(url);
    await log.waitFor("Scene 'Startup' loaded", 0);
    step(`splash after ${((Date.now() - loadStart) / 1000).toFixed(1)} s`);
    await page.waitForTimeout(800);
    await page.screenshot({ path: join(shotDir, '1-splash.png') });

    await log.waitFor('publisher: level 1 started', 0);
    await page.waitForTimeout(3000);  // the faces fly in
    step(`level 1 shown: ${(await framesPerSecond(page, 3)).toFixed(1)} frames a second`);
    const before = await store(page);
    // The first two copies to IndexedDB fail (a full disk, say): one line
    // says so, and the retry still keeps the win.
    await page.evaluate(() => {
      const real = FS.syncfs;
      let failures = 2;
      FS.syncfs = (populate, done) => {
        if (populate || failures === 0) return real.call(FS, populate, done);
        failures--;
        setTimeout(() => done(new Error('the disk is full')), 0);
      };
    });
    let mark = log.mark();
    await touchDrag(cdp, level1.father, level1.slot);
    await page.waitForTimeout(600);
    await touchDrag(cdp, level1.mother, level1.slot);
    await log.waitFor('publisher: level 1 completed', mark, 20_000);
    step('level 1 won by two drags');
    const audio = await page.evaluate(() => Module.SDL2?.audioContext?.state);
    if (audio !== 'running') throw new Error(`audio is ${audio} after the first touch`);
    await page.waitForTimeout(4000);
    await page.screenshot({ path: join(shotDir, '2-level1-won.png') });
    await savesWritten(page);
    const failLines = log.lines.slice(mark).filter((l) => l.startsWith('saves: could not write'));
    if (failLines.length !== 1) throw new Error(`${failLines.length} lines for two failed copies, not one`);
    await log.waitFor('saves: written to IndexedDB again', mark, 10_000);
    const won = await store(page);
    if (!(won.COINS > (before.COINS ?? 0))) throw new Error(`no coins for the win: ${JSON.stringify(won)}`);
    step(`coins ${before.COINS ?? 0} -> ${won.COINS}, saved`);

    mark = log.mark();
    await page.reload();
    await log.waitFor('publisher: level 2 started', mark);
    await page.waitForTimeout(3000);
    await page.screenshot({ path: join(shotDir, '3-level2-after-reload.png') });
    const after = await store(page);
    if (after.COINS !== won.COINS) throw new Error(`coins ${won.COINS} before the reload, ${after.COINS} after`);
    step(`after the reload: level 2, coins ${after.COINS}`);

    if (log.errors.length) throw new Error(`console errors:\n  ${log.errors.join('\n  ')}`);
    console.log(`test-web: screenshots in ${shotDir}`);
    console.log('test-web: passed');
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => {
  if (log) console.error(`test-web: the page's last console lines:\n  ${log.lines.slice(-40).join('\n  ')}`);
  console.error(`test-web: FAILED: ${e.message}`);
  process.exit(1);
});
