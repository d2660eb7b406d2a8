// The web page in a real browser, driven through its menu, keyboard and
// controls: the same run as the desktop core bit for bit, the picture, the
// window's states and dialogs, the address's prepared case, and offline use.
// One browser for the whole run (KULOMIR_BROWSER chooses it).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  clBlue, clGray, clRed, clWhite, CountTints, kBrowser, kFirefoxLanguage, kPagePath, kPatienceMs, kRenderPath, LaunchBrowser, Near, OpenPage, PixelsAt, RenderLog,
  RenderTrace, RenderVersion, WatchStartScreen,
} from './harness.mjs';

if (!existsSync(kPagePath)) {
  // A desktop-only build: the page is built by scripts/web.sh.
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

const kStatusStartUp = 'Ustaw parametry i nasiśnij Start';
const kStatusRunning = 'Aby zmienić parametry najpierw "Wyczyść" wykres';
const kStatusCleared = 'Ustaw parametry i nasiśnij "Start"';

/** @param {import('puppeteer-core').Page} page */
const State = (page) => page.evaluate(() => kulomirTest.State());
/** @param {import('puppeteer-core').Page} page */
const Texts = (page) => page.evaluate(() => kulomirTest.Texts());
/** @param {import('puppeteer-core').Page} page @param {string} id */
const TextOf = (page, id) => page.$eval(`#${id}`, (el) => (el instanceof HTMLOutputElement ? el.value : el.textContent));
/** @param {import('puppeteer-core').Page} page */
const ParameterControlsDisabled = (page) =>
  page.evaluate(() => ['suwakv1', 'suwakv2', 'suwakm1', 'suwakm2', 'cbox1'].map((id) => document.getElementById(id).disabled));
/** @param {number} ms */
const Sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
/**
 * Waits (at most 5 s, for a busy machine) until ball 1 has moved past x.
 * @param {import('puppeteer-core').Page} page @param {number} x
 */
const MovesPast = (page, x) =>
  page.waitForFunction((from) => kulomirTest.State().x1 !== from, { timeout: kPatienceMs, polling: 10 }, x);
/** @param {import('puppeteer-core').Page} page */
const DialogGone = (page) => page.waitForFunction(() => !document.querySelector('dialog'), { timeout: kPatienceMs });
/** @param {import('puppeteer-core').Page} page */
const FocusedId = (page) => page.evaluate(() => document.activeElement?.id ?? '');

describe('the same run as the desktop core, bit for bit', () => {
  // Parameter sets: the defaults, the collision that writes 0,63, heavy and
  // light balls, walls and every restitution entry, and runs whose texts
  // need the 80-bit intermediates: with plain doubles ball 1 of the first
  // would read -0,91 at frame 558 where the program writes -0,90, the second
  // -4,62 for -4,61 at frame 670, the third 0,25 for 0,26 at frame 763 and
  // the fourth -0,87 for -0,88 at frame 955.
  const kSets = [
    { v1: 4, v2: -3, m1: 1, m2: 1, e: '1' },
    { v1: 1, v2: 0, m1: 5, m2: 3, e: '0' },
    { v1: 6, v2: -6, m1: 5, m2: 1, e: '0.75' },
    { v1: -6, v2: 6, m1: 1, m2: 5, e: '0.25' },
    { v1: 3, v2: -2, m1: 2, m2: 4, e: '0.5' },
    { v1: 5, v2: 1, m1: 3, m2: 2, e: '0.75' },
    { v1: -2, v2: 6, m1: 2, m2: 3, e: '0.75' },
    { v1: 0, v2: -4, m1: 2, m2: 3, e: '0.75' },
    { v1: -4, v2: -6, m1: 4, m2: 2, e: '0.25' },
  ];
  const kTicks = 1000;
  const kLanguages = [
    { language: 'pl-PL', locale: 'pl_PL.UTF-8', separator: ',' },
    { language: 'en-US', locale: 'en_US.UTF-8', separator: '.' },
  ];
  const languages = kBrowser === 'firefox' ? kLanguages.filter((l) => l.language === kFirefoxLanguage) : kLanguages;
  for (const { language, locale, separator } of languages) {
    for (const set of kSets) {
      const name = `v1=${set.v1} v2=${set.v2} m1=${set.m1} m2=${set.m2} e=${set.e}, ${language}`;
      test(name, async () => {
        const trace = RenderTrace(set, kTicks, locale);
        const page = await OpenPage(browser, {
          language,
          fragment: `#v1=${set.v1}&v2=${set.v2}&m1=${set.m1}&m2=${set.m2}&e=${set.e}`,
        });
        try {
          assert.equal(await page.evaluate(() => kulomirTest.decimalSeparator), separator);
          // Frame 0 is the start-up picture; then Start and one tick per frame.
          const rows = await page.evaluate((ticks) => {
            const out = [{ ...kulomirTest.State(), texts: kulomirTest.Texts() }];
            kulomirTest.Handle('Start1Click');
            kulomirTest.Handle('Stop11Click'); // the ticks come from here, not from the clock
            for (let i = 0; i < ticks; ++i) {
              kulomirTest.Tick(1);
              out.push({ ...kulomirTest.State(), texts: kulomirTest.Texts() });
            }
            return out;
          }, kTicks);
          assert.equal(rows.length, trace.length);
          for (const [frame, want] of trace.entries()) {
            const got = rows[frame];
            const mismatch = ['x1', 'v1', 'x2', 'v2', 'px1', 'px2', 'tip1', 'tip2', 'collided'].filter(
              (field) => !Object.is(got[field], Number(want[field])),
            );
            if (got.texts[0] !== want.text1) mismatch.push('text1');
            if (got.texts[1] !== want.text2) mismatch.push('text2');
            assert.deepEqual(mismatch, [], `frame ${frame}: page ${JSON.stringify(got)} trace ${JSON.stringify(want)}`);
          }
        } finally {
          await page.close();
        }
      });
    }
  }
});

describe('the picture', () => {
  test('start-up picture at the points the desktop checks, at device pixel ratios 1 and 2', async () => {
    const probes = [
      ['gray corner', 0, 0, clGray],
      ['gray left of the left wall', 79, 60, clGray],
      ['track at the left wall', 80, 60, clWhite],
      ['track at the right wall', 489, 60, clWhite],
      ['gray right of the right wall', 490, 60, clGray],
      ['gray bottom right', 569, 249, clGray],
      ['ball 1 outline, left', 190, 125, clRed],
      ['ball 1 outline, right', 209, 125, clRed],
      ['ball 1 outline, top', 200, 115, clRed],
      ['outside ball 1, left', 188, 125, clWhite],
      ['ball 1 white inside', 195, 120, clWhite],
      ['arrow 1 shaft', 225, 125, clRed],
      ['arrow 1 tip, 40 right', 240, 122, clRed],
      ['arrowhead 1 point, 7 px right of the tip', 245, 125, clRed],
      ['beyond arrowhead 1', 249, 125, clWhite],
      ['ball 2 outline, right', 379, 125, clBlue],
      ['outside ball 2, right', 381, 125, clWhite],
      ['arrow 2 shaft', 355, 125, clBlue],
      ['arrow 2 tip, 30 left', 340, 122, clBlue],
      ['arrowhead 2 point, 7 px left of the tip', 334, 125, clBlue],
      ['beyond arrowhead 2', 330, 125, clWhite],
    ];
    for (const scale of [1, 2]) {
      const page = await OpenPage(browser, { scale });
      try {
        const shown = await page.$eval('#wykres1', (c) => c.getBoundingClientRect().width);
        assert.equal(await page.$eval('#wykres1', (c) => c.width), Math.round(shown * scale), 'the bitmap is the picture\'s size in device pixels');
        const pixels = await PixelsAt(page, probes.map(([, x, y]) => [x, y]));
        const wrong = probes.filter(([, , , color], i) => !Near(pixels[i], color)).map(([what], i) => what);
        assert.deepEqual(wrong, [], `scale ${scale}: ${JSON.stringify(pixels)}`);
      } finally {
        await page.close();
      }
    }
  });

  test('arrowheads point the way of motion and vanish at rest', async () => {
    // v1 = 6: tip 260, head to 267; v1 = -2: tip 180, head to 173.
    for (const { v1, tip, inside, beyond } of [
      { v1: 6, tip: 260, inside: 266, beyond: 269 },
      { v1: -2, tip: 180, inside: 174, beyond: 170 },
    ]) {
      const page = await OpenPage(browser, { fragment: `#v1=${v1}&v2=0` });
      try {
        assert.equal((await State(page)).tip1, tip);
        const [point, past, base] = await PixelsAt(page, [[inside, 125], [beyond, 125], [tip, 127]]);
        assert.ok(Near(point, clRed), `head near its point at v1 ${v1}: ${point}`);
        assert.ok(Near(past, clWhite), `white past the point at v1 ${v1}: ${past}`);
        assert.ok(Near(base, clRed), `the head's base at v1 ${v1}: ${base}`);
      } finally {
        await page.close();
      }
    }
    const page = await OpenPage(browser, { fragment: '#v1=0&v2=0' });
    try {
      assert.equal((await State(page)).tip1, 200);
      const right = await CountTints(page, { x: 212, y: 110, w: 60, h: 30 });
      const left = await CountTints(page, { x: 140, y: 110, w: 48, h: 30 });
      assert.equal(right.red + left.red, 0, 'nothing red outside a ball at rest');
    } finally {
      await page.close();
    }
  });

  test('texts take their balls\' colours on white, and a heavier ball is larger', async () => {
    const page = await OpenPage(browser, { fragment: '#m1=5' });
    try {
      const [edge, outside] = await PixelsAt(page, [[182, 125], [180, 125]]);
      assert.ok(Near(edge, clRed) && Near(outside, clWhite), 'radius 18 for mass 5');
      const text1 = await CountTints(page, { x: 175, y: 30, w: 120, h: 18 });
      const text2 = await CountTints(page, { x: 320, y: 30, w: 120, h: 18 });
      assert.ok(text1.red > 20 && text1.blue === 0, JSON.stringify(text1));
      assert.ok(text2.blue > 20 && text2.red === 0, JSON.stringify(text2));
      const above = await CountTints(page, { x: 175, y: 0, w: 300, h: 28 });
      assert.deepEqual([above.red, above.blue, above.other], [0, 0, 0], 'nothing of the texts above their line');
    } finally {
      await page.close();
    }
  });
});

describe('the window through real input', () => {
  test('the key F asks for the full screen right after opening, by its place whatever the layout, not from a box of letters', async () => {
    const page = await OpenPage(browser, {
      before: (p) =>
        p.evaluateOnNewDocument(() => {
          // The browser's full screen counted, not entered: a headless one may have none.
          Object.defineProperty(Document.prototype, 'fullscreenEnabled', { get: () => true });
          Object.assign(window, { fullScreenAsked: 0 });
          Element.prototype.requestFullscreen = function () {
            Object.assign(window, { fullScreenAsked: /** @type {any} */ (window).fullScreenAsked + 1 });
            return Promise.resolve();
          };
        }),
    });
    try {
      const Asked = () => page.evaluate(() => /** @type {any} */ (window).fullScreenAsked);
      // Where the focus is as the page opens.
      const focused = await page.evaluate(() => document.activeElement?.id ?? '');
      await page.keyboard.press('f');
      assert.equal(await Asked(), 1, `from ${focused || 'the page'}`);
      // A Ukrainian layout types "а" on the key of F.
      await page.evaluate(() => document.activeElement?.dispatchEvent(new KeyboardEvent('keydown', { key: 'а', code: 'KeyF', bubbles: true, cancelable: true })));
      assert.equal(await Asked(), 2, 'the key of F in a Ukrainian layout');
      // The letter f typed on another key is not the key of F; a box for text keeps its letters.
      await page.evaluate(() => {
        document.activeElement?.dispatchEvent(new KeyboardEvent('keydown', { key: 'f', code: 'KeyA', bubbles: true, cancelable: true }));
        const box = document.body.appendChild(document.createElement('input'));
        box.dispatchEvent(new KeyboardEvent('keydown', { key: 'f', code: 'KeyF', bubbles: true, cancelable: true }));
        box.remove();
      });
      assert.equal(await Asked(), 2);
      assert.deepEqual(page.pageErrors, []);
    } finally {
      await page.close();
    }
  });

  test('Start from the menu animates, Stop holds, Wyczyść resets and re-enables the controls', async () => {
    const page = await OpenPage(browser);
    try {
      assert.equal(await TextOf(page, 'StaticText1'), kStatusStartUp);
      assert.deepEqual(await ParameterControlsDisabled(page), [false, false, false, false, false]);
      await page.click('#Start1');
      await MovesPast(page, 200);
      const running = await State(page);
      assert.ok(running.x1 > 200 && running.x2 < 370, `the balls move: ${running.x1}, ${running.x2}`);
      assert.equal(running.dt, 0.033334);
      assert.equal(await TextOf(page, 'StaticText1'), kStatusRunning);
      assert.deepEqual(await ParameterControlsDisabled(page), [true, true, true, true, true]);

      await page.click('#Stop11');
      const stopped = await State(page);
      await Sleep(200);
      assert.deepEqual(await State(page), stopped, 'Stop holds the picture');
      assert.equal(await page.evaluate(() => kulomirTest.TimerEnabled()), false);
      assert.equal(await TextOf(page, 'StaticText1'), kStatusRunning, 'Stop keeps the status line');

      await page.click('#Start1');
      await MovesPast(page, stopped.x1);
      assert.ok((await State(page)).x1 > stopped.x1, 'Start after Stop resumes');

      await page.click('#Wyczysc1');
      const cleared = await State(page);
      assert.deepEqual([cleared.x1, cleared.x2, cleared.dt, cleared.collided], [200, 370, 0, 0]);
      assert.equal(await TextOf(page, 'StaticText1'), kStatusCleared);
      assert.deepEqual(await ParameterControlsDisabled(page), [false, false, false, false, false]);
      // Clear leaves the timer running: its ticks redraw the reset picture.
      await Sleep(150);
      assert.equal((await State(page)).x1, 200);
      assert.equal(await page.evaluate(() => kulomirTest.TimerEnabled()), true);
      assert.deepEqual(page.pageErrors, []);
    } finally {
      await page.close();
    }
  });

  test('track bars and the restitution box set the state, the labels and the picture', async () => {
    const page = await OpenPage(browser);
    try {
      assert.deepEqual(
        await Promise.all(['Label2', 'Label4', 'Label6', 'Label8'].map((id) => TextOf(page, id))),
        ['4', '-3', '1', '1'],
      );
      await page.focus('#suwakv1');
      await page.keyboard.press('ArrowLeft');
      await page.focus('#suwakv2');
      await page.keyboard.press('Home');
      await page.focus('#suwakm1');
      await page.keyboard.press('ArrowRight');
      await page.focus('#suwakm2');
      await page.keyboard.press('End');
      const s = await State(page);
      assert.deepEqual([s.v1, s.v2, s.m1, s.r1, s.m2, s.r2, s.x1, s.x2], [30, -60, 2, 12, 5, 18, 200, 370]);
      assert.deepEqual(
        await Promise.all(['Label2', 'Label4', 'Label6', 'Label8'].map((id) => TextOf(page, id))),
        ['3', '-6', '2', '5'],
      );
      assert.deepEqual(await Texts(page), [' v1 = 3,00', ' v2 = -6,00']);
      const [edge] = await PixelsAt(page, [[188, 125]]);
      assert.ok(Near(edge, clRed), 'ball 1 redrawn with radius 12');

      const before = JSON.stringify(await page.evaluate(() => kulomirTest.Calls()));
      await page.select('#cbox1', '0.5');
      assert.equal((await State(page)).e, 0.5);
      assert.equal(JSON.stringify(await page.evaluate(() => kulomirTest.Calls())), before, 'e is not drawn');

      // Clear keeps the coefficient of the entry shown.
      await page.click('#Wyczysc1');
      assert.equal((await State(page)).e, 0.5);
    } finally {
      await page.close();
    }
  });

  test('the dialogs open from Pomoc and close with Enter, Escape and OK while the animation runs', async () => {
    const page = await OpenPage(browser);
    try {
      await page.click('#Start1');
      for (const [item, caption, close] of [
        ['Opisprogramu1', 'Opis programu', 'Enter'],
        ['Oprogramie1', 'O programie', 'Escape'],
        ['Opisprogramu1', 'Opis programu', 'OK'],
      ]) {
        await page.click('#Pomoc1');
        await page.click(`#${item}`);
        const open = await page.$eval('dialog[open]', (d) => ({
          caption: d.querySelector('.caption span').textContent,
          modal: d.matches(':modal'),
        }));
        assert.deepEqual(open, { caption, modal: true });
        // The animation goes on behind the dialog (or this times out).
        await MovesPast(page, (await State(page)).x1);
        if (close === 'OK') await page.click('dialog [data-name="OKButton"]');
        else await page.keyboard.press(close);
        await DialogGone(page); // fails the test if the dialog stays
      }
    } finally {
      await page.close();
    }
  });

  test('the description window has the formatted runs and the web address, once per opening', async () => {
    const page = await OpenPage(browser);
    try {
      for (let opening = 0; opening < 2; ++opening) {
        await page.click('#Pomoc1');
        await page.click('#Opisprogramu1');
        const doc = await page.$eval('dialog [data-name="RichEdit1"]', (edit) => ({
          paragraphs: edit.querySelectorAll('p').length,
          runs: [...edit.querySelectorAll('span')].slice(0, 2).map((s) => [
            s.textContent, getComputedStyle(s).color, getComputedStyle(s).fontStyle, s.style.color,
          ]),
          address: [...edit.querySelectorAll('span')].find((s) => s.style.textDecoration === 'underline')?.textContent,
          family: getComputedStyle(edit.querySelector('span')).fontFamily,
        }));
        const link = await page.$eval('dialog [data-name="Label2"]', (a) => [a.textContent, a.target, a.title]);
        assert.equal(doc.paragraphs, 5);
        assert.deepEqual(doc.runs, [
          ['Termin ', 'rgb(0, 0, 0)', 'normal', ''],
          ['zderzenia ', 'rgb(0, 0, 255)', 'italic', 'rgb(0, 0, 255)'],
        ]);
        assert.match(doc.family, /^"Times New Roman", "Liberation Serif"/);
        assert.equal(doc.address, link[0]);
        assert.match(link[0], /^https?:\/\//);
        assert.deepEqual(link.slice(1), ['_blank', 'Połącz się ze stroną internetową']);
        await page.keyboard.press('Enter');
        await DialogGone(page);
      }
    } finally {
      await page.close();
    }
  });

  test('the whole program works with the keyboard only', async () => {
    const page = await OpenPage(browser);
    try {
      assert.equal(await FocusedId(page), 'cbox1', 'the restitution box has the focus at start-up');
      // Tab order: the box, then the four track bars.
      const order = [];
      for (let i = 0; i < 4; ++i) {
        await page.keyboard.press('Tab');
        order.push(await FocusedId(page));
      }
      assert.deepEqual(order, ['suwakv1', 'suwakv2', 'suwakm1', 'suwakm2']);
      await page.keyboard.press('ArrowLeft'); // m2 stays 1 at its minimum
      await page.keyboard.press('ArrowRight');
      assert.equal((await State(page)).m2, 2);

      await page.keyboard.press('F10');
      assert.equal(await FocusedId(page), 'Start1');
      await page.keyboard.press('Enter');
      assert.equal(await page.evaluate(() => kulomirTest.TimerEnabled()), true);
      // The track bar it came from is disabled now: the keyboard stays on the bar.
      assert.equal(await FocusedId(page), 'Start1');

      await page.keyboard.press('ArrowRight');
      assert.equal(await FocusedId(page), 'Stop11');
      await page.keyboard.press('Enter');
      assert.equal(await page.evaluate(() => kulomirTest.TimerEnabled()), false);

      await page.keyboard.press('Home');
      await page.keyboard.press('ArrowLeft'); // wraps round to Pomoc
      assert.equal(await FocusedId(page), 'Pomoc1');
      await page.keyboard.press('ArrowDown');
      assert.equal(await FocusedId(page), 'Opisprogramu1');
      await page.keyboard.press('ArrowDown');
      assert.equal(await FocusedId(page), 'Oprogramie1');
      await page.keyboard.press('Enter');
      assert.equal(await page.$eval('dialog[open] .caption span', (s) => s.textContent), 'O programie');
      await page.keyboard.press('Enter');
      await DialogGone(page);
      assert.equal(await FocusedId(page), 'Pomoc1', 'the keyboard comes back from the dialog');

      await page.keyboard.press('Home');
      await page.keyboard.press('ArrowRight');
      await page.keyboard.press('ArrowRight');
      assert.equal(await FocusedId(page), 'Wyczysc1');
      await page.keyboard.press(' ');
      assert.equal(await TextOf(page, 'StaticText1'), kStatusCleared);
      await page.keyboard.press('Escape');
      assert.equal(await FocusedId(page), 'suwakm2', 'Escape gives the keyboard back to the track bar');
      await page.keyboard.press('ArrowRight');
      assert.equal((await State(page)).m2, 3, 'usable again after Clear');

      await page.keyboard.press('F10');
      await page.keyboard.press('End');
      await page.keyboard.press('ArrowLeft');
      assert.equal(await FocusedId(page), 'Pomiary1', 'Pomiary sits between Koniec and Pomoc');
      await page.keyboard.press('ArrowLeft');
      assert.equal(await FocusedId(page), 'Koniec1');
      await page.keyboard.press('Enter');
      assert.equal(await FocusedId(page), 'KoniecRestart');
    } finally {
      await page.close();
    }
  });

  test('Koniec stops the timer and shows the ended screen; its button starts afresh', async () => {
    const page = await OpenPage(browser, { fragment: '#v1=2' });
    try {
      await page.click('#Start1');
      await page.click('#Koniec1');
      const ended = await page.evaluate(() => ({
        window: document.getElementById('Form1').hidden,
        ended: document.getElementById('Koniec').hidden,
        text: document.getElementById('KoniecText').textContent,
        timer: kulomirTest.TimerEnabled(),
      }));
      assert.deepEqual(ended, { window: true, ended: false, text: 'Program Kulomir 1D został zakończony.', timer: false });
      const x1 = (await State(page)).x1;
      await Sleep(100);
      assert.equal((await State(page)).x1, x1);
      await Promise.all([page.waitForNavigation(), page.click('#KoniecRestart')]);
      await page.waitForSelector('html[data-ready]');
      const s = await State(page);
      assert.deepEqual([s.x1, s.v1, s.dt], [200, 20, 0], 'afresh, with the prepared case of the address');
      assert.equal(await TextOf(page, 'StaticText1'), kStatusStartUp);
    } finally {
      await page.close();
    }
  });

  test('screen readers: Polish names, menu roles and the picture described by its velocities', async () => {
    const page = await OpenPage(browser, { language: 'pl-PL' });
    try {
      const a11y = await page.evaluate(() => {
        const byId = (id) => document.getElementById(id);
        return {
          bar: byId('MainMenu1').getAttribute('role'),
          items: [...document.querySelectorAll('#MainMenu1 [role="menuitem"]')].map((b) => b.textContent),
          sliders: ['suwakv1', 'suwakv2', 'suwakm1', 'suwakm2', 'cbox1'].map((id) => byId(id).getAttribute('aria-label')),
          picture: [byId('wykres1').getAttribute('role'), byId('wykres1').getAttribute('aria-label')],
          status: [byId('StaticText1').getAttribute('role'), byId('StaticText1').getAttribute('aria-label')],
        };
      });
      assert.deepEqual(a11y, {
        bar: 'menubar',
        items: ['Start', 'Stop', 'Wyczyść', 'Koniec', 'Pomiary', 'Pomoc', 'Opis programu', 'O programie',
          'Pełny ekran', 'Język / Мова / Language'],
        sliders: ['Prędkość początkowa kuli 1', 'Prędkość początkowa kuli 2', 'Masa kuli 1', 'Masa kuli 2',
          'Współczynnik restytucji'],
        picture: ['img', 'Animacja zderzenia'],
        status: ['status', 'Stan programu'],
      });
      // Chromium's accessibility tree; Firefox is driven without one, so
      // there the description is read where the picture points to it.
      const described = async () => {
        if (kBrowser === 'firefox')
          return page.$eval('#wykres1', (c) => document.getElementById(c.getAttribute('aria-describedby')).textContent);
        const snapshot = await page.accessibility.snapshot({ root: await page.$('#wykres1') });
        return snapshot?.description;
      };
      assert.equal(await described(), 'Kula 1: v = 4,00; kula 2: v = -3,00');
      await page.focus('#suwakv2');
      await page.keyboard.press('ArrowRight');
      assert.equal(await described(), 'Kula 1: v = 4,00; kula 2: v = -2,00');
    } finally {
      await page.close();
    }
  });
});

describe('the windows\' texts', () => {
  test('each caption where its control shows it, names and descriptions for screen readers, no desktop mnemonic', async () => {
    const page = await OpenPage(browser);
    try {
      await page.click('#Pomiary1');
      await page.waitForSelector('#Form4:not([hidden])');
      // [element, what it shows]; the desktop's captions mark Alt letters
      // with "&" ("&Tempo:", "Środek &masy", "K&opiuj", "Zapi&sz CSV...").
      const kCaptions = [
        ['#form1Caption', 'Kulomir 1D'],
        ['#opis3', 'Współczynnik restytucji'],
        ['#Label1', 'v1  = '],
        ['#form4Caption', 'Pomiary'],
        ['#grupaPedu1 > legend', 'Pęd p\u00a0=\u00a0m·v'],
        ['#grupaEnergii1 > legend', 'Energia kinetyczna E\u00a0=\u00a0m·v²/2'],
        ['#podpis6', 'układ'],
        ['#opisTempa1', 'Tempo:'],
        ['label[for="srodek1"]', 'Środek masy'],
        ['label[for="bezScian1"]', 'Bez ścian'],
        ['#Kopiuj1', 'Kopiuj'],
        ['#ZapiszCSV1', 'Zapisz CSV...'],
        ['#KoniecRestart', 'Uruchom ponownie'],
      ];
      const shown = await page.evaluate(
        (selectors) => selectors.map((s) => document.querySelector(s)?.textContent ?? null),
        kCaptions.map(([selector]) => selector),
      );
      assert.deepEqual(shown, kCaptions.map(([, text]) => text));
      const rest = await page.evaluate(() => ({
        tempo: [...document.getElementById('tempo1').options].map((o) => o.text),
        window: document.getElementById('Form1').getAttribute('aria-labelledby'),
        save: ['aria-label', 'aria-description'].map((a) => document.getElementById('ZapiszCSV1').getAttribute(a)),
        checkbox: document.getElementById('srodek1').labels[0].htmlFor,
        ampersands: document.body.innerText.includes('&'),
      }));
      assert.deepEqual(rest, {
        tempo: ['1×', '½×', '¼×'],
        window: 'form1Caption',
        save: ['Zapisz CSV', 'Zapisuje tabelę zdarzeń do pliku CSV, który otworzy arkusz kalkulacyjny'],
        checkbox: 'srodek1',
        ampersands: false,
      });
    } finally {
      await page.close();
    }
  });
});

describe('the Pomiary window', () => {
  const kEventNames = {
    collision: 'zderzenie',
    wall1_left: 'kula 1 o lewą ścianę',
    wall1_right: 'kula 1 o prawą ścianę',
    wall2_left: 'kula 2 o lewą ścianę',
    wall2_right: 'kula 2 o prawą ścianę',
  };
  /** @param {import('puppeteer-core').Page} page */
  const OpenPomiary = async (page) => {
    await page.click('#Pomiary1');
    await page.waitForSelector('#Form4:not([hidden])');
  };
  /**
   * Pomiary open, "Zatrzymaj przy zderzeniu" ticked, Start: resolves when
   * the run has stopped by itself.
   * @param {import('puppeteer-core').Page} page
   */
  const StopAtTheCollision = async (page) => {
    await OpenPomiary(page);
    await page.click('#zatrzymaj1');
    await page.click('#Start1');
    await page.waitForFunction(() => !kulomirTest.TimerEnabled(), { timeout: kPatienceMs, polling: 10 });
  };
  /** The bars as screen readers get them. @param {import('puppeteer-core').Page} page */
  const Bars = (page) =>
    page.evaluate(() =>
      [1, 2, 3, 4, 5, 6].map((i) => {
        const bar = document.getElementById(`pasek${i}`);
        return {
          role: bar.getAttribute('role'),
          name: bar.getAttribute('aria-label'),
          now: Number(bar.getAttribute('aria-valuenow')),
          text: bar.getAttribute('aria-valuetext'),
          shown: bar.querySelector('.value').textContent,
        };
      }),
    );
  /**
   * Every row of the table, read as a person reads it: the table makes only
   * the rows in view, so it is scrolled from the top to the end.
   * @param {import('puppeteer-core').Page} page
   */
  const TableRows = (page) =>
    page.evaluate(async () => {
      const box = /** @type {HTMLElement} */ (document.getElementById('przewijanie1'));
      /** @type {Map<number, string[]>} */
      const rows = new Map();
      const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve(undefined)));
      for (let top = 0; ; top += box.clientHeight / 2) {
        box.scrollTop = top;
        await frame();
        await frame();
        for (const row of document.querySelectorAll('#wiersze1 tr'))
          rows.set(Number(row.getAttribute('aria-rowindex')), [...row.cells].map((c) => c.textContent ?? ''));
        if (box.scrollTop + box.clientHeight >= box.scrollHeight - 1) break;
      }
      return [...rows.entries()].sort((a, b) => a[0] - b[0]).map(([, cells]) => cells);
    });
  /**
   * A spreadsheet's reading of a saved file under a decimal comma: UTF-8
   * after its byte order mark, lines ending in CR LF, values between
   * semicolons, a value in quotes holding semicolons, line breaks and
   * doubled quotes.
   * @param {Uint8Array} bytes
   * @returns {string[][]}
   */
  const ReadCsv = (bytes) => {
    assert.deepEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf], 'the byte order mark');
    const text = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true }).decode(bytes.subarray(3));
    /** @type {string[][]} */
    const lines = [];
    /** @type {string[]} */
    let line = [];
    let field = '';
    let quoted = false;
    for (let i = 0; i < text.length; ++i) {
      const c = text[i];
      if (quoted) {
        if (c !== '"') field += c;
        else if (text[i + 1] === '"') field += text[++i];
        else quoted = false;
      } else if (c === '"') {
        quoted = true;
      } else if (c === ';') {
        line.push(field);
        field = '';
      } else if (c === '\r') {
        assert.equal(text[i + 1], '\n', `CR without LF at ${i}`);
        ++i;
        line.push(field);
        lines.push(line);
        line = [];
        field = '';
      } else {
        assert.notEqual(c, '\n', `a line ending in LF alone at ${i}`);
        field += c;
      }
    }
    assert.deepEqual([line, field], [[], ''], 'the last line ends in CR LF');
    return lines;
  };
  /**
   * What "Zapisz CSV..." hands the browser: the file's name, type and bytes,
   * caught where the page clicks its link.
   * @param {import('puppeteer-core').Page} page
   */
  const SaveCsv = async (page) => {
    const saved = await page.evaluate(async () => {
      /** @type {Blob[]} */
      const blobs = [];
      /** @type {{ href: string, download: string }[]} */
      const links = [];
      const original = URL.createObjectURL;
      URL.createObjectURL = (blob) => {
        blobs.push(/** @type {Blob} */ (blob));
        return original(blob);
      };
      // The download's link is clicked once the file is made, a slice at a
      // time: waited for, a minute at most.
      const clicked = new Promise((done, fail) => {
        HTMLAnchorElement.prototype.click = function () {
          links.push({ href: this.href, download: this.download });
          done(undefined);
        };
        setTimeout(() => fail(new Error('no download within a minute')), 60000);
      });
      document.getElementById('ZapiszCSV1').click();
      await clicked;
      URL.createObjectURL = original;
      return {
        links,
        files: await Promise.all(blobs.map(async (b) => ({ type: b.type, bytes: [...new Uint8Array(await b.arrayBuffer())] }))),
      };
    });
    assert.equal(saved.links.length, 1);
    assert.equal(saved.files.length, 1);
    return { ...saved.links[0], type: saved.files[0].type, bytes: Uint8Array.from(saved.files[0].bytes) };
  };

  test('opened from the menu with the keyboard, beside the window or floating in view, closed with Escape', async () => {
    for (const { width, where } of [{ width: 800, where: 'floating' }, { width: 1400, where: 'beside' }]) {
      const page = await OpenPage(browser);
      try {
        await page.setViewport({ width, height: 620 });
        await page.keyboard.press('F10');
        await page.keyboard.press('End');
        await page.keyboard.press('ArrowLeft');
        assert.equal(await FocusedId(page), 'Pomiary1');
        await page.keyboard.press('Enter');
        await page.waitForSelector('#Form4:not([hidden])');
        assert.equal(await FocusedId(page), 'tempo1', 'the keyboard goes to the new window');
        const boxes = await page.evaluate(() => {
          const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
          return { main: box('Form1'), panel: box('Form4'), picture: box('wykres1'), menu: box('MainMenu1') };
        });
        if (where === 'beside') {
          assert.ok(boxes.panel.left >= boxes.main.right, JSON.stringify(boxes));
          assert.ok(boxes.panel.right <= width);
        } else {
          // No room beside: in view, in a corner, the menu's commands free.
          assert.ok(boxes.panel.left >= 0 && boxes.panel.right <= width && boxes.panel.top >= 0 && boxes.panel.bottom <= 620, JSON.stringify(boxes));
          assert.ok(boxes.panel.top >= boxes.menu.bottom, JSON.stringify(boxes));
        }
        // Non-modal: the animation runs with it open.
        assert.equal(await page.$eval('#Form4', (f) => [f.getAttribute('role'), f.getAttribute('aria-modal')].join()), 'dialog,false');
        await page.keyboard.press('Tab');
        assert.equal(await FocusedId(page), 'Krok1');
        await page.keyboard.press('Escape');
        assert.equal(await page.$eval('#Form4', (f) => f.hidden), true);
        assert.equal(await FocusedId(page), 'cbox1', 'the keyboard goes back to where it came from');
      } finally {
        await page.close();
      }
    }
  });

  test('the bars show m v and m v²/2 of the state in the painted units, with the picture\'s numbers', async () => {
    const kSets = [
      { fragment: '', language: 'pl-PL' },
      { fragment: '#v1=6&v2=-6&m1=5&m2=1&e=0.75', language: 'pl-PL' },
      { fragment: '#v1=3&v2=-2&m1=2&m2=4&e=0.5', language: 'en-US' },
    ];
    for (const { fragment, language } of kSets.filter((c) => kBrowser !== 'firefox' || c.language === kFirefoxLanguage)) {
      const page = await OpenPage(browser, { fragment, language });
      try {
        await OpenPomiary(page);
        if (fragment === '') {
          // Worked by hand: v 4 and -3, m 1 and 1.
          const bars = await Bars(page);
          assert.deepEqual(bars.map((b) => b.text), ['4,00', '-3,00', '1,00', '8,00', '4,50', '12,50']);
          assert.deepEqual(bars.map((b) => b.shown), bars.map((b) => b.text));
          assert.deepEqual(bars.map((b) => b.role), Array(6).fill('meter'));
          assert.deepEqual(bars.map((b) => b.name), ['Pęd kuli 1', 'Pęd kuli 2', 'Pęd układu', 'Energia kinetyczna kuli 1',
            'Energia kinetyczna kuli 2', 'Energia kinetyczna układu']);
          assert.equal(await page.$eval('#pasek2 .fill', (f) => f.classList.contains('down')), true, 'a negative momentum hangs down');
          assert.match(await page.$eval('#jednostki1', (p) => p.textContent), /^Jednostki \(j\.\) jak na rysunku/);
          if (kBrowser !== 'firefox') {
            // What a screen reader gets: the bar's name, role and its value as written.
            const snapshot = await page.accessibility.snapshot({ root: await page.$('#pasek2'), interestingOnly: false });
            assert.deepEqual([snapshot?.role, snapshot?.name, snapshot?.value, snapshot?.description], ['meter', 'Pęd kuli 2', -3, '-3,00']);
          }
        }
        await page.evaluate(() => {
          kulomirTest.Handle('Start1Click');
          kulomirTest.Handle('Stop11Click');
        });
        for (let round = 0; round < 12; ++round) {
          await page.evaluate(() => kulomirTest.Tick(37));
          const [s, bars] = await Promise.all([State(page), Bars(page)]);
          const w1 = s.v1 / s.vscale;
          const w2 = s.v2 / s.vscale;
          const want = [s.m1 * w1, s.m2 * w2, s.m1 * w1 + s.m2 * w2, (s.m1 * w1 * w1) / 2, (s.m2 * w2 * w2) / 2,
            (s.m1 * w1 * w1 + s.m2 * w2 * w2) / 2];
          for (const [i, bar] of bars.entries())
            assert.ok(Math.abs(bar.now - want[i]) <= 1e-12 * Math.max(1, Math.abs(want[i])),
              `bar ${i + 1} at round ${round}: ${bar.now}, m v gives ${want[i]}`);
          // The texts as the picture writes its velocities: two decimals, the language's separator.
          const separator = language === 'pl-PL' ? ',' : '.';
          for (const bar of bars) assert.match(bar.text, separator === ',' ? /^-?\d+(,\d+)?$/ : /^-?\d+(\.\d+)?$/);
        }
      } finally {
        await page.close();
      }
    }
  });

  test('the events table is kulomir-render\'s --log of the same run; Kopiuj and Zapisz CSV give it whole', async () => {
    const kSets = [
      { v1: 4, v2: -3, m1: 1, m2: 1, e: '1' },
      { v1: 3, v2: -2, m1: 2, m2: 4, e: '0.5' },
    ];
    const kTicks = 1000;
    for (const set of kSets) {
      const log = RenderLog(set, kTicks);
      const page = await OpenPage(browser, { fragment: `#v1=${set.v1}&v2=${set.v2}&m1=${set.m1}&m2=${set.m2}&e=${set.e}` });
      try {
        await OpenPomiary(page);
        await page.evaluate((ticks) => {
          kulomirTest.Handle('Start1Click');
          kulomirTest.Handle('Stop11Click');
          kulomirTest.Tick(ticks);
        }, kTicks);
        // The download, read back as a spreadsheet reads it below.
        const saved = await SaveCsv(page);
        assert.equal(saved.download, 'zdarzenia.csv');
        assert.equal(saved.type, 'text/csv;charset=utf-8');
        assert.match(saved.href, /^blob:/);

        const [, ...lines] = log.trim().split('\n').map((l) => l.split(','));
        const rows = await TableRows(page);
        assert.ok(lines.length > 3, 'the run meets walls and the other ball');
        assert.deepEqual(rows.map((r) => [r[0], r[2]]), lines.map((l) => [l[0], kEventNames[l[2]]]));
        for (const row of rows.filter((r) => r[2] === 'zderzenie')) {
          assert.equal(row[7], row[8], `momentum kept in ${row}`);
          if (set.e !== '1') assert.ok(Number(row[10].replace(',', '.')) < Number(row[9].replace(',', '.')), `energy lost in ${row}`);
        }
        const headings = await page.$$eval('#naglowki1 th', (cells) => cells.map((c) => c.textContent));
        assert.deepEqual(headings, ['Takt', 'Czas [j.t.]', 'Zdarzenie', 'v1 przed [j.v.]', 'v2 przed [j.v.]', 'v1 po [j.v.]',
          'v2 po [j.v.]', 'p przed [j.p.]', 'p po [j.p.]', 'E przed [j.E.]', 'E po [j.E.]', 'e zmierzone', 'Δp od ściany [j.p.]',
          'Eśm przed [j.E.]', 'Eśm po [j.E.]', 'Ewewn przed [j.E.]', 'Ewewn po [j.E.]', 'Eśm i Ewewn']);
        // The saved file: the headings and every cell as the table shows
        // them, one value to a cell, every number one under the decimal comma.
        const read = ReadCsv(saved.bytes);
        assert.deepEqual(read, [headings, ...rows]);
        for (const row of rows) {
          for (const cell of [row[0], row[1], ...row.slice(3, -1)])
            assert.match(cell, /^(-?\d+(,\d+)?)?$/, `a number a spreadsheet reads, in ${row}`);
          // The last column is the note of what the event may do to the energy's parts.
          assert.equal(row.at(-1), row[2] === 'zderzenie' ? 'Eśm bez zmian, Ewewn razy e²' : 'ściana może zmienić obie');
        }

        const inView = await page.$eval('#przewijanie1', (box) => box.scrollTop + box.clientHeight >= box.scrollHeight - 1);
        assert.equal(inView, true, 'the newest row stays in view');

        const copied = await page.evaluate(async () => {
          /** @type {string[]} */
          const texts = [];
          // Waited for until the text reaches the clipboard, a minute at most.
          const written = new Promise((done, fail) => {
            Object.defineProperty(navigator, 'clipboard', {
              value: { writeText: async (/** @type {string} */ t) => done(void texts.push(t)) },
              configurable: true,
            });
            setTimeout(() => fail(new Error('nothing copied within a minute')), 60000);
          });
          document.getElementById('Kopiuj1').click();
          await written;
          return texts;
        });
        assert.deepEqual(copied, [[headings, ...rows].map((r) => `${r.join('\t')}\n`).join('')]);
      } finally {
        await page.close();
      }
    }
  });

  test('Kopiuj and Zapisz CSV make a long table a slice at a time: the animation goes on, a progress line in the core\'s words, every row once', async () => {
    // The run that flips a ball every tick: an event a tick, a long table fast.
    const page = await OpenPage(browser, { fragment: '#v1=4&v2=-6&m1=1&m2=5&e=1' });
    try {
      await OpenPomiary(page);
      await page.evaluate(() => {
        kulomirTest.Handle('Start1Click');
        kulomirTest.ModelTicks(500000);
        kulomirTest.Tick(1);
      });
      for (const command of ['Kopiuj1', 'ZapiszCSV1']) {
        const made = await page.evaluate(async (id) => {
          const line = /** @type {HTMLElement} */ (document.getElementById('komunikat1'));
          /** @type {string[]} */
          const said = [];
          const watch = new MutationObserver(() => said.push(line.textContent ?? ''));
          watch.observe(line, { childList: true, characterData: true, subtree: true });
          /** @type {(text: string) => void} */
          let got = () => undefined;
          const gotten = new Promise((done, fail) => {
            got = done;
            setTimeout(() => fail(new Error('nothing made within two minutes')), 120000);
          });
          Object.defineProperty(navigator, 'clipboard', { value: { writeText: async (/** @type {string} */ t) => got(t) }, configurable: true });
          const create = URL.createObjectURL;
          URL.createObjectURL = (blob) => {
            /** @type {Blob} */ (blob).text().then(got);
            return create(blob);
          };
          HTMLAnchorElement.prototype.click = function () {};
          const rows = kulomirTest.EventCount();
          const frame = kulomirTest.Frame();
          document.getElementById(id)?.click();
          const text = await gotten;
          const ticked = kulomirTest.Frame() - frame;
          await new Promise((r) => setTimeout(r, 0));
          watch.disconnect();
          URL.createObjectURL = create;
          const lines = text.replace(/^\uFEFF/, '').trimEnd().split(/\r?\n/);
          const frames = lines.slice(1).map((l) => Number(l.split(/[\t;]/)[0]));
          return {
            rows,
            ticked,
            said,
            lines: lines.length,
            inOrder: frames.every((f, i) => Number.isInteger(f) && (i === 0 || f >= frames[i - 1])),
          };
        }, command);
        assert.ok(made.rows > 50000, `${made.rows} rows`);
        assert.equal(made.lines, made.rows + 1, `${command}: the headings and every row of the record when it was clicked`);
        assert.ok(made.inOrder, `${command}: each row once, in order, across the parts`);
        assert.ok(made.ticked > 0, `${command}: the animation went on meanwhile (${made.ticked} ticks)`);
        const progress = command === 'Kopiuj1' ? /^Kopiowanie tabeli do schowka: \d{1,2}%$/ : /^Przygotowanie pliku CSV: \d{1,2}%$/;
        const lines = made.said.filter((text) => progress.test(text));
        assert.ok(lines.length > 0, `${command}: a progress line, said ${JSON.stringify(made.said.slice(0, 5))}`);
        assert.equal(made.said.at(-1), command === 'Kopiuj1' ? 'Tabela zdarzeń jest w schowku.' : '', `${command}: the line at the end`);
      }
      assert.deepEqual(page.pageErrors, []);
    } finally {
      await page.close();
    }
  });

  test('Kopiuj begun in one language and switched to another while it makes the table gives the whole table in the new language', async () => {
    const page = await OpenPage(browser, { fragment: '#v1=4&v2=-6&m1=1&m2=5&e=1' });
    try {
      await OpenPomiary(page);
      const text = await page.evaluate(async () => {
        kulomirTest.Handle('Start1Click');
        kulomirTest.ModelTicks(500000);
        kulomirTest.Tick(1);
        /** @type {(text: string) => void} */
        let got = () => undefined;
        const gotten = new Promise((done, fail) => {
          got = done;
          setTimeout(() => fail(new Error('nothing made within two minutes')), 120000);
        });
        Object.defineProperty(navigator, 'clipboard', { value: { writeText: async (/** @type {string} */ t) => got(t) }, configurable: true });
        document.getElementById('Kopiuj1')?.click();
        // One slice made in Polish, then English chosen from the menu.
        await new Promise((r) => setTimeout(r, 0));
        document.getElementById('Jezyk1')?.click();
        document.getElementById('Jezyk_en')?.click();
        return gotten;
      });
      const lines = text.trimEnd().split(/\r?\n/);
      assert.equal(lines[0].split('\t')[0], 'Tick', 'the headings in English');
      assert.ok(!/ o (lewą|prawą) ścianę|zderzenie/.test(text), 'no Polish event name left');
      assert.match(lines[1].split('\t')[3], /^-?\d+\.\d\d$/, 'numbers with a decimal point');
      assert.deepEqual(page.pageErrors, []);
    } finally {
      // The choice is remembered by the browser: the tests after this one open in Polish.
      await page.evaluate(() => localStorage.clear()).catch(() => undefined);
      await page.close();
    }
  });

  test('Kopiuj\'s message and the fault line say their words again in a language chosen after them', async () => {
    const page = await OpenPage(browser);
    try {
      await OpenPomiary(page);
      await page.evaluate(() => {
        Object.defineProperty(navigator, 'clipboard', { value: { writeText: async () => undefined }, configurable: true });
        document.getElementById('Kopiuj1')?.click();
      });
      await page.waitForFunction(() => document.getElementById('komunikat1')?.textContent === 'Tabela zdarzeń jest w schowku.',
        { timeout: kPatienceMs, polling: 10 });
      // The fault in the timer's tick, as the page meets one.
      await page.evaluate(() => {
        kulomirTest.FailNextTick();
        document.getElementById('Start1')?.click();
      });
      await page.waitForFunction(() => !document.getElementById('blad1')?.hidden, { timeout: kPatienceMs, polling: 10 });
      assert.equal(await TextOf(page, 'blad1'), 'Błąd programu: Error: a fault made by the test');
      await page.evaluate(() => {
        document.getElementById('Jezyk1')?.click();
        document.getElementById('Jezyk_en')?.click();
      });
      assert.deepEqual([await TextOf(page, 'komunikat1'), await TextOf(page, 'blad1')],
        ['The events table is on the clipboard.', 'Program error: Error: a fault made by the test']);
      assert.equal(page.pageErrors.length, 1, page.pageErrors.join('\n'));
    } finally {
      // The choice is remembered by the browser: the tests after this one open in Polish.
      await page.evaluate(() => localStorage.clear()).catch(() => undefined);
      await page.close();
    }
  });

  test('Tempo changes the timer\'s interval and not the states; Krok is one tick, from Set-up as Start does', async () => {
    const trace = RenderTrace({ v1: 4, v2: -3, m1: 1, m2: 1, e: '1' }, 300, 'pl_PL.UTF-8');
    const page = await OpenPage(browser);
    /** @param {any} s @param {number} frame */
    const Matches = (s, frame) =>
      ['x1', 'v1', 'x2', 'v2'].every((f) => Object.is(s[f], Number(trace[frame][f])));
    try {
      await OpenPomiary(page);
      const intervals = [];
      for (const tempo of ['½×', '¼×', '1×']) {
        await page.select('#tempo1', tempo);
        intervals.push(await page.evaluate(() => kulomirTest.TimerInterval()));
      }
      assert.deepEqual(intervals, [60, 120, 30]);

      // Krok from Set-up: Start's state and status, the timer stays off.
      for (let i = 0; i < 3; ++i) await page.click('#Krok1');
      assert.equal(await page.evaluate(() => kulomirTest.TimerEnabled()), false);
      assert.equal(await TextOf(page, 'StaticText1'), kStatusRunning);
      assert.deepEqual(await ParameterControlsDisabled(page), [true, true, true, true, true]);
      assert.equal(await page.evaluate(() => kulomirTest.Frame()), 3);
      assert.ok(Matches(await State(page), 3), 'three Krok are three ticks');

      // Half speed on the real timer: twice the interval, the same states.
      await page.select('#tempo1', '½×');
      await page.evaluate(() => kulomirTest.RecordTicks());
      await page.click('#Start1');
      assert.equal(await page.$eval('#Krok1', (b) => b.disabled), true, 'no Krok while the timer runs');
      // Until the timer has ticked 20 times, however busy the machine.
      await page.waitForFunction(() => kulomirTest.TickTimes().length >= 20, { timeout: kPatienceMs, polling: 10 });
      await page.click('#Stop11');
      assert.equal(await page.$eval('#Krok1', (b) => b.disabled), false);
      const { frame, s, ticks } = await page.evaluate(() => ({
        frame: kulomirTest.Frame(), s: kulomirTest.State(), ticks: kulomirTest.TickTimes(),
      }));
      const gaps = ticks.slice(1).map((t, i) => t - ticks[i]);
      const mean = gaps.reduce((a, b) => a + b, 0) / gaps.length;
      assert.ok(mean > 55 && mean < 70, `mean interval at ½x ${mean} ms`);
      assert.equal(frame, 3 + ticks.length);
      assert.ok(Matches(s, frame), `frame ${frame} as the renderer's`);
      await page.click('#Krok1');
      assert.ok(Matches(await State(page), frame + 1), 'Krok after Stop is the next tick');
    } finally {
      await page.close();
    }
  });

  test('Zatrzymaj przy zderzeniu stops the default run at frame 65 with -3,00 and 4,00; Start goes on', async () => {
    const page = await OpenPage(browser);
    try {
      await StopAtTheCollision(page);
      assert.equal(await page.evaluate(() => kulomirTest.Frame()), 65);
      assert.deepEqual(await Texts(page), [' v1 = -3,00', ' v2 = 4,00']);
      const rows = await TableRows(page);
      assert.deepEqual(rows.at(-1).slice(0, 3), ['65', rows.at(-1)[1], 'zderzenie']);
      assert.deepEqual((await Bars(page)).slice(0, 2).map((b) => b.text), ['-3,00', '4,00']);
      await page.click('#Start1');
      await page.waitForFunction(() => kulomirTest.Frame() > 66, { timeout: kPatienceMs, polling: 10 });
      assert.equal(await page.evaluate(() => kulomirTest.TimerEnabled()), true, 'no collision stops it at once again');
      await page.click('#Stop11');

      // Closed, cleared and run again: opened anew it shows the new run's rows only.
      await page.click('#Form4Close');
      await page.evaluate(() => {
        kulomirTest.Handle('Wyczysc1Click');
        kulomirTest.Handle('Start1Click');
        kulomirTest.Handle('Stop11Click');
        kulomirTest.Tick(70);
      });
      await OpenPomiary(page);
      const log = RenderLog({ v1: 4, v2: -3, m1: 1, m2: 1, e: '1' }, 70).trim().split('\n').slice(1);
      assert.deepEqual((await TableRows(page)).map((r) => r[0]), log.map((l) => l.split(',')[0]));
    } finally {
      await page.close();
    }
  });

  test('the run told in words: a polite live region says the collision once; D and Opisz say the whole state; Zdarzenia słowami off says nothing', async () => {
    const page = await OpenPage(browser);
    const Said = () => TextOf(page, 'mowa1');
    const collision = 'Zderzenie: kula 1 w lewo, 3,00; kula 2 w prawo, 4,00; pęd układu bez zmian, 1,00';
    try {
      assert.deepEqual(await page.$eval('#mowa1', (e) => [e.getAttribute('aria-live'), e.textContent]), ['polite', '']);
      await StopAtTheCollision(page);
      assert.equal(await Said(), collision);
      // D: the state at frame 65, t = 65 x 0.033334.
      // D in a box is the box's own (a type-ahead); on the time slider it is Opisz.
      await page.focus('#tempo1');
      await page.keyboard.press('d');
      assert.equal(await Said(), collision);
      await page.focus('#czas1');
      await page.keyboard.press('d');
      const state = await Said();
      assert.match(state, /^Czas t = 2,167 j\.t\., takt 65\.\nKula 1: x = /);
      assert.ok(state.endsWith(`\nUkład: p = 1,00 j.p., E = 12,50 j.E.\nOstatnie zdarzenie, t = 2,167 j.t.: ${collision}`), state);
      // Said again: the region changes by a no-break space, so it is read again.
      await page.click('#Opisz1');
      assert.equal(await Said(), `${state}\u00a0`);
      // Words off: a new run says nothing; on again, it does.
      await page.click('#slowa1');
      assert.equal(await page.$eval('#slowa1', (e) => e.checked), false);
      await page.evaluate(() => {
        kulomirTest.Handle('Wyczysc1Click');
        kulomirTest.Handle('Start1Click');
        kulomirTest.Tick(70);
        kulomirTest.Handle('Stop11Click');
      });
      assert.equal(await Said(), `${state}\u00a0`);
      await page.click('#slowa1');
      await page.evaluate(() => {
        kulomirTest.Handle('Wyczysc1Click');
        kulomirTest.Handle('Start1Click');
        kulomirTest.Tick(70);
      });
      assert.equal(await Said(), collision);
    } finally {
      await page.close();
    }
  });

  test('Dźwięk: no AudioContext before a click; one graph for any number of knocks; remembered, and started by the next click', async () => {
    // The audio objects the page makes, and the knocks it schedules.
    const Watch = (page) => page.evaluateOnNewDocument(() => {
      const log = { contexts: 0, made: 0, falls: 0 };
      Object.defineProperty(window, 'audioLog', { value: log });
      const Real = window.AudioContext;
      window.AudioContext = class extends Real {
        constructor(...args) {
          super(...args);
          log.contexts += 1;
        }
      };
      for (const name of ['createBuffer', 'createBufferSource', 'createBiquadFilter', 'createGain', 'createOscillator']) {
        const make = BaseAudioContext.prototype[name];
        BaseAudioContext.prototype[name] = function (...args) {
          log.made += 1;
          return make.apply(this, args);
        };
      }
      const fall = AudioParam.prototype.setTargetAtTime;
      AudioParam.prototype.setTargetAtTime = function (...args) {
        log.falls += 1;
        return fall.apply(this, args);
      };
    });
    const Log = (page) => page.evaluate(() => ({ ...window.audioLog }));
    let page = await OpenPage(browser, { before: Watch });
    try {
      await OpenPomiary(page);
      assert.equal(await page.$eval('#dzwiek1', (e) => e.checked), false, 'off at first');
      // Off: a run with its events makes nothing.
      await page.evaluate(() => {
        kulomirTest.Handle('Start1Click');
        kulomirTest.Tick(300);
        kulomirTest.Handle('Stop11Click');
      });
      assert.deepEqual(await Log(page), { contexts: 0, made: 0, falls: 0 });
      // On by a click: one context and its graph.
      await page.click('#dzwiek1');
      const made = await Log(page);
      assert.equal(made.contexts, 1);
      assert.ok(made.made > 0);
      const running = await page.evaluate(() => kulomirTest.AudioRunning());
      // The run again: a knock (two gains falling) for each tick that met events.
      await page.evaluate(() => {
        kulomirTest.Handle('Wyczysc1Click');
        kulomirTest.Handle('Start1Click');
        kulomirTest.Tick(300);
        kulomirTest.Handle('Stop11Click');
      });
      const frames = new Set((await TableRows(page)).map((row) => row[0]));
      assert.ok(frames.size >= 3);
      if (running) assert.equal((await Log(page)).falls, 2 * frames.size);
      // Ten thousand knocks more: no object made.
      await page.evaluate(() => kulomirTest.Knocks(10000));
      const after = await Log(page);
      assert.deepEqual([after.contexts, after.made], [1, made.made]);
      if (running) assert.equal(after.falls, 2 * frames.size + 20000);
      await page.close();

      // Remembered: on again at the next start, with no context before a click.
      page = await OpenPage(browser, { before: Watch });
      await page.evaluate(() => kulomirTest.Tick(100));
      assert.equal((await Log(page)).contexts, 0);
      await OpenPomiary(page); // a click
      assert.equal((await Log(page)).contexts, 1);
      assert.equal(await page.$eval('#dzwiek1', (e) => e.checked), true);
      // Off, and remembered off.
      await page.click('#dzwiek1');
      assert.equal(await page.evaluate(() => localStorage.getItem('kulomir.dzwiek')), '0');
    } finally {
      await page.evaluate(() => localStorage.removeItem('kulomir.dzwiek')).catch(() => {});
      await page.close();
    }
  });

  test('Środek masy: off the picture is as before; on a mark sits at (m1 x1 + m2 x2) / (m1 + m2)', async () => {
    const page = await OpenPage(browser, { fragment: '#m1=3&v1=2' });
    const Picture = () => page.$eval('#wykres1', (c) => c.toDataURL());
    try {
      const before = { calls: await page.evaluate(() => kulomirTest.Calls()), picture: await Picture() };
      await OpenPomiary(page);
      assert.equal(await page.$eval('#srodek1', (c) => c.checked), false, 'off by default');
      assert.deepEqual(await page.evaluate(() => kulomirTest.Calls()), before.calls);
      assert.equal(await Picture(), before.picture);

      await page.evaluate(() => {
        kulomirTest.Handle('Start1Click');
        kulomirTest.Handle('Stop11Click');
      });
      for (const ticks of [0, 25, 140]) {
        await page.evaluate((n) => kulomirTest.Tick(n), ticks);
        if (ticks === 0) await page.click('#srodek1');
        const s = await State(page);
        const calls = await page.evaluate(() => kulomirTest.Calls());
        const centre = (s.m1 * s.x1 + s.m2 * s.x2) / (s.m1 + s.m2);
        const x = Math.abs(centre - Math.trunc(centre)) === 0.5 ? 2 * Math.round(centre / 2) : Math.round(centre);
        const marks = calls.filter((c) => c.op === 'MoveTo' || c.op === 'LineTo').slice(-2);
        assert.deepEqual(marks.map((c) => c.x1), [x, x], `after ${ticks} more ticks: centre ${centre}`);
        const y = Math.round((marks[0].y1 + marks[1].y1) / 2);
        const [pixel] = await PixelsAt(page, [[x, y]]);
        assert.ok(Near(pixel, 0x000000, 60), `black mark at ${x},${y}: ${pixel}`);
      }
      const s = await State(page);
      await page.click('#srodek1');
      assert.deepEqual(await State(page), s, 'the mark moves nothing on');
      const off = await page.evaluate(() => kulomirTest.Calls());
      assert.equal(off.length, before.calls.length, 'off: the calls of the picture without the mark');
    } finally {
      await page.close();
    }
  });

  test('Eśm and Ewewn stand beside the energy; Strzałki and Układ środka masy change the core\'s picture and what screen readers hear', async () => {
    const page = await OpenPage(browser, { fragment: '#e=0.5' });
    const Split = () => page.evaluate(() => [7, 8].map((i) => {
      const bar = document.getElementById(`pasek${i}`);
      return { name: bar.getAttribute('aria-label'), text: bar.getAttribute('aria-valuetext') };
    }));
    const Texts = async () => (await page.evaluate(() => kulomirTest.Calls())).filter((c) => c.op === 'TextOut').map((c) => c.text);
    const Description = () => page.$eval('#wykres1Opis', (e) => e.textContent);
    try {
      await OpenPomiary(page);
      // Worked by hand: p = 1, M = 2, v1 - v2 = 7: Eśm = 1/4, Ewewn = 49/4.
      assert.deepEqual(await Split(), [
        { name: 'Energia kinetyczna ruchu środka masy', text: '0,25' },
        { name: 'Energia kinetyczna ruchu względem środka masy', text: '12,25' },
      ]);
      await page.evaluate(() => {
        kulomirTest.Handle('Start1Click');
        kulomirTest.Handle('Stop11Click');
        kulomirTest.Tick(65);
      });
      // After the collision with e = 0.5: Eśm kept, Ewewn x 1/4 = 3.0625.
      assert.deepEqual((await Split()).map((b) => b.text), ['0,25', '3,06']);
      assert.deepEqual(await Texts(), [' v1 = -1,25', ' v2 = 2,25']);
      await page.select('#strzalki1', await page.$eval('#strzalki1', (s) => s.options[1].value));
      assert.deepEqual(await Texts(), [' p1 = -1,25 j.p.', ' p2 = 2,25 j.p.']);
      assert.equal(await Description(), 'Kula 1: v = -1,25; kula 2: v = 2,25. Pędy: kula 1 p = -1,25 j.p.; kula 2 p = 2,25 j.p.');
      await page.select('#strzalki1', await page.$eval('#strzalki1', (s) => s.options[2].value));
      assert.deepEqual(await Texts(), [' Δp1 = -5,25 j.p.', ' Δp2 = 5,25 j.p.']);
      await page.click('#ukladSrodkaMasy1');
      assert.deepEqual(await Texts(), [' Δp1 = -5,25 j.p.', ' Δp2 = 5,25 j.p.',
        ' Układ środka masy: vśm = 0,50 j.v., prędkości u = v − vśm ']);
      await page.select('#strzalki1', await page.$eval('#strzalki1', (s) => s.options[0].value));
      assert.deepEqual((await Texts()).slice(0, 2), [' u1 = -1,75', ' u2 = 1,75']);
      await page.click('#ukladSrodkaMasy1');
      assert.deepEqual(await Texts(), [' v1 = -1,25', ' v2 = 2,25']);
      assert.equal(await Description(), 'Kula 1: v = -1,25; kula 2: v = 2,25');
    } finally {
      await page.close();
    }
  });

  test('Bez ścian ticked in Set-up: the balls leave the picture, the system\'s momentum stays, the timer stops by itself', async () => {
    const page = await OpenPage(browser);
    try {
      await OpenPomiary(page);
      assert.deepEqual(await page.$eval('#bezScian1', (c) => [c.checked, c.disabled]), [false, false]);
      await page.click('#bezScian1');
      assert.equal(await page.$eval('#bezScian1', (c) => c.checked), true);
      // The balls in the picture before the run, for the count at its end.
      const track = { x: 0, y: 60, w: 570, h: 130 };
      const before = await CountTints(page, track);
      assert.ok(before.red > 0 && before.blue > 0, JSON.stringify(before));
      await page.click('#Start1');
      assert.equal(await page.$eval('#bezScian1', (c) => c.disabled), true, 'only before the run');
      // Tick by tick through the tick handler, the bar's text read after
      // each, until the page's timer is off.
      const { ticks, texts } = await page.evaluate(() => {
        /** @type {string[]} */
        const seen = [];
        let n = 0;
        while (kulomirTest.TimerEnabled() && n < 2000) {
          kulomirTest.Tick(1);
          ++n;
          seen.push(document.querySelector('#pasek3 .value').textContent);
        }
        return { ticks: n, texts: seen };
      });
      assert.ok(ticks > 100 && ticks < 2000, `stopped after ${ticks} ticks`);
      // 1 x 4 + 1 x (-3) = 1 before, through and after the collision.
      assert.deepEqual([...new Set(texts)], ['1,00']);
      const frame = await page.evaluate(() => kulomirTest.Frame());
      await Sleep(200);
      assert.equal(await page.evaluate(() => kulomirTest.Frame()), frame, 'the timer stays off');
      assert.equal(await page.evaluate(() => kulomirTest.TimerEnabled()), false);
      const s = await State(page);
      assert.ok(s.x1 + s.r1 + 1 < 0 && s.x2 - s.r2 - 1 > 570, `balls at ${s.x1} and ${s.x2}`);
      const after = await CountTints(page, track);
      assert.deepEqual([after.red, after.blue], [0, 0], 'no ball left in the picture');
      assert.equal(await page.$eval('#pchniecie1', (p) => getComputedStyle(p).visibility), 'hidden', 'no wall pushed');
      assert.deepEqual((await TableRows(page)).map((r) => r[2]), ['zderzenie']);
      // Clear lets the box change again; it keeps its tick.
      await page.click('#Wyczysc1');
      assert.deepEqual(await page.$eval('#bezScian1', (c) => [c.checked, c.disabled]), [true, false]);
    } finally {
      await page.close();
    }
  });

  test('the wall\'s push shows by the system\'s bar from the first wall bounce of the default run', async () => {
    const page = await OpenPage(browser);
    /** @param {import('puppeteer-core').Page} p */
    const Push = (p) =>
      p.$eval('#pchniecie1', (e) => ({ text: e.textContent, visible: getComputedStyle(e).visibility !== 'hidden', name: e.getAttribute('aria-label') }));
    /** @param {import('puppeteer-core').Page} p */
    const SystemBar = (p) => p.$eval('#pasek3', (b) => Number(b.getAttribute('aria-valuenow')));
    try {
      await OpenPomiary(page);
      const height = await page.$eval('#Form4', (f) => f.offsetHeight);
      await page.evaluate(() => {
        kulomirTest.Handle('Start1Click');
        kulomirTest.Handle('Stop11Click');
        kulomirTest.Tick(196);
      });
      assert.equal((await Push(page)).visible, false, 'no wall bounce yet');
      const before = await SystemBar(page);
      await page.evaluate(() => kulomirTest.Tick(1));
      // Ball 2 (m = 1) back from the right wall with -4 for 4: the wall
      // pushed the system by -8, and its bar went from 1 to -7.
      const jump = (await SystemBar(page)) - before;
      assert.equal(jump, -8);
      const push = await Push(page);
      assert.deepEqual(push, { text: 'ściana: Δp = -8,00', visible: true, name: 'Popchnięcie przez ścianę przy ostatnim odbiciu' });
      const last = (await TableRows(page)).at(-1);
      assert.deepEqual([last[0], last[2], last[12]], ['197', 'kula 2 o prawą ścianę', '-8,00']);
      // Under the system's bar, whole, and the window kept its size.
      const boxes = await page.evaluate(() => {
        const box = (/** @type {string} */ q) => document.querySelector(q).getBoundingClientRect().toJSON();
        return { bar: box('#pasek3'), push: box('#pchniecie1'), group: box('#grupaPedu1') };
      });
      assert.ok(boxes.push.top >= boxes.bar.bottom, JSON.stringify(boxes));
      assert.ok(boxes.push.right <= boxes.group.right && boxes.push.bottom <= boxes.group.bottom, JSON.stringify(boxes));
      assert.ok(boxes.push.right > boxes.bar.left, JSON.stringify(boxes));
      assert.equal(await page.$eval('#Form4', (f) => f.offsetHeight), height);
      await page.click('#Wyczysc1');
      assert.equal((await Push(page)).visible, false, 'Clear takes it away');
    } finally {
      await page.close();
    }
  });

  /**
   * The default run a tick at a time, as the forward run draws it: the
   * picture's drawing list and the bars' texts after each frame (frame 0
   * the picture at Start), then stopped, the keyboard on the page.
   * @param {import('puppeteer-core').Page} page
   * @param {number} frames
   */
  const ForwardRun = (page, frames) =>
    page.evaluate((n) => {
      const bars = () => [1, 2, 3, 4, 5, 6].map((i) => document.querySelector(`#pasek${i} .value`).textContent);
      const calls = [JSON.stringify(kulomirTest.Calls())];
      const texts = [bars()];
      kulomirTest.Handle('Start1Click');
      kulomirTest.Handle('Stop11Click');
      for (let i = 1; i <= n; ++i) {
        document.getElementById('Krok1').click();
        calls.push(JSON.stringify(kulomirTest.Calls()));
        texts.push(bars());
      }
      /** @type {HTMLElement} */ (document.activeElement).blur();
      return { calls, bars: texts };
    }, frames);
  /**
   * Where the time line stands: the model's cursor, the slider, the picture's
   * drawing list and the bars' texts.
   * @param {import('puppeteer-core').Page} page
   */
  const Cursor = (page) =>
    page.evaluate(() => {
      const slider = /** @type {HTMLInputElement} */ (document.getElementById('czas1'));
      return {
        frame: kulomirTest.Pomiary().cursorFrame,
        slider: [Number(slider.value), Number(slider.max), slider.disabled],
        calls: JSON.stringify(kulomirTest.Calls()),
        bars: [1, 2, 3, 4, 5, 6].map((i) => document.querySelector(`#pasek${i} .value`).textContent),
        past: (document.getElementById('chwila1').textContent ?? '').replace(/\u00a0/g, ' '),
      };
    });

  /**
   * A click on the picture where "Pomiary" does not cover it: its top
   * right corner.
   * @param {import('puppeteer-core').Page} page
   */
  const ClickPicture = async (page) => {
    const [x, y] = await page.$eval('#wykres1', (e) => {
      const r = e.getBoundingClientRect();
      return [r.right - 8, r.top + 8];
    });
    assert.equal(await page.evaluate((px, py) => document.elementFromPoint(px, py)?.id, x, y), 'wykres1');
    await page.mouse.click(x, y);
  };

  test('the keys and the slider take the picture and the bars to the frame the run had there, on the whole page; a control that uses a key keeps it', async () => {
    const page = await OpenPage(browser);
    try {
      await OpenPomiary(page);
      const run = await ForwardRun(page, 120);
      // Each key's landing in the default run (a collision at 65, no wall
      // before 120), and whether the page's default (scrolling) was kept.
      await page.evaluate(() => {
        window.kept = [];
        window.addEventListener('keydown', (e) => window.kept.push(e.defaultPrevented));
      });
      for (const [key, frame] of [['ArrowLeft', 119], ['ArrowLeft', 118], ['Home', 0], ['ArrowRight', 1], ['PageDown', 64], ['PageDown', 65],
        ['PageDown', 120], ['PageUp', 64], ['End', 120], ['ArrowRight', 121]]) {
        await page.keyboard.press(key);
        const at = await Cursor(page);
        assert.equal(at.frame, frame, key);
        if (frame <= 120) {
          assert.equal(at.calls, run.calls[frame], `the picture at frame ${frame}`);
          assert.deepEqual(at.bars, run.bars[frame], `the bars at frame ${frame}`);
        }
        assert.deepEqual(at.slider, [frame, Math.max(frame, 120), false]);
      }
      assert.deepEqual(await page.evaluate(() => window.kept), Array(10).fill(true), 'no key scrolled the page');
      assert.match((await Cursor(page)).past, /^$/, 'at the latest frame no moment of the past');
      // The slider dragged to 30 by the page's input.
      await page.evaluate(() => {
        const slider = /** @type {HTMLInputElement} */ (document.getElementById('czas1'));
        slider.value = '30';
        slider.dispatchEvent(new Event('input', { bubbles: true }));
      });
      const at30 = await Cursor(page);
      assert.equal(at30.frame, 30);
      assert.equal(at30.calls, run.calls[30]);
      assert.equal(at30.past, 'Chwila z przeszłości: t = 1,000 j.t., takt 30 z 121');
      // The slider with the keyboard: its own keys move it a frame, once.
      await page.focus('#czas1');
      await page.keyboard.press('ArrowLeft');
      assert.equal((await Cursor(page)).frame, 29, 'the slider and the page do not both take the key');
      // PageDown and PageUp on the slider go to the events, as its description says.
      await page.keyboard.press('PageDown');
      assert.equal((await Cursor(page)).frame, 64);
      await page.keyboard.press('PageUp');
      assert.equal((await Cursor(page)).frame, 0);
      for (let i = 0; i < 29; ++i) await page.keyboard.press('ArrowRight');
      assert.equal((await Cursor(page)).frame, 29);
      // In a box the keys are the box's; a click on the picture gives them back to the time line.
      await page.focus('#tempo1');
      await page.keyboard.press('End');
      assert.equal((await Cursor(page)).frame, 29);
      await ClickPicture(page);
      await page.keyboard.press('End');
      assert.equal((await Cursor(page)).frame, 121);
      // The main window alone: Pomiary closed, the keys still move the picture.
      await page.click('#Form4Close');
      await ClickPicture(page);
      await page.keyboard.press('Home');
      assert.equal(await page.evaluate(() => JSON.stringify(kulomirTest.Calls())), run.calls[0]);
      // An enabled track bar keeps its arrows: in Set-up after Clear the bar moves by one.
      await page.click('#Wyczysc1');
      await page.focus('#suwakv1');
      await page.keyboard.press('ArrowLeft');
      assert.equal(await page.$eval('#suwakv1', (e) => e.value), '3');
      assert.equal(await TextOf(page, 'Label2'), '3');
      assert.deepEqual(page.pageErrors, []);
    } finally {
      await page.close();
    }
  });

  test('the stop at a collision: frame 65; PageUp shows 64, before it, Right 65 again; a row clicked is the cursor\'s, highlighted and in view', async () => {
    const page = await OpenPage(browser);
    try {
      await StopAtTheCollision(page);
      await ClickPicture(page);
      assert.equal((await Cursor(page)).frame, 65);
      await page.keyboard.press('PageUp');
      const before = await Cursor(page);
      assert.equal(before.frame, 64);
      assert.deepEqual(await Texts(page), [' v1 = 4,00', ' v2 = -3,00']);
      assert.equal(before.past, 'Chwila z przeszłości: t = 2,133 j.t., takt 64 z 65');
      await page.keyboard.press('ArrowRight');
      assert.equal((await Cursor(page)).frame, 65);
      assert.deepEqual(await Texts(page), [' v1 = -3,00', ' v2 = 4,00']);

      // A longer run with many rows: each row clicked takes the cursor to its frame.
      await page.click('#zatrzymaj1');
      await page.evaluate(() => {
        kulomirTest.Handle('Wyczysc1Click');
        document.getElementById('suwakv1').value = '6';
        document.getElementById('suwakv1').dispatchEvent(new Event('input'));
        document.getElementById('suwakm2').value = '5';
        document.getElementById('suwakm2').dispatchEvent(new Event('input'));
        kulomirTest.Handle('Start1Click');
        kulomirTest.Handle('Stop11Click');
        kulomirTest.Tick(3000);
      });
      const rows = await TableRows(page);
      assert.ok(rows.length > 30, `${rows.length} rows`);
      const Current = () =>
        page.evaluate(() => {
          const box = document.getElementById('przewijanie1').getBoundingClientRect();
          const marked = [...document.querySelectorAll('#wiersze1 tr.current')];
          const r = marked[0]?.getBoundingClientRect();
          return {
            rows: marked.map((tr) => Number(tr.getAttribute('aria-rowindex')) - 2),
            inView: r !== undefined && r.top >= box.top && r.bottom <= box.bottom + 0.5,
            model: kulomirTest.Pomiary().currentRow,
          };
        });
      // Home: before the first row, none marked; PageDown twice: the first event's own frame.
      await ClickPicture(page);
      await page.keyboard.press('Home');
      assert.deepEqual((await Current()).rows, []);
      await page.keyboard.press('PageDown');
      await page.keyboard.press('PageDown');
      assert.deepEqual(await Current(), { rows: [0], inView: true, model: 0 });
      assert.equal(String((await Cursor(page)).frame), rows[0][0]);
      // A row in view clicked: the cursor at its frame, the row marked.
      const row = await page.evaluate(() => {
        const tr = /** @type {HTMLTableRowElement} */ (document.querySelector('#wiersze1 tr[aria-rowindex="5"]'));
        tr.cells[2].click();
        return Number(tr.getAttribute('aria-rowindex')) - 2;
      });
      assert.equal(String((await Cursor(page)).frame), rows[row][0]);
      assert.deepEqual(await Current(), { rows: [row], inView: true, model: row });
      // End: the newest row marked and in view.
      await page.keyboard.press('End');
      assert.deepEqual(await Current(), { rows: [rows.length - 1], inView: true, model: rows.length - 1 });
      assert.deepEqual(page.pageErrors, []);
    } finally {
      await page.close();
    }
  });

  test('the graph follows the cursor, a click or a drag on it moves the cursor, its quantity box switches it; Zapisz wykres gives its PNG and CSV', async () => {
    const page = await OpenPage(browser);
    try {
      await OpenPomiary(page);
      const run = await ForwardRun(page, 400);
      // The graph's cursor line and values, as the list draws them, and the pixels of its bitmap.
      const Graph = () =>
        page.evaluate(() => {
          const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById('przebieg1'));
          const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
          let sum = 0;
          for (let i = 0; i < pixels.length; i += 4) sum = (sum * 31 + pixels[i] + 7 * pixels[i + 1] + 13 * pixels[i + 2]) % 1000000007;
          const calls = kulomirTest.GraphCalls();
          const box = canvas.getBoundingClientRect();
          return {
            time: calls.find((c) => c.text.startsWith('t = '))?.text,
            ticks: calls.filter((c) => c.op === 'TextOutAligned' && c.x2 === 1 && /^\d+$/.test(c.text)).map((c) => [c.text, c.x1]),
            sum,
            bitmap: [canvas.width, canvas.height],
            box: [box.left, box.top, box.width, box.height],
            described: document.getElementById(canvas.getAttribute('aria-describedby')).textContent,
          };
        });
      const atEnd = await Graph();
      assert.equal(atEnd.time, 't = 13,334');
      assert.deepEqual(atEnd.bitmap, [Math.round(atEnd.box[2]), Math.round(atEnd.box[3])], 'a bitmap pixel for each device pixel');
      assert.match(atEnd.described, /t = 13,334/);
      await page.keyboard.press('ArrowLeft');
      const back = await Graph();
      assert.equal(back.time, 't = 13,300');
      assert.notEqual(back.sum, atEnd.sum, 'painted again with its cursor a frame back');
      // A click at the time axis's tick "5" (its x in the graph's device
      // pixels) is t = 5: frame 150; a drag on to the tick "10", frame 300.
      const tick = Object.fromEntries(back.ticks);
      const X = (/** @type {number} */ deviceX) => back.box[0] + (deviceX * back.box[2]) / back.bitmap[0];
      const y = back.box[1] + back.box[3] / 2;
      await page.mouse.click(X(tick['5']), y);
      assert.equal((await Cursor(page)).frame, 150);
      assert.equal((await Cursor(page)).calls, run.calls[150]);
      await page.mouse.move(X(tick['5']), y);
      await page.mouse.down();
      await page.mouse.move(X(tick['10']), y, { steps: 4 });
      await page.mouse.up();
      assert.equal((await Cursor(page)).frame, 300);
      // The quantity box: the graph of energy.
      await page.select('#wielkosc1', 'energia E');
      assert.equal(await page.evaluate(() => kulomirTest.Pomiary().graphQuantity), 3);
      assert.ok((await page.evaluate(() => kulomirTest.GraphCalls().map((c) => c.text))).includes('Energia kinetyczna kul i\u00a0układu'));
      await page.select('#wielkosc1', 'pęd p');

      // Zapisz wykres: the PNG of the bitmap and the CSV of the series, caught where the page clicks its links.
      const saved = await page.evaluate(async () => {
        /** @type {Blob[]} */
        const blobs = [];
        /** @type {string[]} */
        const names = [];
        const original = URL.createObjectURL;
        URL.createObjectURL = (blob) => {
          blobs.push(/** @type {Blob} */ (blob));
          return original(blob);
        };
        const both = new Promise((done, fail) => {
          HTMLAnchorElement.prototype.click = function () {
            names.push(this.download);
            if (names.length === 2) done(undefined);
          };
          setTimeout(() => fail(new Error('no two downloads within a minute')), 60000);
        });
        document.getElementById('ZapiszWykres1').click();
        await both;
        URL.createObjectURL = original;
        const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById('przebieg1'));
        return {
          names,
          files: await Promise.all(blobs.map(async (b) => ({ type: b.type, bytes: [...new Uint8Array(await b.arrayBuffer())] }))),
          bitmap: [canvas.width, canvas.height],
        };
      });
      assert.deepEqual(saved.names, ['wykres.png', 'wykres.csv']);
      const png = Uint8Array.from(saved.files[0].bytes);
      assert.equal(saved.files[0].type, 'image/png');
      const view = new DataView(png.buffer);
      assert.deepEqual([view.getUint32(16), view.getUint32(20)], saved.bitmap, 'the PNG is the bitmap, at the device pixels');
      const csv = ReadCsv(Uint8Array.from(saved.files[1].bytes));
      assert.deepEqual(csv[0], ['Takt', 'Czas [j.t.]', 'p1 [j.p.]', 'p2 [j.p.]', 'p [j.p.]']);
      assert.equal(csv.length, 1 + 401, 'a row for each frame 0..400');
      for (const [i, row] of csv.slice(1).entries()) {
        assert.equal(row[0], String(i));
        // The values as the bars wrote them at that frame of the forward run.
        assert.deepEqual(row.slice(2), run.bars[i].slice(0, 3), `frame ${i}`);
      }
      assert.deepEqual(page.pageErrors, []);
    } finally {
      await page.close();
    }
  });

});

describe('a prepared case in the address', () => {
  const kCases = [
    { fragment: '#v1=-2&v2=5&m1=2&m2=4&e=0.5', want: { v1: -2, v2: 5, m1: 2, m2: 4, e: '0.5' } },
    { fragment: '#e=0,25&m2=5', want: { v1: 4, v2: -3, m1: 1, m2: 5, e: '0.25' } },
    // Out of range, malformed or unknown: that control keeps its default.
    { fragment: '#v1=7&v2=abc&m1=0&m2=2.5&e=0.3&x=1', want: { v1: 4, v2: -3, m1: 1, m2: 1, e: '1' } },
    { fragment: '#v1=&v2=-6&m1=%zz&e=', want: { v1: 4, v2: -6, m1: 1, m2: 1, e: '1' } },
    { fragment: '#v1=1e0&v2=-06&m1=5&m2=1&e=1.0', want: { v1: 4, v2: -6, m1: 5, m2: 1, e: '1' } },
    // One reader for every number: each spelling of a number is that number.
    { fragment: '#v1=4.0&v2=+5&m1=%2B2&m2=3.&e=0.250', want: { v1: 4, v2: 5, m1: 2, m2: 3, e: '0.25' } },
    { fragment: '#v1=-6.00&v2=.0&m1=05&m2=1,0&e=.75', want: { v1: -6, v2: 0, m1: 5, m2: 1, e: '0.75' } },
    // Off the steps or the range, or not a number as written: the default.
    { fragment: '#v1=4.5&v2=-7.0&m1=+-2&m2=%20&e=0.2500001', want: { v1: 4, v2: -3, m1: 1, m2: 1, e: '1' } },
  ];
  for (const { fragment, want } of kCases) {
    test(fragment, async () => {
      const page = await OpenPage(browser, { fragment });
      try {
        const controls = await page.evaluate(() => ({
          v1: Number(suwakv1.value), v2: Number(suwakv2.value), m1: Number(suwakm1.value), m2: Number(suwakm2.value),
          e: cbox1.value,
        }));
        assert.deepEqual(controls, want);
        const s = await State(page);
        assert.deepEqual(
          [s.v1, s.v2, s.m1, s.m2, s.r1, s.r2, s.e, s.x1, s.x2],
          [want.v1 * 10, want.v2 * 10, want.m1, want.m2, 8 + 2 * want.m1, 8 + 2 * want.m2, Number(want.e), 200, 370],
        );
        assert.equal(await TextOf(page, 'Label6'), String(want.m1));
        assert.deepEqual(page.pageErrors, []);
      } finally {
        await page.close();
      }
    });
  }
});

describe('the address and Pomiary, small things', () => {
  test('a new fragment moves the controls through their handlers while in set-up, and not while running', async () => {
    const page = await OpenPage(browser);
    try {
      const controls = () => page.evaluate(() => [suwakv1.value, suwakv2.value, suwakm1.value, suwakm2.value, cbox1.value].join());
      await page.evaluate(() => { location.hash = '#v1=2&m2=%2B3&e=0.50'; });
      await page.waitForFunction(() => suwakm2.value === '3', { timeout: kPatienceMs });
      assert.equal(await controls(), '2,-3,1,3,0.5');
      const s = await State(page);
      // The handlers' work: velocity in px, the radius from the mass, e.
      assert.deepEqual([s.v1, s.v2, s.m2, s.r2, s.e], [20, -30, 3, 14, 0.5]);
      assert.equal(await TextOf(page, 'Label2'), '2');
      assert.equal(await TextOf(page, 'Label8'), '3');
      // Running: the parameters stay as they are.
      await page.evaluate(() => kulomirTest.Handle('Start1Click'));
      // Until the page has had the new address (its listener runs first).
      await page.evaluate(() => new Promise((done) => {
        addEventListener('hashchange', done, { once: true });
        location.hash = '#v1=5';
      }));
      assert.equal(await controls(), '2,-3,1,3,0.5');
      assert.equal((await State(page)).m2, 3);
      assert.deepEqual(page.pageErrors, []);
    } finally {
      await page.close();
    }
  });

  test('Escape closes Pomiary after a click on a bar, the units line or the caption', async () => {
    const page = await OpenPage(browser);
    try {
      for (const part of ['#pasek2', '#jednostki1', '#form4Caption']) {
        await page.click('#Pomiary1');
        await page.waitForSelector('#Form4:not([hidden])');
        await page.click(part);
        await page.keyboard.press('Escape');
        assert.equal(await page.$eval('#Form4', (f) => f.hidden), true, part);
      }
      // A click outside it and Escape leave it open.
      await page.click('#Pomiary1');
      await page.waitForSelector('#Form4:not([hidden])');
      // A point of the main window that Pomiary, floating where the page is
      // narrow, does not cover, and that holds no control.
      const outside = await page.evaluate(() => {
        const main = /** @type {HTMLElement} */ (document.getElementById('Form1')).getBoundingClientRect();
        for (let y = main.top + 2; y < main.bottom; y += 4)
          for (let x = main.left + 2; x < main.right; x += 4) {
            const at = document.elementFromPoint(x, y);
            if (at && at.closest('#Form1') && !at.closest('button, input, select, a, canvas, [role="menuitem"]'))
              return { x, y };
          }
        return null;
      });
      assert.ok(outside, 'a point of the main window beside Pomiary');
      await page.mouse.click(outside.x, outside.y);
      await page.keyboard.press('Escape');
      assert.equal(await page.$eval('#Form4', (f) => f.hidden), false);
    } finally {
      await page.close();
    }
  });

  test('each bar\'s aria-valuenow is its value after every tick, also where its text stays', async () => {
    const page = await OpenPage(browser, { fragment: '#v1=0&v2=6&m1=1&m2=5&e=0.25' });
    try {
      await page.click('#Pomiary1');
      await page.waitForSelector('#Form4:not([hidden])');
      await page.evaluate(() => {
        kulomirTest.Handle('Start1Click');
        kulomirTest.Handle('Stop11Click');
      });
      for (let tick = 0; tick < 500; tick += 20) {
        await page.evaluate(() => kulomirTest.Tick(20));
        const [s, now] = await Promise.all([
          State(page),
          page.evaluate(() => [1, 2, 3, 4, 5, 6].map((i) => Number(document.getElementById(`pasek${i}`).getAttribute('aria-valuenow')))),
        ]);
        const w1 = s.v1 / s.vscale;
        const w2 = s.v2 / s.vscale;
        const want = [s.m1 * w1, s.m2 * w2, s.m1 * w1 + s.m2 * w2, (s.m1 * w1 * w1) / 2, (s.m2 * w2 * w2) / 2,
          (s.m1 * w1 * w1 + s.m2 * w2 * w2) / 2];
        for (let i = 0; i < 6; ++i)
          assert.ok(Math.abs(now[i] - want[i]) <= 1e-12 * Math.max(1, Math.abs(want[i])), `bar ${i + 1} at ${tick + 20}: ${now[i]}, not ${want[i]}`);
      }
    } finally {
      await page.close();
    }
  });
});

describe('the core\'s heap grown under the page', () => {
  test('after the heap grows the picture, its description and the bars still follow the core, through a collision', async () => {
    const page = await OpenPage(browser, { fragment: '#v1=4&v2=-3&m1=1&m2=3&e=0.5' });
    try {
      await page.click('#Pomiary1');
      await page.waitForSelector('#Form4:not([hidden])');
      await page.evaluate(() => {
        kulomirTest.Handle('Start1Click');
        kulomirTest.Handle('Stop11Click');
        kulomirTest.Tick(3);
      });
      const [before, grown] = await page.evaluate(() => kulomirTest.GrowHeap(32 << 20));
      assert.ok(grown > before, `the heap grew from ${before} to ${grown} bytes`);
      const velocities = new Set();
      for (let tick = 0; tick < 200; tick += 10) {
        await page.evaluate(() => kulomirTest.Tick(10));
        const [s, calls, description, bars] = await Promise.all([
          State(page),
          page.evaluate(() => kulomirTest.Calls()),
          page.$eval('#wykres1Opis', (e) => e.textContent ?? ''),
          page.evaluate(() => [1, 2, 3].map((i) => Number(document.getElementById(`pasek${i}`).getAttribute('aria-valuenow')))),
        ]);
        const balls = calls.filter((c) => c.op === 'Ellipse').map((c) => (c.x1 + c.x2) / 2);
        assert.deepEqual(balls, [s.px1, s.px2], `the balls where the core has them at ${tick + 10}`);
        const texts = calls.filter((c) => c.op === 'TextOut').map((c) => c.text);
        assert.equal(texts.length, 2);
        // The description speaks the numbers the picture writes.
        for (const text of texts) assert.ok(description.includes(text.split('= ')[1]), `"${description}" says ${text}`);
        velocities.add(texts.join());
        const w1 = s.v1 / s.vscale;
        const w2 = s.v2 / s.vscale;
        const want = [s.m1 * w1, s.m2 * w2, s.m1 * w1 + s.m2 * w2];
        for (let i = 0; i < 3; ++i) assert.ok(Math.abs(bars[i] - want[i]) <= 1e-12 * Math.max(1, Math.abs(want[i])), `bar ${i + 1}: ${bars[i]}, not ${want[i]}`);
      }
      assert.ok(velocities.size > 1, 'a collision changed the velocities');
    } finally {
      await page.close();
    }
  });
});

describe('the information windows in Ukrainian and English', () => {
  /**
   * What a window shows a reader: its texts, and every label whose ink
   * leaves its box or the window, or runs into another control.
   * @param {import('puppeteer-core').Page} page
   */
  const ReadDialog = (page) =>
    page.$eval('dialog[open]', (d) => {
      const client = d.querySelector('.client').getBoundingClientRect();
      const controls = [...d.querySelectorAll('.client > *')];
      const cut = [];
      for (const label of d.querySelectorAll('.client > span, .client > a, .client > button')) {
        const range = document.createRange();
        range.selectNodeContents(label);
        const ink = range.getBoundingClientRect();
        const box = label.getBoundingClientRect();
        const inside = (r, outer) =>
          r.left >= outer.left - 0.5 && r.right <= outer.right + 0.5 && r.top >= outer.top - 0.5 && r.bottom <= outer.bottom + 0.5;
        const overlaps = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
        const name = label.dataset.name;
        if (!inside(ink, box) || !inside(box, client)) cut.push(name);
        for (const other of controls)
          if (other !== label && other.dataset.name !== 'Image1' && overlaps(box, other.getBoundingClientRect()))
            cut.push(`${name} over ${other.dataset.name}`);
      }
      const memo = d.querySelector('[data-name="Memo1"]');
      if (memo && (memo.scrollWidth > memo.clientWidth || memo.scrollHeight > memo.clientHeight)) cut.push('Memo1');
      const labelled = [...d.querySelectorAll('[aria-label], [title]')].map((e) => e.getAttribute('aria-label') ?? e.title);
      return {
        lang: d.lang,
        caption: d.querySelector('.caption span').textContent,
        heading: d.querySelector('.fizyka').textContent,
        memo: memo ? memo.value.split('\n') : [],
        text: d.textContent + (memo ? memo.value : '') + labelled.join(' '),
        cut,
      };
    });
  /** @param {import('puppeteer-core').Page} page @param {string} item */
  const Open = async (page, item) => {
    await page.click('#Pomoc1');
    await page.click(`#${item}`);
    await page.waitForSelector('dialog[open]');
  };
  /** @param {import('puppeteer-core').Page} page */
  const Close = async (page) => {
    await page.keyboard.press('Enter');
    await DialogGone(page);
  };
  const kPolishLetters = /[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]/;

  const kLanguages = [
    {
      code: 'uk', form3: 'Опис програми', form2: 'Про програму', heading: 'ФІЗИКА', runs: ['Термін ', 'зіткнення '],
      red: 'коефіцієнт відновлення. ', hint: 'Перейти на вебсторінку', terms: 'Умови використання: ',
    },
    {
      code: 'en', form3: 'Program description', form2: 'About the program', heading: 'PHYSICS', runs: ['The term ', 'collision '],
      red: 'the coefficient of restitution. ', hint: 'Visit the web page', terms: 'Terms of use: ',
    },
  ];
  for (const want of kLanguages) {
    test(`#lang=${want.code}: the texts in that language, the looks of the Polish ones, nothing cut`, async () => {
      const page = await OpenPage(browser, { fragment: `#lang=${want.code}` });
      try {
        assert.equal(await page.evaluate(() => kulomirTest.language), want.code);
        await Open(page, 'Opisprogramu1');
        const form3 = await ReadDialog(page);
        const doc = await page.$eval('dialog [data-name="RichEdit1"]', (edit) => {
          const spans = [...edit.querySelectorAll('span')];
          return {
            paragraphs: edit.querySelectorAll('p').length,
            runs: spans.slice(0, 2).map((s) => [s.textContent, getComputedStyle(s).color, getComputedStyle(s).fontStyle, s.style.color]),
            red: spans.filter((s) => s.style.color === 'rgb(255, 0, 0)').map((s) => s.textContent),
            address: spans.find((s) => s.style.textDecoration === 'underline')?.textContent,
            label: edit.getAttribute('aria-label'),
          };
        });
        const link = await page.$eval('dialog [data-name="Label2"]', (a) => [a.textContent, a.title]);
        assert.deepEqual([form3.lang, form3.caption, form3.heading, form3.cut], [want.code, want.form3, want.heading, []]);
        assert.equal(doc.paragraphs, 5);
        assert.deepEqual(doc.runs, [
          [want.runs[0], 'rgb(0, 0, 0)', 'normal', ''],
          [want.runs[1], 'rgb(0, 0, 255)', 'italic', 'rgb(0, 0, 255)'],
        ]);
        assert.equal(doc.red[1], want.red);
        assert.deepEqual([doc.address, doc.label], [link[0], want.form3]);
        assert.equal(link[1], want.hint);
        assert.doesNotMatch(form3.text, kPolishLetters);
        await Close(page);

        await Open(page, 'Oprogramie1');
        const form2 = await ReadDialog(page);
        assert.deepEqual([form2.lang, form2.caption, form2.heading, form2.cut], [want.code, want.form2, want.heading, []]);
        assert.equal(form2.memo.length, 10);
        assert.equal(form2.memo[0], want.terms);
        assert.deepEqual(form2.memo.map((line) => line.endsWith(' ')), [...Array(9).fill(true), false]);
        assert.doesNotMatch(form2.text, kPolishLetters);
        await Close(page);
        assert.deepEqual(page.pageErrors, []);
      } finally {
        await page.close();
      }
    });
  }

  test('Polish: the windows as designed, nothing cut', async () => {
    const page = await OpenPage(browser);
    try {
      assert.equal(await page.evaluate(() => kulomirTest.language), 'pl');
      await Open(page, 'Opisprogramu1');
      const form3 = await ReadDialog(page);
      assert.deepEqual([form3.lang, form3.caption, form3.heading, form3.cut], ['pl', 'Opis programu', 'FIZYKA', []]);
      await Close(page);
      await Open(page, 'Oprogramie1');
      const form2 = await ReadDialog(page);
      assert.deepEqual([form2.caption, form2.memo[0], form2.cut], ['O programie', 'Warunki korzystania: ', []]);
      await Close(page);
    } finally {
      await page.close();
    }
  });
});

describe('the page\'s language: the address\'s lang= before the browser\'s languages', () => {
  const kCases = [
    { browser: 'uk-UA', fragment: '', want: 'uk' },
    { browser: 'en-GB', fragment: '', want: 'en' },
    // The first language the program speaks wins; none of them: Polish.
    { browser: 'de-DE,en,uk', fragment: '', want: 'en' },
    { browser: 'de-DE,fr', fragment: '', want: 'pl' },
    { browser: 'uk-UA', fragment: '#lang=en', want: 'en' },
    { browser: 'uk-UA', fragment: '#lang=pl', want: 'pl' },
    // A value that names no language leaves the choice to the browser.
    { browser: 'uk-UA', fragment: '#lang=xx', want: 'uk' },
    { browser: 'en-US', fragment: '#lang=', want: 'en' },
    { browser: 'pl-PL', fragment: '#lang=ua', want: 'pl' },
    // Beside the prepared case, in any place.
    { browser: 'pl-PL', fragment: '#v1=2&lang=uk&m2=3', want: 'uk', v1: 2, m2: 3 },
    { browser: 'pl-PL', fragment: '#lang=en&e=0.5&v2=-5', want: 'en', v2: -5, e: '0.5' },
  ];
  const kCaptions = { pl: 'O programie', uk: 'Про програму', en: 'About the program' };
  // Firefox takes its language once per run: the cases of that language.
  const cases = kBrowser === 'firefox' ? kCases.filter((c) => c.browser === kFirefoxLanguage) : kCases;
  for (const c of cases) {
    test(`${c.browser} ${c.fragment || '(no fragment)'}: ${c.want}`, async () => {
      const page = await OpenPage(browser, { language: c.browser, fragment: c.fragment });
      try {
        assert.equal(await page.evaluate(() => kulomirTest.language), c.want);
        const controls = await page.evaluate(() => ({
          v1: Number(suwakv1.value), v2: Number(suwakv2.value), m2: Number(suwakm2.value), e: cbox1.value,
        }));
        assert.deepEqual(controls, { v1: c.v1 ?? 4, v2: c.v2 ?? -3, m2: c.m2 ?? 1, e: c.e ?? '1' });
        await page.click('#Pomoc1');
        await page.click('#Oprogramie1');
        assert.equal(await page.$eval('dialog[open] .caption span', (s) => s.textContent), kCaptions[c.want]);
        await page.keyboard.press('Escape');
        await DialogGone(page);
      } finally {
        await page.close();
      }
    });
  }
});

describe('the start screen: the window drawn before the core loads is the window the core shows', () => {
  const kCases = [
    { browser: 'pl-PL', fragment: '', want: 'pl' },
    { browser: 'uk-UA', fragment: '', want: 'uk' },
    { browser: 'en-GB', fragment: '', want: 'en' },
    { browser: 'uk-UA', fragment: '#lang=en', want: 'en' },
    { browser: 'de-DE,fr', fragment: '#lang=xx', want: 'pl' },
  ];
  const cases = kBrowser === 'firefox' ? kCases.filter((c) => c.browser === kFirefoxLanguage) : kCases;
  for (const c of cases) {
    test(`${c.browser} ${c.fragment || '(no fragment)'}: in ${c.want}, its texts, numbers, layout and pixels the core's`, async () => {
      const page = await OpenPage(browser, { language: c.browser, fragment: c.fragment, before: WatchStartScreen });
      try {
        const { seen, now, start, language, calls } = await page.evaluate(() => ({
          seen: /** @type {any} */ (window).kulomirStartSeen,
          now: /** @type {any} */ (window).KulomirSeen(),
          start: kulomirTest.StartScreen(),
          language: kulomirTest.language,
          calls: kulomirTest.Calls(),
        }));
        assert.ok(seen, 'the page showed a start screen');
        assert.equal(language, c.want);
        assert.equal(seen.language, c.want);
        assert.deepEqual(seen, now);
        assert.deepEqual(start.calls, calls);
        assert.ok(start.unmeasured, 'the start screen laid the page out with no pass measuring it');
        assert.deepEqual(page.pageErrors, []);
      } finally {
        await page.close();
      }
    });
  }

  test('what the pupil does before the core has loaded is done once it has, in order: a bar dragged, a key, Start, Pomiary, F10', async () => {
    // The core held back until the test lets it go: its wasm is not
    // instantiated before; Chromium's processor slowed 20 times besides, as
    // on a cheap phone.
    const page = await OpenPage(browser, {
      ready: false,
      before: async (p) => {
        await p.evaluateOnNewDocument(() => {
          const instantiate = WebAssembly.instantiate.bind(WebAssembly);
          /** @type {() => void} */
          let release = () => undefined;
          const released = new Promise((r) => {
            release = () => r(undefined);
          });
          /** @type {any} */ (window).KulomirReleaseCore = release;
          /** @type {any} */ (WebAssembly).instantiate = async (/** @type {any[]} */ ...args) => {
            await released;
            return instantiate(.../** @type {[any, any]} */ (args));
          };
        });
        if (kBrowser === 'chromium') await (await p.createCDPSession()).send('Emulation.setCPUThrottlingRate', { rate: 20 });
      },
    });
    try {
      await page.waitForFunction(() => performance.getEntriesByName('kulomir-start-screen').length > 0, { timeout: 60000 });
      const bar = await page.$('#suwakv1');
      const box = /** @type {import('puppeteer-core').BoundingBox} */ (await bar?.boundingBox());
      await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
      await page.mouse.down();
      await page.mouse.move(box.x + 2, box.y + box.height / 2, { steps: 4 });
      await page.mouse.up();
      await page.focus('#suwakv2');
      await page.keyboard.press('ArrowLeft');
      await page.click('#Start1');
      await page.click('#Pomiary1');
      await page.keyboard.press('F10');
      const before = await page.evaluate(() => ({
        loaded: performance.getEntriesByName('kulomir-core-loaded').length > 0 || 'ready' in document.documentElement.dataset,
        v1: Number(/** @type {HTMLInputElement} */ (document.getElementById('suwakv1')).value),
        v2: Number(/** @type {HTMLInputElement} */ (document.getElementById('suwakv2')).value),
        labels: [/** @type {HTMLOutputElement} */ (document.getElementById('Label2')).value, /** @type {HTMLOutputElement} */ (document.getElementById('Label4')).value],
      }));
      assert.equal(before.loaded, false, 'all was done before the core loaded');
      assert.deepEqual([before.v1, before.v2], [-6, -4], 'the browser moved the bars');
      assert.deepEqual(before.labels, ['-6', '-4'], 'the labels follow the bars at once');
      await page.evaluate(() => /** @type {any} */ (window).KulomirReleaseCore());
      await page.waitForSelector('html[data-ready]', { timeout: 60000 });
      if (kBrowser === 'chromium') await (await page.createCDPSession()).send('Emulation.setCPUThrottlingRate', { rate: 1 });
      const after = await page.evaluate(() => ({
        bars: [/** @type {HTMLInputElement} */ (document.getElementById('suwakv1')).value, /** @type {HTMLInputElement} */ (document.getElementById('suwakv2')).value],
        labels: [/** @type {HTMLOutputElement} */ (document.getElementById('Label2')).value, /** @type {HTMLOutputElement} */ (document.getElementById('Label4')).value],
        timer: kulomirTest.TimerEnabled(),
        pomiary: !(/** @type {HTMLElement} */ (document.getElementById('Form4')).hidden),
        focus: document.activeElement?.getAttribute('role'),
      }));
      const state = await State(page);
      assert.deepEqual([state.v1, state.v2], [-60, -40], 'the velocities the bars were moved to');
      assert.deepEqual(after, { bars: ['-6', '-4'], labels: ['-6', '-4'], timer: true, pomiary: true, focus: 'menuitem' });
      assert.equal(await TextOf(page, 'StaticText1'), kStatusRunning);
      await page.waitForFunction(() => kulomirTest.Frame() >= 2, { timeout: 30000 });
      assert.deepEqual(page.pageErrors, []);
    } finally {
      await page.close();
    }
  });

  test('a browser that will not compile the language\'s wasm at once has none, and opens as without it', async () => {
    const page = await OpenPage(browser, {
      before: (p) =>
        p.evaluateOnNewDocument(() => {
          WebAssembly.Module = /** @type {any} */ (function Module() {
            throw new RangeError('no compiling on the main thread here');
          });
        }),
    });
    try {
      assert.equal(await page.evaluate(() => kulomirTest.StartScreen()), null);
      assert.equal(await page.$eval('#Form1', (f) => getComputedStyle(f).visibility), 'visible');
      assert.equal(await page.$eval('#Label4', (l) => /** @type {HTMLOutputElement} */ (l).value), '-3');
      assert.deepEqual(page.pageErrors, []);
    } finally {
      await page.close();
    }
  });

  test('a prepared case has none: the core draws its first picture', async () => {
    const page = await OpenPage(browser, { fragment: '#v1=2&m2=3', before: WatchStartScreen });
    try {
      const { seen, start } = await page.evaluate(() => ({
        seen: /** @type {any} */ (window).kulomirStartSeen,
        start: kulomirTest.StartScreen(),
      }));
      assert.equal(seen, undefined);
      assert.equal(start, null);
      assert.equal(await page.$eval('#Label2', (l) => /** @type {HTMLOutputElement} */ (l).value), '2');
      assert.deepEqual(page.pageErrors, []);
    } finally {
      await page.close();
    }
  });
});

describe('windows opened and closed again and again', () => {
  test('the language window and the information windows leave no element and no listener behind', async () => {
    if (kBrowser !== 'chromium') return; // the counts are Chromium's (its DevTools' metrics)
    const page = await OpenPage(browser);
    try {
      const cdp = await page.createCDPSession();
      await cdp.send('Performance.enable');
      /** Elements and listeners alive, after a full collection of the garbage. */
      const Alive = async () => {
        await cdp.send('HeapProfiler.collectGarbage');
        const { metrics } = await cdp.send('Performance.getMetrics');
        const Metric = (/** @type {string} */ name) => metrics.find((m) => m.name === name)?.value;
        return { nodes: Metric('Nodes'), listeners: Metric('JSEventListeners') };
      };
      // A handle the driver keeps holds its element alive: every wait lets
      // go of its handle.
      const Until = async (/** @type {() => boolean} */ condition) => (await page.waitForFunction(condition, { timeout: kPatienceMs })).dispose();
      const OpenAndClose = async () => {
        for (const code of ['uk', 'en', 'pl']) {
          await page.click('#Pomoc1');
          await page.click('#Jezyk1');
          await Until(() => document.querySelector('#Jezyk1Okno[open]') !== null);
          await page.click(`#Jezyk_${code}`);
          await Until(() => !document.querySelector('dialog'));
        }
        for (const id of ['Oprogramie1', 'Opisprogramu1']) {
          await page.click('#Pomoc1');
          await page.click(`#${id}`);
          await Until(() => document.querySelector('dialog[open]') !== null);
          await page.keyboard.press('Escape');
          await Until(() => !document.querySelector('dialog'));
        }
      };
      await OpenAndClose();
      const first = await Alive();
      for (let i = 0; i < 4; ++i) await OpenAndClose();
      assert.deepEqual(await Alive(), first);
      await cdp.detach();
      assert.deepEqual(page.pageErrors, []);
    } finally {
      await page.evaluate(() => localStorage.clear()).catch(() => undefined);
      await page.close();
    }
  });
});

describe('offline', () => {
  test('opened from file:// with every request outside it refused, it loads, draws and asks for nothing', async () => {
    const page = await OpenPage(browser);
    try {
      const [gray, red] = await PixelsAt(page, [[40, 125], [190, 125]]);
      assert.ok(Near(gray, clGray) && Near(red, clRed), 'drawn');
      await page.click('#Pomoc1');
      await page.click('#Opisprogramu1');
      assert.ok(await page.$eval('dialog [data-name="Image1"]', (img) => img.complete && img.naturalWidth === 54));
      await page.keyboard.press('Enter');
      await DialogGone(page);
      assert.deepEqual(page.outsideRequests, []);
      assert.deepEqual(page.pageErrors, []);
      const external = await page.evaluate(() =>
        [...document.querySelectorAll('[src], link[href]')]
          .map((el) => el.getAttribute('src') ?? el.getAttribute('href'))
          .filter((address) => !address.startsWith('data:')),
      );
      assert.deepEqual(external, []);
    } finally {
      await page.close();
    }
  });
});

describe('the version', () => {
  test('the metadata and the Koniec screen name the version the desktop programs say', async () => {
    const version = RenderVersion();
    assert.match(version, /^\d+\.\d+\.\d+$/);
    const page = await OpenPage(browser);
    try {
      assert.equal(await page.$eval('meta[name="generator"]', (meta) => meta.getAttribute('content')), `Kulomir ${version}`);
      const Line = () =>
        page.evaluate(() => {
          const line = /** @type {HTMLElement} */ (document.getElementById('KoniecVersion'));
          const text = /** @type {HTMLElement} */ (document.getElementById('KoniecText'));
          return {
            text: line.textContent,
            shown: line.checkVisibility(),
            belowEndText: line.getBoundingClientRect().top >= text.getBoundingClientRect().bottom,
          };
        });
      assert.equal((await Line()).shown, false, 'hidden while the program runs');
      await page.click('#Koniec1');
      assert.deepEqual(await Line(), { text: `Kulomir 1D ${version}`, shown: true, belowEndText: true });
    } finally {
      await page.close();
    }
  });
});

test(`browser: ${kBrowser}`, () => {});

describe('the main window and Pomiary in each language: its texts, its numbers, nothing cut', () => {
  const kLanguages = [
    { code: 'pl', browser: 'pl-PL', separator: ',', wyczysc: 'Wyczyść', krok: 'Krok', heading: 'Takt', event: 'zderzenie' },
    { code: 'uk', browser: 'uk-UA', separator: ',', wyczysc: 'Очистити', krok: 'Крок', heading: 'Такт', event: 'зіткнення' },
    { code: 'en', browser: 'en-GB', separator: '.', wyczysc: 'Clear', krok: 'Step', heading: 'Tick', event: 'collision' },
  ];
  const kPolishLetters = /[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]/;

  /**
   * Every text of the two windows as a person and a screen reader meet it,
   * and the texts whose ink leaves their element or window, or whose
   * element runs into another one's.
   * @param {import('puppeteer-core').Page} page
   */
  const ReadWindows = (page) =>
    page.evaluate(() => {
      const windows = ['Form1', 'Form4'].map((id) => /** @type {HTMLElement} */ (document.getElementById(id)));
      const cut = [];
      const boxes = [];
      for (const win of windows) {
        const client = win.getBoundingClientRect();
        for (const element of win.querySelectorAll('*')) {
          if (element.closest('[hidden]') || element.closest('#przewijanie1')) continue;
          const own = [...element.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
          if (own.length === 0 || element.classList.contains('offscreen')) continue;
          const range = document.createRange();
          range.selectNodeContents(element);
          const ink = range.getBoundingClientRect();
          const box = element.getBoundingClientRect();
          // Text for screen readers only, moved out of sight.
          if (box.width <= 1 || box.height <= 1) continue;
          // A label may reach past its own box, as the designed Polish ones
          // do, but never out of its group or window.
          const holder = element.parentElement?.closest('fieldset, [role="group"], .group') ?? win;
          const outer = holder.getBoundingClientRect();
          const inside = (r, o) => r.left >= o.left - 1 && r.right <= o.right + 1 && r.top >= o.top - 1 && r.bottom <= o.bottom + 1;
          const name = element.id || element.className || element.tagName;
          if (!inside(ink, outer) || !inside(ink, client)) cut.push(`${name}: ${element.textContent}`);
          boxes.push({ element, box: ink, name, win });
        }
      }
      const overlaps = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
      for (const [i, a] of boxes.entries())
        for (const b of boxes.slice(i + 1))
          // Within one window: a floating Pomiary may lie over the main window.
          if (a.win === b.win && !a.element.contains(b.element) && !b.element.contains(a.element) && overlaps(a.box, b.box))
            cut.push(`${a.name} over ${b.name}`);
      const labelled = [...document.querySelectorAll('#Form1 [aria-label], #Form1 [aria-description], #Form4 [aria-label], #Form4 [aria-description]')]
        .map((e) => `${e.getAttribute('aria-label') ?? ''} ${e.getAttribute('aria-description') ?? ''}`);
      const cell = (row, column) => document.querySelector(`#wiersze1 tr:nth-child(${row}) td:nth-child(${column})`)?.textContent;
      return {
        lang: document.documentElement.lang,
        text: windows.map((w) => w.innerText).join('\n') + labelled.join(' ') + document.getElementById('wykres1Opis').textContent,
        wyczysc: document.getElementById('Wyczysc1').textContent,
        krok: document.getElementById('Krok1').textContent,
        heading: document.querySelector('#naglowki1 th').textContent,
        event: cell(1, 3),
        velocity: cell(1, 4),
        bar: document.querySelector('#pasek1 .value').textContent,
        description: document.getElementById('wykres1Opis').textContent,
        status: document.getElementById('StaticText1').textContent,
        koniec: document.getElementById('KoniecText').textContent,
        cut,
      };
    });
  /** @param {import('puppeteer-core').Page} page */
  const RunWithPomiary = async (page) => {
    await page.click('#Pomiary1');
    await page.evaluate(() => {
      kulomirTest.Handle('Start1Click');
      kulomirTest.Handle('Stop11Click');
      kulomirTest.Tick(120);
    });
  };
  /** @param {import('puppeteer-core').Page} page @param {string} code */
  const Choose = async (page, code) => {
    await page.click('#Pomoc1');
    await page.click('#Jezyk1');
    await page.waitForSelector('#Jezyk1Okno[open]');
    await page.click(`#Jezyk_${code}`);
  };
  /** @param {import('puppeteer-core').Page} page */
  const Forget = (page) => page.evaluate(() => localStorage.clear());
  /**
   * @param {ReturnType<typeof ReadWindows> extends Promise<infer T> ? T : never} shown
   * @param {typeof kLanguages[number]} want
   */
  const ExpectLanguage = (shown, want) => {
    assert.deepEqual(
      [shown.lang, shown.wyczysc, shown.krok, shown.heading, shown.event],
      [want.code, want.wyczysc, want.krok, want.heading, want.event],
    );
    assert.ok(shown.velocity.includes(want.separator) && shown.bar.includes(want.separator), shown.velocity);
    assert.ok(shown.description.includes(want.separator), shown.description);
    if (want.code !== 'pl') assert.doesNotMatch(shown.text, kPolishLetters);
    assert.deepEqual(shown.cut, []);
  };

  const languages = kBrowser === 'firefox' ? kLanguages.filter((l) => l.browser === kFirefoxLanguage) : kLanguages;
  for (const want of languages) {
    test(`${want.browser}: every text in ${want.code}, its decimal separator, nothing cut`, async () => {
      const page = await OpenPage(browser, { language: want.browser });
      try {
        await Forget(page);
        await RunWithPomiary(page);
        const shown = await ReadWindows(page);
        ExpectLanguage(shown, want);
        if (want.code === 'pl') assert.equal(shown.status, kStatusRunning);
        if (process.env.KULOMIR_LANGUAGE_SHOTS)
          await page.screenshot({ path: join(process.env.KULOMIR_LANGUAGE_SHOTS, `page-${want.code}.png`), fullPage: true });
        assert.deepEqual(page.pageErrors, []);
      } finally {
        await page.close();
      }
    });
  }

  test('every text a person sees or hears is the catalogue\'s: in a pseudo-language nothing is left unmarked', async () => {
    if (kBrowser === 'firefox') return; // the same page: once is enough
    const page = await OpenPage(browser, { language: 'pl-PL' });
    try {
      await Forget(page);
      await RunWithPomiary(page);
      await page.evaluate(() => kulomirTest.UsePseudoLanguage());
      // Every text node and every text for screen readers of the document,
      // the information windows each while it is open; the words left
      // outside the marks, but for symbols (v1, Δp), numbers, addresses,
      // the program's name and the language menu, the same in every language.
      const Read = () =>
        page.evaluate(() => {
          const texts = [];
          const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
          for (let n = walker.nextNode(); n; n = walker.nextNode()) {
            if (n.parentElement?.closest('script, style')) continue;
            texts.push([n.parentElement?.id ?? '', n.textContent ?? '']);
          }
          for (const e of document.body.querySelectorAll('*'))
            for (const a of ['aria-label', 'aria-description', 'aria-valuetext', 'title', 'placeholder'])
              if (e.hasAttribute(a)) texts.push([`${e.id} ${a}`, e.getAttribute(a) ?? '']);
          texts.push(['title', document.title]);
          return texts;
        });
      const WordsLeft = (/** @type {string} */ text) => {
        let rest = text;
        for (let before = -1; before !== rest.length; ) {
          before = rest.length;
          rest = rest.replace(/⟦[^⟦⟧]*⟧/gu, '');
        }
        for (const fixed of ['Język / Мова / Language', 'Polski', 'Українська', 'English', 'Kulomir', 'Δp'])
          rest = rest.replaceAll(fixed, '');
        rest = rest.replace(/https?:\/\/\S*/gu, '');
        return rest.match(/\p{L}{2,}/gu) ?? [];
      };
      const left = [];
      const Check = (/** @type {[string, string][]} */ texts) => {
        for (const [where, text] of texts) if (WordsLeft(text).length > 0) left.push(`${where}: ${text}`);
      };
      Check(await Read());
      for (const item of ['Opisprogramu1', 'Oprogramie1']) {
        await page.click('#Pomoc1');
        await page.click(`#${item}`);
        await page.waitForSelector('dialog[open]');
        Check(await Read());
        await page.keyboard.press('Escape');
        await DialogGone(page);
      }
      assert.deepEqual(left, []);
    } finally {
      await page.close();
    }
  });

  test('the choice from the Pomoc menu switches both windows at once and outlives a reload; lang= still wins', async () => {
    if (kBrowser === 'firefox') return; // one language per Firefox run
    const page = await OpenPage(browser, { language: 'pl-PL' });
    try {
      await Forget(page);
      await RunWithPomiary(page);
      const entry = await page.$eval('#Jezyk1', (e) => e.textContent);
      assert.equal(entry, 'Język / Мова / Language');
      for (const code of ['en', 'uk', 'pl']) {
        await Choose(page, code);
        const want = kLanguages.find((l) => l.code === code);
        const shown = await ReadWindows(page);
        ExpectLanguage(shown, want);
        assert.equal(await page.evaluate(() => kulomirTest.language), code);
        // The same entry whatever the language.
        assert.equal(await page.$eval('#Jezyk1', (e) => e.textContent), entry);
      }
      await Choose(page, 'en');
      await page.reload();
      await page.waitForSelector('html[data-ready]', { timeout: kPatienceMs });
      assert.equal(await page.evaluate(() => kulomirTest.language), 'en');
      // The start screen, drawn before the core loads, remembers it too.
      assert.equal(await page.evaluate(() => kulomirTest.StartScreen()?.language), 'en');
      assert.equal(await page.$eval('#Wyczysc1', (e) => e.textContent), 'Clear');
      // The end screen in the chosen language.
      await page.click('#Koniec1');
      assert.equal(await page.$eval('#KoniecText', (e) => e.textContent), 'The Kulomir 1D program has ended.');
      // A teacher's link names its language: it wins over the remembered one.
      await page.goto(`${page.url().split('#')[0]}#lang=uk`);
      await page.reload();
      await page.waitForSelector('html[data-ready]', { timeout: kPatienceMs });
      assert.equal(await page.evaluate(() => kulomirTest.language), 'uk');
      assert.deepEqual(page.pageErrors, []);
    } finally {
      await Forget(page).catch(() => undefined);
      await page.close();
    }
  });

  test('the events table with thousands of rows follows the newest one through each change of language, and stays where the user scrolled it', async () => {
    // The run that flips a ball every tick: an event a tick.
    const page = await OpenPage(browser, { fragment: '#v1=4&v2=-6&m1=1&m2=5&e=1' });
    try {
      await Forget(page);
      await page.click('#Pomiary1');
      await page.waitForSelector('#Form4:not([hidden])');
      /** Whether the newest row is in view and is the record's last, after the browser's next frames. */
      const Following = () =>
        page.evaluate(async () => {
          for (let i = 0; i < 3; ++i) await new Promise((r) => requestAnimationFrame(r));
          const box = /** @type {HTMLElement} */ (document.getElementById('przewijanie1'));
          const rows = [...document.querySelectorAll('#wiersze1 tr')];
          const boxBottom = box.getBoundingClientRect().bottom;
          const newest = rows.at(-1);
          return {
            atBottom: box.scrollTop + box.clientHeight >= box.scrollHeight - 2,
            newestShown: newest !== undefined && newest.getAttribute('aria-rowindex') === String(kulomirTest.EventCount() + 1) &&
              newest.getBoundingClientRect().bottom <= boxBottom + 1,
          };
        });
      await page.evaluate(() => {
        kulomirTest.Handle('Start1Click');
        kulomirTest.Handle('Stop11Click');
        kulomirTest.ModelTicks(20000);
        kulomirTest.Tick(1);
      });
      const count = await page.evaluate(() => kulomirTest.EventCount());
      assert.ok(count > 5000, `${count} rows`);
      assert.deepEqual(await Following(), { atBottom: true, newestShown: true }, 'before any change');
      for (const code of ['uk', 'en', 'pl', 'en']) {
        await Choose(page, code);
        await DialogGone(page);
        assert.deepEqual(await Following(), { atBottom: true, newestShown: true }, `right after the change to ${code}`);
        await page.evaluate(() => kulomirTest.Tick(5));
        assert.deepEqual(await Following(), { atBottom: true, newestShown: true }, `new rows in ${code}`);
      }
      // Scrolled up by the user, it stays there through a change and new rows.
      const top = await page.$eval('#przewijanie1', (box) => {
        box.scrollTop = 40 * 18;
        return box.scrollTop;
      });
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      await Choose(page, 'uk');
      await DialogGone(page);
      await page.evaluate(() => kulomirTest.Tick(5));
      const kept = await page.$eval('#przewijanie1', (box) => box.scrollTop);
      assert.ok(Math.abs(kept - top) < 40, `the view stayed near ${top}: ${kept}`);
      assert.deepEqual(page.pageErrors, []);
    } finally {
      await Forget(page).catch(() => undefined);
      await page.close();
    }
  });
});

describe('the picture and the animation saved from Pomiary', () => {
  /** @param {import('puppeteer-core').Page} page */
  const OpenPomiary = async (page) => {
    await page.click('#Pomiary1');
    await page.waitForSelector('#Form4:not([hidden])');
  };
  /**
   * The run for `ticks` ticks, stopped, and the time slider at `frame`.
   * @param {import('puppeteer-core').Page} page
   * @param {number} ticks
   * @param {number} frame
   */
  const RunTo = (page, ticks, frame) =>
    page.evaluate((n, at) => {
      kulomirTest.Handle('Start1Click');
      kulomirTest.Handle('Stop11Click');
      kulomirTest.Tick(n);
      const slider = /** @type {HTMLInputElement} */ (document.getElementById('czas1'));
      slider.value = String(at);
      slider.dispatchEvent(new Event('input'));
    }, ticks, frame);
  /**
   * Clicks a button of Pomiary and catches what it downloads: the names and
   * the files' types and bytes; none within `waitMs` is none.
   * @param {import('puppeteer-core').Page} page
   * @param {string} id
   * @param {number} waitMs
   */
  const Downloads = async (page, id, waitMs = 60000) => {
    const saved = await page.evaluate(async (button, wait) => {
      /** @type {Blob[]} */
      const blobs = [];
      /** @type {string[]} */
      const names = [];
      const original = URL.createObjectURL;
      URL.createObjectURL = (blob) => {
        blobs.push(/** @type {Blob} */ (blob));
        return original(blob);
      };
      const clicked = new Promise((done) => {
        HTMLAnchorElement.prototype.click = function () {
          names.push(this.download);
          done(undefined);
        };
        setTimeout(done, wait);
      });
      document.getElementById(button).click();
      await clicked;
      URL.createObjectURL = original;
      return {
        names,
        files: await Promise.all(blobs.map(async (b) => ({ type: b.type, bytes: [...new Uint8Array(await b.arrayBuffer())] }))),
      };
    }, id, waitMs);
    return { names: saved.names, files: saved.files.map((f) => ({ type: f.type, bytes: Uint8Array.from(f.bytes) })) };
  };

  test('Zapisz obraz saves the picture at the cursor\'s frame as the canvas shows it, and at twice its size for print', async () => {
    for (const scale of [1, 2]) {
      const page = await OpenPage(browser, { scale });
      try {
        await OpenPomiary(page);
        await RunTo(page, 120, 50);
        assert.equal(await page.evaluate(() => kulomirTest.Pomiary().cursorFrame), 50);
        const saved = await Downloads(page, 'ZapiszObraz1');
        assert.deepEqual(saved.names, ['obraz.png']);
        assert.equal(saved.files[0].type, 'image/png');
        // Decoded in the page and set against the picture's canvas, pixel
        // for pixel, within the whole device pixels the picture covers.
        const compared = await page.evaluate(async (bytes) => {
          const image = await createImageBitmap(new Blob([Uint8Array.from(bytes)], { type: 'image/png' }),
            { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
          const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById('wykres1'));
          const ratio = Number(canvas.dataset.pictureRatio);
          const w = Math.floor(570 * ratio);
          const h = Math.floor(250 * ratio);
          const copy = new OffscreenCanvas(image.width, image.height);
          const ctx = /** @type {OffscreenCanvasRenderingContext2D} */ (copy.getContext('2d'));
          ctx.drawImage(image, 0, 0);
          const png = ctx.getImageData(0, 0, w, h).data;
          const shown = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d')).getImageData(0, 0, w, h).data;
          let differing = 0;
          for (let i = 0; i < png.length; i += 4)
            if (png[i] !== shown[i] || png[i + 1] !== shown[i + 1] || png[i + 2] !== shown[i + 2]) ++differing;
          return { ratio, width: image.width, height: image.height, differing };
        }, [...saved.files[0].bytes]);
        assert.equal(compared.width, Math.round(570 * compared.ratio));
        assert.equal(compared.height, Math.round(250 * compared.ratio));
        assert.equal(compared.differing, 0, `scale ${scale}, ratio ${compared.ratio}`);

        // For print: twice the picture whatever the screen, the start's
        // picture at the points the desktop checks.
        await page.evaluate(() => {
          const slider = /** @type {HTMLInputElement} */ (document.getElementById('czas1'));
          slider.value = '0';
          slider.dispatchEvent(new Event('input'));
          document.getElementById('druk1').click();
        });
        assert.equal(await page.evaluate(() => kulomirTest.Pomiary().imageForPrint), true);
        const print = await Downloads(page, 'ZapiszObraz1');
        const probes = [[0, 0, clGray], [80, 60, clWhite], [490, 60, clGray], [190, 125, clRed], [195, 120, clWhite],
          [225, 125, clRed], [379, 125, clBlue], [355, 125, clBlue], [381, 125, clWhite]];
        const read = await page.evaluate(async (bytes, points) => {
          const image = await createImageBitmap(new Blob([Uint8Array.from(bytes)], { type: 'image/png' }));
          const copy = new OffscreenCanvas(image.width, image.height);
          const ctx = /** @type {OffscreenCanvasRenderingContext2D} */ (copy.getContext('2d'));
          ctx.drawImage(image, 0, 0);
          return { size: [image.width, image.height],
            pixels: points.map(([x, y]) => [...ctx.getImageData(2 * x + 1, 2 * y + 1, 1, 1).data.slice(0, 3)]) };
        }, [...print.files[0].bytes], probes);
        assert.deepEqual(read.size, [1140, 500]);
        const wrong = probes.filter(([, , color], i) => !Near(read.pixels[i], color));
        assert.deepEqual(wrong, [], JSON.stringify(read.pixels));
        assert.deepEqual(page.pageErrors, []);
      } finally {
        await page.close();
      }
    }
  });
  /**
   * Two GIFs decoded in the browser (where it has ImageDecoder; else null):
   * their frame counts, the most pixels of a frame that differ by more than
   * 48 in a channel, and the first frame's pixel count.
   * @param {import('puppeteer-core').Page} page @param {Uint8Array} a @param {Uint8Array} b
   */
  const CompareGifs = (page, a, b) =>
    page.evaluate(async (a, b) => {
      if (typeof ImageDecoder !== 'function') return null;
      /** @param {number[]} bytes */
      const Frames = async (bytes) => {
        const decoder = new ImageDecoder({ data: Uint8Array.from(bytes), type: 'image/gif' });
        await decoder.tracks.ready;
        const count = decoder.tracks.selectedTrack.frameCount;
        const out = [];
        for (let i = 0; i < count; ++i) {
          const { image } = await decoder.decode({ frameIndex: i });
          const canvas = new OffscreenCanvas(image.displayWidth, image.displayHeight);
          const ctx = /** @type {OffscreenCanvasRenderingContext2D} */ (canvas.getContext('2d'));
          ctx.drawImage(image, 0, 0);
          image.close();
          out.push(ctx.getImageData(0, 0, canvas.width, canvas.height).data);
        }
        return out;
      };
      const mine = await Frames(a);
      const render = await Frames(b);
      const differing = mine.map((frame, f) => {
        let n = 0;
        for (let i = 0; i < frame.length; i += 4)
          if (Math.max(Math.abs(frame[i] - render[f][i]), Math.abs(frame[i + 1] - render[f][i + 1]),
            Math.abs(frame[i + 2] - render[f][i + 2])) > 48) ++n;
        return n;
      });
      return { frames: [mine.length, render.length], worst: Math.max(...differing), size: [mine[0].length / 4] };
    }, [...a], [...b]);
  /**
   * kulomir-render's GIF of the default run's frames 0 to `frames` in
   * Polish, and its PNG frames when asked.
   * @param {number} frames
   * @param {boolean} pngs
   */
  const Rendered = (frames, pngs = false) => {
    const dir = mkdtempSync(join(tmpdir(), 'kulomir-gif-'));
    try {
      const args = ['--lang', 'pl', '--frames', String(frames), '--gif', join(dir, 'a.gif')];
      if (pngs) args.push('--png', join(dir, 'f'));
      const result = spawnSync(kRenderPath, args, { encoding: 'utf8' });
      if (result.status !== 0) throw new Error(`kulomir-render failed: ${result.stderr}`);
      const gif = readFileSync(join(dir, 'a.gif'));
      const frameFiles = pngs ? readdirSync(join(dir, 'f')).sort().map((name) => readFileSync(join(dir, 'f', name))) : [];
      return { gif: new Uint8Array(gif), pngs: frameFiles.map((b) => new Uint8Array(b)) };
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  };

  test('Zapisz animację GIF: the core\'s encoder in the page writes kulomir-render\'s bytes for its frames, and the page\'s GIF is the run to the cursor', async () => {
    const page = await OpenPage(browser);
    try {
      // The renderer's own frames through the page's encoder: its GIF, byte for byte.
      const reference = Rendered(40, true);
      const encoded = await page.evaluate(async (pngs) => {
        /** @type {Uint8ClampedArray[]} */
        const frames = [];
        for (const png of pngs) {
          const image = await createImageBitmap(new Blob([Uint8Array.from(png)], { type: 'image/png' }),
            { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
          const canvas = new OffscreenCanvas(image.width, image.height);
          const ctx = /** @type {OffscreenCanvasRenderingContext2D} */ (canvas.getContext('2d'));
          ctx.drawImage(image, 0, 0);
          frames.push(ctx.getImageData(0, 0, image.width, image.height).data);
        }
        return [...kulomirTest.EncodeGif(frames, 570, 250, 3)];
      }, reference.pngs.map((b) => [...b]));
      assert.equal(reference.pngs.length, 41);
      assert.equal(Buffer.compare(Buffer.from(encoded), Buffer.from(reference.gif)), 0, 'the same bytes');

      // The page's own GIF of frames 0..60: as many frames as the
      // renderer's GIF of 60 ticks, the same pictures but for the
      // smoothed edges of the texts, which another rasteriser draws.
      await OpenPomiary(page);
      assert.equal(await page.$eval('#ZapiszGif1', (b) => b.disabled), true, 'no run to save yet');
      await RunTo(page, 100, 60);
      assert.equal(await page.$eval('#ZapiszGif1', (b) => b.disabled), false);
      const saved = await Downloads(page, 'ZapiszGif1');
      assert.deepEqual(saved.names, ['animacja.gif']);
      assert.equal(saved.files[0].type, 'image/gif');
      const ours = saved.files[0].bytes;
      assert.deepEqual([...ours.slice(0, 6)].map((c) => String.fromCharCode(c)).join(''), 'GIF89a');
      const theirs = Rendered(60).gif;
      const compared = await CompareGifs(page, ours, theirs);
      if (compared) {
        assert.deepEqual(compared.frames, [61, 61]);
        assert.deepEqual(compared.size, [570 * 250], 'the picture\'s size whatever the screen, as the renderer\'s');
        // The two velocity texts are some 2 x 90 x 14 pixels of the 142,500.
        assert.ok(compared.worst < 1500, `at most ${compared.worst} pixels apart in a frame`);
      }
      assert.deepEqual(page.pageErrors, []);
    } finally {
      await page.close();
    }
  });

  test('Zapisz animację GIF around an event: the encoder gives kulomir-render --gif-from\'s bytes for its frames, and the page saves that stretch', async () => {
    const page = await OpenPage(browser);
    try {
      // The renderer's frames 32..98 through the page's encoder: its GIF of
      // that stretch, byte for byte.
      const dir = mkdtempSync(join(tmpdir(), 'kulomir-gif-'));
      /** @type {{ gif: Uint8Array, pngs: Uint8Array[] }} */
      let reference;
      try {
        const result = spawnSync(kRenderPath, ['--lang', 'pl', '--frames', '98', '--gif-from', '32', '--gif', join(dir, 'a.gif'),
          '--png', join(dir, 'f')], { encoding: 'utf8' });
        assert.equal(result.status, 0, result.stderr);
        reference = { gif: new Uint8Array(readFileSync(join(dir, 'a.gif'))),
          pngs: readdirSync(join(dir, 'f')).sort().slice(32).map((name) => new Uint8Array(readFileSync(join(dir, 'f', name)))) };
      } finally {
        rmSync(dir, { recursive: true, force: true });
      }
      assert.equal(reference.pngs.length, 67);
      const encoded = await page.evaluate(async (pngs) => {
        /** @type {Uint8ClampedArray[]} */
        const frames = [];
        for (const png of pngs) {
          const image = await createImageBitmap(new Blob([Uint8Array.from(png)], { type: 'image/png' }),
            { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
          const canvas = new OffscreenCanvas(image.width, image.height);
          const ctx = /** @type {OffscreenCanvasRenderingContext2D} */ (canvas.getContext('2d'));
          ctx.drawImage(image, 0, 0);
          frames.push(ctx.getImageData(0, 0, image.width, image.height).data);
        }
        return [...kulomirTest.EncodeGif(frames, 570, 250, 3)];
      }, reference.pngs.map((b) => [...b]));
      assert.equal(Buffer.compare(Buffer.from(encoded), Buffer.from(reference.gif)), 0, 'the same bytes');

      // The page's own: "wokół zdarzenia", the cursor on the first
      // collision's row (frame 65), saves frames 32..98.
      await OpenPomiary(page);
      await RunTo(page, 150, 150);
      assert.deepEqual(await page.$$eval('#zakresGif1 option', (options) => options.map((o) => o.textContent)),
        ['od startu', 'wokół zdarzenia']);
      await page.evaluate(() => {
        const box = /** @type {HTMLSelectElement} */ (document.getElementById('zakresGif1'));
        box.selectedIndex = 1;
        box.dispatchEvent(new Event('change'));
      });
      assert.equal(await page.evaluate(() => kulomirTest.Pomiary().gifStretch), 1);
      await page.evaluate(() => {
        const row = document.querySelector('#wiersze1 tr[aria-rowindex="2"]');
        /** @type {HTMLElement} */ (row?.firstElementChild).click();
      });
      const chosen = await page.evaluate(() => {
        const p = kulomirTest.Pomiary();
        return [p.cursorFrame, p.gifFirstFrame, p.gifLastFrame];
      });
      assert.deepEqual(chosen, [65, 32, 98]);
      const saved = await Downloads(page, 'ZapiszGif1');
      assert.deepEqual(saved.names, ['animacja.gif']);
      const compared = await CompareGifs(page, saved.files[0].bytes, reference.gif);
      if (compared) {
        assert.deepEqual(compared.frames, [67, 67]);
        // The same pictures but for the texts' smoothed edges.
        assert.ok(compared.worst < 1500, `at most ${compared.worst} pixels apart in a frame`);
      }
      assert.deepEqual(page.pageErrors, []);
    } finally {
      await page.close();
    }
  });

  test('Zapisz animację GIF in slices: a progress bar, the animation goes on, Anuluj leaves no file and the page working', async () => {
    const page = await OpenPage(browser);
    try {
      await OpenPomiary(page);
      await RunTo(page, 1500, 1500);
      const run = await page.evaluate(async () => {
        const bar = /** @type {HTMLProgressElement} */ (document.getElementById('postep1'));
        const box = /** @type {HTMLElement} */ (document.getElementById('animacja1'));
        let downloads = 0;
        HTMLAnchorElement.prototype.click = () => void ++downloads;
        document.getElementById('ZapiszGif1').click();
        // The page's timers run while the GIF is made (in its worker, or
        // between the page's own slices) until the bar has moved, up to 10 s.
        const turns = await new Promise((done) => {
          let n = 0;
          const id = setInterval(() => {
            if ((++n >= 5 && bar.value > 0) || n === 1000) {
              clearInterval(id);
              done(n);
            }
          }, 10);
        });
        const shown = !box.hidden;
        const progressed = bar.value;
        const label = bar.getAttribute('aria-label');
        document.getElementById('Anuluj1').click();
        await new Promise((done) => setTimeout(done, 1500));
        return { turns, shown, progressed, label, downloads, hidden: box.hidden,
          enabled: !(/** @type {HTMLButtonElement} */ (document.getElementById('ZapiszGif1')).disabled) };
      });
      assert.equal(run.shown, true);
      assert.ok(run.progressed > 0 && run.progressed < 1, `progress ${run.progressed}`);
      assert.equal(run.label, 'Postęp zapisu animacji');
      assert.equal(run.downloads, 0, 'nothing saved');
      assert.equal(run.hidden, true);
      assert.equal(run.enabled, true);
      // The page answers: the slider moves the cursor.
      await page.evaluate(() => {
        const slider = /** @type {HTMLInputElement} */ (document.getElementById('czas1'));
        slider.value = '700';
        slider.dispatchEvent(new Event('input'));
      });
      assert.equal(await page.evaluate(() => kulomirTest.Pomiary().cursorFrame), 700);
      assert.deepEqual(page.pageErrors, []);
    } finally {
      await page.close();
    }
  });
  test('Zapisz animację GIF in a worker: the same bytes as the page makes on its own thread when the worker fails, with the picture\'s options and e < 1', async () => {
    const page = await OpenPage(browser, { fragment: '#v1=5&v2=-2&m1=3&m2=1&e=0.5' });
    try {
      await OpenPomiary(page);
      // "Bez ścian" and "Środek masy" change the step and the picture: both
      // go to the worker with the run.
      await page.click('#srodek1');
      await page.click('#bezScian1');
      await RunTo(page, 300, 240);
      // The jobs the page hands its workers; a worker that fails makes the
      // page make the GIF itself, a slice at a time.
      await page.evaluate(() => {
        const seen = { jobs: 0, failing: false };
        const post = Worker.prototype.postMessage;
        /** @this {Worker} @param {any} message @param {any[]} rest */
        Worker.prototype.postMessage = function (message, ...rest) {
          if (message && typeof message === 'object' && 'run' in message) {
            if (seen.failing) throw new Error('a worker that fails');
            ++seen.jobs;
          }
          return post.call(this, message, ...rest);
        };
        /** @type {any} */ (window).workerJobs = seen;
      });
      const inWorker = await Downloads(page, 'ZapiszGif1');
      assert.equal(await page.evaluate(() => /** @type {any} */ (window).workerJobs.jobs), 1);
      assert.equal(await page.evaluate(() => kulomirTest.GifMadeIn()), 'worker');
      await page.evaluate(() => {
        /** @type {any} */ (window).workerJobs.failing = true;
      });
      const inSlices = await Downloads(page, 'ZapiszGif1');
      assert.equal(await page.evaluate(() => kulomirTest.GifMadeIn()), 'page');
      assert.deepEqual([inWorker.names, inSlices.names], [['animacja.gif'], ['animacja.gif']]);
      assert.equal(inWorker.files[0].bytes.length > 1000, true);
      assert.equal(Buffer.compare(Buffer.from(inWorker.files[0].bytes), Buffer.from(inSlices.files[0].bytes)), 0, 'the same bytes');
      assert.deepEqual(page.pageErrors, []);
    } finally {
      await page.close();
    }
  });
  // The print media and the PDF are Chromium's (CDP).
  test('Karta pracy: one A4 page in each language, nothing cut, made from the run around its first collision',
    { skip: kBrowser === 'firefox' && 'print media and PDF through CDP only' }, async () => {
    const kTitles = { pl: 'Karta pracy: zderzenie centralne dwóch kul', uk: 'Робочий аркуш: центральне зіткнення двох куль',
      en: 'Worksheet: a head-on collision of two balls' };
    for (const [language, title] of Object.entries(kTitles)) {
      const page = await OpenPage(browser, { fragment: `#lang=${language}` });
      try {
        await OpenPomiary(page);
        assert.equal(await page.$eval('#Karta1', (b) => b.disabled), true, 'no collision yet');
        // A run long enough for more rows than the sheet shows.
        await RunTo(page, 2000, 2000);
        assert.ok(await page.evaluate(() => kulomirTest.EventCount()) > 8);
        assert.equal(await page.$eval('#Karta1', (b) => b.disabled), false);
        const printed = await page.evaluate(() => {
          let prints = 0;
          window.print = () => void ++prints;
          document.getElementById('Karta1').click();
          return prints;
        });
        assert.equal(printed, 1);
        // Laid out as the printer lays it out: within the A4 page's
        // printable box (186 x 277 mm at 96 px an inch), nothing wider than
        // its column.
        await page.emulateMediaType('print');
        const box = await page.evaluate(() => {
          const sheet = /** @type {HTMLElement} */ (document.getElementById('karta1'));
          const rect = sheet.getBoundingClientRect();
          const wide = [...sheet.querySelectorAll('*')].filter((e) => e.scrollWidth > e.clientWidth + 1 && e.clientWidth > 0
            || e.getBoundingClientRect().right > rect.right + 1).map((e) => `${e.tagName} ${e.textContent?.slice(0, 30)}`);
          return { width: rect.width, height: rect.height, wide, title: sheet.querySelector('h1')?.textContent,
            rows: sheet.querySelectorAll('tbody tr').length, more: sheet.querySelector('.more')?.textContent ?? '', calculation: sheet.querySelectorAll('.calculation p').length,
            pictures: sheet.querySelectorAll('figure canvas').length, lang: sheet.lang };
        });
        assert.equal(box.title, title);
        assert.equal(box.lang, language);
        assert.equal(box.rows, 8);
        assert.notEqual(box.more, '');
        assert.equal(box.calculation, 5);
        assert.equal(box.pictures, 2);
        assert.deepEqual(box.wide, [], `${language}: cut`);
        assert.ok(box.width <= (186 * 96) / 25.4 + 1, `${language}: ${box.width} px wide`);
        assert.ok(box.height <= (277 * 96) / 25.4, `${language}: ${box.height} px high`);
        const pdf = Buffer.from(await page.pdf({ format: 'A4', preferCSSPageSize: true, printBackground: true })).toString('latin1');
        const counts = [...pdf.matchAll(/\/Count (\d+)/g)].map((m) => Number(m[1]));
        assert.equal(Math.max(...counts), 1, `${language}: one page`);
        await page.emulateMediaType('screen');
        assert.deepEqual(page.pageErrors, []);
      } finally {
        await page.close();
      }
    }
  });
});

describe('"Co się stanie?"', () => {
  /** @param {import('puppeteer-core').Page} page waits until the run stops and asks */
  const Asked = (page) =>
    page.waitForFunction(() => document.getElementById('pytanie1')?.textContent !== '' && !document.getElementById('odpowiedz1')?.disabled,
      { timeout: kPatienceMs, polling: 20 });
  /** @param {import('puppeteer-core').Page} page waits for the verdict */
  const Judged = (page) =>
    page.waitForFunction(() => document.getElementById('werdykt1')?.textContent !== '', { timeout: kPatienceMs, polling: 20 });

  test('a link turns it on: a wrong answer plays beside its ghosts and is judged, a right one raises the score', async () => {
    const page = await OpenPage(browser, { fragment: '#v1=4&v2=-3&m1=1&m2=1&e=0.5&przewiduj=1&poziom=2' });
    try {
      assert.equal(await page.$eval('#przewidywanie1', (el) => el.hidden), false, 'Pomiary opens with the panel');
      assert.equal(await page.$eval('#poziom1', (el) => el.disabled), true, 'the link fixed the level');
      await page.evaluate(() => kulomirTest.Handle('Start1Click'));
      await Asked(page);
      assert.equal(await TextOf(page, 'pytanie1'), 'Co się stanie po zderzeniu? Tuż przed nim: v1 = 4,00, v2 = -3,00.');
      assert.equal(await page.evaluate(() => kulomirTest.EventCount()), 0, 'no "po" values yet');
      assert.equal(await page.evaluate(() => kulomirTest.Pomiary().cursorFrame), 64);
      assert.equal(await page.$eval('#predv1', (el) => el.getAttribute('inputmode')), 'decimal');
      // The elastic answer, wrong at e = 0.5, typed with the keyboard; Enter answers.
      await page.type('#predv1', '-3');
      await page.type('#predv2', '4');
      await page.focus('#predv2');
      await page.keyboard.press('Enter');
      // The collision plays with the ghosts (the core's pale pens) in the picture.
      await page.waitForFunction(() => kulomirTest.Calls().some((c) => c.op === 'SetPenColor' && c.color === 0x8080ff),
        { timeout: kPatienceMs, polling: 10 });
      await Judged(page);
      const verdict = await TextOf(page, 'werdykt1');
      assert.match(verdict, /^Niestety, nie tak\.\nTwoja odpowiedź: v1' = -3,00, v2' = 4,00\.\nNaprawdę: v1' = -1,25, v2' = 2,25\./);
      assert.match(verdict, /Nie zgadza się współczynnik restytucji/);
      assert.equal(await TextOf(page, 'wynik1'), '0 z 1');
      assert.match(await TextOf(page, 'mowa1'), /Niestety, nie tak\. Twoja odpowiedź/, 'said to screen readers');
      assert.ok((await page.evaluate(() => kulomirTest.EventCount())) >= 1, 'the collision\'s row now');

      // Again from Clear, right this time, with a decimal comma, by the button.
      await page.evaluate(() => kulomirTest.Handle('Wyczysc1Click'));
      await page.evaluate(() => kulomirTest.Handle('Start1Click'));
      await Asked(page);
      await page.$eval('#predv1', (el) => { el.value = ''; });
      await page.$eval('#predv2', (el) => { el.value = ''; });
      await page.type('#predv1', '-1,25');
      await page.type('#predv2', '2,25');
      await page.click('#odpowiedz1');
      await Judged(page);
      assert.match(await TextOf(page, 'werdykt1'), /^Dobrze!\n/);
      assert.equal(await TextOf(page, 'wynik1'), '1 z 2');
      assert.deepEqual(page.pageErrors, []);
    } finally {
      await page.close();
    }
  });

  test('a series says which case it skips and why, and plays the rest at level 1', async () => {
    const page = await OpenPage(browser, { fragment: '#zadania=6,0,1,5,1;4,-3,1,1;2,0,1,1,1&poziom=1' });
    try {
      assert.equal(await TextOf(page, 'pominiete1'), 'Zadanie 2 pominięte: liczba wartości 4 zamiast 5 (v1, v2, m1, m2, e).');
      assert.equal(await TextOf(page, 'zadanie1'), 'Zadanie 1 z 3');
      assert.equal(await page.$eval('#suwakv1', (el) => el.value), '6');
      assert.equal(await page.$eval('#predkosci1', (el) => el.hidden), true, 'level 1 asks for directions');
      await page.evaluate(() => kulomirTest.Handle('Start1Click'));
      await Asked(page);
      // Mass 1 at 6 on mass 5 at rest: ball 1 back left, ball 2 on right.
      await page.select('#kierunek1', 'w lewo');
      await page.select('#kierunek2', 'w prawo');
      await page.click('#odpowiedz1');
      await Judged(page);
      assert.match(await TextOf(page, 'werdykt1'), /^Dobrze!/);
      await page.click('#dalej1');
      assert.equal(await TextOf(page, 'zadanie1'), 'Zadanie 3 z 3');
      assert.equal(await page.$eval('#suwakm2', (el) => el.value), '1');
      assert.deepEqual(page.pageErrors, []);
    } finally {
      await page.close();
    }
  });
});
