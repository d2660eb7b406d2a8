// Benchmark of the web page in headless Chromium: the size of kulomir.html,
// the time from opening the file to the first picture against a floor page
// of the same size and against the page's own window with its scripts made
// inert (first_picture.mjs, 15 rounds), the cadence of the timer's ticks
// over 10 s of animation, and the main thread's work while animating against
// a bare canvas (cpu_bench.mjs; KULOMIR_BENCH_BASELINE names another build of
// the page to measure in the same turns).
//
// node bench/web/run_bench.mjs [build-web/kulomir.html]
import { mkdtempSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { LaunchBenchBrowser, Mean, Quantile } from './bench_common.mjs';
import { CpuBenchPages, MeasureCpuAgainstFloor } from './cpu_bench.mjs';
import { MeasureFirstPicture } from './first_picture.mjs';

const pagePath = resolve(process.argv[2] ?? 'build-web/kulomir.html');
const url = pathToFileURL(pagePath).href;
const kOpenings = 15;
const kAnimationMs = 10_000;


/**
 * Seconds the page's main thread has spent on scripts, layout, style and
 * tasks, as the browser counts them.
 * @param {import('puppeteer-core').Page} page
 */
const CpuSeconds = async (page) => {
  const metrics = await page.metrics();
  return metrics.TaskDuration ?? 0;
};

const profile = mkdtempSync(join(tmpdir(), 'kulomir-bench-'));
const browser = await LaunchBenchBrowser(profile);
try {
  const bytes = statSync(pagePath).size;
  console.log(`kulomir.html: ${bytes} bytes (${(bytes / 1024).toFixed(1)} KiB; goal at most 230 KB)`);

  // Open to first picture, against a floor page of the same size.
  await MeasureFirstPicture(browser, pagePath, profile, { rounds: kOpenings });
  const load = (await import('node:os')).loadavg()[0];
  console.log(`machine load average (1 min) at the end: ${load.toFixed(2)}`);

  // Tick cadence: Start from the menu, 10 s of animation; then again with
  // the "Pomiary" window open, its bars and table updated at every tick.
  for (const pomiary of [false, true]) {
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForSelector('html[data-ready]');
    if (pomiary) {
      await page.click('#Pomiary1');
      await page.waitForSelector('#Form4:not([hidden])');
    }
    await page.evaluate(() => kulomirTest.RecordTicks());
    const cpuBefore = await CpuSeconds(page);
    await page.click('#Start1');
    await new Promise((done) => setTimeout(done, kAnimationMs));
    await page.click('#Stop11');
    const cpu = (await CpuSeconds(page)) - cpuBefore;
    const ticks = await page.evaluate(() => kulomirTest.TickTimes());
    const gaps = ticks.slice(1).map((t, i) => t - ticks[i]);
    console.log(
      `tick cadence over ${(kAnimationMs / 1000).toFixed(0)} s${pomiary ? ' with Pomiary open' : ''}: ${ticks.length} ticks, ` +
        `mean ${Mean(gaps).toFixed(3)} ms, p50 ${Quantile(gaps, 0.5).toFixed(2)}, p99 ${Quantile(gaps, 0.99).toFixed(2)}, ` +
        `max ${Math.max(...gaps).toFixed(2)} ms (goal mean 30.0 +- 0.3, p99 at most 34); ` +
        `page's main thread busy ${((cpu / (kAnimationMs / 1000)) * 100).toFixed(2)} % of a core`,
    );
    await page.close();
  }

  await MeasureCpuAgainstFloor(browser, CpuBenchPages(url));
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
