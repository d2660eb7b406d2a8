// Start-up of the page: the fonts, the core, the windows' texts, the main
// window, and the one small hook through which the tests read the state and
// drive the ticks.
import { LoadCore } from './core.js';
import { TFaultLine } from './fault.js';
import { SetUpFullScreenCommand } from './full_screen.js';
import { SetUpLayout } from './layout.js';
import { ParsePrepared, PredictionAsked } from './fragment.js';
import { kInWorker, ServeGifs } from './gif_worker.js';
import { LanguageWishes, PageLanguage, PseudoCatalogue, SetUpLanguage } from './i18n.js';
import { SetUpLanguageMenu, SwitchLanguage } from './language_menu.js';
import { kCanvasFace } from './replay.js';
import { GiveStartInput, ShowStartScreen, StartScreenShown, TakeStartInput } from './start_screen.js';
import { ApplyControlTexts } from './texts.js';
import { TForm1 } from './unit1.js';

async function Main() {
  performance.mark('kulomir-start');
  // The window and its first picture at once, while the page is read; NaN
  // where the core draws the first picture.
  const startScreen = ShowStartScreen();
  document.getElementById('KoniecRestart')?.addEventListener('click', () => location.reload());
  // The start screen painted first; the core's wasm and its script are
  // read after this script, and the core is loaded once they are.
  if (!Number.isNaN(startScreen)) await MainAtNextFrame(() => undefined);
  if (document.readyState === 'loading')
    await new Promise((done) => document.addEventListener('DOMContentLoaded', done, { once: true }));
  // The wasm compiles on the browser's own threads while this one makes the
  // picture's drawing context and loads the canvas's face (text on a canvas
  // uses a face only once it is loaded).
  const loading = LoadCore();
  const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById('wykres1'));
  const context = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d', { alpha: false }));
  await document.fonts.load(`14px ${kCanvasFace}`).catch(() => undefined);
  // Meanwhile too: shape the picture's glyphs once.
  context.font = `14px ${kCanvasFace}`;
  context.measureText(' v1 = -0,123456789');
  const core = await loading;
  performance.mark('kulomir-core-loaded');
  const textsCore = /** @type {import('./i18n.js').TextsCore} */ (/** @type {unknown} */ (core));
  SetUpLanguage(textsCore, LanguageWishes());
  // Numbers as the page's language writes them: the core's one decision.
  const decimalSeparator = core.PageDecimalSeparator();
  // The main window's texts ("Pomiary"'s after the first picture), then the
  // main window with the positions of a prepared case over the form's own.
  ApplyControlTexts(core, 1);
  // From here on a fault of a tick or a handler is said on a line of the
  // page, once, and the program goes on.
  const faults = new TFaultLine(/** @type {HTMLElement} */ (document.getElementById('blad1')), (message) =>
    core.TextOf(core.TextIds().ProgramError).replace('%1', () => message),
  );
  faults.Watch(window);
  const form = new TForm1(core, decimalSeparator);
  form.model.UsePageLanguage();
  const ranges = {
    velocity: /** @type {[number, number]} */ ([core.kVelocityMin, core.kVelocityMax]),
    mass: /** @type {[number, number]} */ ([core.kMassMin, core.kMassMax]),
    restitution: core.RestitutionEntries(),
  };
  const prepared = ParsePrepared(location.hash, ranges);
  performance.mark('kulomir-window-built');
  // The page laid out for the browser's window first, then the window shown
  // with its first picture painted once, at the size it is shown. The window
  // takes part in the layout only from here (index.html leaves it out), so
  // that the browser does not lay it out before it has its texts.
  let created = false;
  form.Form1.style.removeProperty('display');
  SetUpLayout(/** @type {import('./layout.js').PlacementCore} */ (/** @type {unknown} */ (core)), () => {
    if (created) form.Paint();
  });
  form.FormCreate({ ...core.DefaultPositions(), ...prepared });
  // "Co się stanie?" asked by the link: the mode, its level, a series.
  const predictionAsked = PredictionAsked(location.hash);
  const predicting = Object.values(predictionAsked).some((value) => value !== null);
  if (predicting) {
    form.model.UsePredictionLink(predictionAsked.przewiduj, predictionAsked.poziom, predictionAsked.zadania);
    form.Apply();
  }
  created = true;
  // What the pupil did on the start screen, given to the window in order
  // before the browser paints it again: a track bar stays where it was
  // moved, and nothing is lost. Its commands may need the whole window.
  const startInput = TakeStartInput();
  const SetUpRest = () => {
    ApplyControlTexts(core, 4);
    SetUpLanguageMenu(core, form, () => faults.SayAgain());
    SetUpFullScreenCommand(core);
  };
  if (startInput.length > 0) {
    SetUpRest();
    GiveStartInput(startInput);
  }
  performance.mark('kulomir-first-frame');
  // A new prepared case in the address while the parameters may change:
  // each control it names moves there, through its own handler, as if the
  // user had moved it.
  window.addEventListener('hashchange', () => {
    if (!form.model.View().parameterControlsEnabled) return;
    const asked = ParsePrepared(location.hash, ranges);
    for (const id of /** @type {const} */ (['suwakv1', 'suwakv2', 'suwakm1', 'suwakm2'])) {
      const value = asked[id];
      if (value === undefined || Number(form[id].value) === value) continue;
      form[id].value = String(value);
      form[`${id}Change`]();
    }
    if (asked.cbox1 !== undefined && form.cbox1.selectedIndex !== asked.cbox1) {
      form.cbox1.selectedIndex = asked.cbox1;
      form.cbox1Change();
    }
  });
  const firstFrame = Number.isNaN(startScreen) ? performance.now() : startScreen;
  // The restitution box has the focus when the window opens, unless the
  // pupil gave it to another control already: given in the
  // window's first frame, where the browser lays the page out anyway, so
  // that the focus forces no layout of its own. Then, once that frame is
  // painted, what the first picture does not show: "Pomiary"'s texts and
  // the language menu's entry and the full-screen command.
  await MainAtNextFrame(() => {
    const focused = document.activeElement;
    if ((focused === null || focused === document.body) && !form.cbox1.disabled) form.cbox1.focus();
  });
  if (startInput.length === 0) SetUpRest();
  // The mode on: "Pomiary", where the pupil answers, opens with the window.
  if (predicting && /** @type {{ prediction: { on: boolean } }} */ (form.model.Pomiary()).prediction.on) form.Pomiary1Click();

  /** The tests' view of the program; nothing of the page uses it. */
  /** @type {any} */ (window).kulomirTest = {
    firstFrame,
    /**
     * The start screen as it was shown, null where the page had none: its
     * language, its drawing calls, and whether its layout needed no pass
     * measuring the window first.
     */
    StartScreen: () => {
      const start = StartScreenShown();
      return start && { language: start.start.code, calls: start.share.Calls(), unmeasured: start.unmeasured };
    },
    get decimalSeparator() {
      return form.decimalSeparator;
    },
    get language() {
      return PageLanguage();
    },
    State: () => form.model.State(),
    Texts: () => form.frameCalls.filter((c) => c.op === 'TextOut').map((c) => c.text),
    Calls: () => form.frameCalls,
    TimerEnabled: () => form.Timer1.Enabled,
    /** @param {'Start1Click' | 'Stop11Click' | 'Wyczysc1Click'} name a run command's handler */
    Handle: (name) => {
      if (!['Start1Click', 'Stop11Click', 'Wyczysc1Click'].includes(name)) throw new Error(name);
      form[name]();
    },
    /** @param {number} n ticks delivered through the tick handler */
    Tick: (n) => {
      for (let i = 0; i < n; ++i) form.Timer1Timer();
    },
    /** Whether "Dźwięk"'s audio runs: a browser without a sound device may hold it suspended. */
    AudioRunning: () => form.sound.context?.state === 'running',
    /** @param {number} n knocks of "Dźwięk" of every loudness and brightness, as the core gives them */
    Knocks: (n) => {
      for (let i = 0; i < n; ++i)
        form.sound.Knock({ gain: 0.08 + (i % 93) / 100, cutoffHz: 300 * 2 ** (i % 5), decayS: 0.04 + (i % 9) / 100, toneHz: i % 2 ? 700 : 140 });
    },
    /** @param {number} n steps of the model alone, the windows not following until the next command */
    ModelTicks: (n) => {
      for (let i = 0; i < n; ++i) form.model.Timer1Timer();
    },
    RecordTicks: () => {
      form.tickTimes = [];
    },
    TickTimes: () => form.tickTimes,
    // The "Pomiary" window: the core's record of the run and the timer's pace.
    Frame: () => form.model.Frame(),
    EventLogText: () => form.model.EventLogText(),
    EventCount: () => form.model.EventCount(),
    TimerInterval: () => form.Timer1.Interval,
    /** "Pomiary"'s view as the model makes it (the time line's cursor among it). */
    Pomiary: () => form.model.Pomiary(),
    /** Where the last GIF was made: 'worker', 'page' (in slices) or ''. */
    GifMadeIn: () => form.Form4?.gifMadeIn ?? '',
    /** The graph's drawing list as "Pomiary" took it last. */
    GraphCalls: () => form.share.GraphCalls(),
    /**
     * The core's GIF encoder, as "Zapisz animację GIF..." uses it, on frames
     * of RGBA pixels: the file's bytes.
     * @param {Uint8ClampedArray[]} frames
     * @param {number} width
     * @param {number} height
     * @param {number} delay
     */
    EncodeGif: (frames, width, height, delay) => {
      const gif = new core.PageGif(delay);
      const parts = [];
      try {
        for (const frame of frames) {
          core.HEAPU8.set(frame, gif.Pixels(width, height));
          const error = gif.AddFrame();
          if (error !== '') throw new Error(error);
          parts.push(gif.TakeBytes());
        }
        const error = gif.Finish();
        if (error !== '') throw new Error(error);
        parts.push(gif.TakeBytes());
      } finally {
        gif.delete();
      }
      const bytes = new Uint8Array(parts.reduce((n, part) => n + part.length, 0));
      let at = 0;
      for (const part of parts) {
        bytes.set(part, at);
        at += part.length;
      }
      return bytes;
    },
    /**
     * Grows the core's heap as a long run does, by a block taken and given
     * back; the heap's sizes in bytes before and after.
     * @param {number} bytes
     */
    GrowHeap: (bytes) => {
      const heap = /** @type {any} */ (core);
      const before = heap.HEAPU8.length;
      heap._free(heap._malloc(bytes));
      return [before, heap.HEAPU8.length];
    },
    /** Every window in the pseudo-language, English with each text marked (PseudoCatalogue). */
    UsePseudoLanguage: () => SwitchLanguage(core, form, 'en', () => faults.SayAgain(), PseudoCatalogue()),
    /** The next tick throws once after its step, as a fault of the page would. */
    FailNextTick: () => {
      const apply = form.Apply;
      form.Apply = () => {
        form.Apply = apply;
        throw new Error('a fault made by the test');
      };
    },
  };
  document.documentElement.dataset.ready = 'true';
}

/**
 * Runs `inFrame` at the browser's next frame, before it is laid out and
 * painted, and resolves after that frame, in a task of its own. A page the
 * browser does not render (a tab in the background) goes on after 100 ms.
 * @param {() => void} inFrame
 * @returns {Promise<void>}
 */
function MainAtNextFrame(inFrame) {
  return new Promise((done) => {
    let ran = false;
    const run = () => {
      if (ran) return;
      ran = true;
      inFrame();
      setTimeout(done, 0);
    };
    requestAnimationFrame(run);
    setTimeout(run, 100);
  });
}

// The same script in the page's GIF worker (gif_worker.js) only serves it.
if (kInWorker) ServeGifs();
else void Main();
