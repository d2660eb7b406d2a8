// Benchmark of the page on large screens in headless Chromium: the time from
// a change of the browser window's size to the picture redrawn at its new
// size (median and worst of 20 resizes), and the cadence of the timer's
// ticks over 10 s with the page in the browser's full screen at 1920 x 1080
// and device pixel ratio 2.
//
// node bench/web/screens_bench.mjs [build-web/kulomir.html]
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

const url = pathToFileURL(resolve(process.argv[2] ?? 'build-web/kulomir.html')).href;
const kResizes = 20;
const kAnimationMs = 10_000;

/** @param {number[]} values @param {number} q 0..1 */
const Quantile = (values, q) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil(q * sorted.length) - 1)];
};
const Mean = (values) => values.reduce((a, b) => a + b, 0) / values.length;

const profile = mkdtempSync(join(tmpdir(), 'kulomir-bench-'));
const browser = await puppeteer.launch({
  executablePath: process.env.KULOMIR_CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: ['--headless=new', '--no-sandbox', `--user-data-dir=${profile}`],
});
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

  // Tick cadence in full screen at 1920 x 1080, ratio 2.
  {
    const page = await browser.newPage();
    await page.setViewport({ width: 1920, height: 1080, deviceScaleFactor: 2 });
    await page.goto(url);
    await page.waitForSelector('html[data-ready]');
    await page.focus('#Start1');
    await page.keyboard.press('f');
    const fullScreen = await page.evaluate(() => document.fullscreenElement !== null);
    const bitmap = await page.$eval('#wykres1', (c) => `${c.width} x ${c.height}`);
    await page.evaluate(() => kulomirTest.RecordTicks());
    await page.click('#Start1');
    await new Promise((done) => setTimeout(done, kAnimationMs));
    await page.click('#Stop11');
    const ticks = await page.evaluate(() => kulomirTest.TickTimes());
    const gaps = ticks.slice(1).map((t, i) => t - ticks[i]);
    console.log(
      `tick cadence over ${kAnimationMs / 1000} s, full screen ${fullScreen}, 1920 x 1080 at ratio 2 (bitmap ${bitmap}): ` +
        `${ticks.length} ticks, mean ${Mean(gaps).toFixed(3)} ms, p50 ${Quantile(gaps, 0.5).toFixed(2)}, ` +
        `p99 ${Quantile(gaps, 0.99).toFixed(2)}, max ${Math.max(...gaps).toFixed(2)} ms (goal mean 30.0 +- 0.3, p99 at most 34)`,
    );
    await page.close();
  }
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
