// The page on the screens of a class: phones upright and on their side,
// tablets, laptops and projectors, at the device pixel ratios they have.
// Nothing scrolls sideways, the picture is whole and sharp, fingers find
// targets of 24 x 24 CSS px, and "Pomiary" never covers the picture where
// the screen has room for both.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { clBlue, clGray, clRed, clWhite, kBrowser, kPagePath, kPatienceMs, LaunchBrowser, Near, OpenPage, PixelsAt, WatchStartScreen } from './harness.mjs';

if (!existsSync(kPagePath)) {
  console.error(`kulomir.html not built (KULOMIR_HTML=${kPagePath}); skipped`);
  process.exit(77);
}
if (kBrowser !== 'chromium') {
  // Touch emulation and screenshots at a device pixel ratio are Chromium's.
  console.error('the screens are measured in Chromium only; skipped');
  process.exit(77);
}

/** @type {import('puppeteer-core').Browser} */
let browser;
let profile = '';

before(async () => {
  profile = mkdtempSync(join(tmpdir(), 'kulomir-screens-'));
  browser = await LaunchBrowser(profile);
});

after(async () => {
  await browser?.close();
  rmSync(profile, { recursive: true, force: true });
});

/**
 * The page at a screen's size, ratio and pointer: opened at another size and
 * moved to this one, or (`opened`) opened at this one, noting its start
 * screen (WatchStartScreen).
 * @param {{ width: number, height: number, ratio: number, touch: boolean }} screen
 * @param {{ opened?: boolean }} options
 */
async function OpenScreen({ width, height, ratio, touch }, { opened = false } = {}) {
  const viewport = { width, height, deviceScaleFactor: ratio, isMobile: touch, hasTouch: touch };
  const page = opened ? await OpenPage(browser, { viewport, before: WatchStartScreen }) : await OpenPage(browser);
  if (!opened) await page.setViewport(viewport);
  await Settled(page);
  return page;
}

/** @param {number} ms */
const Sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/**
 * Two animation frames: the page lays itself out in the first after a change.
 * @param {import('puppeteer-core').Page} page
 */
const Settled = (page) =>
  page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done(undefined)))));

/**
 * What the screen shows, in CSS px of the layout viewport.
 * @param {import('puppeteer-core').Page} page
 */
function Measure(page) {
  return page.evaluate(() => {
    const Box = (/** @type {Element} */ e) => {
      const b = e.getBoundingClientRect();
      return { left: b.left, top: b.top, right: b.right, bottom: b.bottom, width: b.width, height: b.height };
    };
    const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById('wykres1'));
    const root = document.documentElement;
    const controls = [...document.querySelectorAll('#Form1 :is(button, input, select)')]
      .filter((e) => e.getClientRects().length > 0)
      .map((e) => ({ id: e.id, ...Box(e) }));
    return {
      layout: root.dataset.layout,
      viewWidth: root.clientWidth,
      viewHeight: innerHeight,
      scrollWidth: root.scrollWidth,
      picture: Box(canvas),
      bitmap: { width: canvas.width, height: canvas.height },
      pictureRatio: Number(canvas.dataset.pictureRatio),
      ratio: devicePixelRatio,
      controls,
    };
  });
}

/** The colour probes of the start-up picture, as the desktop checks them. */
const kProbes = [
  ['gray corner', 0, 0, clGray],
  ['gray left of the left wall', 79, 60, clGray],
  ['track at the left wall', 80, 60, clWhite],
  ['track at the right wall', 489, 60, clWhite],
  ['gray right of the right wall', 490, 60, clGray],
  ['gray bottom right', 569, 249, clGray],
  ['ball 1 outline, left', 190, 125, clRed],
  ['ball 1 outline, right', 209, 125, clRed],
  ['ball 1 white inside', 195, 120, clWhite],
  ['arrow 1 shaft', 225, 125, clRed],
  ['ball 2 outline, right', 379, 125, clBlue],
  ['outside ball 2, right', 381, 125, clWhite],
  ['arrow 2 shaft', 355, 125, clBlue],
];

const kScreens = [
  { name: 'phone upright', width: 360, height: 740, touch: true, layout: 'upright' },
  { name: 'large phone upright', width: 390, height: 844, touch: true, layout: 'upright' },
  { name: 'narrow window', width: 600, height: 900, touch: true, layout: 'upright' },
  { name: 'phone on its side', width: 844, height: 390, touch: true, layout: 'side' },
  { name: 'tablet upright', width: 768, height: 1024, touch: true, layout: 'design' },
  { name: 'small laptop', width: 1024, height: 650, touch: true, layout: 'design' },
  { name: 'tablet on its side', width: 1024, height: 768, touch: true, layout: 'design' },
  { name: 'school laptop', width: 1366, height: 768, touch: true, layout: 'design' },
  { name: 'projector', width: 1920, height: 1080, touch: true, layout: 'design' },
];

describe('every screen of a class', () => {
  for (const screen of kScreens) {
    test(`${screen.name} ${screen.width} x ${screen.height}: no sideways scroll, the picture whole, sharp and right, targets for fingers, from the start screen on`, async () => {
      for (const ratio of [1, 1.25, 1.5, 1.75, 2, 2.5, 3]) {
        // Opened at the size, odd ratios moved to it after opening.
        const opened = ratio !== 1.75 && ratio !== 2.5;
        const page = await OpenScreen({ ...screen, ratio }, { opened });
        const where = `${screen.width} x ${screen.height} at ${ratio}`;
        try {
          if (opened) {
            // The window drawn before the core loaded, laid out with no pass
            // measuring it first, is the window the core shows.
            const { seen, now, unmeasured } = await page.evaluate(() => ({
              seen: /** @type {any} */ (window).kulomirStartSeen,
              now: /** @type {any} */ (window).KulomirSeen(),
              unmeasured: kulomirTest.StartScreen()?.unmeasured,
            }));
            assert.ok(seen, `${where}: a start screen`);
            assert.deepEqual(seen, now, where);
            // Unmeasured, but where the page scrolls: a scroll bar that
            // takes room is known only once the page is laid out.
            if (screen.layout !== 'upright') assert.equal(unmeasured, true, `${where}: no measuring pass`);
          }
          const m = await Measure(page);
          assert.equal(m.layout, screen.layout, where);
          assert.ok(m.scrollWidth <= m.viewWidth, `${where}: the page is ${m.scrollWidth} px wide in ${m.viewWidth}`);
          const p = m.picture;
          if (screen.layout === 'upright') {
            assert.ok(p.left >= 0 && Math.abs(p.width - m.viewWidth) <= 1, `${where}: the picture spans the width: ${JSON.stringify(p)}`);
          } else {
            assert.ok(p.left >= -0.01 && p.top >= -0.01 && p.right <= m.viewWidth + 0.01 && p.bottom <= m.viewHeight + 0.01,
              `${where}: the picture wholly in view: ${JSON.stringify(p)}`);
          }
          // The bitmap is the displayed size in device pixels, on the grid.
          assert.ok(Math.abs(m.bitmap.width - p.width * ratio) < 1 && Math.abs(m.bitmap.height - p.height * ratio) < 1,
            `${where}: bitmap ${JSON.stringify(m.bitmap)} for ${p.width} x ${p.height} CSS px`);
          assert.ok(Math.abs(p.left * ratio - Math.round(p.left * ratio)) < 0.05
            && Math.abs(p.top * ratio - Math.round(p.top * ratio)) < 0.05, `${where}: on whole device pixels: ${p.left}, ${p.top}`);
          const small = m.controls.filter((c) => c.width < 24 - 0.01 || c.height < 24 - 0.01);
          assert.deepEqual(small.map((c) => `${c.id} ${c.width.toFixed(1)} x ${c.height.toFixed(1)}`), [], where);
          // Probes of single pixels where a picture pixel is a whole tenth of
          // device pixels, at least one (the phones' pictures span their width
          // at any ratio and blend their edges).
          const tenths = m.pictureRatio * 10;
          if (m.pictureRatio >= 1 && Math.abs(tenths - Math.round(tenths)) < 1e-9) {
            const pixels = await PixelsAt(page, kProbes.map(([, x, y]) => [x, y]));
            const wrong = kProbes.filter(([, , , color], i) => !Near(pixels[i], color)).map(([what]) => what);
            assert.deepEqual(wrong, [], `${where}: ${JSON.stringify(pixels)}`);
          }
          assert.deepEqual(page.pageErrors, []);
        } finally {
          await page.close();
        }
      }
    });
  }

  test('the picture on the screen is its bitmap pixel for pixel, at ratios off the whole numbers', async () => {
    for (const [width, height, ratio] of [[1366, 768, 1.25], [1024, 768, 1.5], [1366, 768, 1.75], [1463, 823, 1.75], [1280, 800, 2.5], [1600, 900, 2.5], [1920, 1080, 2]]) {
      const page = await OpenScreen({ width, height, ratio, touch: false });
      try {
        const { picture: p, bitmap } = await Measure(page);
        // A screenshot at the device's pixels against the canvas's own
        // pixels: any resampling changes edges all over the picture. The
        // layout's 64ths of a pixel may leave the box one device pixel off
        // and touch its outermost column: those are left out.
        const shot = await page.screenshot({ encoding: 'base64' });
        const differing = await page.evaluate(async (png, box, r) => {
          const image = new Image();
          image.src = `data:image/png;base64,${png}`;
          await image.decode();
          const c = new OffscreenCanvas(image.width, image.height);
          const ctx = /** @type {OffscreenCanvasRenderingContext2D} */ (c.getContext('2d'));
          ctx.drawImage(image, 0, 0);
          const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById('wykres1'));
          const [w, h] = [canvas.width, canvas.height];
          const drawn = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d')).getImageData(0, 0, w, h).data;
          let least = Infinity;
          for (const dx of [-1, 0, 1]) {
            for (const dy of [-1, 0, 1]) {
              const seen = ctx.getImageData(Math.round(box.left * r) + dx, Math.round(box.top * r) + dy, w, h).data;
              let count = 0;
              for (let y = 1; y < h - 1; ++y) {
                for (let x = 1; x < w - 1; ++x) {
                  const i = 4 * (y * w + x);
                  if ([0, 1, 2].some((k) => Math.abs(seen[i + k] - drawn[i + k]) > 8)) ++count;
                }
              }
              least = Math.min(least, count);
            }
          }
          return least;
        }, shot, p, ratio);
        assert.ok(bitmap.width >= Math.floor(p.width * ratio), `${width} x ${height} at ${ratio}: bitmap ${bitmap.width} for ${p.width}`);
        assert.equal(differing, 0, `${width} x ${height} at ${ratio}: pixels resampled`);
      } finally {
        await page.close();
      }
    }
  });

  test('scale 1 at ratio 1: the picture is the designed 570 x 250 pixels', async () => {
    const page = await OpenScreen({ width: 600, height: 500, ratio: 1, touch: false });
    try {
      const m = await Measure(page);
      assert.deepEqual([m.layout, m.bitmap.width, m.bitmap.height, Math.round(m.picture.width), Math.round(m.picture.height)], ['design', 570, 250, 570, 250]);
    } finally {
      await page.close();
    }
  });

  test('projector 1920 x 1080: the picture at least 1000 CSS px wide, the bitmap its size times the ratio', async () => {
    for (const ratio of [1, 2]) {
      const page = await OpenScreen({ width: 1920, height: 1080, ratio, touch: false });
      try {
        const m = await Measure(page);
        assert.ok(m.picture.width >= 1000, `${m.picture.width}`);
        assert.ok(m.bitmap.width >= Math.floor(m.picture.width * ratio) && m.bitmap.height >= Math.floor(m.picture.height * ratio));
        // The velocities in the picture scale with it.
        const texts = await page.evaluate(() => kulomirTest.Texts());
        assert.deepEqual(texts, [' v1 = 4,00', ' v2 = -3,00']);
      } finally {
        await page.close();
      }
    }
  });
});

describe('fingers on a phone', () => {
  test('upright: a tap on Start starts, one on Wyczyść clears, a drag sets a track bar; Start, Stop, Wyczyść in view with the picture', async () => {
    const page = await OpenScreen({ width: 360, height: 740, ratio: 3, touch: true });
    try {
      const m = await Measure(page);
      for (const id of ['Start1', 'Stop11', 'Wyczysc1']) {
        const c = m.controls.find((x) => x.id === id);
        assert.ok(c && c.top >= m.picture.bottom && c.bottom <= m.viewHeight, `${id} in view under the picture: ${JSON.stringify(c)}`);
        assert.ok(c.height >= 44, `${id} is ${c.height} px high`);
      }
      const Tap = async (/** @type {string} */ id) => {
        const c = m.controls.find((x) => x.id === id);
        await page.touchscreen.tap(c.left + c.width / 2, c.top + c.height / 2);
      };
      await Tap('Start1');
      await page.waitForFunction(() => kulomirTest.TimerEnabled() && kulomirTest.State().dt > 0, { timeout: kPatienceMs });
      await Sleep(400); // a finger's time between two taps
      await Tap('Wyczysc1');
      await page.waitForFunction(() => kulomirTest.State().x1 === 200 && !document.getElementById('suwakv1').disabled, { timeout: kPatienceMs });

      // A finger from the thumb's place to the track's left end: v1 to its least.
      const bar = m.controls.find((x) => x.id === 'suwakv1');
      const y = (bar.top + bar.bottom) / 2;
      const thumb = await page.$eval('#suwakv1', (e) => (Number(e.value) - Number(e.min)) / (Number(e.max) - Number(e.min)));
      await page.touchscreen.touchStart(bar.left + 8 + thumb * (bar.width - 16), y);
      await page.touchscreen.touchMove(bar.left + bar.width / 2, y);
      await page.touchscreen.touchMove(bar.left + 1, y);
      await page.touchscreen.touchEnd();
      const v1 = (await page.evaluate(() => kulomirTest.State())).v1;
      const least = await page.$eval('#suwakv1', (e) => Number(e.min));
      assert.equal(v1, least * 10, 'the drag set v1 to the track\'s left end');
      assert.equal(await page.$eval('#Label2', (e) => e.value), String(least));
    } finally {
      await page.close();
    }
  });

  test('upright with Pomiary open: the picture stays at the top, Pomiary\'s bars right under it', async () => {
    const page = await OpenScreen({ width: 390, height: 844, ratio: 3, touch: true });
    try {
      const start = (await Measure(page)).controls.find((x) => x.id === 'Pomiary1');
      await page.touchscreen.tap(start.left + start.width / 2, start.top + start.height / 2);
      await Settled(page);
      const m = await Measure(page);
      const bars = await page.$eval('#grupaPedu1', (e) => e.getBoundingClientRect().toJSON());
      assert.ok(m.picture.top >= 0 && m.picture.bottom <= m.viewHeight, 'the picture in view');
      assert.ok(bars.top >= m.picture.bottom && bars.bottom <= m.viewHeight, `the bars in view under the picture: ${JSON.stringify(bars)}`);
      assert.ok(m.scrollWidth <= m.viewWidth);
    } finally {
      await page.close();
    }
  });

  test('on its side: the whole picture and every control at once', async () => {
    const page = await OpenScreen({ width: 844, height: 390, ratio: 3, touch: true });
    try {
      const m = await Measure(page);
      const out = m.controls.filter((c) => c.bottom > m.viewHeight + 0.5 || c.right > m.viewWidth + 0.5).map((c) => c.id);
      assert.deepEqual(out, []);
    } finally {
      await page.close();
    }
  });
});

describe('Pomiary shares the screen', () => {
  /** @param {{ left: number, top: number, right: number, bottom: number }} a @param {typeof a} b */
  const Apart = (a, b) => a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;

  // The least scale of Pomiary: on a projector as large as the main window,
  // for the back row. The least of the main window: at 1280 px across, where
  // the events table's names take Pomiary to about 720 px, 0.9.
  for (const [width, height, least, mainLeast] of [[1366, 768, 1, 1], [1920, 1080, 1.4, 1], [1280, 1024, 1, 0.9]]) {
    test(`${width} x ${height}: Pomiary and the main window side by side, both wholly in view, Pomiary at ${least} x or more`, async () => {
      const page = await OpenScreen({ width, height, ratio: 1, touch: false });
      try {
        await page.click('#Pomiary1');
        await Settled(page);
        const [main, pomiary] = await page.evaluate(() => ['Form1', 'Form4'].map((id) => document.getElementById(id).getBoundingClientRect().toJSON()));
        assert.ok(Apart(main, pomiary), `apart: ${JSON.stringify([main, pomiary])}`);
        for (const b of [main, pomiary]) assert.ok(b.left >= 0 && b.top >= 0 && b.right <= width && b.bottom <= height, `in view: ${JSON.stringify(b)}`);
        assert.ok(main.width >= mainLeast * 580 - 0.5, `the main window ${main.width} px wide, at least ${mainLeast} x as designed`);
        assert.ok(pomiary.width >= least * 640 - 0.5, `Pomiary ${pomiary.width} px wide`);
        const zooms = await page.evaluate(() => ['Form1', 'Form4'].map((id) => Number(document.getElementById(id).style.zoom || 1)));
        if (least > 1) assert.equal(zooms[1], zooms[0], 'Pomiary scaled as the main window');
        // Closed again, the main window takes the room back.
        await page.keyboard.press('Escape');
        await Settled(page);
        const alone = await page.$eval('#Form1', (e) => e.getBoundingClientRect().width);
        assert.ok(alone > main.width, `${alone} > ${main.width}`);
      } finally {
        await page.close();
      }
    });
  }

  test('where it floats, its caption drags it', async () => {
    const page = await OpenScreen({ width: 1024, height: 768, ratio: 1, touch: false });
    try {
      await page.click('#Pomiary1');
      await Settled(page);
      assert.equal(await page.evaluate(() => document.documentElement.dataset.companion), 'floating');
      const before = await page.$eval('#Form4', (e) => e.getBoundingClientRect().toJSON());
      await page.mouse.move(before.left + 60, before.top + 10);
      await page.mouse.down();
      // Towards the middle of the screen, where it stays in view.
      const [dx, dy] = [before.left > 512 ? -100 : 100, before.top > 384 ? -100 : 100];
      await page.mouse.move(before.left + 60 + dx, before.top + 10 + dy, { steps: 4 });
      await page.mouse.up();
      const moved = await page.$eval('#Form4', (e) => e.getBoundingClientRect().toJSON());
      assert.deepEqual([moved.left - before.left, moved.top - before.top], [dx, dy]);
    } finally {
      await page.close();
    }
  });
});

describe('the events table of Pomiary', () => {
  test('in each language its headings wrap between words only, and every column, number, event name and the newest row are in view beside the picture', async () => {
    // A laptop's screen and a projector's, where "Pomiary" is scaled with the main window.
    const screens = [[1366, 768], [1920, 1080]];
    for (const [language, width, height] of ['pl-PL', 'uk-UA', 'en-US'].flatMap((l) => screens.map(([w, h]) => [l, w, h]))) {
      const page = await OpenPage(browser, { language, fragment: '#v1=6&v2=-6&m1=1&m2=5' });
      try {
        await page.setViewport({ width, height, deviceScaleFactor: 1 });
        await page.click('#Pomiary1');
        // More rows than the box shows, wall bounces among them.
        await page.evaluate(() => {
          kulomirTest.Handle('Start1Click');
          kulomirTest.Tick(3000);
        });
        await Settled(page);
        const seen = await page.evaluate(() => {
          const box = /** @type {HTMLElement} */ (document.getElementById('przewijanie1'));
          // The box's inner right edge on the screen, wherever "Pomiary" is scaled.
          const outer = box.getBoundingClientRect();
          const inner = outer.left + ((box.clientLeft + box.clientWidth) * outer.width) / box.offsetWidth;
          const broken = [];
          // The columns the window has no room for (hidden) have no words on the screen.
          for (const heading of document.querySelectorAll('#naglowki1 th:not([hidden])')) {
            const text = /** @type {Text} */ (heading.firstChild);
            let at = 0;
            for (const word of (text.data ?? '').split(' ')) {
              const range = document.createRange();
              range.setStart(text, at);
              range.setEnd(text, at + word.length);
              if (range.getClientRects().length !== 1) broken.push(word);
              at += word.length + 1;
            }
          }
          const cells = [...document.querySelectorAll('#wiersze1 td')];
          // The newest row in view, wherever the window is scaled.
          const newest = document.querySelector(`#wiersze1 tr[aria-rowindex="${kulomirTest.EventCount() + 1}"]`);
          const last = newest?.getBoundingClientRect();
          return {
            newestInView: last !== undefined && last.top >= outer.top && last.bottom <= outer.bottom + 0.5,
            overflowing: box.scrollHeight > box.clientHeight,
            sideways: box.scrollWidth - box.clientWidth,
            outside: [...document.querySelectorAll('#naglowki1 th')].filter((th) => th.getBoundingClientRect().right > inner + 0.5).map((th) => th.textContent),
            broken,
            cut: cells.filter((td) => td.scrollWidth > td.clientWidth).map((td) => td.textContent),
            names: new Set(cells.filter((td) => td.classList.contains('event')).map((td) => td.textContent)).size,
            walls: cells.filter((td, i) => i % 13 === 12 && td.textContent !== '').length,
            named: cells.filter((td) => td.classList.contains('event')).every((td) => td.title === td.textContent),
          };
        });
        // The collision and each ball's bounce off its own wall (ball 1 stays
        // left of ball 2, so it meets only the left one).
        assert.ok(seen.overflowing && seen.walls > 0 && seen.names === 3, `${language}: more rows than the box shows, every event's name among them: ${JSON.stringify(seen)}`);
        assert.deepEqual([seen.sideways, seen.outside, seen.broken, seen.cut, seen.named, seen.newestInView], [0, [], [], [], true, true], `${language} ${width} x ${height}`);
        assert.deepEqual(page.pageErrors, []);
      } finally {
        await page.close();
      }
    }
  });
});

describe('the information windows', () => {
  test('scaled as the main window where the screen is larger, whole in the browser\'s window, their designed size on a phone', async () => {
    for (const [width, height, ratio, touch] of [[1920, 1080, 1, false], [1920, 970, 1, false], [1366, 768, 1, false], [390, 844, 3, true]]) {
      const page = await OpenScreen({ width, height, ratio, touch });
      try {
        for (const entry of ['Opisprogramu1', 'Oprogramie1']) {
          await page.click('#Pomoc1');
          await page.waitForSelector(`#${entry}`, { visible: true });
          await page.click(`#${entry}`);
          await page.waitForSelector('dialog[open]');
          await Settled(page);
          const seen = await page.evaluate(() => {
            const dialog = /** @type {HTMLElement} */ (document.querySelector('dialog[open]'));
            const box = dialog.getBoundingClientRect();
            const main = /** @type {HTMLElement} */ (document.getElementById('Form1'));
            return {
              scale: box.width / dialog.offsetWidth,
              main: main.getBoundingClientRect().width / main.offsetWidth,
              inView: box.left >= 0 && box.top >= 0 && box.right <= innerWidth + 0.5 && box.bottom <= innerHeight + 0.5,
            };
          });
          const where = `${entry} at ${width} x ${height}: ${JSON.stringify(seen)}`;
          assert.ok(seen.inView, where);
          if (touch) assert.ok(Math.abs(seen.scale - 1) < 0.01, where);
          else if (width === 1920) assert.ok(seen.scale >= 1.5 && seen.scale <= seen.main + 0.01, where);
          else assert.ok(Math.abs(seen.scale - seen.main) < 0.01, where);
          await page.keyboard.press('Escape');
          await page.waitForFunction(() => !document.querySelector('dialog[open]'));
        }
        assert.deepEqual(page.pageErrors, []);
      } finally {
        await page.close();
      }
    }
  });
});

describe('full screen', () => {
  test('the key F asks the browser for its full screen, and again leaves it', async () => {
    const page = await OpenScreen({ width: 1366, height: 768, ratio: 1, touch: false });
    try {
      await page.focus('#Start1');
      await page.keyboard.press('f');
      await page.waitForFunction(() => document.fullscreenElement === document.documentElement, { timeout: kPatienceMs });
      await page.keyboard.press('f');
      await page.waitForFunction(() => document.fullscreenElement === null, { timeout: kPatienceMs });
    } finally {
      await page.close();
    }
  });

  /**
   * The entry of the Pomoc menu as a finger or a mouse chooses it.
   * @param {import('puppeteer-core').Page} page
   */
  const ChooseFullScreen = async (page) => {
    await page.click('#Pomoc1');
    await page.waitForSelector('#PelnyEkran1', { visible: true });
    await page.click('#PelnyEkran1');
  };
  const EntryText = (/** @type {import('puppeteer-core').Page} */ page) => page.$eval('#PelnyEkran1', (e) => e.textContent);

  test('without a keyboard: "Pełny ekran" in the Pomoc menu enters the full screen, and then says and does the leaving', async () => {
    for (const [language, enter, leave] of [['pl-PL', 'Pełny ekran', 'Wyłącz pełny ekran'], ['en-US', 'Full screen', 'Exit full screen'],
      ['uk-UA', 'Повний екран', 'Вийти з повного екрана']]) {
      const page = await OpenPage(browser, { language });
      try {
        await page.setViewport({ width: 1024, height: 768, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
        await Settled(page);
        assert.equal(await EntryText(page), enter, language);
        await ChooseFullScreen(page);
        await page.waitForFunction(() => document.fullscreenElement === document.documentElement, { timeout: kPatienceMs });
        await page.waitForFunction((text) => document.getElementById('PelnyEkran1')?.textContent === text, { timeout: kPatienceMs }, leave);
        // The menu closed behind the choice; the bar keeps its designed items.
        assert.equal(await page.$eval('#Pomoc1Menu', (m) => m.hidden), true);
        assert.equal(await page.$$eval('#MainMenu1 > li', (items) => items.length), 6);
        await ChooseFullScreen(page);
        await page.waitForFunction(() => document.fullscreenElement === null, { timeout: kPatienceMs });
        await page.waitForFunction((text) => document.getElementById('PelnyEkran1')?.textContent === text, { timeout: kPatienceMs }, enter);
        assert.deepEqual(page.pageErrors, []);
      } finally {
        await page.close();
      }
    }
  });

  test('a browser without a full screen (a phone\'s) has no such entry, and the keyboard passes over it', async () => {
    const page = await OpenPage(browser);
    try {
      await page.evaluateOnNewDocument(() => Object.defineProperty(Document.prototype, 'fullscreenEnabled', { get: () => false }));
      await page.reload();
      await page.waitForSelector('html[data-ready]', { timeout: kPatienceMs });
      await page.click('#Pomoc1');
      assert.equal(await page.$eval('#PelnyEkran1', (e) => e.getClientRects().length), 0, 'hidden');
      await page.focus('#Oprogramie1');
      await page.keyboard.press('ArrowDown');
      assert.equal(await page.evaluate(() => document.activeElement?.id), 'Jezyk1');
      await page.keyboard.press('ArrowUp');
      assert.equal(await page.evaluate(() => document.activeElement?.id), 'Oprogramie1');
      await page.keyboard.press('f');
      await Sleep(300);
      assert.equal(await page.evaluate(() => document.fullscreenElement), null);
      assert.deepEqual(page.pageErrors, []);
    } finally {
      await page.close();
    }
  });
});
