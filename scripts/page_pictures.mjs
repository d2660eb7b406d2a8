// The page's pictures for the README and the teachers' guide, taken in
// headless Chromium from the built page (scripts/screenshots.sh runs it):
// the page opened from a prepared link, with "Pomiary" beside it, stopped
// at the first collision. The run is driven through the page's own controls.
//
// KULOMIR_HTML=build-web/kulomir.html node scripts/page_pictures.mjs OUT_DIR
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { LaunchBrowser, OpenPage } from '../tests/web/harness.mjs';

const out = resolve(process.argv[2] ?? 'docs');
/** The prepared collision of the guide: equal masses, e = 0.5. */
const kPrepared = '#v1=4&v2=-3&m1=1&m2=1&e=0.5';

const profile = mkdtempSync(join(tmpdir(), 'kulomir-pictures-'));
const browser = await LaunchBrowser(profile);
try {
  const page = await OpenPage(browser, { fragment: kPrepared, language: 'pl-PL' });
  // Room for "Pomiary" beside the main window, as on a school laptop.
  await page.setViewport({ width: 1260, height: 660, deviceScaleFactor: 1 });
  await page.click('#Pomiary1');
  await page.waitForSelector('#Form4:not([hidden])');
  await page.click('#zatrzymaj1');
  await page.click('#srodek1');
  await page.click('#Start1');
  // "Zatrzymaj przy zderzeniu" stops the timer at the collision.
  await page.waitForFunction(() => !kulomirTest.TimerEnabled(), { timeout: 20000, polling: 50 });
  await page.mouse.move(0, 0);
  await page.evaluate(() => /** @type {HTMLElement} */ (document.activeElement)?.blur());
  const box = await page.evaluate(() => {
    const boxes = ['Form1', 'Form4'].map((id) => document.getElementById(id).getBoundingClientRect());
    const margin = 8;
    const left = Math.max(0, Math.floor(Math.min(...boxes.map((b) => b.left))) - margin);
    const top = Math.max(0, Math.floor(Math.min(...boxes.map((b) => b.top))) - margin);
    const right = Math.ceil(Math.max(...boxes.map((b) => b.right))) + margin;
    const bottom = Math.ceil(Math.max(...boxes.map((b) => b.bottom))) + margin;
    return { x: left, y: top, width: right - left, height: bottom - top };
  });
  await page.screenshot({ path: join(out, 'page.png'), clip: box });
  if (page.pageErrors.length) throw new Error(`the page reported: ${page.pageErrors.join('; ')}`);
  await page.close();
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
