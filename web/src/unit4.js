// The companion window "Pomiary": bars of momentum and kinetic energy, the
// events table with Kopiuj and "Zapisz CSV...", and the run controls Tempo,
// Krok, "Zatrzymaj przy zderzeniu" and "Środek masy". It shows what the core
// computes (numbers, texts, rows) and hands the controls' changes to the main
// window; nothing of the physics or the number format is worked out here.

/**
 * @typedef {{ values: number[], texts: string[], momentumScale: number, energyScale: number }} Measurements
 * @typedef {{
 *   tempoChanged(index: number): void,
 *   krokRequested(): void,
 *   stopAtCollisionToggled(on: boolean): void,
 *   centreOfMassToggled(on: boolean): void,
 * }} Form4Handlers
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

export class TForm4 {
  /**
   * @param {import('./core.js').CoreModule} core
   * @param {Form4Handlers} handlers
   */
  constructor(core, handlers) {
    this.core = core;
    /** @type {HTMLElement} */ this.Form4 = PomiaryControl('Form4');
    /** @type {HTMLSelectElement} */ this.tempo1 = PomiaryControl('tempo1');
    /** @type {HTMLButtonElement} */ this.Krok1 = PomiaryControl('Krok1');
    /** @type {HTMLInputElement} */ this.zatrzymaj1 = PomiaryControl('zatrzymaj1');
    /** @type {HTMLInputElement} */ this.srodek1 = PomiaryControl('srodek1');
    /** @type {HTMLTableSectionElement} */ this.wiersze1 = PomiaryControl('wiersze1');
    /** @type {HTMLElement} */ this.przewijanie1 = PomiaryControl('przewijanie1');
    /** @type {HTMLButtonElement} */ this.Kopiuj1 = PomiaryControl('Kopiuj1');
    /** @type {HTMLButtonElement} */ this.ZapiszCSV1 = PomiaryControl('ZapiszCSV1');
    /** @type {HTMLElement} */ this.komunikat1 = PomiaryControl('komunikat1');
    /** @type {{ meter: HTMLElement, fill: HTMLElement, text: HTMLElement, signed: boolean }[]} */
    this.bars = [];
    for (let i = 1; i <= kBarCount; ++i) {
      const meter = PomiaryControl(`pasek${i}`);
      this.bars.push({
        meter,
        fill: /** @type {HTMLElement} */ (meter.querySelector('.fill')),
        text: /** @type {HTMLElement} */ (meter.querySelector('.value')),
        signed: i <= 3,
      });
    }
    /** @type {import('./core.js').Simulation | null} */
    this.state = null;
    this.decimalSeparator = ',';
    this.rowsShown = 0;
    /** @type {Element | null} the control that had the keyboard before the window opened */
    this.returnFocusTo = null;

    PomiaryControl('jednostki1').textContent = core.UnitsNote();
    const headings = PomiaryControl('naglowki1');
    for (const heading of core.EventTableHeadings()) {
      const cell = document.createElement('th');
      cell.scope = 'col';
      cell.textContent = heading;
      headings.append(cell);
    }

    this.tempo1.addEventListener('change', () => handlers.tempoChanged(this.tempo1.selectedIndex));
    this.Krok1.addEventListener('click', () => handlers.krokRequested());
    this.zatrzymaj1.addEventListener('change', () => handlers.stopAtCollisionToggled(this.zatrzymaj1.checked));
    this.srodek1.addEventListener('change', () => handlers.centreOfMassToggled(this.srodek1.checked));
    this.Kopiuj1.addEventListener('click', () => this.Kopiuj1Click());
    this.ZapiszCSV1.addEventListener('click', () => this.ZapiszCSV1Click());
    PomiaryControl('Form4Close').addEventListener('click', () => this.Close());
    // A companion window closes with Escape, as a dialog does.
    this.Form4.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        this.Close();
      }
    });
  }

  /** @returns {boolean} */
  get Visible() {
    return !this.Form4.hidden;
  }

  /**
   * Opens the window, or brings the keyboard to it when it is open: beside
   * the main window where the page has room, else below it.
   * @param {HTMLElement} owner the main window
   */
  Show(owner) {
    if (!this.Visible) {
      this.returnFocusTo = document.activeElement;
      // The rows are shown afresh: a closed window does not see a Clear.
      this.wiersze1.replaceChildren();
      this.rowsShown = 0;
      this.Form4.hidden = false;
      const main = owner.getBoundingClientRect();
      const page = document.documentElement;
      // The page scrolls down as far as needed, never sideways: its width is
      // the viewport's, its height open.
      const place = this.core.PlaceBeside(
        {
          x: Math.round(main.left + scrollX),
          y: Math.round(main.top + scrollY),
          width: Math.round(main.width),
          height: Math.round(main.height),
        },
        this.Form4.offsetWidth,
        this.Form4.offsetHeight,
        { x: 0, y: 0, width: page.clientWidth, height: 1 << 20 },
      );
      this.Form4.style.left = `${place.x}px`;
      this.Form4.style.top = `${place.y}px`;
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
   * Shows the run options as the main window holds them, without handing
   * them back to it.
   * @param {number} tempoIndex @param {boolean} stopAtCollision @param {boolean} centreOfMass
   */
  SetOptions(tempoIndex, stopAtCollision, centreOfMass) {
    this.tempo1.selectedIndex = tempoIndex;
    this.zatrzymaj1.checked = stopAtCollision;
    this.srodek1.checked = centreOfMass;
  }

  /**
   * Shows the state after a frame and the record of the run: the bars'
   * values and the rows not shown yet, the newest one in view. Krok is
   * offered only while the timer is off.
   * @param {import('./core.js').Simulation} state
   * @param {boolean} timerActive
   * @param {string} decimalSeparator
   */
  UpdateFrom(state, timerActive, decimalSeparator) {
    this.state = state;
    this.decimalSeparator = decimalSeparator;
    const m = state.Measurements(decimalSeparator);
    for (const [i, bar] of this.bars.entries()) {
      const scale = i < 3 ? m.momentumScale : m.energyScale;
      this.ShowBar(bar, m.values[i], scale, m.texts[i]);
    }
    if (this.Krok1.disabled !== timerActive) this.Krok1.disabled = timerActive;

    const count = state.EventCount();
    if (count < this.rowsShown) {
      // A new run since the rows were shown: start the table again.
      this.wiersze1.replaceChildren();
      this.rowsShown = 0;
    }
    if (count === this.rowsShown) return;
    for (const cells of state.EventRowsFrom(this.rowsShown, decimalSeparator)) {
      const row = document.createElement('tr');
      for (const [c, text] of cells.entries()) {
        const cell = document.createElement('td');
        cell.textContent = text;
        if (c === 2) cell.className = 'event'; // the event's name to the left, numbers to the right
        row.append(cell);
      }
      this.wiersze1.append(row);
    }
    this.rowsShown = count;
    this.przewijanie1.scrollTop = this.przewijanie1.scrollHeight; // the newest row stays in view
  }

  /**
   * One bar: its length from the zero line on its group's scale, its value
   * written on it and given to screen readers. Changes the page only where
   * the text or the length changed.
   * @param {{ meter: HTMLElement, fill: HTMLElement, text: HTMLElement, signed: boolean }} bar
   * @param {number} value @param {number} scale @param {string} text
   */
  ShowBar(bar, value, scale, text) {
    const fraction = scale > 0 ? Math.max(-1, Math.min(1, value / scale)) : 0;
    // Percent of the track: a signed bar has half of it on each side of zero.
    const length = `${(Math.abs(fraction) * (bar.signed ? 50 : 100)).toFixed(2)}%`;
    const up = fraction >= 0;
    const key = `${text}|${length}|${up}|${scale}`;
    if (bar.meter.dataset.key === key) return;
    bar.meter.dataset.key = key;
    bar.fill.style.height = length;
    bar.fill.classList.toggle('down', !up);
    bar.text.textContent = text;
    bar.meter.setAttribute('aria-valuenow', String(value));
    bar.meter.setAttribute('aria-valuemin', String(bar.signed ? -scale : 0));
    bar.meter.setAttribute('aria-valuemax', String(scale));
    bar.meter.setAttribute('aria-valuetext', text);
  }

  /** The events table as tab-separated text, as Kopiuj puts it on the clipboard. */
  TableText() {
    return this.state ? this.state.EventTableText(this.decimalSeparator) : '';
  }

  async Kopiuj1Click() {
    const text = this.TableText();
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
        this.SetMessage('Nie udało się skopiować tabeli do schowka.');
        return;
      }
    }
    this.SetMessage('Tabela zdarzeń jest w schowku.');
  }

  /**
   * Saves the events in the renderer's --log format. The browser writes a
   * download whole, and asks before it replaces a file where it asks at all.
   */
  ZapiszCSV1Click() {
    const text = this.state ? this.state.EventLogText() : '';
    const link = document.createElement('a');
    // A data address: the page makes no request, not even to itself.
    link.href = `data:text/csv;charset=utf-8,${encodeURIComponent(text)}`;
    link.download = 'zdarzenia.csv';
    link.click();
  }

  /** @param {string} text what Kopiuj did, for the eye and for screen readers */
  SetMessage(text) {
    this.komunikat1.textContent = text;
  }
}
