// Open to first picture, as a ratio to a floor: the page and a floor page of
// exactly the same size (first_picture_floor.html: a canvas drawn by an
// inline script, the rest of its bytes inert) are opened alternately in one
// browser, each in a new tab, the order swapped every round so that neither
// always follows the other. Both note the time of their first picture on the
// page's clock (from the start of the navigation): the page in
// `kulomirTest.firstFrame`, the floor in `floorFirstFrame`; the browser's
// first contentful paint of each is read too, the time the picture reached
// the screen. The figure is the median of the page over the median of the
// floor; the machine's load moves both alike. run_bench.mjs measures it among its figures; alone:
//
// The main thread's CPU up to the first picture, from a trace of each
// opening, is measured too, in alternated rounds of its own.
//
// node bench/web/first_picture.mjs [build-web/kulomir.html [rounds [traced rounds]]]
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const kFloorTemplate = new URL('./first_picture_floor.html', import.meta.url);
const kPaddingMark = '@FLOOR_PADDING@';

/** @param {number[]} values @param {number} q 0..1 */
const Quantile = (values, q) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil(q * sorted.length) - 1)];
};

/**
 * Writes the floor page for a page of `bytes` bytes into `folder`.
 * @param {number} bytes
 * @param {string} folder
 * @returns {string} the floor page's path
 */
export function WriteFirstPictureFloor(bytes, folder) {
  const template = readFileSync(kFloorTemplate, 'utf8');
  const bare = Buffer.byteLength(template) - kPaddingMark.length;
  if (bytes < bare) throw new Error(`first_picture.mjs: a page of ${bytes} bytes is smaller than the floor's own ${bare}`);
  // Base64's letters, as the page's wasm is written.
  const letters = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/';
  let padding = '';
  for (let i = 0; i < bytes - bare; ++i) padding += letters[(i * 7919) % 64];
  const path = join(folder, 'first-picture-floor.html');
  writeFileSync(path, template.replace(kPaddingMark, padding));
  if (statSync(path).size !== bytes) throw new Error('first_picture.mjs: the floor is not the page\'s size');
  return path;
}

/**
 * Milliseconds of CPU the tab's main thread spent from the start of the
 * navigation to the first picture: the thread time of its top-level tasks
 * in a trace of the opening (a task running at the first picture counts
 * whole). Unlike the wall clock it hardly moves with the machine's load.
 * @param {any[]} events the trace's events
 * @param {string} url the page opened
 * @param {number} firstPicture on the page's clock
 */
function MainThreadCpu(events, url, firstPicture) {
  const start = events.filter((e) => e.name === 'navigationStart' && e.args?.data?.documentLoaderURL === url).at(-1);
  if (!start) return NaN;
  const until = start.ts + firstPicture * 1000;
  const tasks = events
    .filter((e) => e.ph === 'X' && e.name === 'ThreadControllerImpl::RunTask' && e.pid === start.pid && e.tid === start.tid)
    .filter((e) => e.ts + e.dur > start.ts && e.ts < until)
    .sort((a, b) => a.ts - b.ts);
  let cpu = 0;
  let end = -Infinity;
  for (const task of tasks) {
    if (task.ts < end) continue; // a task run inside another one
    end = task.ts + task.dur;
    cpu += task.tdur ?? task.dur;
  }
  return cpu / 1000;
}

/**
 * Opens one page in a new tab and reads its time of first picture and its
 * marks on the page's clock; traced, also its main thread's CPU up to then.
 * @param {import('puppeteer-core').Browser} browser
 * @param {string} url
 * @param {boolean} floor
 * @param {boolean} traced
 */
async function OpenOnce(browser, url, floor, traced = false) {
  const page = await browser.newPage();
  try {
    if (traced) await page.tracing.start({ categories: ['toplevel', 'blink.user_timing', '__metadata'] });
    await page.goto(url);
    await page.waitForSelector('html[data-ready]');
    const seen = await page.evaluate(
      async (isFloor) => {
        // The browser's own time of the first picture on the screen: the
        // page shows nothing before its window (hidden until the first frame
        // is drawn), the floor nothing before its canvas.
        const painted = () => performance.getEntriesByName('first-contentful-paint')[0]?.startTime;
        for (let i = 0; i < 50 && painted() === undefined; ++i) await new Promise((done) => setTimeout(done, 20));
        return {
          firstPicture: isFloor ? /** @type {any} */ (window).floorFirstFrame : /** @type {any} */ (window).kulomirTest.firstFrame,
          firstPaint: painted() ?? NaN,
          marks: [
            ['document parsed', /** @type {PerformanceNavigationTiming} */ (performance.getEntriesByType('navigation')[0]).domInteractive],
            ...performance.getEntriesByType('mark').map((m) => [m.name.replace('kulomir-', ''), m.startTime]),
          ],
        };
      },
      floor,
    );
    if (traced) {
      const trace = JSON.parse(Buffer.from(await page.tracing.stop()).toString());
      return { ...seen, cpu: MainThreadCpu(trace.traceEvents ?? trace, url, seen.firstPicture) };
    }
    return seen;
  } finally {
    await page.close();
  }
}

/**
 * Measures the page against its floor and prints the figures.
 * @param {import('puppeteer-core').Browser} browser
 * @param {string} pagePath
 * @param {string} folder where the floor page is written
 * @param {{ rounds?: number, goal?: number, tracedRounds?: number }} options
 */
export async function MeasureFirstPicture(browser, pagePath, folder, { rounds = 15, goal = 1.5, tracedRounds = 6 } = {}) {
  const bytes = statSync(pagePath).size;
  const pageUrl = pathToFileURL(pagePath).href;
  const floorUrl = pathToFileURL(WriteFirstPictureFloor(bytes, folder)).href;
  /** @type {number[]} */ const pageTimes = [];
  /** @type {number[]} */ const floorTimes = [];
  /** @type {number[]} */ const ratios = [];
  /** @type {number[]} */ const pagePaints = [];
  /** @type {number[]} */ const floorPaints = [];
  /** @type {Record<string, number[]>} */ const stages = {};
  // A first round of each warms the browser's caches and is not counted.
  await OpenOnce(browser, pageUrl, false);
  await OpenOnce(browser, floorUrl, true);
  for (let round = 0; round < rounds; ++round) {
    const order = round % 2 === 0 ? [false, true] : [true, false];
    /** @type {Record<string, number>} */ const got = {};
    for (const floor of order) {
      const { firstPicture, firstPaint, marks } = await OpenOnce(browser, floor ? floorUrl : pageUrl, floor);
      got[floor ? 'floor' : 'page'] = firstPicture;
      (floor ? floorPaints : pagePaints).push(firstPaint);
      if (!floor) for (const [name, at] of marks) (stages[name] ??= []).push(at);
    }
    pageTimes.push(got.page);
    floorTimes.push(got.floor);
    ratios.push(got.page / got.floor);
  }
  // Then the main thread's CPU, in rounds of their own: tracing slows the
  // opening a little, so the times above are measured without it.
  /** @type {number[]} */ const pageCpu = [];
  /** @type {number[]} */ const floorCpu = [];
  for (let round = 0; round < tracedRounds; ++round) {
    for (const floor of round % 2 === 0 ? [false, true] : [true, false]) {
      const { cpu } = await OpenOnce(browser, floor ? floorUrl : pageUrl, floor, true);
      (floor ? floorCpu : pageCpu).push(cpu);
    }
  }
  const spread = (/** @type {number[]} */ v) =>
    `median ${Quantile(v, 0.5).toFixed(1)} ms (quartiles ${Quantile(v, 0.25).toFixed(1)}..${Quantile(v, 0.75).toFixed(1)}, ` +
    `min ${Math.min(...v).toFixed(1)}, max ${Math.max(...v).toFixed(1)})`;
  const ratio = Quantile(pageTimes, 0.5) / Quantile(floorTimes, 0.5);
  console.log(`open to first picture, ${rounds} alternated rounds, page and floor of ${bytes} bytes each:`);
  console.log(`  page  ${spread(pageTimes)}`);
  console.log(`  floor ${spread(floorTimes)}`);
  console.log(
    `  ratio of the medians ${ratio.toFixed(2)} (goal at most ${goal}); ` +
      `per round: median ${Quantile(ratios, 0.5).toFixed(2)}, quartiles ${Quantile(ratios, 0.25).toFixed(2)}..${Quantile(ratios, 0.75).toFixed(2)}`,
  );
  const paintRatio = Quantile(pagePaints, 0.5) / Quantile(floorPaints, 0.5);
  console.log(`  as painted (first contentful paint): page ${spread(pagePaints)}`);
  console.log(`                                       floor ${spread(floorPaints)}`);
  console.log(`  ratio of the painted medians ${paintRatio.toFixed(2)}`);
  const cpuRatio = tracedRounds > 0 ? Quantile(pageCpu, 0.5) / Quantile(floorCpu, 0.5) : NaN;
  if (tracedRounds > 0) {
    console.log(`  main thread's CPU to the first picture, ${tracedRounds} traced rounds: page ${spread(pageCpu)}`);
    console.log(`                                                       floor ${spread(floorCpu)}`);
    console.log(`  ratio of the CPU medians ${cpuRatio.toFixed(2)}`);
  }
  console.log(
    '  the page\'s medians: ' +
      Object.entries(stages)
        .map(([name, times]) => `${name} ${Quantile(times, 0.5).toFixed(0)} ms`)
        .join(', '),
  );
  return { bytes, pageTimes, floorTimes, ratio, pagePaints, floorPaints, paintRatio, pageCpu, floorCpu, cpuRatio };
}

if (import.meta.url === pathToFileURL(resolve(process.argv[1] ?? '')).href) {
  const { default: puppeteer } = await import('puppeteer-core');
  const profile = mkdtempSync(join(tmpdir(), 'kulomir-bench-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.KULOMIR_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: ['--headless=new', '--no-sandbox', '--disable-background-networking', '--disable-component-update',
      '--no-first-run', '--disable-sync', `--user-data-dir=${profile}`],
  });
  try {
    await MeasureFirstPicture(browser, resolve(process.argv[2] ?? 'build-web/kulomir.html'), profile, {
      rounds: Number(process.argv[3] ?? 15),
      tracedRounds: Number(process.argv[4] ?? 6),
    });
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  }
}
