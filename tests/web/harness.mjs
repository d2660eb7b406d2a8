// Shared set-up of the browser tests: one browser per run, pages opened
// from file:// with every request outside the file refused and recorded,
// the browser's language set per page, and small readers of the picture.
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

export const kPagePath = process.env.KULOMIR_HTML ?? '';
export const kRenderPath = process.env.KULOMIR_RENDER ?? '';
export const kBrowser = process.env.KULOMIR_BROWSER ?? 'chromium';
/**
 * How long a test waits for what the page is to do (a tick, a window, the
 * core loaded) before it fails: generous, so that a machine busy with other
 * work fails no good change; a page that works is waited for only as long as
 * it takes.
 */
export const kPatienceMs = 30000;
/** The one language of a Firefox run; Chromium sets it page by page. */
export const kFirefoxLanguage = 'pl-PL';

const kChromiumFlags = [
  '--headless=new',
  '--no-sandbox',
  '--disable-background-networking',
  '--disable-component-update',
  '--no-first-run',
  '--disable-sync',
];

/** @returns {Promise<import('puppeteer-core').Browser>} */
export async function LaunchBrowser(userDataDir) {
  if (!existsSync(kPagePath)) throw new Error(`no page at KULOMIR_HTML=${kPagePath}: run scripts/web.sh`);
  if (kBrowser === 'firefox') {
    return puppeteer.launch({
      browser: 'firefox',
      executablePath: process.env.KULOMIR_FIREFOX ?? '/usr/bin/firefox-esr',
      headless: true,
      userDataDir,
      // Firefox takes the page's language from its settings, once per browser.
      extraPrefsFirefox: { 'intl.accept_languages': kFirefoxLanguage },
    });
  }
  return puppeteer.launch({
    executablePath: process.env.KULOMIR_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: [...kChromiumFlags, `--user-data-dir=${userDataDir}`],
  });
}

/**
 * Opens the page. Every request other than the page's own file is refused
 * and recorded in `page.outsideRequests`.
 * @param {import('puppeteer-core').Browser} browser
 * @param {{ fragment?: string, language?: string, scale?: number,
 *           viewport?: import('puppeteer-core').Viewport,
 *           before?: (page: import('puppeteer-core').Page) => Promise<unknown>, ready?: boolean }} options
 *   the screen (800 x 620 at `scale` unless given), what to do before the page loads, and
 *   whether to wait until the core runs the page (else only until the page's load event)
 */
export async function OpenPage(browser, { fragment = '', language = 'pl-PL', scale = 1, viewport, before, ready = true } = {}) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  const url = pathToFileURL(kPagePath).href;
  const outside = [];
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const requested = request.url();
    if (requested.split('#')[0] === url || requested.startsWith('data:')) {
      request.continue();
    } else {
      outside.push(requested);
      request.abort();
    }
  });
  await page.setViewport(viewport ?? { width: 800, height: 620, deviceScaleFactor: scale });
  await SetLanguage(page, language);
  await before?.(page);
  await page.goto(url + fragment);
  if (ready) await page.waitForSelector('html[data-ready]', { timeout: kPatienceMs });
  return Object.assign(page, { outsideRequests: outside, pageErrors: errors });
}

/**
 * The browser's language as the page sees it in navigator.language.
 * @param {import('puppeteer-core').Page} page
 * @param {string} language
 */
async function SetLanguage(page, language) {
  if (kBrowser === 'firefox') return; // set for the whole browser at launch
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setUserAgentOverride', {
    userAgent: await page.browser().userAgent(),
    acceptLanguage: language,
  });
}

/**
 * The picture's pixels at picture coordinates, [r, g, b] each.
 * @param {import('puppeteer-core').Page} page
 * @param {number[][]} points [x, y] in the picture's pixels
 * @returns {Promise<number[][]>}
 */
export function PixelsAt(page, points) {
  return page.evaluate((pts) => {
    const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById('wykres1'));
    const ratio = Number(canvas.dataset.pictureRatio) || canvas.width / 570;
    const ctx = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d'));
    return pts.map(([x, y]) => {
      // The middle of the picture pixel in device pixels.
      const d = ctx.getImageData(Math.floor((x + 0.5) * ratio), Math.floor((y + 0.5) * ratio), 1, 1).data;
      return [d[0], d[1], d[2]];
    });
  }, points);
}

/**
 * Pixels of a box of the picture, counted by the colour they lean to.
 * @param {import('puppeteer-core').Page} page
 * @param {{ x: number, y: number, w: number, h: number }} box
 */
export function CountTints(page, box) {
  return page.evaluate(({ x, y, w, h }) => {
    const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById('wykres1'));
    const ratio = Number(canvas.dataset.pictureRatio) || canvas.width / 570;
    const ctx = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d'));
    const d = ctx.getImageData(Math.round(x * ratio), Math.round(y * ratio), Math.round(w * ratio), Math.round(h * ratio)).data;
    const counts = { red: 0, blue: 0, white: 0, other: 0 };
    for (let i = 0; i < d.length; i += 4) {
      const [r, g, b] = [d[i], d[i + 1], d[i + 2]];
      if (r > 200 && g > 200 && b > 200) counts.white++;
      else if (r > b + 60 && r > g + 60) counts.red++;
      else if (b > r + 60 && b > g + 60) counts.blue++;
      else counts.other++;
    }
    return counts;
  }, box);
}

/** Colours as the desktop names them, 0x00BBGGRR. */
export const clRed = 0x0000ff;
export const clBlue = 0xff0000;
export const clGray = 0x808080;
export const clWhite = 0xffffff;

/**
 * Whether a pixel is the colour, within the canvas's smoothing.
 * @param {number[]} rgb
 * @param {number} color 0x00BBGGRR
 * @param {number} tolerance largest difference of a channel
 */
export function Near(rgb, color, tolerance = 48) {
  const want = [color & 0xff, (color >>> 8) & 0xff, (color >>> 16) & 0xff];
  return rgb.every((v, i) => Math.abs(v - want[i]) <= tolerance);
}

/**
 * The trace of kulomir-render for a parameter set: one object per frame.
 * @param {{ v1: number, v2: number, m1: number, m2: number, e: string }} set
 * @param {number} frames
 * @param {string} locale e.g. pl_PL.UTF-8
 */
export function RenderTrace(set, frames, locale) {
  const result = spawnSync(
    kRenderPath,
    ['--trace', '-', '--frames', String(frames), '--v1', String(set.v1), '--v2', String(set.v2),
      '--m1', String(set.m1), '--m2', String(set.m2), '--e', set.e],
    { encoding: 'utf8', env: { ...process.env, LC_ALL: locale, LANG: locale, QT_QPA_PLATFORM: 'offscreen' } },
  );
  if (result.status !== 0) throw new Error(`kulomir-render failed: ${result.stderr}`);
  const [header, ...rows] = result.stdout.trim().split('\n').map(SplitCsv);
  return rows.map((row) => Object.fromEntries(header.map((name, i) => [name, row[i]])));
}

/**
 * The event log of kulomir-render for a parameter set, as it writes it.
 * @param {{ v1: number, v2: number, m1: number, m2: number, e: string }} set
 * @param {number} frames
 */
export function RenderLog(set, frames) {
  const result = spawnSync(
    kRenderPath,
    ['--log', '-', '--frames', String(frames), '--v1', String(set.v1), '--v2', String(set.v2),
      '--m1', String(set.m1), '--m2', String(set.m2), '--e', set.e],
    { encoding: 'utf8', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } },
  );
  if (result.status !== 0) throw new Error(`kulomir-render failed: ${result.stderr}`);
  return result.stdout;
}

/** The version kulomir-render says, "1.0.0" of "kulomir-render 1.0.0". */
export function RenderVersion() {
  const result = spawnSync(kRenderPath, ['--version'], {
    encoding: 'utf8',
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
  });
  if (result.status !== 0) throw new Error(`kulomir-render failed: ${result.stderr}`);
  return result.stdout.trim().replace(/^kulomir-render /, '');
}

/** @param {string} line one CSV row, fields quoted where they hold a comma */
function SplitCsv(line) {
  const fields = [];
  let field = '';
  let quoted = false;
  for (let i = 0; i < line.length; ++i) {
    const c = line[i];
    if (quoted) {
      if (c === '"' && line[i + 1] === '"') (field += '"'), ++i;
      else if (c === '"') quoted = false;
      else field += c;
    } else if (c === '"') quoted = true;
    else if (c === ',') fields.push(field), (field = '');
    else field += c;
  }
  fields.push(field);
  return fields;
}

/**
 * Makes the page note what its start screen shows, as it is drawn (when the
 * page marks "kulomir-start-screen"), in `window.kulomirStartSeen`; and gives
 * it `window.KulomirSeen()` to read the same of the window later. What is
 * noted: the page's language, each element of the main window in view (not
 * in a closed menu) with its names, its text and its value, the layout's
 * place and scale of the window, the picture's bitmap size and a digest of
 * its pixels.
 * @param {import('puppeteer-core').Page} page
 */
export async function WatchStartScreen(page) {
  await page.evaluateOnNewDocument(() => {
    const Seen = () => {
      const form1 = /** @type {HTMLElement} */ (document.getElementById('Form1'));
      const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById('wykres1'));
      const pixels = new Uint32Array(
        /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d')).getImageData(0, 0, canvas.width, canvas.height).data.buffer,
      );
      let digest = 2166136261;
      for (const pixel of pixels) digest = Math.imul(digest ^ pixel, 16777619) >>> 0;
      return {
        language: document.documentElement.lang,
        elements: [...form1.querySelectorAll('*')].filter((e) => !e.closest('[hidden]')).map((e) => [
          e.id,
          e.getAttribute('aria-label'),
          e.getAttribute('aria-description'),
          e.childElementCount === 0 ? e.textContent : null,
          e instanceof HTMLInputElement || e instanceof HTMLOutputElement || e instanceof HTMLSelectElement ? e.value : null,
          e instanceof HTMLInputElement ? [e.min, e.max] : null,
        ]),
        layout: [document.documentElement.dataset.layout, form1.style.zoom, form1.style.left, form1.style.top],
        bitmap: [canvas.width, canvas.height, canvas.style.width, canvas.style.height],
        digest,
      };
    };
    const mark = performance.mark.bind(performance);
    performance.mark = (/** @type {string} */ name, /** @type {any} */ options) => {
      if (name === 'kulomir-start-screen') /** @type {any} */ (window).kulomirStartSeen = Seen();
      return mark(name, options);
    };
    /** @type {any} */ (window).KulomirSeen = Seen;
  });
}
