// Benchmark of the page on large screens in headless Chromium: the time from
// a change of the browser window's size to the picture redrawn at its new
// size (median and worst of 20 resizes), and the cadence of the timer's
// ticks over 10 s with the page in the browser's full screen at 1920 x 1080
// and device pixel ratio 2, against a bare page painting a canvas as large
// on the same timer, alternately (KULOMIR_BENCH_ROUNDS rounds, 3 unless set).
//
// node bench/web/screens_bench.mjs [build-web/kulomir.html]
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { LaunchBenchBrowser, Mean, Quantile } from './bench_common.mjs';

const url = pathToFileURL(resolve(process.argv[2] ?? 'build-web/kulomir.html')).href;
const kResizes = 20;
const kAnimationMs = 10_000;


const profile = mkdtempSync(join(tmpdir(), 'kulomir-bench-'));
const browser = await LaunchBenchBrowser(profile);
try {
  // Resize to redrawn picture, timed inside the page: from the resize event
  // to the first animation frame after the picture's bitmap changed size.
  {
    const page = await browser.newPage();
    await page.setViewport({ width: 1366, height: 768, deviceScaleFactor: 1 });
    await page.goto(url);
    await page.waitForSelector('html[data-ready]');
    const times = [];
    for (let i = 0; i < kResizes; ++i) {
      const size = i % 2 === 0 ? { width: 1920, height: 1080 } : { width: 1366, height: 768 };
      const waiting = page.evaluate(
        () =>
          new Promise((done) => {
            const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById('wykres1'));
            const before = canvas.width;
            addEventListener(
              'resize',
              () => {
                const start = performance.now();
                const poll = () => (canvas.width !== before ? done(performance.now() - start) : requestAnimationFrame(poll));
                requestAnimationFrame(poll);
              },
              { once: true },
            );
          }),
      );
      await page.setViewport({ ...size, deviceScaleFactor: 1 });
      times.push(await waiting);
    }
    console.log(
      `resize to redrawn picture (1366 x 768 <-> 1920 x 1080), ${kResizes} resizes: median ${Quantile(times, 0.5).toFixed(1)} ms, ` +
        `max ${Math.max(...times).toFixed(1)} ms`,
    );
    await page.close();
  }

  // Tick cadence in full screen at 1920 x 1080, ratio 2, the page against
  // a floor measured alternately in the same browser: a bare page in full
  // screen whose timer, planned as the page's TTimer plans it, paints a
  // canvas of the same bitmap every 30 ms. The machine's load moves both.
  /** @param {number[]} ticks @returns {number[]} */
  const Gaps = (ticks) => ticks.slice(1).map((t, i) => t - ticks[i]);
  /** @param {import('puppeteer-core').Page} page */
  const FullScreen = async (page) => {
    await page.keyboard.press('f');
    return page
      .waitForFunction(() => document.fullscreenElement !== null, { timeout: 3000 })
      .then(() => true)
      .catch(() => false);
  };
  const OpenKulomir = async () => {
    const page = await browser.newPage();
    await page.setViewport({ width: 1920, height: 1080, deviceScaleFactor: 2 });
    await page.goto(url);
    await page.waitForSelector('html[data-ready]');
    await page.focus('#Start1');
    const fullScreen = await FullScreen(page);
    await new Promise((done) => setTimeout(done, 300));
    const bitmap = await page.$eval('#wykres1', (c) => [c.width, c.height]);
    await page.evaluate(() => kulomirTest.RecordTicks());
    await page.click('#Start1');
    await new Promise((done) => setTimeout(done, kAnimationMs));
    await page.click('#Stop11');
    const gaps = Gaps(await page.evaluate(() => kulomirTest.TickTimes()));
    await page.close();
    return { gaps, fullScreen, bitmap };
  };
  /** @param {number[]} bitmap */
  const OpenFloor = async (bitmap) => {
    const page = await browser.newPage();
    await page.setViewport({ width: 1920, height: 1080, deviceScaleFactor: 2 });
    await page.setContent(`<body style="margin:0"><canvas id=c width=${bitmap[0]} height=${bitmap[1]}
      style="width:${bitmap[0] / 2}px;height:${bitmap[1] / 2}px;image-rendering:pixelated"></canvas>
      <script>addEventListener('keydown', () => document.documentElement.requestFullscreen());</script></body>`);
    const fullScreen = await FullScreen(page);
    await new Promise((done) => setTimeout(done, 300));
    const gaps = Gaps(
      await page.evaluate(
        (ms) =>
          new Promise((done) => {
            const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById('c'));
            const ctx = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d', { alpha: false }));
            const ticks = [];
            let due = performance.now() + 30;
            const end = performance.now() + ms;
            const Fire = () => {
              const now = performance.now();
              ticks.push(now);
              ctx.fillStyle = 'rgb(128, 128, 128)';
              ctx.fillRect(0, 0, canvas.width, canvas.height);
              ctx.fillStyle = 'rgb(255, 255, 255)';
              ctx.fillRect(canvas.width * 0.14, 0, canvas.width * 0.72, canvas.height);
              ctx.strokeStyle = 'rgb(255, 0, 0)';
              ctx.beginPath();
              ctx.arc((ticks.length * 7) % canvas.width, canvas.height / 2, 40, 0, 2 * Math.PI);
              ctx.stroke();
              if (now >= end) return done(ticks);
              due = Math.max(due + 30, now);
              setTimeout(Fire, Math.max(0, due - performance.now()));
            };
            setTimeout(Fire, 30);
          }),
        kAnimationMs,
      ),
    );
    await page.close();
    return { gaps, fullScreen };
  };
  const rounds = Number(process.env.KULOMIR_BENCH_ROUNDS ?? 3);
  const page99 = [];
  const floor99 = [];
  const pageMeans = [];
  let shown = '';
  for (let round = 0; round < rounds; ++round) {
    const kulomir = await OpenKulomir();
    const floor = await OpenFloor(kulomir.bitmap);
    page99.push(Quantile(kulomir.gaps, 0.99));
    floor99.push(Quantile(floor.gaps, 0.99));
    pageMeans.push(Mean(kulomir.gaps));
    shown = `full screen ${kulomir.fullScreen && floor.fullScreen}, bitmap ${kulomir.bitmap.join(' x ')}`;
    console.log(
      `  round ${round + 1}: page p99 ${page99.at(-1).toFixed(2)} ms (mean ${Mean(kulomir.gaps).toFixed(3)}, max ${Math.max(...kulomir.gaps).toFixed(2)}), ` +
        `floor p99 ${floor99.at(-1).toFixed(2)} ms (mean ${Mean(floor.gaps).toFixed(3)}, max ${Math.max(...floor.gaps).toFixed(2)})`,
    );
  }
  const ratios = page99.map((p, i) => p / floor99[i]);
  console.log(
    `tick cadence over ${kAnimationMs / 1000} s x ${rounds}, 1920 x 1080 at ratio 2 (${shown}): page p99 median ${Quantile(page99, 0.5).toFixed(2)} ms ` +
      `(${Math.min(...page99).toFixed(2)} to ${Math.max(...page99).toFixed(2)}), floor p99 median ${Quantile(floor99, 0.5).toFixed(2)} ms ` +
      `(${Math.min(...floor99).toFixed(2)} to ${Math.max(...floor99).toFixed(2)}), page / floor median ${Quantile(ratios, 0.5).toFixed(3)} ` +
      `(${Math.min(...ratios).toFixed(3)} to ${Math.max(...ratios).toFixed(3)}); page mean median ${Quantile(pageMeans, 0.5).toFixed(3)} ms ` +
      `(goal mean 30.0 +- 0.3, p99 at most 34)`,
  );
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
