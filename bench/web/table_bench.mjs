// What 1,000 ticks cost the page with "Pomiary" open, with an empty events
// table, in an early stretch of a row every tick, and after 100,000 rows:
// the run that flips ball 2 inside the right wall (#v1=4&v2=-6&m1=1&m2=5&e=1).
// The ticks come from the page's own timer on Chromium's virtual time, with
// the frames the browser draws between them; the cost is the main thread's
// time as the browser counts it (TaskDuration).
//
// node bench/web/table_bench.mjs [build-web/kulomir.html] [rows]
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const pagePath = resolve(process.argv[2] ?? 'build-web/kulomir.html');
const target = Number(process.argv[3] ?? 100_000);
const profile = mkdtempSync(join(tmpdir(), 'kulomir-bench-'));
const browser = await puppeteer.launch({
  executablePath: process.env.KULOMIR_CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  protocolTimeout: 0,
  args: ['--headless=new', '--no-sandbox', '--disable-background-networking', '--disable-component-update',
    '--no-first-run', '--disable-sync', `--user-data-dir=${profile}`],
});
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1400, height: 800 });
  await page.goto(`${pathToFileURL(pagePath).href}#v1=4&v2=-6&m1=1&m2=5&e=1`);
  await page.waitForSelector('html[data-ready]');
  const cdp = await page.createCDPSession();
  /** Main-thread seconds of 1,000 ticks of the page's own timer on virtual time. */
  const ThousandTicks = async () => {
    const before = (await page.metrics()).TaskDuration ?? 0;
    const frame = await page.evaluate(() => kulomirTest.Frame());
    const expired = new Promise((r) => cdp.once('Emulation.virtualTimeBudgetExpired', r));
    await page.evaluate(() => kulomirTest.Handle('Start1Click'));
    await cdp.send('Emulation.setVirtualTimePolicy', { policy: 'advance', budget: 1000 * 30 });
    await expired;
    await page.evaluate(() => kulomirTest.Handle('Stop11Click'));
    await cdp.send('Emulation.setVirtualTimePolicy', { policy: 'pause' });
    const ticks = (await page.evaluate(() => kulomirTest.Frame())) - frame;
    return { seconds: ((await page.metrics()).TaskDuration ?? 0) - before, ticks };
  };
  /** Ticks (without the timer) until every tick adds a row. */
  const ToAStretchOfEvents = () =>
    page.evaluate(() => {
      for (;;) {
        const from = kulomirTest.EventCount();
        kulomirTest.Tick(20);
        if (kulomirTest.EventCount() >= from + 20) return;
      }
    });
  await page.click('#Pomiary1');
  const empty = await ThousandTicks();
  console.error('empty table measured');
  const rowsEmpty = await page.evaluate(() => kulomirTest.EventCount());
  await ToAStretchOfEvents();
  const early = await ThousandTicks();
  const rowsEarly = await page.evaluate(() => kulomirTest.EventCount());
  // To the rows asked for with the window closed (faster), then open again.
  await page.click('#Form4Close');
  while ((await page.evaluate(() => kulomirTest.EventCount())) < target) await page.evaluate(() => kulomirTest.Tick(20000));
  await page.click('#Pomiary1');
  await ToAStretchOfEvents();
  const rowsLate = await page.evaluate(() => kulomirTest.EventCount());
  const late = await ThousandTicks();
  const heap = await page.evaluate(() => /** @type {any} */ (performance).memory?.usedJSHeapSize ?? 0);
  const elements = await page.evaluate(() => document.querySelectorAll('#wiersze1 tr').length);
  console.log(`1000 ticks, empty table (${rowsEmpty} rows after): ${empty.seconds.toFixed(3)} s main thread (${empty.ticks} ticks)`);
  console.log(`1000 ticks adding rows, to ${rowsEarly} rows: ${early.seconds.toFixed(3)} s (${early.ticks} ticks)`);
  console.log(`1000 ticks adding rows, from ${rowsLate} rows: ${late.seconds.toFixed(3)} s (${late.ticks} ticks)`);
  console.log(`ratio to the empty table: ${(late.seconds / empty.seconds).toFixed(2)}; to the early stretch: ${(late.seconds / early.seconds).toFixed(2)}`);
  console.log(`rows made as elements: ${elements}; JavaScript heap ${(heap / 1e6).toFixed(1)} MB`);
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
