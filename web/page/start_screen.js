// The start screen: the main window with its texts and its first picture,
// drawn where the page's script stands while the page is still read, before
// the core has loaded. Everything it shows the core decided: the window in
// each of its languages with its first picture, asked of the core when the
// page was built (pack.mjs), and the language, chosen by the core's own
// choice built into a wasm of 2 KB, compiled here at once. The core,
// once loaded, shows the same window again (main.js) and takes it over. A
// page opened with a prepared case has no start screen: the core draws its
// first picture.
import { PreparesCase } from './fragment.js';
import { LanguageWishes } from './i18n.js';
import { LayOutFirst } from './layout.js';
import { TStartShare } from './replay.js';
import { ApplyControlTextList } from './texts.js';
import { ColourShapes, PaintWindowPicture, SetUpParameterControls, TForm1View } from './unit1.js';

/**
 * @typedef {{ code: string, barLabels: string[][], texts: [string, string, string][],
 *             share: import('./replay.js').StartShareData }} StartLanguage
 * @typedef {{ languages: StartLanguage[], velocity: [number, number], mass: [number, number],
 *             restitution: string[], colors: [number, number],
 *             layout: import('./replay.js').StartShareLayout }} StartScreens
 */

/** The main window as the core shows it on opening, in each of its languages; pack.mjs fills it in. */
const kStartScreens = /** @type {StartScreens | null} */ (/*@KULOMIR_START@*/ null);

/** The core's choice of language, its own wasm in base64; pack.mjs fills it in. */
const kLanguageWasm = '@KULOMIR_LANGUAGE_WASM@';

/** The most the language's wasm reads: the asked value and the preferred languages, a line each. */
const kLanguageInputBytes = 4096;

/**
 * The place of the core's language in its languages for these wishes, as
 * the core chooses it (SetUpLanguage in i18n.js hands it the same), or -1
 * where a wish could not be handed over as it is.
 * @param {import('./i18n.js').LanguageWishes} given
 */
function ChooseStartLanguage(given) {
  const wishes = [given.asked, given.remembered, ...given.browser];
  if (wishes.some((wish) => /[\n\0]/.test(wish))) return -1;
  const binary = atob(kLanguageWasm);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  const instance = new WebAssembly.Instance(new WebAssembly.Module(bytes), {
    wasi_snapshot_preview1: {
      proc_exit() {
        throw new Error('the language\'s wasm ended');
      },
    },
  });
  const chosen = /** @type {{ memory: WebAssembly.Memory, _initialize(): void, kulomir_language_input(): number,
                                kulomir_choose_page_language(length: number): number }} */ (
    /** @type {unknown} */ (instance.exports)
  );
  chosen._initialize();
  const input = new TextEncoder().encode(wishes.join('\n'));
  // Wishes that do not fit are the least preferred: the line before them ends the input.
  let length = input.length;
  if (length > kLanguageInputBytes) length = input.lastIndexOf(10, kLanguageInputBytes);
  if (length < 0) return -1;
  new Uint8Array(chosen.memory.buffer, chosen.kulomir_language_input(), length).set(input.subarray(0, length));
  return chosen.kulomir_choose_page_language(length);
}

/** @typedef {{ start: StartLanguage, share: TStartShare, unmeasured: boolean }} StartScreenShown */

/** @type {StartScreenShown | null} */
let shown = null;

/**
 * Shows the start screen, where the page opens without a prepared case.
 * @returns {number} the time its picture was drawn, NaN where there is none
 */
export function ShowStartScreen() {
  const screens = kStartScreens;
  if (!screens || PreparesCase(location.hash)) return NaN;
  try {
    const place = ChooseStartLanguage(LanguageWishes());
    const start = screens.languages[place];
    if (!start) return NaN;
    document.documentElement.lang = start.code;
    ApplyControlTextList(start.texts.map(([control, role, text]) => ({ control, role, text })));
    SetUpParameterControls(screens.velocity, screens.mass, screens.restitution);
    const form1 = /** @type {HTMLElement} */ (document.getElementById('Form1'));
    // The window's view as the live window shows its own, from the share
    // the core held when the page was built.
    const share = new TStartShare(screens.layout, start.share);
    new TForm1View().Apply(share);
    ColourShapes(screens.colors);
    form1.style.visibility = 'visible';
    form1.style.removeProperty('display');
    const unmeasured = LayOutFirst();
    const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById('wykres1'));
    const context = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d', { alpha: false }));
    PaintWindowPicture(form1, canvas, context, share);
    shown = { start, share, unmeasured };
    KeepInput();
    performance.mark('kulomir-start-screen');
    return performance.now();
  } catch {
    // The core shows the window once it has loaded, as without a start screen.
    const form1 = document.getElementById('Form1');
    if (form1) {
      form1.style.visibility = 'hidden';
      form1.style.display = 'none';
    }
    return NaN;
  }
}

/** @returns {StartScreenShown | null} the start screen shown, for the page's tests */
export function StartScreenShown() {
  return shown;
}

/**
 * What the pupil did on the start screen, in order: a control's new value
 * (a track bar, the restitution box), a click on a button or a menu item, a
 * key pressed or let go, with the element it went to.
 * @typedef {{ type: 'input' | 'change', target: HTMLInputElement | HTMLSelectElement, value: string }
 *         | { type: 'click', target: HTMLElement }
 *         | { type: 'keydown' | 'keyup', target: EventTarget, init: KeyboardEventInit }} StartInput
 */

/** @type {StartInput[]} */
const kept = [];
const kKeptTypes = /** @type {const} */ (['input', 'change', 'click', 'keydown', 'keyup']);

/** @param {Event} event */
function KeepOne(event) {
  if (!event.isTrusted) return;
  const target = event.target;
  if (event instanceof KeyboardEvent) {
    const { key, code, location, repeat, altKey, ctrlKey, shiftKey, metaKey } = event;
    kept.push({
      type: /** @type {'keydown' | 'keyup'} */ (event.type),
      target: target ?? document,
      init: { key, code, location, repeat, altKey, ctrlKey, shiftKey, metaKey, bubbles: true, cancelable: true },
    });
  } else if (event.type === 'click') {
    // The browser has done what a click does to a control itself; the
    // page's part is the command of a button or a menu item.
    const button = target instanceof Element ? target.closest('button, [role="menuitem"]') : null;
    if (button instanceof HTMLElement) kept.push({ type: 'click', target: button });
  } else if (target instanceof HTMLInputElement || target instanceof HTMLSelectElement) {
    kept.push({ type: /** @type {'input' | 'change'} */ (event.type), target, value: target.value });
    // A track bar's label follows it at once, with the core's text for the position.
    const bar = kBars.indexOf(target.id);
    if (bar >= 0 && shown) {
      const text = shown.start.barLabels[bar]?.[Number(target.value) - Number(/** @type {HTMLInputElement} */ (target).min)];
      const label = /** @type {HTMLOutputElement | null} */ (document.getElementById(kBarLabels[bar]));
      if (text !== undefined && label && label.value !== text) label.value = text;
    }
  }
}

/** The track bars, and the label beside each. */
const kBars = ['suwakv1', 'suwakv2', 'suwakm1', 'suwakm2'];
const kBarLabels = ['Label2', 'Label4', 'Label6', 'Label8'];

/**
 * From the start screen on, what the pupil does is kept until the core has
 * loaded: the controls move as the browser moves them, and their commands
 * are given once there is a core to take them (TakeStartInput).
 */
function KeepInput() {
  for (const type of kKeptTypes) document.addEventListener(type, KeepOne, true);
}

/**
 * What the pupil did on the start screen, in order; nothing is kept from
 * here on.
 * @returns {StartInput[]}
 */
export function TakeStartInput() {
  for (const type of kKeptTypes) document.removeEventListener(type, KeepOne, true);
  return kept.splice(0);
}

/**
 * Gives what the pupil did on the start screen to the window the core now
 * runs, in the order it was done, as the same events: a control takes the
 * value the pupil left it at and its handler runs, a button or a menu item
 * is pressed, a key goes to the element it went to. The browser's own part
 * of each (a bar moved, the focus, a key's default) was done already.
 * @param {StartInput[]} inputs
 */
export function GiveStartInput(inputs) {
  for (const input of inputs) {
    if (input.type === 'click') {
      if (input.target.isConnected) input.target.click();
    } else if ('init' in input) {
      const target = input.target instanceof Node && !input.target.isConnected ? document : input.target;
      target.dispatchEvent(new KeyboardEvent(input.type, input.init));
    } else if (!input.target.disabled) {
      input.target.value = input.value;
      input.target.dispatchEvent(new Event(input.type, { bubbles: true }));
    }
  }
}
