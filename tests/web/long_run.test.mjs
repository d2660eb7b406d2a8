// The page through a school day: a fault of a tick said once while the
// timer goes on, and the run that adds an event every tick driven for
// 100,000 ticks on the browser's virtual time, with "Pomiary" open.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { kBrowser, kPagePath, kPatienceMs, LaunchBrowser, OpenPage } from './harness.mjs';

if (!existsSync(kPagePath) || kBrowser !== 'chromium') {
  // Virtual time is Chromium's; the page is built by scripts/web.sh.
  console.error(`kulomir.html not built or not Chromium (KULOMIR_HTML=${kPagePath}); skipped`);
  process.exit(77);
}

/** @type {import('puppeteer-core').Browser} */
let browser;
let profile = '';

before(async () => {
  profile = mkdtempSync(join(tmpdir(), 'kulomir-browser-'));
  browser = await LaunchBrowser(profile);
});

after(async () => {
  await browser?.close();
  rmSync(profile, { recursive: true, force: true });
});

/** @param {import('puppeteer-core').Page} page */
const State = (page) => page.evaluate(() => kulomirTest.State());

/**
 * Lets the page's clock run `ms` of virtual time, as fast as the page can
 * go: its timers fire in order, nothing waits for the wall clock.
 * @param {import('puppeteer-core').Page} page
 * @param {number} ms
 */
async function RunVirtualTime(page, ms) {
  const cdp = await page.createCDPSession();
  try {
    const expired = new Promise((resolve) => cdp.once('Emulation.virtualTimeBudgetExpired', resolve));
    await cdp.send('Emulation.setVirtualTimePolicy', { policy: 'advance', budget: ms });
    await expired;
    await cdp.send('Emulation.setVirtualTimePolicy', { policy: 'pause' });
  } finally {
    await cdp.detach();
  }
}

describe('a fault of the page', () => {
  test('a tick that throws is said once on the page and in the console, and the timer ticks on', async () => {
    const page = await OpenPage(browser);
    try {
      await page.evaluate(() => kulomirTest.Handle('Start1Click'));
      await page.waitForFunction(() => kulomirTest.Frame() >= 3, { timeout: kPatienceMs, polling: 10 });
      await page.evaluate(() => kulomirTest.FailNextTick());
      const failedAt = await page.evaluate(() => kulomirTest.Frame());
      // The timer keeps its rhythm: ticks after the faulty one still move the balls.
      await page.waitForFunction((from) => kulomirTest.Frame() >= from + 5, { timeout: kPatienceMs, polling: 10 }, failedAt);
      assert.equal(await page.evaluate(() => kulomirTest.TimerEnabled()), true);
      const line = await page.$eval('#blad1', (p) => ({ hidden: p.hidden, text: p.textContent, role: p.getAttribute('role') }));
      assert.deepEqual(line, { hidden: false, text: 'Błąd programu: Error: a fault made by the test', role: 'alert' });
      assert.equal(page.pageErrors.length, 1, page.pageErrors.join('\n'));
      assert.match(page.pageErrors[0], /a fault made by the test/);
      // The picture shows the state it has: the frame after the fault was painted.
      const before = (await State(page)).x1;
      await page.waitForFunction((x) => kulomirTest.State().x1 !== x, { timeout: kPatienceMs, polling: 10 }, before);
      // Stop, Wyczyść and Start work as ever.
      await page.evaluate(() => {
        kulomirTest.Handle('Stop11Click');
        kulomirTest.Handle('Wyczysc1Click');
        kulomirTest.Handle('Start1Click');
      });
      await page.waitForFunction(() => kulomirTest.Frame() >= 3, { timeout: kPatienceMs, polling: 10 });
      assert.equal(page.pageErrors.length, 1);
    } finally {
      await page.close();
    }
  });
});

describe('a school day', () => {
  test('the run that flips a ball every tick, 100,000 ticks with Pomiary open: it moves, the table follows, the file has every row', async () => {
    const page = await OpenPage(browser, { fragment: '#v1=4&v2=-6&m1=1&m2=5&e=1' });
    try {
      await page.click('#Pomiary1');
      await page.waitForSelector('#Form4:not([hidden])');
      await page.evaluate(() => kulomirTest.Handle('Start1Click'));
      const kTicks = 100_000;
      // In stretches, so that a stall shows where it began.
      for (let stretch = 0; stretch < 10; ++stretch) {
        const from = await page.evaluate(() => kulomirTest.Frame());
        const x = (await State(page)).x1;
        await RunVirtualTime(page, (kTicks / 10) * 30);
        const to = await page.evaluate(() => kulomirTest.Frame());
        assert.ok(to - from >= kTicks / 10 - 5, `ticks ${from} to ${to}`);
        assert.notEqual((await State(page)).x1, x, 'the picture still moves');
        assert.deepEqual(page.pageErrors, []);
      }
      // Stopped, so that the file made below has the rows read here.
      await page.evaluate(() => kulomirTest.Handle('Stop11Click'));
      const { frame, rows, shown, newest, inView, full } = await page.evaluate(() => {
        const box = document.getElementById('przewijanie1');
        const made = document.querySelectorAll('#wiersze1 tr');
        return {
          frame: kulomirTest.Frame(),
          rows: Number(document.getElementById('tabela1').getAttribute('aria-rowcount')) - 1,
          shown: made.length,
          newest: made[made.length - 1].cells[0].textContent,
          inView: box.scrollTop + box.clientHeight >= box.scrollHeight - 2,
          full: document.getElementById('pelna1').hidden,
        };
      });
      assert.ok(frame >= kTicks);
      // The flipping comes in long stretches of an event every tick.
      assert.ok(rows > 19000, `${rows} rows`);
      assert.ok(shown < 60, `${shown} rows made as elements`);
      assert.equal(inView, true, 'the newest row stays in view');
      assert.equal(full, true, 'far from full');
      // The file has every row of the record, the newest one last. It is
      // made a slice at a time, between the page's timers: the page's clock
      // runs again for it.
      const cdp = await page.createCDPSession();
      await cdp.send('Emulation.setVirtualTimePolicy', { policy: 'advance' });
      await cdp.detach();
      const log = await page.evaluate(async () => {
        /** @type {Blob[]} */
        const blobs = [];
        const create = URL.createObjectURL;
        URL.createObjectURL = (blob) => {
          blobs.push(/** @type {Blob} */ (blob));
          return create(blob);
        };
        // The link is clicked once the file is made, a slice at a time.
        const clicked = new Promise((done) => {
          HTMLAnchorElement.prototype.click = function () {
            done(undefined);
          };
        });
        document.getElementById('ZapiszCSV1').click();
        await clicked;
        return blobs.length === 1 ? blobs[0].text() : '';
      });
      const lines = log.trimEnd().split('\n');
      assert.equal(lines.length, rows + 1, 'the head and every row');
      // The spreadsheet's file: semicolons under a decimal comma, else commas.
      assert.equal(lines[lines.length - 1].split(/[;,]/)[0], newest);
      assert.deepEqual(page.pageErrors, []);
    } finally {
      await page.close();
    }
  });
});
