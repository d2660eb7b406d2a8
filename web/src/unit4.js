// The companion window "Pomiary" bound to the core's model: the bars of
// momentum and kinetic energy with the wall's push by the system's bar, the
// events table with Kopiuj and "Zapisz CSV...", and the run controls Tempo,
// Krok, "Zatrzymaj przy zderzeniu", "Środek masy" and "Bez ścian", whose
// changes go to the main window's handlers. It shows what the model gives
// (numbers, texts, rows, options); its own are the placement, the focus, the
// clipboard and the download.
import { EventFileParts, EventTextParts, TEventTable } from './event_table.js';

/**
 * @typedef {{
 *   tempo1Change(entry: number): void,
 *   Krok1Click(): void,
 *   zatrzymaj1Click(on: boolean): void,
 *   srodek1Click(on: boolean): void,
 *   bezScian1Click(on: boolean): void,
 * }} Form4Handlers
 * @typedef {{ meter: HTMLElement, fill: HTMLElement, text: HTMLElement, signed: boolean, key: string }} Bar
 */

/**
 * @param {string} id
 * @returns {any}
 */
function PomiaryControl(id) {
  const element = document.getElementById(id);
  if (!element) throw new Error(`no element #${id}`);
  return element;
}

/** Bars 1 to 3 are momenta (signed, zero line in the middle), 4 to 6 energies (from zero). */
const kBarCount = 6;
/** The events table's column of the event's name, which takes the width the numbers leave. */
const kEventColumn = 2;
/** The least part of the shortest event name its column shows, where the box is narrow. */
const kEventShare = 0.6;

export class TForm4 {
  /**
   * @param {import('./core.js').CoreModule} core
   * @param {Form4Handlers} handlers the main window's
   */
  constructor(core, handlers) {
    this.core = core;
    this.textIds = core.TextIds();
    /** @type {HTMLElement} */ this.Form4 = PomiaryControl('Form4');
    /** @type {HTMLSelectElement} */ this.tempo1 = PomiaryControl('tempo1');
    /** @type {HTMLButtonElement} */ this.Krok1 = PomiaryControl('Krok1');
    /** @type {HTMLInputElement} */ this.zatrzymaj1 = PomiaryControl('zatrzymaj1');
    /** @type {HTMLInputElement} */ this.srodek1 = PomiaryControl('srodek1');
    /** @type {HTMLInputElement} */ this.bezScian1 = PomiaryControl('bezScian1');
    /** @type {HTMLElement} */ this.pchniecie1 = PomiaryControl('pchniecie1');
    /** @type {HTMLTableSectionElement} */ this.wiersze1 = PomiaryControl('wiersze1');
    /** @type {HTMLElement} */ this.przewijanie1 = PomiaryControl('przewijanie1');
    /** @type {HTMLButtonElement} */ this.Kopiuj1 = PomiaryControl('Kopiuj1');
    /** @type {HTMLButtonElement} */ this.ZapiszCSV1 = PomiaryControl('ZapiszCSV1');
    /** @type {HTMLElement} */ this.komunikat1 = PomiaryControl('komunikat1');
    /** @type {Bar[]} */
    this.bars = [];
    for (let i = 1; i <= kBarCount; ++i) {
      const meter = PomiaryControl(`pasek${i}`);
      this.bars.push({
        meter,
        fill: /** @type {HTMLElement} */ (meter.querySelector('.fill')),
        text: /** @type {HTMLElement} */ (meter.querySelector('.value')),
        signed: i <= 3,
        key: '',
      });
    }
    /** @type {import('./core.js').MainWindowModel | null} */
    this.model = null;
    this.table = new TEventTable(this.przewijanie1, PomiaryControl('tabela1'), this.wiersze1);
    /** @type {HTMLElement} the line of a full record */
    this.pelna1 = PomiaryControl('pelna1');
    /** @type {Element | null} the control that had the keyboard before the window opened */
    this.returnFocusTo = null;

    this.tempo1.replaceChildren(...core.TempoEntries().map((entry) => new Option(entry)));
    PomiaryControl('naglowki1').replaceChildren(
      ...core.EventTableHeadings().map((heading) => {
        const cell = document.createElement('th');
        cell.scope = 'col';
        cell.textContent = heading;
        return cell;
      }),
    );
    this.przewijanie1.setAttribute('aria-label', core.TextOf(this.textIds.EventsName));
    this.SizeColumns();

    this.tempo1.addEventListener('change', () => handlers.tempo1Change(this.tempo1.selectedIndex));
    this.Krok1.addEventListener('click', () => handlers.Krok1Click());
    this.zatrzymaj1.addEventListener('change', () => handlers.zatrzymaj1Click(this.zatrzymaj1.checked));
    this.srodek1.addEventListener('change', () => handlers.srodek1Click(this.srodek1.checked));
    this.bezScian1.addEventListener('change', () => handlers.bezScian1Click(this.bezScian1.checked));
    this.Kopiuj1.addEventListener('click', () => this.Kopiuj1Click());
    this.ZapiszCSV1.addEventListener('click', () => this.ZapiszCSV1Click());
    PomiaryControl('Form4Close').addEventListener('click', () => this.Close());
    // A companion window closes with Escape, as a dialog does, wherever in
    // it the user was last: a click on a part that takes no focus (a bar,
    // a caption) leaves the keyboard on the page's body.
    this.Form4.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        this.Close();
      }
    });
    /** @type {boolean} the last click of the page was in this window */
    this.clickedInside = false;
    document.addEventListener('pointerdown', (event) => {
      this.clickedInside = event.target instanceof Node && this.Form4.contains(event.target);
    });
    document.addEventListener('keydown', (event) => {
      const onBody = document.activeElement === document.body || document.activeElement === null;
      if (event.key === 'Escape' && this.Visible && onBody && this.clickedInside && !event.defaultPrevented) {
        event.preventDefault();
        this.Close();
      }
    });
  }

  /**
   * Each column of the events table as wide as the widest cell it holds (the
   * core's) and the longest word of its heading, which wraps between words
   * only; the event's column takes the rest of the box, at least its
   * shortest name, a longer name cut with an ellipsis and whole in the
   * cell's title. Where the box is narrower than that (a phone), it scrolls
   * sideways. Again whenever the headings change their language.
   */
  SizeColumns() {
    const headings = /** @type {HTMLElement[]} */ ([...PomiaryControl('naglowki1').children]);
    const widest = this.core.EventTableWidestCells();
    const context = document.createElement('canvas').getContext('2d');
    if (!context || headings.length === 0) return;
    const style = getComputedStyle(headings[0]);
    context.font = style.font;
    const Width = (/** @type {string} */ text) => context.measureText(text).width;
    // Padding and the rule between columns.
    const room = Number.parseFloat(style.paddingLeft) + Number.parseFloat(style.paddingRight) + Number.parseFloat(style.borderRightWidth);
    let total = 0;
    for (const [c, heading] of headings.entries()) {
      const words = (heading.textContent ?? '').split(' ').map(Width);
      const width = Math.ceil(Math.max(Width(widest[c] ?? ''), ...words) + room);
      // The event's column whatever the others leave, and when the box has
      // room for no more (its scroll bar takes some), at least a part of
      // its shortest name.
      heading.style.width = c === kEventColumn ? '' : `${width}px`;
      total += c === kEventColumn ? Math.ceil(Width(widest[c] ?? '') * kEventShare + room) : width;
    }
    /** @type {HTMLElement} */ (this.wiersze1.parentElement).style.minWidth = `${total}px`;
  }

  /** @returns {boolean} */
  get Visible() {
    return !this.Form4.hidden;
  }

  /**
   * Opens the window, or brings the keyboard to it when it is open.
   * @param {HTMLElement} owner the main window
   */
  Show(owner) {
    if (!this.Visible) {
      this.returnFocusTo = document.activeElement;
      this.Form4.hidden = false;
      // Where it goes is the page layout's (layout.js), which follows it
      // opening and closing.
      void owner;
    }
    this.tempo1.focus();
  }

  Close() {
    if (!this.Visible) return;
    const hadFocus = this.Form4.contains(document.activeElement);
    this.Form4.hidden = true;
    const back = this.returnFocusTo;
    if (hadFocus && back instanceof HTMLElement && back.isConnected && !back.matches(':disabled') && !back.closest('[hidden]'))
      back.focus();
  }

  /**
   * Applies the model's "Pomiary": the bars, the wall's push, Krok, the run
   * options and the rows not shown yet, the newest one in view; a new run
   * starts the table again.
   * @param {import('./core.js').MainWindowModel} model
   */
  Apply(model) {
    this.model = model;
    const view = model.Pomiary();
    for (const [i, bar] of this.bars.entries()) this.ShowBar(bar, view.bars[i]);
    if (this.Krok1.disabled !== !view.krokEnabled) this.Krok1.disabled = !view.krokEnabled;
    if (this.tempo1.selectedIndex !== view.tempoEntry) this.tempo1.selectedIndex = view.tempoEntry;
    if (this.zatrzymaj1.checked !== view.stopAtCollision) this.zatrzymaj1.checked = view.stopAtCollision;
    if (this.srodek1.checked !== view.centreOfMass) this.srodek1.checked = view.centreOfMass;
    if (this.bezScian1.checked !== view.noWalls) this.bezScian1.checked = view.noWalls;
    if (this.bezScian1.disabled !== !view.noWallsEnabled) this.bezScian1.disabled = !view.noWallsEnabled;
    this.ShowWallPush(view.wallPush);

    if (this.pelna1.textContent !== view.recordFull) {
      this.pelna1.textContent = view.recordFull;
      this.pelna1.hidden = view.recordFull === '';
    }
    this.table.Apply(model);
  }

  /**
   * One bar: its length from the zero line on its group's scale, its value
   * written on it and given to screen readers. Changes the page only where
   * the text or the length changed.
   * @param {Bar} bar
   * @param {import('./core.js').BarView} shown
   */
  ShowBar(bar, { value, scale, text }) {
    const fraction = scale > 0 ? Math.max(-1, Math.min(1, value / scale)) : 0;
    // Percent of the track: a signed bar has half of it on each side of zero.
    const length = `${(Math.abs(fraction) * (bar.signed ? 50 : 100)).toFixed(2)}%`;
    const up = fraction >= 0;
    // The value itself is part of the key: its text and length can stay
    // while it changes, and a screen reader reads aria-valuenow.
    const key = `${value}|${text}|${length}|${up}|${scale}`;
    if (bar.key === key) return;
    bar.key = key;
    bar.fill.style.height = length;
    bar.fill.classList.toggle('down', !up);
    bar.text.textContent = text;
    bar.meter.setAttribute('aria-valuenow', String(value));
    bar.meter.setAttribute('aria-valuemin', String(bar.signed ? -scale : 0));
    bar.meter.setAttribute('aria-valuemax', String(scale));
    bar.meter.setAttribute('aria-valuetext', text);
  }

  /**
   * The wall's push by the system's momentum bar, from the first wall bounce
   * on; its line keeps its room while there is none, so nothing moves.
   * @param {import('./core.js').WallPushView} push
   */
  ShowWallPush({ shown, text }) {
    if (this.pchniecie1.textContent !== text) this.pchniecie1.textContent = text;
    const hidden = shown ? '' : 'hidden';
    if (this.pchniecie1.style.visibility !== hidden) this.pchniecie1.style.visibility = hidden;
  }

  async Kopiuj1Click() {
    const text = this.model ? EventTextParts(this.model, 0).join('') : '';
    const ids = this.textIds;
    try {
      await navigator.clipboard.writeText(text);
    } catch {
      // Without the clipboard's permission (a page opened from a file in
      // some browsers): the older way, through a selected text box.
      const box = document.createElement('textarea');
      box.value = text;
      box.setAttribute('readonly', '');
      box.className = 'offscreen';
      const focused = document.activeElement;
      document.body.append(box);
      box.select();
      const copied = document.execCommand('copy');
      box.remove();
      if (focused instanceof HTMLElement) focused.focus();
      if (!copied) {
        this.SetMessage(this.core.TextOf(ids.CopyFailed));
        return;
      }
    }
    this.SetMessage(this.core.TextOf(ids.CopyDone));
  }

  /**
   * Saves the events table for a spreadsheet, the core's bytes as they are
   * (byte order mark, CR LF). The browser writes a download whole, and asks
   * before it replaces a file where it asks at all.
   */
  ZapiszCSV1Click() {
    const parts = this.model ? EventFileParts(this.model, 1) : [];
    const link = document.createElement('a');
    // A blob of the page's own memory: the page makes no request, not even
    // to itself, and no text of the file's length is ever made.
    const address = URL.createObjectURL(new Blob(parts, { type: 'text/csv;charset=utf-8' }));
    link.href = address;
    link.download = this.core.TextOf(this.textIds.SaveFileName);
    link.click();
    // The browser starts the download after the click; the address is let
    // go a minute later, long after it has been read.
    setTimeout(() => URL.revokeObjectURL(address), 60000);
  }

  /** @param {string} text what Kopiuj did, for the eye and for screen readers */
  SetMessage(text) {
    this.komunikat1.textContent = text;
  }
}
