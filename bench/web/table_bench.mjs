// What 1,000 ticks cost the page with "Pomiary" open when they add rows to
// an empty events table, and when they add rows after 100,000: the goal is
// that the second costs at most 1.2 times the first, so that a tick costs
// the same whatever the table holds.
//
// The run is #v1=4&v2=-6&m1=1&m2=5&e=1: a row every 50 ticks or so (bounces
// and collisions), now and then a stretch in which ball 2 flips inside the
// right wall; its first 1,000 ticks add about as many rows as 1,000 ticks
// after 100,000 rows. Two pages: one fills its table fast and honestly (the
// page's model steps alone in a tight loop, then the windows catch up once),
// the other empties its table (Clear) before each measure. The ticks
// measured come from the page's own timer on Chromium's virtual time, with
// the frames the browser draws between them; the cost is the processor time
// of the page's main thread as the browser counts it (ThreadTime: the other
// programs of a loaded machine count less than on the wall clock), its
// tasks' time on the wall (TaskDuration) beside it. The two are measured
// alternately, several rounds, and their medians compared.
//
// node bench/web/table_bench.mjs [build-web/kulomir.html] [rows] [rounds]
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { LaunchBenchBrowser } from './bench_common.mjs';

const pagePath = resolve(process.argv[2] ?? 'build-web/kulomir.html');
const target = Number(process.argv[3] ?? 100_000);
const rounds = Number(process.argv[4] ?? 7);
const profile = mkdtempSync(join(tmpdir(), 'kulomir-bench-'));
const browser = await LaunchBenchBrowser(profile, {
  protocolTimeout: 0,
  args: ['--disable-background-timer-throttling', '--disable-renderer-backgrounding', '--disable-backgrounding-occluded-windows'],
});

/**
 * @typedef {{ seconds: number, taskSeconds: number, ticks: number, rowsBefore: number, rowsAdded: number }} Measured
 * the main thread's processor time of 1,000 ticks, the time of its tasks on the wall, and the rows
 */

/**
 * A page of the run with "Pomiary" open, and its measure.
 * @returns {Promise<{ page: import('puppeteer-core').Page, ThousandTicks: () => Promise<Measured> }>}
 */
async function RunPage() {
  const page = await browser.newPage();
  await page.setViewport({ width: 1400, height: 800 });
  await page.goto(`${pathToFileURL(pagePath).href}#v1=4&v2=-6&m1=1&m2=5&e=1`);
  await page.waitForSelector('html[data-ready]');
  await page.click('#Pomiary1');
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setVirtualTimePolicy', { policy: 'pause' });
  await cdp.send('Performance.enable');
  /** @returns {Promise<Record<string, number>>} the browser's counts for the page, ThreadTime among them */
  const Metrics = async () =>
    Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  /** Main-thread seconds of 1,000 ticks of the page's own timer on virtual time. @returns {Promise<Measured>} */
  const ThousandTicks = async () => {
    await page.bringToFront();
    const rowsBefore = await page.evaluate(() => kulomirTest.EventCount());
    const frame = await page.evaluate(() => kulomirTest.Frame());
    const before = await Metrics();
    const expired = new Promise((r) => cdp.once('Emulation.virtualTimeBudgetExpired', r));
    await page.evaluate(() => kulomirTest.Handle('Start1Click'));
    await cdp.send('Emulation.setVirtualTimePolicy', { policy: 'advance', budget: 1000 * 30 });
    await expired;
    await page.evaluate(() => kulomirTest.Handle('Stop11Click'));
    const after = await Metrics();
    /** @param {'ThreadTime' | 'TaskDuration'} k */
    const spent = (k) => (after[k] ?? 0) - (before[k] ?? 0);
    const seconds = spent('ThreadTime');
    const taskSeconds = spent('TaskDuration');
    await cdp.send('Emulation.setVirtualTimePolicy', { policy: 'pause' });
    const ticks = (await page.evaluate(() => kulomirTest.Frame())) - frame;
    const rowsAdded = (await page.evaluate(() => kulomirTest.EventCount())) - rowsBefore;
    return { seconds, taskSeconds, ticks, rowsBefore, rowsAdded };
  };
  return { page, ThousandTicks };
}

/** @param {number[]} v */
const Median = (v) => {
  const s = [...v].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
/**
 * @param {string} name
 * @param {Measured[]} runs
 */
const Report = (name, runs) => {
  const ms = runs.map((r) => 1000 * r.seconds);
  const mean = (/** @type {(r: typeof runs[0]) => number} */ f) => Math.round(runs.reduce((a, r) => a + f(r), 0) / runs.length);
  console.log(`${name} from ${mean((r) => r.rowsBefore)} rows, ${mean((r) => r.rowsAdded)} added in ${mean((r) => r.ticks)} ticks (means):` +
    ` median ${Median(ms).toFixed(1)} ms main thread processor time (min ${Math.min(...ms).toFixed(1)},` +
    ` max ${Math.max(...ms).toFixed(1)}), ${Median(runs.map((r) => 1000 * r.taskSeconds)).toFixed(1)} ms of its tasks on the wall`);
};

try {
  // The page of the empty table has shown a run before, as the other has:
  // neither measures a first paint.
  const fresh = await RunPage();
  await fresh.ThousandTicks();
  const full = await RunPage();
  await full.page.evaluate(() => {
    kulomirTest.Handle('Start1Click');
    kulomirTest.Handle('Stop11Click');
  });
  await full.page.evaluate((rows) => {
    while (kulomirTest.EventCount() < rows) kulomirTest.ModelTicks(1000);
  }, target);
  await full.page.evaluate(() => kulomirTest.Tick(1)); // the windows catch up
  /** @type {Measured[]} */
  const empty = [];
  /** @type {Measured[]} */
  const late = [];
  const ratios = [];
  for (let round = 1; round <= rounds; ++round) {
    await fresh.page.evaluate(() => kulomirTest.Handle('Wyczysc1Click')); // the same run from an empty table
    empty.push(await fresh.ThousandTicks());
    late.push(await full.ThousandTicks());
    const [e, l] = [empty[empty.length - 1], late[late.length - 1]];
    ratios.push(l.seconds / e.seconds);
    console.log(`round ${round}: empty table ${(1000 * e.seconds).toFixed(1)} ms (+${e.rowsAdded} rows), from ${l.rowsBefore} rows ` +
      `${(1000 * l.seconds).toFixed(1)} ms (+${l.rowsAdded} rows)`);
  }
  const elements = await full.page.evaluate(() => document.querySelectorAll('#wiersze1 tr').length);
  const heap = await full.page.evaluate(() => /** @type {any} */ (performance).memory?.usedJSHeapSize ?? 0);
  console.log(`1000 ticks of the page with "Pomiary" open, ${rounds} rounds alternated:`);
  Report('  empty table:', empty);
  Report('  long table: ', late);
  console.log(`  ratio long/empty: median ${Median(ratios).toFixed(2)} (rounds from ${Math.min(...ratios).toFixed(2)} ` +
    `to ${Math.max(...ratios).toFixed(2)}); goal at most 1.2`);
  console.log(`  rows made as elements: ${elements}; JavaScript heap ${(heap / 1e6).toFixed(1)} MB`);
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
