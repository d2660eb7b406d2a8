// The main thread's work while the page animates, against its floor: a bare
// canvas of the picture's size redrawn every 30 ms with the same kind of
// content (cpu_floor.html). Each page is opened alone, animated, and the
// browser's count of the main thread's task time (CDP Performance.getMetrics,
// TaskDuration) read before and after a measured stretch; the pages take
// turns, round after round, in the same browser, so that the machine's load
// falls on all of them alike. Reported: the busy share of a core (median,
// min and max over the rounds), the ratio of the medians to the floor's and
// the median of each round's ratio, and the tick cadence of the pages.
//
// Used by run_bench.mjs; alone, to compare builds of the page:
//   node bench/web/cpu_bench.mjs build-web/kulomir.html [other/kulomir.html ...]
import { resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { LaunchBenchBrowser, Mean, Quantile } from './bench_common.mjs';

const floorUrl = pathToFileURL(fileURLToPath(new URL('cpu_floor.html', import.meta.url))).href;

/**
 * The clock of the task time: the main thread's own (threadTicks, the
 * default), which other processes' load on the machine leaves alone, or the
 * wall clock's (KULOMIR_CPU_DOMAIN=timeTicks), which counts a task's time
 * also while the thread waited for a core.
 */
const kCpuTimeDomain = process.env.KULOMIR_CPU_DOMAIN === 'timeTicks' ? 'timeTicks' : 'threadTicks';

/** The screens measured, and Pomiary open on the first. */
export const kCpuCases = [
  { name: '1366 x 768', width: 1366, height: 768, pomiary: false },
  { name: '1920 x 1080', width: 1920, height: 1080, pomiary: false },
  { name: '1366 x 768, Pomiary open', width: 1366, height: 768, pomiary: true },
];

/**
 * The page under test, and the build KULOMIR_BENCH_BASELINE names if any.
 * @param {string} url
 */
export function CpuBenchPages(url) {
  const pages = [{ name: 'page', url }];
  const baseline = process.env.KULOMIR_BENCH_BASELINE;
  if (baseline) pages.push({ name: 'baseline', url: pathToFileURL(resolve(baseline)).href });
  return pages;
}

const CpuMedian = (/** @type {number[]} */ values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
const Sleep = (/** @type {number} */ ms) => new Promise((done) => setTimeout(done, ms));

/**
 * Seconds of main-thread tasks and the browser's clock, from one CDP call.
 * @param {import('puppeteer-core').CDPSession} session
 */
async function CpuMetrics(session) {
  const { metrics } = await session.send('Performance.getMetrics');
  const get = (/** @type {string} */ name) => metrics.find((m) => m.name === name)?.value ?? 0;
  return { task: get('TaskDuration'), script: get('ScriptDuration'), at: get('Timestamp') };
}

/**
 * Opens the page, starts its animation, and measures `seconds` after a
 * second of warming up.
 * @param {import('puppeteer-core').Browser} browser
 * @param {{ url: string, floor: boolean }} subject
 * @param {{ width: number, height: number, pomiary: boolean }} screen
 * @param {string} floorQuery the real picture's place and size, for the floor
 * @param {number} seconds
 */
async function CpuRun(browser, subject, screen, floorQuery, seconds) {
  const page = await browser.newPage();
  try {
    await page.setViewport({ width: screen.width, height: screen.height, deviceScaleFactor: 1 });
    const session = await page.createCDPSession();
    await session.send('Performance.enable', { timeDomain: kCpuTimeDomain });
    if (subject.floor) {
      await page.goto(`${floorUrl}?${floorQuery}`);
      await page.waitForSelector('html[data-ready]');
      await page.evaluate(() => /** @type {any} */ (window).floorStart());
    } else {
      await page.goto(subject.url);
      await page.waitForSelector('html[data-ready]');
      if (screen.pomiary) {
        await page.click('#Pomiary1');
        await page.waitForSelector('#Form4:not([hidden])');
      }
      await page.click('#Start1');
    }
    await Sleep(1000);
    if (!subject.floor) await page.evaluate(() => kulomirTest.RecordTicks());
    const before = await CpuMetrics(session);
    const start = performance.now();
    await Sleep(seconds * 1000);
    const after = await CpuMetrics(session);
    const wall = (performance.now() - start) / 1000;
    const ticks = subject.floor ? [] : await page.evaluate(() => kulomirTest.TickTimes());
    return {
      busy: (after.task - before.task) / wall,
      script: (after.script - before.script) / wall,
      gaps: ticks.slice(1).map((/** @type {number} */ t, /** @type {number} */ i) => t - ticks[i]),
    };
  } finally {
    await page.close();
  }
}

/**
 * The real picture's box and bitmap on this screen, as the floor's address.
 * @param {import('puppeteer-core').Browser} browser
 * @param {string} url
 * @param {{ width: number, height: number, pomiary: boolean }} screen
 */
async function CpuFloorQuery(browser, url, screen) {
  const page = await browser.newPage();
  try {
    await page.setViewport({ width: screen.width, height: screen.height, deviceScaleFactor: 1 });
    await page.goto(url);
    await page.waitForSelector('html[data-ready]');
    if (screen.pomiary) {
      await page.click('#Pomiary1');
      await page.waitForSelector('#Form4:not([hidden])');
      await Sleep(200);
    }
    const box = await page.$eval('#wykres1', (c) => {
      const r = c.getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height, bitmapWidth: c.width, bitmapHeight: c.height };
    });
    return new URLSearchParams(Object.entries(box).map(([k, v]) => [k, String(v)])).toString();
  } finally {
    await page.close();
  }
}

/**
 * Measures the pages and the floor in turns and prints the figures.
 * @param {import('puppeteer-core').Browser} browser
 * @param {{ name: string, url: string }[]} pages the page's builds, the first one the page under test
 * @param {{ rounds?: number, seconds?: number, cases?: typeof kCpuCases, log?: (line: string) => void }} [options]
 */
export async function MeasureCpuAgainstFloor(browser, pages, options = {}) {
  const rounds = options.rounds ?? 5;
  const seconds = options.seconds ?? 6;
  const log = options.log ?? console.log;
  const subjects = [{ name: 'floor', url: floorUrl, floor: true }, ...pages.map((p) => ({ ...p, floor: false }))];
  log(`main thread busy while animating (${kCpuTimeDomain}), ${rounds} rounds of ${seconds} s per page, pages in turns (median [min .. max] % of a core):`);
  const results = [];
  for (const screen of options.cases ?? kCpuCases) {
    const floorQuery = await CpuFloorQuery(browser, pages[0].url, screen);
    /** @typedef {{ busy: number[], script: number[], gaps: number[] }} CpuRuns */
    /** @type {Map<string, CpuRuns>} */
    const runs = new Map(subjects.map((s) => [s.name, { busy: [], script: [], gaps: [] }]));
    for (let round = 0; round < rounds; ++round) {
      // A different page first in each round.
      for (let k = 0; k < subjects.length; ++k) {
        const subject = subjects[(k + round) % subjects.length];
        const run = await CpuRun(browser, subject, screen, floorQuery, seconds);
        const into = /** @type {CpuRuns} */ (runs.get(subject.name));
        into.busy.push(run.busy * 100);
        into.script.push(run.script * 100);
        into.gaps.push(...run.gaps);
      }
    }
    const floorRuns = /** @type {CpuRuns} */ (runs.get('floor')).busy;
    const floor = CpuMedian(/** @type {any} */ (runs.get('floor')).busy);
    log(`  ${screen.name} (picture ${new URLSearchParams(floorQuery).get('bitmapWidth')} x ${new URLSearchParams(floorQuery).get('bitmapHeight')}):`);
    for (const subject of subjects) {
      const { busy, script, gaps } = /** @type {{ busy: number[], script: number[], gaps: number[] }} */ (runs.get(subject.name));
      const median = CpuMedian(busy);
      const ratio = median / floor;
      let line = `    ${subject.name.padEnd(12)} ${median.toFixed(2)} % [${Math.min(...busy).toFixed(2)} .. ${Math.max(...busy).toFixed(2)}]`;
      line += `, scripts ${CpuMedian(script).toFixed(2)} %`;
      if (!subject.floor) {
        // Each round's page against the floor of the same round: the load
        // of the machine drifts less within a round than across the run.
        const paired = busy.map((b, round) => b / floorRuns[round]);
        line += `, ${ratio.toFixed(2)}x the floor (round by round ${CpuMedian(paired).toFixed(2)}x [${Math.min(...paired).toFixed(2)} .. ${Math.max(...paired).toFixed(2)}])`;
        if (gaps.length > 0)
          line += `; ticks mean ${Mean(gaps).toFixed(3)} ms, p99 ${Quantile(gaps, 0.99).toFixed(2)}, max ${Math.max(...gaps).toFixed(2)}`;
      }
      log(line);
      results.push({ screen: screen.name, page: subject.name, median, min: Math.min(...busy), max: Math.max(...busy), ratio });
    }
  }
  log('  goals: at most 1.2x the floor at 1366 x 768 and 1920 x 1080, 1.3x with Pomiary open; ticks mean 30.0 +- 0.3 ms, p99 at most 34');
  return results;
}

// Alone: the pages named on the command line against the floor.
if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const { mkdtempSync, rmSync } = await import('node:fs');
  const { tmpdir } = await import('node:os');
  const { join, basename, dirname } = await import('node:path');
  const files = process.argv.slice(2);
  if (files.length === 0) files.push('build-web/kulomir.html');
  const profile = mkdtempSync(join(tmpdir(), 'kulomir-bench-'));
  const browser = await LaunchBenchBrowser(profile);
  try {
    const pages = files.map((file) => ({ name: basename(dirname(resolve(file))), url: pathToFileURL(resolve(file)).href }));
    await MeasureCpuAgainstFloor(browser, pages, {
      rounds: Number(process.env.KULOMIR_CPU_ROUNDS ?? 5),
      seconds: Number(process.env.KULOMIR_CPU_SECONDS ?? 6),
    });
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  }
}
