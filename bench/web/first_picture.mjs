// Open to first picture, as a ratio to floors: the page and two floor pages
// of exactly the same size are opened in turns in one browser, each in a new
// tab, the order rotated every round so that none always follows another.
// The bare floor (first_picture_floor.html: a canvas drawn by an inline
// script, the rest of its bytes inert) is the goal's; the window floor (the
// page's own markup and styles with its scripts made inert, its window laid
// out and its canvas drawn by an inline script, WriteWindowFloor) is the
// least any page showing this window with its picture can take. Each notes
// the time of its first picture on the page's clock (from the start of the
// navigation): the page in `kulomirTest.firstFrame`, the floors in
// `floorFirstFrame`; the browser's first contentful paint of each is read
// too, the time the picture reached the screen. The figures are ratios of
// medians; the machine's load moves all alike. run_bench.mjs measures it
// among its figures; alone:
//
// The main thread's CPU up to the first picture, from a trace of each
// opening, is measured too, in rounds of its own.
//
// node bench/web/first_picture.mjs [build-web/kulomir.html [rounds [traced rounds]]]
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { LaunchBenchBrowser, Quantile } from './bench_common.mjs';

const kFloorTemplate = new URL('./first_picture_floor.html', import.meta.url);
const kPaddingMark = '@FLOOR_PADDING@';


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
 * Writes the window floor for the page at `pagePath` into `folder`: the
 * page's own bytes, its markup and styles, with each of its scripts made
 * inert and its main window shown, and at its end an inline script that lays
 * the window out and draws the picture as first_picture_floor.html does. It
 * is what any page showing this window with its picture cannot do without:
 * read all its bytes, parse its markup and styles, lay out the window and
 * draw. Its menus and labels are empty (the page's texts come from the
 * core), so it is a little lighter than the real window. Exactly the page's
 * size: the inert wasm gives up the bytes the changes add.
 * @param {string} pagePath
 * @param {string} folder
 * @returns {string} the window floor's path
 */
export function WriteWindowFloor(pagePath, folder) {
  const bytes = statSync(pagePath).size;
  let html = readFileSync(pagePath, 'utf8');
  const inert = '<script type="text/plain">';
  html = html.replace(/<script(?: type="module")?>/g, inert);
  const hidden = /(<main id="Form1"[^>]*?) style="visibility: hidden; display: none"/;
  if (!hidden.test(html)) throw new Error('first_picture.mjs: the page\'s main window is not where the window floor looks');
  html = html.replace(hidden, '$1');
  const draw = readFileSync(kFloorTemplate, 'utf8').match(/<script>\n(const context[\s\S]*?)<\/script>/)?.[1];
  if (!draw) throw new Error('first_picture.mjs: no drawing script in the floor');
  // The window laid out first, as the page must before its picture.
  html = html.replace('</body>', () => `<script>\ndocument.getElementById('Form1').getBoundingClientRect();\n${draw}</script>\n</body>`);
  const over = Buffer.byteLength(html) - bytes;
  const wasm = /(<script type="application\/octet-stream" id="KulomirWasm">)([A-Za-z0-9+/=]*)/;
  const found = wasm.exec(html);
  if (!found || found[2].length <= over) throw new Error('first_picture.mjs: no inert wasm to give up bytes');
  html = html.replace(wasm, (_, tag, data) => tag + (over >= 0 ? data.slice(over) : data + 'A'.repeat(-over)));
  const path = join(folder, 'first-picture-window-floor.html');
  writeFileSync(path, html);
  if (statSync(path).size !== bytes) throw new Error('first_picture.mjs: the window floor is not the page\'s size');
  return path;
}

/**
 * Measures the page against its floors and prints the figures: the bare
 * floor (the goal's) and the window floor (the least a page showing this
 * window can take), opened in turns with the page, the order rotated every
 * round so that none always follows another.
 * @param {import('puppeteer-core').Browser} browser
 * @param {string} pagePath
 * @param {string} folder where the floor pages are written
 * @param {{ rounds?: number, goal?: number, tracedRounds?: number }} options
 */
export async function MeasureFirstPicture(browser, pagePath, folder, { rounds = 15, goal = 1.5, tracedRounds = 6 } = {}) {
  const bytes = statSync(pagePath).size;
  const subjects = [
    { name: 'page', url: pathToFileURL(pagePath).href, floor: false },
    { name: 'floor', url: pathToFileURL(WriteFirstPictureFloor(bytes, folder)).href, floor: true },
    { name: 'window floor', url: pathToFileURL(WriteWindowFloor(pagePath, folder)).href, floor: true },
  ];
  /** @type {Record<string, { times: number[], paints: number[], cpu: number[] }>} */
  const seen = Object.fromEntries(subjects.map((s) => [s.name, { times: [], paints: [], cpu: [] }]));
  /** @type {number[]} */ const ratios = [];
  /** @type {Record<string, number[]>} */ const stages = {};
  // A first round of each warms the browser's caches and is not counted.
  for (const subject of subjects) await OpenOnce(browser, subject.url, subject.floor);
  const Rotated = (/** @type {number} */ round) => subjects.map((_, i) => subjects[(i + round) % subjects.length]);
  for (let round = 0; round < rounds; ++round) {
    /** @type {Record<string, number>} */ const got = {};
    for (const subject of Rotated(round)) {
      const { firstPicture, firstPaint, marks } = await OpenOnce(browser, subject.url, subject.floor);
      got[subject.name] = firstPicture;
      seen[subject.name].times.push(firstPicture);
      seen[subject.name].paints.push(firstPaint);
      if (!subject.floor) for (const [name, at] of marks) (stages[name] ??= []).push(at);
    }
    ratios.push(got.page / got.floor);
  }
  // Then the main thread's CPU, in rounds of their own: tracing slows the
  // opening a little, so the times above are measured without it.
  for (let round = 0; round < tracedRounds; ++round) {
    for (const subject of Rotated(round)) {
      const { cpu } = await OpenOnce(browser, subject.url, subject.floor, true);
      seen[subject.name].cpu.push(cpu);
    }
  }
  const spread = (/** @type {number[]} */ v) =>
    `median ${Quantile(v, 0.5).toFixed(1)} ms (quartiles ${Quantile(v, 0.25).toFixed(1)}..${Quantile(v, 0.75).toFixed(1)}, ` +
    `min ${Math.min(...v).toFixed(1)}, max ${Math.max(...v).toFixed(1)})`;
  const Median = (/** @type {string} */ name, /** @type {'times' | 'paints' | 'cpu'} */ what) => Quantile(seen[name][what], 0.5);
  const Ratios = (/** @type {'times' | 'paints' | 'cpu'} */ what) =>
    `page / floor ${(Median('page', what) / Median('floor', what)).toFixed(2)}, ` +
    `page / window floor ${(Median('page', what) / Median('window floor', what)).toFixed(2)}, ` +
    `window floor / floor ${(Median('window floor', what) / Median('floor', what)).toFixed(2)}`;
  const ratio = Median('page', 'times') / Median('floor', 'times');
  console.log(`open to first picture, ${rounds} rounds in turns, page and floors of ${bytes} bytes each:`);
  for (const { name } of subjects) console.log(`  ${name.padEnd(12)} ${spread(seen[name].times)}`);
  console.log(`  ratios of the medians: ${Ratios('times')} (goal: page / floor at most ${goal})`);
  console.log(`  page / floor per round: median ${Quantile(ratios, 0.5).toFixed(2)}, quartiles ${Quantile(ratios, 0.25).toFixed(2)}..${Quantile(ratios, 0.75).toFixed(2)}`);
  console.log('  as painted (first contentful paint):');
  for (const { name } of subjects) console.log(`  ${name.padEnd(12)} ${spread(seen[name].paints)}`);
  console.log(`  ratios of the medians: ${Ratios('paints')}`);
  if (tracedRounds > 0) {
    console.log(`  main thread's CPU to the first picture, ${tracedRounds} traced rounds:`);
    for (const { name } of subjects) console.log(`  ${name.padEnd(12)} ${spread(seen[name].cpu)}`);
    console.log(`  ratios of the medians: ${Ratios('cpu')}`);
  }
  console.log(
    '  the page\'s medians: ' +
      Object.entries(stages)
        .map(([name, times]) => `${name} ${Quantile(times, 0.5).toFixed(0)} ms`)
        .join(', '),
  );
  return { bytes, seen, ratio, ratios };
}

if (import.meta.url === pathToFileURL(resolve(process.argv[1] ?? '')).href) {
  const profile = mkdtempSync(join(tmpdir(), 'kulomir-bench-'));
  const browser = await LaunchBenchBrowser(profile);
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
