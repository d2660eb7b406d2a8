// Benchmark of a tick of the page with "Pomiary" open, its graph against
// time and the time slider's marks following the run, on a run of 100
// frames and on one of 100,000 (the goal: a tick at 100,000 frames costs
// at most 1.2 times what it costs at 100). Each round starts a run, takes
// it to its length by the model alone, then lets the page's own timer tick
// for a few seconds and counts the main thread's work (scripts, layout,
// paint) per tick; the two lengths alternate, so that the machine's load
// swings alike on both.
//
// node bench/web/timeline_bench.mjs [build-web/kulomir.html]
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { LaunchBenchBrowser, Mean, Quantile } from './bench_common.mjs';

const url = pathToFileURL(resolve(process.argv[2] ?? 'build-web/kulomir.html')).href;
const kRounds = 5;
const kTickingMs = 4000;
const kLengths = [100, 100_000];

const profile = mkdtempSync(join(tmpdir(), 'kulomir-bench-'));
const browser = await LaunchBenchBrowser(profile, { protocolTimeout: 0 });
/** @type {Record<number, number[]>} ms of the main thread per tick, per round */
const perTick = Object.fromEntries(kLengths.map((n) => [n, []]));
try {
  for (let round = 0; round < kRounds; ++round) {
    for (const frames of kLengths) {
      const page = await browser.newPage();
      await page.setViewport({ width: 1366, height: 768 });
      await page.goto(url);
      await page.waitForSelector('html[data-ready]');
      await page.click('#Pomiary1');
      await page.waitForSelector('#Form4:not([hidden])');
      // The run to its length, the windows following at its last tick.
      await page.evaluate((n) => {
        kulomirTest.Handle('Start1Click');
        kulomirTest.Handle('Stop11Click');
        kulomirTest.ModelTicks(n - 1);
        kulomirTest.Tick(1);
      }, frames);
      await new Promise((done) => setTimeout(done, 300));
      await page.evaluate(() => kulomirTest.RecordTicks());
      const before = (await page.metrics()).TaskDuration ?? 0;
      await page.evaluate(() => kulomirTest.Handle('Start1Click'));
      await new Promise((done) => setTimeout(done, kTickingMs));
      await page.evaluate(() => kulomirTest.Handle('Stop11Click'));
      const cpu = ((await page.metrics()).TaskDuration ?? 0) - before;
      const ticks = (await page.evaluate(() => kulomirTest.TickTimes())).length;
      perTick[frames].push((cpu * 1000) / ticks);
      await page.close();
    }
  }
  for (const frames of kLengths) {
    const values = perTick[frames];
    console.log(`a tick with Pomiary and its graph open at ${frames} frames: main thread ${Quantile(values, 0.5).toFixed(3)} ms ` +
      `(median of ${values.length} rounds; mean ${Mean(values).toFixed(3)}, min ${Math.min(...values).toFixed(3)})`);
  }
  const ratio = Quantile(perTick[100_000], 0.5) / Quantile(perTick[100], 0.5);
  console.log(`at 100,000 frames over 100: ${ratio.toFixed(2)}x (goal at most 1.2x)`);
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
