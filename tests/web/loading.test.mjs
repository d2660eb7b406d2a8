// How the page loads its core: the wasm is packed gzip, and a script after
// the page's own inflates it with the browser's DecompressionStream, or
// with its own inflater where the browser has none (Safari before 16.4,
// Firefox before 113), then compiles it. Both ways must give the same core:
// a run of the page without the browser's helpers is the run of the page
// with them, frame for frame and drawing call for drawing call.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { kPagePath, kPatienceMs, LaunchBrowser } from './harness.mjs';

if (!existsSync(kPagePath)) {
  console.error(`kulomir.html not built (KULOMIR_HTML=${kPagePath}); skipped`);
  process.exit(77);
}

/** @type {import('puppeteer-core').Browser} */
let browser;
let profile = '';

before(async () => {
  profile = mkdtempSync(join(tmpdir(), 'kulomir-browser-'));
  browser = await LaunchBrowser(profile);
});

after(async () => {
  await browser?.close();
  rmSync(profile, { recursive: true, force: true });
});

/**
 * Opens the page, first taking away from it the browser's helpers named,
 * and runs a prepared collision for 400 frames.
 * @param {string[]} without names of globals the page must do without
 */
async function RunWithout(without) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  try {
    await page.evaluateOnNewDocument((names) => {
      for (const name of names) {
        const [owner, key] = name.includes('.') ? name.split('.') : ['globalThis', name];
        delete /** @type {any} */ (owner === 'globalThis' ? globalThis : globalThis[owner])[key];
      }
    }, without);
    await page.goto(`${pathToFileURL(kPagePath).href}#v1=3&v2=-2&m1=2&m2=1&e=0.5`);
    await page.waitForSelector('html[data-ready]', { timeout: kPatienceMs });
    // Synchronous, so that the timer cannot tick in between.
    const run = await page.evaluate(() => {
      kulomirTest.Handle('Start1Click');
      kulomirTest.Tick(400);
      kulomirTest.Handle('Stop11Click');
      return { state: kulomirTest.State(), frame: kulomirTest.Frame(), calls: kulomirTest.Calls(), log: kulomirTest.EventLogText() };
    });
    const missing = await page.evaluate(
      (names) => names.filter((name) => name.split('.').reduce((/** @type {any} */ o, key) => o?.[key], globalThis) === undefined),
      without,
    );
    assert.deepEqual(missing, without, 'the helpers were taken away');
    assert.deepEqual(errors, []);
    return run;
  } finally {
    await page.close();
  }
}

describe('the core loaded from the packed wasm', () => {
  test('without DecompressionStream, Uint8Array.fromBase64 and compileStreaming the page runs as with them', async () => {
    const usual = await RunWithout([]);
    assert.ok(usual.frame >= 400, `frame ${usual.frame}`);
    assert.ok(usual.log.split('\n').length > 2, 'the run has events');
    const own = await RunWithout(['DecompressionStream', 'Uint8Array.fromBase64', 'WebAssembly.compileStreaming']);
    assert.deepEqual(own, usual);
  });
});
