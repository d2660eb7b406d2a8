// The companion window "Pomiary" bound to the core's model: the bars of
// momentum and kinetic energy with the wall's push by the system's bar, the
// graph against time with its quantity and "Zapisz wykres...", the time
// slider with the run's events marked along it and the line of a moment in
// the past, the events table with the cursor's row, Kopiuj and "Zapisz
// CSV...", "Zapisz obraz..." with its size, and the run controls Tempo, Krok, "Zatrzymaj przy zderzeniu",
// "Środek masy" and "Bez ścian", whose changes go to the main window's
// handlers. It shows what the model gives (numbers, texts, rows, options,
// the graph's drawing list); its own are the placement, the focus, the
// clipboard and the downloads.
import { EventFileParts, EventTextParts, TEventTable } from './event_table.js';
import { TGraph, TTimeMarks } from './graph.js';
import { PictureRatio } from './layout.js';
import { PageLanguage } from './i18n.js';
import { CssColor, ReplayFrame } from './replay.js';
import { GifInWorker, GifWorkerAddress, MakeGifWorker } from './gif_worker.js';
import { FillWorksheet } from './worksheet.js';
import { TPrediction } from './prediction.js';

/**
 * @typedef {(handler: string, argument?: number) => void} Form4Command
 *   a command of the core's list by its handler's name, with its argument
 * The places in the share of the fields "Pomiary" shows.
 * @typedef {{ bars: { serial: number, value: number, scale: number, text: number, signed: number, color: number }[],
 *             krokEnabled: number,
 *             tempoEntry: number, stopAtCollision: number, centreOfMass: number, noWalls: number,
 *             noWallsEnabled: number, arrowsEntry: number, centreOfMassFrame: number, eventWords: number,
 *             sound: number, wallPushText: number, wallPushShown: number, recordFull: number,
 *             resets: number, eventCount: number, cursorFrame: number, latestFrame: number, timeLineEnabled: number,
 *             pastText: number, currentRow: number, graphQuantity: number, graphSerial: number,
 *             graphCursorText: number, imageSaveEnabled: number, imageForPrint: number,
 *             gifSaveEnabled: number, worksheetEnabled: number, gifStretch: number, gifFirstFrame: number,
 *             gifLastFrame: number }} Form4Places
 * A bar's elements, the key of what they show ('' writes the bar again at
 * the next Apply) and the share's serial of the bar they show.
 * @typedef {{ meter: HTMLElement, fill: HTMLElement, text: HTMLElement, signed: boolean, color: number,
 *             key: string, serial: number }} Bar
 */

/**
 * @param {string} id
 * @returns {any}
 */
function Control(id) {
  const element = document.getElementById(id);
  if (!element) throw new Error(`no element #${id}`);
  return element;
}

/** The bars p1, p2, p, E1, E2, E and E's two parts, Eśm and Ewewn. */
const kBarCount = 8;
/** Half the width of the time slider's thumb in CSS px: the ends of its track the thumb's middle cannot reach. */
const kSliderThumbHalf = 8;

/**
 * Hands the page's bytes to the browser as a download under a name.
 * @param {Blob} blob
 * @param {string} name
 */
function Download(blob, name) {
  const link = document.createElement('a');
  // A blob of the page's own memory: the page makes no request, not even
  // to itself.
  const address = URL.createObjectURL(blob);
  link.href = address;
  link.download = name;
  link.click();
  // The browser starts the download after the click; the address is let
  // go a minute later, long after it has been read.
  setTimeout(() => URL.revokeObjectURL(address), 60000);
}

/** The most a slice of a GIF's frames takes of the main thread before the page's timer and the browser get their turn. */
const kGifSliceMs = 8;

/**
 * A turn for the page's timer and the browser: resumes after the tasks
 * waiting now, without the wait a chain of timeouts gets.
 * @returns {Promise<void>}
 */
function Turn() {
  return new Promise((resume) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      channel.port1.close();
      resume();
    };
    channel.port2.postMessage(null);
  });
}

export class TForm4 {
  /**
   * @param {import('./core.js').CoreModule} core
   * @param {Form4Command} Do the main window's way to the model
   */
  constructor(core, Do) {
    this.core = core;
    this.textIds = core.TextIds();
    /** @type {HTMLElement} */ this.Form4 = Control('Form4');
    /** @type {HTMLSelectElement} */ this.tempo1 = Control('tempo1');
    /** @type {HTMLButtonElement} */ this.Krok1 = Control('Krok1');
    /** @type {HTMLInputElement} */ this.zatrzymaj1 = Control('zatrzymaj1');
    /** @type {HTMLInputElement} */ this.srodek1 = Control('srodek1');
    /** @type {HTMLInputElement} */ this.bezScian1 = Control('bezScian1');
    /** @type {HTMLSelectElement} */ this.strzalki1 = Control('strzalki1');
    /** @type {HTMLInputElement} */ this.ukladSrodkaMasy1 = Control('ukladSrodkaMasy1');
    /** @type {HTMLInputElement} */ this.slowa1 = Control('slowa1');
    /** @type {HTMLInputElement} */ this.dzwiek1 = Control('dzwiek1');
    /** @type {HTMLButtonElement} */ this.Opisz1 = Control('Opisz1');
    /** @type {HTMLElement} */ this.pchniecie1 = Control('pchniecie1');
    /** @type {HTMLTableSectionElement} */ this.wiersze1 = Control('wiersze1');
    /** @type {HTMLElement} */ this.przewijanie1 = Control('przewijanie1');
    /** @type {HTMLButtonElement} */ this.Kopiuj1 = Control('Kopiuj1');
    /** @type {HTMLButtonElement} */ this.ZapiszCSV1 = Control('ZapiszCSV1');
    /** @type {HTMLElement} */ this.komunikat1 = Control('komunikat1');
    /** @type {HTMLInputElement} */ this.czas1 = Control('czas1');
    /** @type {HTMLElement} */ this.chwila1 = Control('chwila1');
    /** @type {HTMLSelectElement} */ this.wielkosc1 = Control('wielkosc1');
    /** @type {HTMLSelectElement} */ this.zakresGif1 = Control('zakresGif1');
    /** @type {HTMLButtonElement} */ this.ZapiszWykres1 = Control('ZapiszWykres1');
    /** @type {HTMLElement} */ this.przebieg1Kursor = Control('przebieg1Kursor');
    /** @type {HTMLButtonElement} */ this.ZapiszObraz1 = Control('ZapiszObraz1');
    /** @type {HTMLInputElement} */ this.druk1 = Control('druk1');
    /** @type {HTMLButtonElement} */ this.ZapiszGif1 = Control('ZapiszGif1');
    /** @type {HTMLButtonElement} */ this.Karta1 = Control('Karta1');
    /** @type {HTMLElement} */ this.animacja1 = Control('animacja1');
    /** @type {HTMLProgressElement} */ this.postep1 = Control('postep1');
    /** @type {HTMLButtonElement} */ this.Anuluj1 = Control('Anuluj1');
    /** "Co się stanie?", its box and its panel. */
    this.prediction = new TPrediction(core, Do, Download);
    /** @type {{ cancelled: boolean, cancel: () => void } | null} the GIF being made */
    this.gifMaking = null;
    /**
     * The worker of the next GIF, made (its core loading) while "Pomiary"
     * is shown, so that the first frames follow the click at once; a worker
     * makes one GIF and is ended.
     * @type {Promise<Worker | null> | null}
     */
    this.gifWorker = null;
    /** Where the last GIF was made, for the page's tests: 'worker' or 'page'. */
    this.gifMadeIn = '';
    /** @type {import('./replay.js').TPageShare | null} the share the graph was last taken from */
    this.share = null;
    const Repaint = () => {
      if (this.model && this.share && this.Visible) this.ShowTimeLine(this.model, this.share);
    };
    this.graph = new TGraph(Control('przebieg1'), Repaint, (frame) => Do('czas1Change', frame));
    this.marks = new TTimeMarks(Control('czas1Znaczniki'), kSliderThumbHalf, Repaint, {
      wall: core.kWallMarkColor,
      collision: core.kCollisionMarkColor,
    });
    /** @type {(() => string) | null} what komunikat1 says, made again in a new language */
    this.message = null;
    /** @type {Bar[]} */
    this.bars = [];
    // How each bar is drawn (signed or from zero, its colour) comes with its
    // view from the share (ShowBar).
    for (let i = 1; i <= kBarCount; ++i) {
      const meter = Control(`pasek${i}`);
      this.bars.push({
        meter,
        fill: /** @type {HTMLElement} */ (meter.querySelector('.fill')),
        text: /** @type {HTMLElement} */ (meter.querySelector('.value')),
        signed: false,
        color: NaN,
        key: '',
        serial: NaN,
      });
    }
    /** @type {import('./core.js').MainWindowModel | null} */
    this.model = null;
    /** The table's columns and parts as the core declares them. */
    this.columns = /** @type {import('./event_table.js').EventColumnsCore} */ (/** @type {unknown} */ (core));
    this.table = new TEventTable(this.przewijanie1, Control('tabela1'), this.wiersze1, this.columns.kEventNameColumn,
      this.columns.kEventNarrowColumns);
    /** @type {HTMLElement} the line of a full record */
    this.pelna1 = Control('pelna1');
    /** @type {Element | null} the control that had the keyboard before the window opened */
    this.returnFocusTo = null;
    /** @type {import('./replay.js').TPageShare | null} the share `places` are of */
    this.placesOf = null;
    /** @type {Form4Places | null} */
    this.places = null;
    /** Kopiuj or "Zapisz CSV..." is making its text. */
    this.making = false;
    /** What the window shows: the texts' serials, the push's line shown, the table's run and rows (NaN: not yet). */
    this.shown = { wallPush: NaN, wallPushShown: NaN, recordFull: NaN, resets: NaN, eventCount: NaN, pastText: NaN,
      graphCursorText: NaN };

    this.tempo1.replaceChildren(...core.TempoEntries().map((entry) => new Option(entry)));
    this.wielkosc1.replaceChildren(...core.GraphQuantityEntries().map((entry) => new Option(entry)));
    this.zakresGif1.replaceChildren(...core.GifStretchEntries().map((entry) => new Option(entry)));
    this.strzalki1.replaceChildren(...core.ArrowEntries().map((entry) => new Option(entry)));
    Control('naglowki1').replaceChildren(
      ...core.EventTableHeadings().map((heading) => {
        const cell = document.createElement('th');
        cell.scope = 'col';
        cell.textContent = heading;
        return cell;
      }),
    );
    this.przewijanie1.setAttribute('aria-label', core.TextOf(this.textIds.EventsName));
    this.SizeColumns();

    this.tempo1.addEventListener('change', () => Do('tempo1Change', this.tempo1.selectedIndex));
    this.Krok1.addEventListener('click', () => Do('Krok1Click'));
    this.zatrzymaj1.addEventListener('change', () => Do('zatrzymaj1Click', Number(this.zatrzymaj1.checked)));
    this.srodek1.addEventListener('change', () => Do('srodek1Click', Number(this.srodek1.checked)));
    this.bezScian1.addEventListener('change', () => Do('bezScian1Click', Number(this.bezScian1.checked)));
    this.strzalki1.addEventListener('change', () => Do('strzalki1Change', this.strzalki1.selectedIndex));
    this.ukladSrodkaMasy1.addEventListener('change', () =>
      Do('ukladSrodkaMasy1Click', Number(this.ukladSrodkaMasy1.checked)));
    this.slowa1.addEventListener('change', () => Do('slowa1Click', Number(this.slowa1.checked)));
    this.dzwiek1.addEventListener('change', () => Do('dzwiek1Click', Number(this.dzwiek1.checked)));
    this.Opisz1.addEventListener('click', () => Do('Opisz1Click'));
    this.Kopiuj1.addEventListener('click', () => this.Kopiuj1Click());
    this.ZapiszCSV1.addEventListener('click', () => this.ZapiszCSV1Click());
    this.czas1.addEventListener('input', () => Do('czas1Change', Number(this.czas1.value)));
    this.wielkosc1.addEventListener('change', () => Do('wielkosc1Change', this.wielkosc1.selectedIndex));
    this.zakresGif1.addEventListener('change', () => Do('zakresGif1Change', this.zakresGif1.selectedIndex));
    this.ZapiszWykres1.addEventListener('click', () => this.ZapiszWykres1Click());
    this.ZapiszObraz1.addEventListener('click', () => this.ZapiszObraz1Click());
    this.druk1.addEventListener('change', () => Do('druk1Click', Number(this.druk1.checked)));
    this.ZapiszGif1.addEventListener('click', () => void this.ZapiszGif1Click());
    GifWorkerAddress();
    this.Karta1.addEventListener('click', () => this.Karta1Click());
    this.Anuluj1.addEventListener('click', () => {
      if (!this.gifMaking) return;
      this.gifMaking.cancelled = true;
      this.gifMaking.cancel();
    });
    // A click on a row of the events table takes the cursor to its event.
    this.wiersze1.addEventListener('click', (event) => {
      const row = event.target instanceof Element ? event.target.closest('tr') : null;
      const index = row ? Number(row.getAttribute('aria-rowindex')) - 2 : NaN;
      if (index >= 0) Do('wiersz1Click', index);
    });
    Control('Form4Close').addEventListener('click', () => this.Close());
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
   * longest name, whole. The window is as wide as that needs (the style
   * sheet reads --events-width); where the screen is narrower (a phone), the
   * table scrolls sideways. Again whenever the headings change their
   * language.
   */
  SizeColumns() {
    const headings = /** @type {HTMLElement[]} */ ([...Control('naglowki1').children]);
    const widest = this.core.EventTableWidestCells();
    // The columns' rule is the core's (kEventNameColumn, EventColumnWidth).
    const columns = this.columns;
    const eventColumn = columns.kEventNameColumn;
    const context = document.createElement('canvas').getContext('2d');
    if (!context || headings.length === 0) return;
    const style = getComputedStyle(headings[0]);
    context.font = style.font;
    const Width = (/** @type {string} */ text) => context.measureText(text).width;
    // Padding and the rule between columns.
    const room = Number.parseFloat(style.paddingLeft) + Number.parseFloat(style.paddingRight) + Number.parseFloat(style.borderRightWidth);
    let total = 0;
    for (const [c, heading] of headings.entries()) {
      // The columns the window has no room for are in its copy and file only.
      heading.hidden = c >= columns.kEventNarrowColumns;
      if (heading.hidden) continue;
      // The event's column whatever the others leave, at least its longest
      // name and the words of its heading.
      if (c === eventColumn) {
        heading.style.width = '';
        const words = (heading.textContent ?? '').split(' ').map((word) => Width(word) + room);
        total += Math.ceil(Math.max(Width(widest[c] ?? '') + room, ...words));
        continue;
      }
      const words = (heading.textContent ?? '').split(' ').map((word) => Width(word) + room);
      const width = columns.EventColumnWidth(Width(widest[c] ?? '') + room, words);
      heading.style.width = `${width}px`;
      total += width;
    }
    /** @type {HTMLElement} */ (this.wiersze1.parentElement).style.minWidth = `${total}px`;
    this.Form4.style.setProperty('--events-width', `${total}px`);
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
   * starts the table again. Numbers and texts' serials come from the share;
   * a text is fetched and an element written only when it changed.
   * @param {import('./core.js').MainWindowModel} model
   * @param {import('./replay.js').TPageShare} share the model's
   */
  Apply(model, share) {
    this.model = model;
    share.TakePomiary();
    if (!this.gifWorker && !this.gifMaking) this.gifWorker = MakeGifWorker();
    const at = this.Places(share);
    for (let i = 0; i < kBarCount; ++i) this.ShowBar(this.bars[i], share, at.bars[i]);
    const krokEnabled = share.Word(at.krokEnabled) !== 0;
    if (this.Krok1.disabled !== !krokEnabled) this.Krok1.disabled = !krokEnabled;
    const tempoEntry = share.Word(at.tempoEntry);
    if (this.tempo1.selectedIndex !== tempoEntry) this.tempo1.selectedIndex = tempoEntry;
    const stopAtCollision = share.Word(at.stopAtCollision) !== 0;
    if (this.zatrzymaj1.checked !== stopAtCollision) this.zatrzymaj1.checked = stopAtCollision;
    const centreOfMass = share.Word(at.centreOfMass) !== 0;
    if (this.srodek1.checked !== centreOfMass) this.srodek1.checked = centreOfMass;
    const noWalls = share.Word(at.noWalls) !== 0;
    if (this.bezScian1.checked !== noWalls) this.bezScian1.checked = noWalls;
    const noWallsEnabled = share.Word(at.noWallsEnabled) !== 0;
    if (this.bezScian1.disabled !== !noWallsEnabled) this.bezScian1.disabled = !noWallsEnabled;
    const arrowsEntry = share.Word(at.arrowsEntry);
    if (this.strzalki1.selectedIndex !== arrowsEntry) this.strzalki1.selectedIndex = arrowsEntry;
    const centreOfMassFrame = share.Word(at.centreOfMassFrame) !== 0;
    if (this.ukladSrodkaMasy1.checked !== centreOfMassFrame) this.ukladSrodkaMasy1.checked = centreOfMassFrame;
    const eventWords = share.Word(at.eventWords) !== 0;
    if (this.slowa1.checked !== eventWords) this.slowa1.checked = eventWords;
    const sound = share.Word(at.sound) !== 0;
    if (this.dzwiek1.checked !== sound) this.dzwiek1.checked = sound;
    const imageSaveEnabled = share.Word(at.imageSaveEnabled) !== 0;
    if (this.ZapiszObraz1.disabled !== !imageSaveEnabled) this.ZapiszObraz1.disabled = !imageSaveEnabled;
    const imageForPrint = share.Word(at.imageForPrint) !== 0;
    if (this.druk1.checked !== imageForPrint) this.druk1.checked = imageForPrint;
    // One GIF at a time.
    const gifSaveEnabled = share.Word(at.gifSaveEnabled) !== 0 && !this.gifMaking;
    if (this.ZapiszGif1.disabled !== !gifSaveEnabled) this.ZapiszGif1.disabled = !gifSaveEnabled;
    const gifStretch = share.Word(at.gifStretch);
    if (this.zakresGif1.selectedIndex !== gifStretch) this.zakresGif1.selectedIndex = gifStretch;
    const worksheetEnabled = share.Word(at.worksheetEnabled) !== 0;
    if (this.Karta1.disabled !== !worksheetEnabled) this.Karta1.disabled = !worksheetEnabled;
    this.ShowWallPush(share, at);
    this.prediction.Apply(model, share);

    const shown = this.shown;
    const recordFull = share.Serial(at.recordFull);
    if (shown.recordFull !== recordFull) {
      shown.recordFull = recordFull;
      const line = share.Text(at.recordFull);
      if (this.pelna1.textContent !== line) {
        this.pelna1.textContent = line;
        this.pelna1.hidden = line === '';
      }
    }
    // The table reads the model only when its run or its rows moved.
    const resets = share.Word(at.resets);
    const eventCount = share.Word(at.eventCount);
    if (shown.resets !== resets || shown.eventCount !== eventCount) {
      shown.resets = resets;
      shown.eventCount = eventCount;
      this.table.Apply(model);
    }
    this.ShowTimeLine(model, share);
  }

  /**
   * The run's time line: the slider at the cursor's frame, usable while the
   * model says so, with the events marked along it; the line of a moment in
   * the past; the events table's row of the cursor; the graph's quantity,
   * the graph itself where it changed and its cursor's values for screen
   * readers.
   * @param {import('./core.js').MainWindowModel} model
   * @param {import('./replay.js').TPageShare} share the model's
   */
  ShowTimeLine(model, share) {
    this.share = share;
    const at = this.Places(share);
    const shown = this.shown;
    const latest = share.Word(at.latestFrame);
    const cursor = share.Word(at.cursorFrame);
    const enabled = share.Word(at.timeLineEnabled) !== 0;
    const czas1 = this.czas1;
    if (Number(czas1.max) !== latest) czas1.max = String(latest);
    if (Number(czas1.value) !== cursor) czas1.value = String(cursor);
    if (czas1.disabled !== !enabled) czas1.disabled = !enabled;
    const past = share.Serial(at.pastText);
    if (shown.pastText !== past) {
      shown.pastText = past;
      const text = share.Text(at.pastText);
      this.chwila1.textContent = text;
      if (text === '') czas1.removeAttribute('aria-valuetext');
      else czas1.setAttribute('aria-valuetext', text);
    }
    this.marks.Apply(model, share.Word(at.resets), share.Word(at.eventCount), latest);
    this.table.ShowCurrent(share.Word(at.currentRow), cursor < latest);
    const quantity = share.Word(at.graphQuantity);
    if (this.wielkosc1.selectedIndex !== quantity) this.wielkosc1.selectedIndex = quantity;
    const cursorText = share.Serial(at.graphCursorText);
    if (shown.graphCursorText !== cursorText) {
      shown.graphCursorText = cursorText;
      this.przebieg1Kursor.textContent = share.Text(at.graphCursorText);
    }
    this.graph.Apply(model, share, share.Word(at.graphSerial), enabled);
  }

  /**
   * The places of the fields Apply reads, by name once per share rather
   * than at every tick.
   * @param {import('./replay.js').TPageShare} share
   * @returns {Form4Places}
   */
  Places(share) {
    if (this.placesOf === share && this.places) return this.places;
    const { word, text } = share;
    this.placesOf = share;
    this.places = {
      bars: this.bars.map((_, i) => ({
        serial: share.part[`bars.${i}`],
        value: share.double[`bars.${i}.value`],
        scale: share.double[`bars.${i}.scale`],
        text: text[`bars.${i}.text`],
        signed: word[`bars.${i}.look.isSigned`],
        color: word[`bars.${i}.look.color`],
      })),
      krokEnabled: word.krokEnabled,
      tempoEntry: word.tempoEntry,
      stopAtCollision: word.stopAtCollision,
      centreOfMass: word.centreOfMass,
      noWalls: word.noWalls,
      noWallsEnabled: word.noWallsEnabled,
      arrowsEntry: word.arrowsEntry,
      centreOfMassFrame: word.centreOfMassFrame,
      eventWords: word.eventWords,
      sound: word.sound,
      wallPushText: text['wallPush.text'],
      wallPushShown: word['wallPush.shown'],
      recordFull: text.recordFull,
      resets: word.resets,
      eventCount: word.eventCount,
      cursorFrame: word.cursorFrame,
      latestFrame: word.latestFrame,
      timeLineEnabled: word.timeLineEnabled,
      pastText: text.pastText,
      currentRow: word.currentRow,
      graphQuantity: word.graphQuantity,
      graphSerial: word.graphSerial,
      graphCursorText: text.graphCursorText,
      imageSaveEnabled: word.imageSaveEnabled,
      imageForPrint: word.imageForPrint,
      gifSaveEnabled: word.gifSaveEnabled,
      worksheetEnabled: word.worksheetEnabled,
      gifStretch: word.gifStretch,
      gifFirstFrame: word.gifFirstFrame,
      gifLastFrame: word.gifLastFrame,
    };
    return this.places;
  }

  /**
   * One bar: its length from the zero line on its group's scale, its value
   * written on it and given to screen readers. Changes the page only where
   * the text or the length changed; reads its numbers only when the share
   * says the value, the scale or the text changed.
   * @param {Bar} bar
   * @param {import('./replay.js').TPageShare} share
   * @param {{ serial: number, value: number, scale: number, text: number, signed: number, color: number }} at the bar's places in the share
   */
  ShowBar(bar, share, at) {
    const serial = share.Word(at.serial);
    if (bar.key !== '' && bar.serial === serial) return;
    bar.serial = serial;
    const value = share.Double(at.value);
    const scale = share.Double(at.scale);
    const text = share.Text(at.text);
    const signed = share.Word(at.signed) !== 0;
    if (bar.signed !== signed || bar.key === '') bar.meter.classList.toggle('signed', signed);
    bar.signed = signed;
    const color = share.Word(at.color);
    if (bar.color !== color) bar.fill.style.background = CssColor(color);
    bar.color = color;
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
   * @param {import('./replay.js').TPageShare} share
   * @param {{ wallPushText: number, wallPushShown: number }} at the places in the share
   */
  ShowWallPush(share, at) {
    const shown = this.shown;
    const serial = share.Serial(at.wallPushText);
    if (shown.wallPush !== serial) {
      shown.wallPush = serial;
      const text = share.Text(at.wallPushText);
      if (this.pchniecie1.textContent !== text) this.pchniecie1.textContent = text;
    }
    const pushShown = share.Word(at.wallPushShown);
    if (shown.wallPushShown !== pushShown) {
      shown.wallPushShown = pushShown;
      const hidden = pushShown !== 0 ? '' : 'hidden';
      if (this.pchniecie1.style.visibility !== hidden) this.pchniecie1.style.visibility = hidden;
    }
  }

  /**
   * Copies the events table for the clipboard. A long table is made a slice
   * at a time with a progress line, the animation going on; the clipboard is
   * asked at once, while the click still lets the page use it, for the text
   * still being made, where the browser can take a text to come.
   */
  async Kopiuj1Click() {
    if (this.making) return;
    const ids = this.textIds;
    const model = this.model;
    const making = this.Making(ids.CopyProgress, async (progress) =>
      model ? EventTextParts(model, 0, this.columns.kEventTextPartRows, progress) : [''],
    );
    const text = making.then((parts) => (parts === null ? null : parts.join('')));
    try {
      const clipboard = navigator.clipboard;
      if (typeof ClipboardItem === 'function' && typeof clipboard.write === 'function') {
        const blob = making.then((parts) => {
          if (parts === null) throw new Error('a new run began');
          return new Blob(parts, { type: 'text/plain' });
        });
        await clipboard.write([new ClipboardItem({ 'text/plain': blob })]);
      } else {
        const whole = await text;
        if (whole === null) throw new Error('a new run began');
        await clipboard.writeText(whole);
      }
    } catch {
      // Without the clipboard's permission (a page opened from a file in
      // some browsers): the older way, through a selected text box.
      const whole = await text;
      if (whole === null) {
        this.SetMessage(null);
        return;
      }
      const box = document.createElement('textarea');
      box.value = whole;
      box.setAttribute('readonly', '');
      box.className = 'offscreen';
      const focused = document.activeElement;
      document.body.append(box);
      box.select();
      const copied = document.execCommand('copy');
      box.remove();
      if (focused instanceof HTMLElement) focused.focus();
      if (!copied) {
        this.SetMessage(() => this.core.TextOf(ids.CopyFailed));
        return;
      }
    }
    this.SetMessage(() => this.core.TextOf(ids.CopyDone));
  }

  /**
   * Saves the events table for a spreadsheet, the core's bytes as they are
   * (byte order mark, CR LF), made a slice at a time with a progress line
   * where it is long. The browser writes a download whole, and asks before
   * it replaces a file where it asks at all.
   */
  async ZapiszCSV1Click() {
    if (this.making) return;
    const model = this.model;
    const parts = await this.Making(this.textIds.SaveProgress, async (progress) =>
      model ? EventFileParts(model, 1, this.columns.kEventTextPartRows, progress) : [],
    );
    this.SetMessage(null);
    if (parts === null) return;
    // No text of the file's length is ever made.
    Download(new Blob(parts, { type: 'text/csv;charset=utf-8' }), this.core.TextOf(this.textIds.SaveFileName));
  }

  /**
   * Saves the graph as it is shown: its pixels at the screen's device
   * pixels as a PNG, and its series frame by frame as the core writes them
   * for a spreadsheet (CSV, the core's bytes as they are), under the core's
   * names in the page's language.
   */
  async ZapiszWykres1Click() {
    const model = this.model;
    if (!model) return;
    const ids = this.textIds;
    const csv = model.GraphCsvBytes();
    const png = await this.graph.Png();
    if (png) Download(png, this.core.TextOf(ids.GraphPngFileName));
    Download(new Blob([csv], { type: 'text/csv;charset=utf-8' }), this.core.TextOf(ids.GraphCsvFileName));
  }

  /**
   * The picture at the cursor's frame drawn from the core's drawing list
   * on a canvas of its own, at the ratio the model gives for the screen's
   * (the picture's on the page) or twice its size for print.
   * @returns {HTMLCanvasElement | null}
   */
  ImageCanvas() {
    const model = this.model;
    const share = this.share;
    if (!model || !share) return null;
    const { ratio, width, height } = model.ImageSave(PictureRatio());
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d', { alpha: false });
    if (!context) return null;
    ReplayFrame(context, share, ratio);
    return canvas;
  }

  /**
   * Saves the picture at the cursor's frame as a PNG under the core's name
   * in the page's language.
   */
  async ZapiszObraz1Click() {
    const canvas = this.ImageCanvas();
    if (!canvas) return;
    const png = await new Promise((done) => canvas.toBlob(done, 'image/png'));
    if (png) Download(png, this.core.TextOf(this.textIds.ImagePngFileName));
  }

  /**
   * "Zapisz animację GIF...": the frames of the run the model gives (from
   * frame 0 to the cursor's, or those around an event, as "Zakres animacji
   * GIF" chose), each
   * frame drawn from the core's drawing list on a canvas of its own, at the
   * picture's size or twice it for print (as kulomir-render --gif makes
   * them), and handed to the core's GIF encoder (the renderer's). The page
   * makes it in a worker of its own (gif_worker.js), so that the animation
   * and the page go on at their pace; where the browser cannot make one, it
   * makes it itself, a slice of frames at a time with a turn for the page's
   * timer and the browser between slices. A bar shows how far it has come,
   * and Anuluj stops it. The file is handed to the browser only when whole:
   * stopped, or when a new run began meanwhile, nothing is saved.
   * @returns {Promise<boolean>} whether the file was saved
   */
  async ZapiszGif1Click() {
    const model = this.model;
    const share = this.share;
    if (this.gifMaking || !model || !share) return false;
    const at = this.Places(share);
    if (share.Word(at.gifSaveEnabled) === 0) return false;
    const first = share.Word(at.gifFirstFrame);
    const last = share.Word(at.gifLastFrame);
    const run = share.Word(at.resets);
    const { ratio, width, height } = model.GifSave();
    const making = { cancelled: false, cancel: () => undefined };
    this.gifMaking = making;
    const ids = this.textIds;
    this.Anuluj1.textContent = this.core.TextOf(ids.Anuluj1);
    this.postep1.setAttribute('aria-label', this.core.TextOf(ids.GifProgressName));
    this.animacja1.hidden = false;
    this.ZapiszGif1.disabled = true;
    /** @param {number} made frames made */
    const Progress = (made) => {
      this.postep1.value = made / (last - first + 1);
      this.postep1.setAttribute('aria-valuetext',
        this.core.TextOf(ids.GifProgress).replace('%1', () => String(made)).replace('%2', () => String(last - first + 1)));
      // A new run meanwhile ends the making.
      if (share.Word(at.resets) === run) return;
      making.cancelled = true;
      making.cancel();
    };
    Progress(0);
    try {
      /** @type {Uint8Array<ArrayBuffer>[] | null} */
      let parts = null;
      const worker = await (this.gifWorker ?? MakeGifWorker());
      this.gifWorker = null;
      try {
        if (!worker) throw new Error('no worker');
        parts = await GifInWorker(worker, {
          run: model.GifRunBytes(first), separator: model.DecimalSeparator(),
          first, last, ratio, width, height, delay: model.GifDelay(),
        }, Progress, making);
        this.gifMadeIn = 'worker';
      } catch {
        if (making.cancelled) return false;
        parts = await this.GifInSlices(first, last, making, Progress);
        this.gifMadeIn = 'page';
      }
      if (!parts || making.cancelled || share.Word(at.resets) !== run) return false;
      Download(new Blob(parts, { type: 'image/gif' }), this.core.TextOf(ids.GifFileName));
      return true;
    } finally {
      this.gifMaking = null;
      this.animacja1.hidden = true;
      this.ZapiszGif1.disabled = share.Word(at.gifSaveEnabled) === 0;
    }
  }

  /**
   * The GIF's frames first..last made on the page's own thread, a slice of
   * frames at a time between the page's ticks: its parts, or null when
   * cancelled.
   * @param {number} first
   * @param {number} last
   * @param {{ cancelled: boolean, cancel: () => void }} making
   * @param {(made: number) => void} progress
   * @returns {Promise<Uint8Array<ArrayBuffer>[] | null>}
   */
  async GifInSlices(first, last, making, progress) {
    const model = this.model;
    const share = this.share;
    if (!model || !share) return null;
    const { ratio, width, height } = model.GifSave();
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d', { alpha: false, willReadFrequently: true });
    if (!context) return null;
    const gif = new this.core.PageGif(model.GifDelay());
    /** @type {Uint8Array<ArrayBuffer>[]} */
    const parts = [];
    try {
      let frame = first;
      while (frame <= last) {
        const sliceEnd = performance.now() + kGifSliceMs;
        do {
          share.TakeGifFrame(frame);
          ReplayFrame(context, share, ratio, share.gifFrame);
          const pixels = context.getImageData(0, 0, width, height).data;
          const address = gif.Pixels(width, height);
          this.core.HEAPU8.set(pixels, address);
          const error = gif.AddFrame();
          if (error !== '') throw new Error(error);
          ++frame;
        } while (frame <= last && performance.now() < sliceEnd);
        parts.push(gif.TakeBytes());
        progress(frame - first);
        await Turn();
        if (making.cancelled) return null;
      }
      const error = gif.Finish();
      if (error !== '') throw new Error(error);
      parts.push(gif.TakeBytes());
      return parts;
    } finally {
      gif.delete();
    }
  }

  /**
   * "Karta pracy...": the core's worksheet of the run laid out for print
   * (worksheet.js), and the browser's print of it: to paper or to a PDF.
   */
  Karta1Click() {
    const model = this.model;
    const share = this.share;
    if (!model || !share || share.Word(this.Places(share).worksheetEnabled) === 0) return;
    FillWorksheet(model.Worksheet(), share, PageLanguage());
    // The share's graph list now holds the printed graph's: "Pomiary"'s is
    // taken again at its next apply.
    this.graph.painted = '';
    window.print();
  }

  /**
   * Makes a long text, one at a time: a second Kopiuj or "Zapisz CSV..."
   * meanwhile is let pass. The progress line says the core's text with the
   * percent made.
   * @template T
   * @param {number} progressText the core's text of the progress line, %1 the percent
   * @param {(progress: (percent: number) => void) => Promise<T>} make
   * @returns {Promise<T>}
   */
  async Making(progressText, make) {
    this.making = true;
    try {
      return await make((percent) =>
        this.SetMessage(() => this.core.TextOf(progressText).replace('%1', () => String(percent))),
      );
    } finally {
      this.making = false;
    }
  }

  /**
   * Says what Kopiuj or "Zapisz CSV..." did, for the eye and for screen
   * readers, or nothing.
   * @param {(() => string) | null} words the message's words in the page's language
   */
  SetMessage(words) {
    this.message = words;
    this.SayMessageAgain();
  }

  /** The message again, in the page's language now. */
  SayMessageAgain() {
    this.komunikat1.textContent = this.message ? this.message() : '';
  }
}
