// The main window "Kulomir 1D" bound to the core's model: each handler hands
// its command to the model and applies what the model shows afterwards (the
// controls and labels, the status line, the timer, the picture and its
// description, "Pomiary", the end). The timer, the page's elements, the
// dialogs, the focus and the keyboard are the page's; what the program does,
// says and computes is the core's.
import { PictureBitmap, PictureRatio } from './layout.js';
import { SetUpMenuBar } from './menu.js';
import { CssColor, PaintPicture, TPageShare } from './replay.js';
import { TTimer } from './timer.js';
import { Opisprogramu } from './unit3.js';
import { Oprogramie } from './unit2.js';
import { TForm4 } from './unit4.js';
import { TSound } from './sound.js';

/**
 * @param {string} id
 * @returns {any}
 */
function Control(id) {
  const element = document.getElementById(id);
  if (!element) throw new Error(`no element #${id}`);
  return element;
}

/**
 * The keys of the run's time line, on the whole page, and the commands they
 * give (the core's list): a frame back and on, to the previous and the next
 * event, to the start and the latest frame.
 */
const kTimeLineKeys = /** @type {Record<string, string>} */ ({
  ArrowLeft: 'klatkaWstecz1Click',
  ArrowRight: 'klatkaDalej1Click',
  PageUp: 'zdarzenieWstecz1Click',
  PageDown: 'zdarzenieDalej1Click',
  Home: 'poczatek1Click',
  End: 'koniecCzasu1Click',
  // "Opisz": the whole state, said to screen readers.
  d: 'Opisz1Click',
  D: 'Opisz1Click',
});

/**
 * Whether the element with the focus uses the time line's key itself: an
 * enabled track bar or the time slider, a box, an edit box, the events
 * table's scroller, the menu; a letter only a box, an edit box, the scroller
 * and the menu. The time slider leaves PageUp and PageDown to
 * the time line, as its description says: to the events, not a tenth of
 * the run.
 * @param {EventTarget | null} target
 * @param {string} key
 */
function UsesKey(target, key) {
  if (!(target instanceof Element)) return false;
  if (target.id === 'czas1' && (key === 'PageUp' || key === 'PageDown')) return false;
  // A letter (D) is no track bar's or slider's key.
  if (target instanceof HTMLInputElement)
    return !target.disabled && !['checkbox', 'radio', 'button', 'submit', 'reset', ...(key.length === 1 ? ['range'] : [])].includes(target.type);
  return target.closest('select, textarea, [contenteditable=""], [contenteditable="true"], [role="menubar"], [role="menu"], dialog, #przewijanie1, .richedit') !== null;
}

/** Where the browser keeps "Dźwięk" from one start to the next. */
const kSoundKey = 'kulomir.dzwiek';

/** The track bars and the box, as the model's positions name them. */
const kParameterControls = /** @type {const} */ (['suwakv1', 'suwakv2', 'suwakm1', 'suwakm2', 'cbox1']);
/** The labels beside the track bars, each with the view's text it shows. */
const kValueLabels = /** @type {const} */ ([['Label2', 'label2'], ['Label4', 'label4'], ['Label6', 'label6'], ['Label8', 'label8']]);

/**
 * The track bars' ranges, and a tick at every position; the restitution
 * box's entries.
 * @param {[number, number]} velocity the velocities' bars' least and greatest position
 * @param {[number, number]} mass the masses'
 * @param {readonly string[]} restitution the box's entries, the core's
 */
export function SetUpParameterControls(velocity, mass, restitution) {
  for (const [id, [min, max], ticks] of /** @type {[string, [number, number], string][]} */ ([
    ['suwakv1', velocity, 'ticksVelocity'],
    ['suwakv2', velocity, 'ticksVelocity'],
    ['suwakm1', mass, 'ticksMass'],
    ['suwakm2', mass, 'ticksMass'],
  ])) {
    const bar = /** @type {HTMLInputElement} */ (Control(id));
    bar.min = String(min);
    bar.max = String(max);
    const list = Control(ticks);
    if (list.childElementCount === 0)
      for (let value = min; value <= max; ++value) list.append(new Option('', String(value)));
  }
  const box = /** @type {HTMLSelectElement} */ (Control('cbox1'));
  if (box.length === 0) for (const entry of restitution) box.append(new Option(entry));
}

/**
 * The balls' colours beside their track bars (Shape1, Shape2).
 * @param {[number, number]} colors the core's, ball 1's and ball 2's
 */
export function ColourShapes(colors) {
  ['Shape1', 'Shape2'].forEach((id, i) => {
    const shape = Control(id);
    shape.style.background = shape.style.borderColor = CssColor(colors[i]);
  });
}

/**
 * Shows the picture's frame on a window's canvas: the core's share, or the
 * start screen's.
 * @param {HTMLElement} window
 * @param {HTMLCanvasElement} canvas
 * @param {CanvasRenderingContext2D} context
 * @param {import('./replay.js').TPageShare | import('./replay.js').TStartShare} share
 */
export function PaintWindowPicture(window, canvas, context, share) {
  PaintPicture(canvas, context, share, PictureRatio(), PictureBitmap(), window);
}

/**
 * The main window's controls, labels, status line and picture description
 * as a share's view shows them: the live page's (TPageShare) or the start
 * screen's (TStartShare), through the same code. Each part is written only
 * where its number or its text's serial moved, and then only where the
 * element does not show it already, so that a screen reader is told only
 * what is new.
 */
export class TForm1View {
  constructor() {
    /** @type {Record<typeof kParameterControls[number], HTMLInputElement | HTMLSelectElement>} */
    this.controls = { suwakv1: Control('suwakv1'), suwakv2: Control('suwakv2'), suwakm1: Control('suwakm1'),
      suwakm2: Control('suwakm2'), cbox1: Control('cbox1') };
    /** @type {Record<string, HTMLOutputElement>} */
    this.labels = Object.fromEntries(kValueLabels.map(([label]) => [label, Control(label)]));
    /** @type {HTMLElement} */ this.StaticText1 = Control('StaticText1');
    /** @type {HTMLElement} */ this.wykres1Opis = Control('wykres1Opis');
    /** The view as shown: its numbers and its texts' serials (NaN: not shown yet). */
    this.shown = {
      positions: kParameterControls.map(() => NaN),
      /** @type {Record<string, number>} */ labels: {},
      parameterControlsEnabled: NaN,
      status: NaN,
      pictureDescription: NaN,
    };
    /** @type {import('./replay.js').TPageShare | import('./replay.js').TStartShare | null} the share `places` are of */
    this.placesOf = null;
    /** @type {{ positions: number[], labels: number[], enabled: number, status: number, description: number } | null} */
    this.places = null;
  }

  /**
   * Writes the status line again at the next Apply, as the share's language
   * says it (after a change of language, which leaves its id as it was).
   */
  Retell() {
    this.shown.status = NaN;
  }

  /**
   * @param {import('./replay.js').TPageShare | import('./replay.js').TStartShare} share taken already
   */
  Apply(share) {
    // The fields' places by name once per share, not at every tick.
    if (this.placesOf !== share) {
      this.placesOf = share;
      this.places = {
        positions: kParameterControls.map((id) => share.word[`positions.${id}`]),
        labels: kValueLabels.map(([, key]) => share.text[key]),
        enabled: share.word.parameterControlsEnabled,
        status: share.word.status,
        description: share.text.pictureDescription,
      };
    }
    const at = /** @type {NonNullable<typeof this.places>} */ (this.places);
    const was = this.shown;
    for (let i = 0; i < kParameterControls.length; ++i) {
      const id = kParameterControls[i];
      const position = share.Word(at.positions[i]);
      const control = this.controls[id];
      if (was.positions[i] === position) continue;
      was.positions[i] = position;
      if (control instanceof HTMLSelectElement) {
        if (control.selectedIndex !== position) control.selectedIndex = position;
      } else if (control.value !== String(position)) control.value = String(position);
    }
    for (let i = 0; i < kValueLabels.length; ++i) {
      const [label, key] = kValueLabels[i];
      const serial = share.Serial(at.labels[i]);
      if (was.labels[key] === serial) continue;
      was.labels[key] = serial;
      // An output is read out when its text changes: not again for the
      // start screen's.
      const value = share.Text(at.labels[i]);
      if (this.labels[label].value !== value) this.labels[label].value = value;
    }
    const enabled = share.Word(at.enabled);
    if (was.parameterControlsEnabled !== enabled)
      for (const id of kParameterControls) this.controls[id].disabled = enabled === 0;
    was.parameterControlsEnabled = enabled;
    const status = share.Word(at.status);
    // The start screen may show the text already: a status line says it
    // again only when it changes.
    if (was.status !== status) {
      const said = share.StatusText(status);
      if (this.StaticText1.textContent !== said) this.StaticText1.textContent = said;
    }
    was.status = status;
    // Setting the description announces it: only when it changes.
    const description = share.Serial(at.description);
    if (was.pictureDescription !== description) {
      const said = share.Text(at.description);
      if (this.wykres1Opis.textContent !== said) this.wykres1Opis.textContent = said;
    }
    was.pictureDescription = description;
  }
}

export class TForm1 {
  /**
   * @param {import('./core.js').CoreModule} core
   * @param {string} decimalSeparator of the browser's language
   */
  constructor(core, decimalSeparator) {
    this.core = core;
    this.model = new core.MainWindowModel(decimalSeparator);
    this.decimalSeparator = decimalSeparator;
    /** @type {HTMLElement} */ this.Form1 = Control('Form1');
    /** @type {HTMLInputElement} */ this.suwakv1 = Control('suwakv1');
    /** @type {HTMLInputElement} */ this.suwakv2 = Control('suwakv2');
    /** @type {HTMLInputElement} */ this.suwakm1 = Control('suwakm1');
    /** @type {HTMLInputElement} */ this.suwakm2 = Control('suwakm2');
    /** @type {HTMLSelectElement} */ this.cbox1 = Control('cbox1');
    /** @type {HTMLOutputElement} */ this.Label2 = Control('Label2');
    /** @type {HTMLOutputElement} */ this.Label4 = Control('Label4');
    /** @type {HTMLOutputElement} */ this.Label6 = Control('Label6');
    /** @type {HTMLOutputElement} */ this.Label8 = Control('Label8');
    /** @type {HTMLElement} */ this.Shape1 = Control('Shape1');
    /** @type {HTMLElement} */ this.Shape2 = Control('Shape2');
    /** @type {HTMLCanvasElement} */ this.wykres1 = Control('wykres1');
    /** @type {HTMLElement} */ this.wykres1Opis = Control('wykres1Opis');
    /** @type {HTMLElement} */ this.StaticText1 = Control('StaticText1');
    /** @type {HTMLElement} */ this.mowa1 = Control('mowa1');
    this.context = /** @type {CanvasRenderingContext2D} */ (this.wykres1.getContext('2d', { alpha: false }));
    this.Timer1 = new TTimer(this.model.View().timerIntervalMs, () => this.Timer1Timer());
    /** The model's view and picture as numbers on the heap, taken after each command. */
    this.share = new TPageShare(core, this.model);
    /** The places of the fields Apply reads at every tick. */
    this.at = {
      timerIntervalMs: this.share.word.timerIntervalMs,
      timerEnabled: this.share.word.timerEnabled,
      frameSerial: this.share.word.frameSerial,
      ended: this.share.word.ended,
      spokenSerial: this.share.word.spokenSerial,
      spoken: this.share.text.spoken,
      knockSerial: this.share.word.knockSerial,
      knock: {
        gain: this.share.double['knock.gain'],
        cutoffHz: this.share.double['knock.cutoffHz'],
        decayS: this.share.double['knock.decayS'],
        toneHz: this.share.double['knock.toneHz'],
      },
    };
    /** The knocks of "Dźwięk", sounded as the model gives them. */
    this.sound = new TSound();
    /** While "Dźwięk" is turned on again as this browser remembers it. */
    this.restoringSound = false;
    /** The controls, labels, status line and description, shown from the share. */
    this.view = new TForm1View();
    /** The rest of the view as the page shows it (NaN: not shown yet). */
    this.shown = { frameSerial: NaN, ended: false, spokenSerial: 0, knockSerial: 0 };
    /** @type {number[] | null} times of the ticks, kept only while someone measures */
    this.tickTimes = null;
    /** @type {TForm4 | null} made on its first opening */
    this.Form4 = null;

    SetUpParameterControls([core.kVelocityMin, core.kVelocityMax], [core.kMassMin, core.kMassMax], core.RestitutionEntries());

    this.suwakv1.addEventListener('input', () => this.suwakv1Change());
    this.suwakv2.addEventListener('input', () => this.suwakv2Change());
    this.suwakm1.addEventListener('input', () => this.suwakm1Change());
    this.suwakm2.addEventListener('input', () => this.suwakm2Change());
    this.cbox1.addEventListener('change', () => this.cbox1Change());
    SetUpMenuBar(Control('MainMenu1'), {
      Start1: () => this.Start1Click(),
      Stop11: () => this.Stop11Click(),
      Wyczysc1: () => this.Wyczysc1Click(),
      Koniec1: () => this.Koniec1Click(),
      Pomiary1: () => this.Pomiary1Click(),
      Opisprogramu1: () => this.Opisprogramu1Click(),
      Oprogramie1: () => this.Oprogramie1Click(),
    });
    this.WatchPixelRatio();
    // The time line's keys wherever the focus is not in a control that
    // takes them itself; a click on the picture leaves the keyboard on the
    // page, and so to the time line.
    document.addEventListener('keydown', (event) => {
      const handler = kTimeLineKeys[event.key];
      if (!handler || event.defaultPrevented || event.ctrlKey || event.altKey || event.metaKey || event.shiftKey) return;
      if (UsesKey(event.target, event.key) || this.Form1.hidden) return;
      event.preventDefault();
      this.Do(handler);
    });
  }

  /**
   * Shows the window and hands the controls' positions, the form's or a
   * prepared case's, to the model.
   * @param {import('./core.js').ControlPositions} positions
   */
  FormCreate(positions) {
    this.Form1.style.visibility = 'visible';
    ColourShapes([this.core.clRed, this.core.clBlue]);
    this.model.FormCreate(positions);
    this.Apply();
    this.RestoreSound();
    // The restitution box takes the focus when the window opens, in its
    // first frame (main.js), so that the focus forces no layout before it.
  }

  /**
   * Applies the model's view: each part only where it changed, so that an
   * element is written, a screen reader told and the picture painted only
   * when there is something new. The controls, labels, status line and the
   * picture's description go through the same TForm1View the start screen
   * showed its view with.
   */
  Apply() {
    const share = this.share;
    share.Take();
    this.view.Apply(share);
    const at = this.at;
    const was = this.shown;
    // A new interval starts counting from now; a timer that runs already
    // keeps its rhythm.
    const interval = share.Word(at.timerIntervalMs);
    if (this.Timer1.Interval !== interval) this.Timer1.Interval = interval;
    const timerEnabled = share.Word(at.timerEnabled) !== 0;
    if (this.Timer1.Enabled !== timerEnabled) this.Timer1.Enabled = timerEnabled;
    const frameSerial = share.Word(at.frameSerial);
    if (was.frameSerial !== frameSerial) {
      was.frameSerial = frameSerial;
      this.Paint();
    }
    this.Say(share.Word(at.spokenSerial));
    const knockSerial = share.Word(at.knockSerial);
    if (was.knockSerial !== knockSerial) {
      was.knockSerial = knockSerial;
      const knock = at.knock;
      this.sound.Knock({ gain: share.Double(knock.gain), cutoffHz: share.Double(knock.cutoffHz), decayS: share.Double(knock.decayS),
        toneHz: share.Double(knock.toneHz) });
    }
    const ended = share.Word(at.ended) !== 0;
    const wasEnded = was.ended;
    was.ended = ended;
    if (this.Form4?.Visible) this.Form4.Apply(this.model, share);
    if (ended && !wasEnded) this.ShowEnded();
  }

  /**
   * Gives a line the model has said to screen readers through the polite
   * live region, once: a line said again (the same event passed twice)
   * differs from the region's text by a no-break space, so that it is read
   * again.
   * @param {number} serial the count of the lines the model has said
   */
  Say(serial) {
    const was = this.shown;
    if (was.spokenSerial === serial) return;
    was.spokenSerial = serial;
    let line = this.share.Text(this.at.spoken);
    if (this.mowa1.textContent === line) line += '\u00a0';
    this.mowa1.textContent = line;
  }

  /**
   * Empties the live region (after a change of language: the line said in
   * the language before is no longer the page's; emptying it says nothing).
   */
  Unsay() {
    this.mowa1.textContent = '';
  }

  /** @returns {import('./replay.js').DrawCall[]} the picture's drawing calls, for the page's tests */
  get frameCalls() {
    return this.share.Calls();
  }

  /** Paints the picture at its displayed size in device pixels. */
  Paint() {
    PaintWindowPicture(this.Form1, this.wykres1, this.context, this.share);
  }

  /** Redraws the last frame, without a step, when the page's zoom or the screen changes. */
  WatchPixelRatio() {
    const watch = () => {
      const query = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
      query.addEventListener(
        'change',
        () => {
          this.Paint();
          watch();
        },
        { once: true },
      );
    };
    watch();
  }

  /**
   * A command of the model by its handler's name (the core's list of
   * commands), then what the model shows afterwards.
   * @param {string} handler
   * @param {number} [argument] a position, an entry, or a switch's state as 0 or 1
   */
  Do(handler, argument = 0) {
    this.share.Do(handler, argument);
    if (handler === 'dzwiek1Click') this.SoundChanged(!this.restoringSound);
    this.Apply();
  }

  /**
   * "Dźwięk" as the model now holds it: the knocks sounded or not, and
   * remembered on this browser for the next start.
   * @param {boolean} byUser whether the user's click or key changed it
   */
  SoundChanged(byUser) {
    const share = this.share;
    share.TakePomiary();
    const on = share.Word(share.word.sound) !== 0;
    this.sound.Want(on, byUser);
    try {
      localStorage.setItem(kSoundKey, on ? '1' : '0');
    } catch {
      // A browser that keeps nothing (a private window) forgets it.
    }
  }

  /** "Dźwięk" as it was left on this browser: on again when it was on. */
  RestoreSound() {
    let remembered = null;
    try {
      remembered = localStorage.getItem(kSoundKey);
    } catch {
      // Nothing kept.
    }
    if (remembered !== '1') return;
    // Not the user's gesture: the sound starts at their first click or key.
    this.restoringSound = true;
    this.Do('dzwiek1Click', 1);
    this.restoringSound = false;
  }

  suwakv1Change() {
    this.Do('suwakv1Change', Number(this.suwakv1.value));
  }

  suwakv2Change() {
    this.Do('suwakv2Change', Number(this.suwakv2.value));
  }

  suwakm1Change() {
    this.Do('suwakm1Change', Number(this.suwakm1.value));
  }

  suwakm2Change() {
    this.Do('suwakm2Change', Number(this.suwakm2.value));
  }

  cbox1Change() {
    this.Do('cbox1Change', this.cbox1.selectedIndex);
  }

  Timer1Timer() {
    this.tickTimes?.push(performance.now());
    this.share.Timer();
    this.Apply();
  }

  Start1Click() {
    this.Do('Start1Click');
  }

  Stop11Click() {
    this.Do('Stop11Click');
  }

  Wyczysc1Click() {
    this.Do('Wyczysc1Click');
  }

  Koniec1Click() {
    this.Do('Koniec1Click');
  }

  /**
   * A page cannot close its tab: in place of the window it shows that the
   * program has ended, with a button to start afresh.
   */
  ShowEnded() {
    this.Form4?.Close();
    this.Form1.hidden = true;
    Control('Koniec').hidden = false;
    Control('KoniecRestart').focus();
  }

  Opisprogramu1Click() {
    return Opisprogramu();
  }

  Oprogramie1Click() {
    return Oprogramie();
  }

  /** Opens the "Pomiary" window, or brings the keyboard to it. */
  Pomiary1Click() {
    if (!this.Form4) {
      this.Form4 = new TForm4(this.core, (handler, argument) => this.Do(handler, argument));
    }
    const opening = !this.Form4.Visible;
    this.Form4.Show(this.Form1);
    if (opening) this.Form4.Apply(this.model, this.share);
  }
}
