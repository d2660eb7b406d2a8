// Benchmark of the page's "Zapisz animację GIF..." in headless Chromium: the
// time from the click to the whole file for a run of 2,000 frames (5
// rounds; at "2× do druku", four times the pixels, one), and the cadence of the timer's ticks
// while a GIF is made with the animation running (Start pressed after the
// click: the GIF's frames are the run's up to the cursor, whatever the
// animation does meanwhile), beside the cadence of the same page with the
// animation running and no GIF made, for as long (the floor the machine
// gives at that moment). The page makes its GIF in a worker; with
// --no-worker the page is made to make it itself, a slice of frames at a
// time, as a browser without workers does.
//
// node bench/web/gif_bench.mjs [build-web/kulomir.html] [--no-worker]
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { LaunchBenchBrowser, Mean, Quantile } from './bench_common.mjs';

const noWorker = process.argv.includes('--no-worker');
const pagePath = resolve(process.argv.slice(2).find((a) => !a.startsWith('--')) ?? 'build-web/kulomir.html');
const url = pathToFileURL(pagePath).href;
const kFrames = 2000;
const kRounds = 5;

/**
 * A page with Pomiary open and the default run stopped at frame kFrames.
 * @param {import('puppeteer-core').Browser} browser
 */
async function RunPage(browser) {
  const page = await browser.newPage();
  // A browser without workers: the page makes the GIF on its own thread.
  if (noWorker) await page.evaluateOnNewDocument(() => Object.defineProperty(window, 'Worker', { value: undefined }));
  await page.setViewport({ width: 1366, height: 768 });
  await page.goto(url);
  await page.waitForSelector('html[data-ready]');
  await page.click('#Pomiary1');
  await page.waitForSelector('#Form4:not([hidden])');
  await page.evaluate((frames) => {
    kulomirTest.Handle('Start1Click');
    kulomirTest.Handle('Stop11Click');
    kulomirTest.Tick(frames);
  }, kFrames);
  return page;
}

/**
 * Clicks "Zapisz animację GIF..." and waits for its download: the time it
 * took [ms], the file's size, and the ticks' times meanwhile when the
 * animation was started at the click.
 * @param {import('puppeteer-core').Page} page
 * @param {boolean} animate
 */
function MakeGif(page, animate) {
  return page.evaluate(async (run) => {
    let size = 0;
    const original = URL.createObjectURL;
    URL.createObjectURL = (blob) => {
      size = /** @type {Blob} */ (blob).size;
      return original(blob);
    };
    const saved = new Promise((done) => {
      HTMLAnchorElement.prototype.click = () => done(undefined);
    });
    kulomirTest.RecordTicks();
    const start = performance.now();
    document.getElementById('ZapiszGif1').click();
    if (run) kulomirTest.Handle('Start1Click');
    await saved;
    const ms = performance.now() - start;
    if (run) kulomirTest.Handle('Stop11Click');
    URL.createObjectURL = original;
    return { ms, size, ticks: kulomirTest.TickTimes() };
  }, animate);
}

const profile = mkdtempSync(join(tmpdir(), 'kulomir-bench-'));
const browser = await LaunchBenchBrowser(profile, { protocolTimeout: 0 });
try {
  for (const print of [false, true]) {
    const times = [];
    let size = 0;
    const rounds = print ? 1 : kRounds;
    for (let round = 0; round < rounds; ++round) {
      const page = await RunPage(browser);
      if (print) await page.click('#druk1');
      const made = await MakeGif(page, false);
      times.push(made.ms);
      size = made.size;
      await page.close();
    }
    console.log(
      `GIF of ${kFrames + 1} frames${print ? ' at 2x (1140 x 500)' : ' (570 x 250)'}: ${size} bytes; ` +
        `median ${Quantile(times, 0.5).toFixed(0)} ms, worst ${Math.max(...times).toFixed(0)} ms of ${times.length} (goal under 10,000 ms)`,
    );
  }
  /** @param {number[]} ticks */
  const Cadence = (ticks) => {
    const gaps = ticks.slice(1).map((t, i) => t - ticks[i]);
    return `${ticks.length} ticks, mean ${Mean(gaps).toFixed(3)} ms, p50 ${Quantile(gaps, 0.5).toFixed(2)}, ` +
      `p99 ${Quantile(gaps, 0.99).toFixed(2)}, max ${Math.max(...gaps).toFixed(2)} ms`;
  };
  const page = await RunPage(browser);
  const made = await MakeGif(page, true);
  console.log(`tick cadence while the GIF is made (${(made.ms / 1000).toFixed(1)} s, animation running): ${Cadence(made.ticks)} ` +
    '(the page\'s bound: mean 30.0 +- 0.3, p99 at most 34)');
  // The floor: the same page, the animation running as long, no GIF.
  const floor = await page.evaluate(async (ms) => {
    kulomirTest.RecordTicks();
    kulomirTest.Handle('Start1Click');
    await new Promise((done) => setTimeout(done, ms));
    kulomirTest.Handle('Stop11Click');
    return kulomirTest.TickTimes();
  }, made.ms);
  console.log(`tick cadence of the same page with no GIF made, as long: ${Cadence(floor)}`);
  await page.close();
  const load = (await import('node:os')).loadavg()[0];
  console.log(`machine load average (1 min) at the end: ${load.toFixed(2)}`);
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
