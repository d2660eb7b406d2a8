// The main window "Kulomir 1D": its start-up, the handlers of the track
// bars, the restitution box, the menu and the timer, the frame routine
// `rysunek`, which asks the core for a step and for the frame's drawing calls,
// and the run options the "Pomiary" window sets (tempo, a single step, the
// stop at a collision, the centre-of-mass mark).
import { SetUpMenuBar } from './menu.js';
import { ReplayFrame, SizeCanvas } from './replay.js';
import { TTimer } from './timer.js';
import { Opisprogramu } from './unit3.js';
import { Oprogramie } from './unit2.js';
import { TForm4 } from './unit4.js';

const kTimerInterval = 30; // ms
const kStartUpRestitutionEntry = 4; // "1"
const kPictureWidth = 570;
const kPictureHeight = 250;

const kStatusRunning = 'Aby zmienić parametry najpierw "Wyczyść" wykres';
const kStatusCleared = 'Ustaw parametry i nasiśnij "Start"';

/**
 * @param {string} id
 * @returns {any}
 */
function Control(id) {
  const element = document.getElementById(id);
  if (!element) throw new Error(`no element #${id}`);
  return element;
}

export class TForm1 {
  /**
   * @param {import('./core.js').CoreModule} core
   * @param {string} decimalSeparator of the browser's language
   * @param {import('./fragment.js').Prepared} prepared start-up values from the address
   */
  constructor(core, decimalSeparator, prepared) {
    this.core = core;
    this.state = new core.Simulation();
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
    this.context = /** @type {CanvasRenderingContext2D} */ (this.wykres1.getContext('2d', { alpha: false }));
    this.Timer1 = new TTimer(kTimerInterval, () => this.Timer1Timer());
    /** @type {import('./replay.js').DrawCall[]} */
    this.frameCalls = [];
    /** @type {number[] | null} times of the ticks, kept only while someone measures */
    this.tickTimes = null;
    // The run options of the "Pomiary" window, held here as on the desktop.
    this.tempo = 0; // 1x
    this.stopAtCollision = false;
    this.centreOfMass = false;
    /** @type {TForm4 | null} made on its first opening */
    this.Form4 = null;

    // A prepared case sets the controls as if the form had them as defaults.
    if (prepared.v1 !== undefined) this.suwakv1.value = String(prepared.v1);
    if (prepared.v2 !== undefined) this.suwakv2.value = String(prepared.v2);
    if (prepared.m1 !== undefined) this.suwakm1.value = String(prepared.m1);
    if (prepared.m2 !== undefined) this.suwakm2.value = String(prepared.m2);
    this.cbox1.selectedIndex = prepared.e ?? kStartUpRestitutionEntry;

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
  }

  /** @param {HTMLInputElement} trackBar */
  static Position(trackBar) {
    return Number(trackBar.value);
  }

  FormCreate() {
    this.Form1.style.visibility = 'visible';
    this.Shape1.style.background = this.Shape1.style.borderColor = 'rgb(255, 0, 0)';
    this.Shape2.style.background = this.Shape2.style.borderColor = 'rgb(0, 0, 255)';
    const p = TForm1.Position;
    this.Label2.value = String(p(this.suwakv1));
    this.Label4.value = String(p(this.suwakv2));
    this.Label6.value = String(p(this.suwakm1));
    this.Label8.value = String(p(this.suwakm2));
    this.state.ResetState(p(this.suwakv1), p(this.suwakv2), p(this.suwakm1), p(this.suwakm2));
    // The radii and the coefficient follow the controls, which a prepared
    // case may have set away from the form's defaults.
    this.state.SetRadius1(p(this.suwakm1));
    this.state.SetRadius2(p(this.suwakm2));
    this.state.SetRestitution(this.cbox1.selectedIndex);
    this.state.ResetRecord();
    // The restitution box has the focus when the window opens.
    this.cbox1.focus();
    this.rysunek();
  }

  /** One step of the simulation and its frame, drawn into `wykres1`. */
  rysunek() {
    this.state.AdvanceFrame();
    this.frameCalls = this.state.FrameCalls(this.decimalSeparator, this.centreOfMass);
    this.Paint();
    this.DescribePicture();
    this.ShowMeasurements();
  }

  /** The "Pomiary" window, while it is open, shows the state and the run's record. */
  ShowMeasurements() {
    if (this.Form4?.Visible) this.Form4.UpdateFrom(this.state, this.Timer1.Enabled, this.decimalSeparator);
  }

  Paint() {
    const ratio = window.devicePixelRatio || 1;
    SizeCanvas(this.wykres1, kPictureWidth, kPictureHeight, ratio);
    ReplayFrame(this.context, this.frameCalls, ratio);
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

  /** The picture's description for screen readers: the velocities as it writes them. */
  DescribePicture() {
    const numbers = this.frameCalls
      .filter((c) => c.op === 'TextOut')
      .map((c) => c.text.slice(c.text.indexOf('=') + 1).trim());
    const description = `Kula 1: v = ${numbers[0]}; kula 2: v = ${numbers[1]}`;
    if (this.wykres1Opis.textContent !== description) this.wykres1Opis.textContent = description;
  }

  /** @param {string} text */
  SetStatus(text) {
    this.StaticText1.textContent = text;
  }

  /** @param {boolean} enabled */
  SetParameterControlsEnabled(enabled) {
    for (const control of [this.suwakv1, this.suwakv2, this.suwakm1, this.suwakm2, this.cbox1])
      control.disabled = !enabled;
  }

  suwakv1Change() {
    this.state.SetVelocity1(TForm1.Position(this.suwakv1));
    this.Label2.value = this.suwakv1.value;
    this.rysunek();
  }

  suwakv2Change() {
    this.state.SetVelocity2(TForm1.Position(this.suwakv2));
    this.Label4.value = this.suwakv2.value;
    this.rysunek();
  }

  suwakm1Change() {
    this.state.SetMass1(TForm1.Position(this.suwakm1));
    this.Label6.value = this.suwakm1.value;
    this.rysunek();
  }

  suwakm2Change() {
    this.state.SetMass2(TForm1.Position(this.suwakm2));
    this.Label8.value = this.suwakm2.value;
    this.rysunek();
  }

  cbox1Change() {
    // e does not show in the picture: nothing to redraw.
    this.state.SetRestitution(this.cbox1.selectedIndex);
  }

  Timer1Timer() {
    this.tickTimes?.push(performance.now());
    this.rysunek();
    // The picture shows the moment of the collision; Start goes on from it.
    if (this.state.StopsAfterTick(this.stopAtCollision)) {
      this.Timer1.Enabled = false;
      this.ShowMeasurements();
    }
  }

  Start1Click() {
    this.Timer1.Enabled = true;
    this.state.StartMotion();
    this.SetParameterControlsEnabled(false);
    this.SetStatus(kStatusRunning);
    this.ShowMeasurements();
  }

  Stop11Click() {
    this.Timer1.Enabled = false;
    this.ShowMeasurements();
  }

  Wyczysc1Click() {
    this.SetParameterControlsEnabled(true);
    this.SetStatus(kStatusCleared);
    this.state.ResetVelocityScale();
    this.state.SetRadius1(TForm1.Position(this.suwakm1));
    const p = TForm1.Position;
    this.state.ResetState(p(this.suwakv1), p(this.suwakv2), p(this.suwakm1), p(this.suwakm2));
    // The coefficient follows the entry the box shows, so a rerun after
    // Clear keeps the coefficient the user chose.
    this.state.SetRestitution(this.cbox1.selectedIndex);
    this.state.ResetRecord();
    this.rysunek();
  }

  /**
   * A page cannot close its tab: the program stops its timer and shows, in
   * place of the window, that it has ended, with a button to start afresh.
   */
  Koniec1Click() {
    this.Timer1.Enabled = false;
    this.Form4?.Close();
    this.Form1.hidden = true;
    const ended = Control('Koniec');
    ended.hidden = false;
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
      this.Form4 = new TForm4(this.core, {
        tempoChanged: (index) => this.tempo1Change(index),
        krokRequested: () => this.Krok1Click(),
        stopAtCollisionToggled: (on) => this.zatrzymaj1Click(on),
        centreOfMassToggled: (on) => this.srodek1Click(on),
      });
    }
    if (!this.Form4.Visible) {
      this.Form4.SetOptions(this.tempo, this.stopAtCollision, this.centreOfMass);
      this.Form4.Show(this.Form1);
      this.ShowMeasurements();
    } else {
      this.Form4.Show(this.Form1);
    }
  }

  /**
   * A running timer starts its new interval from now; every tick is still
   * one step, so only the pace changes.
   * @param {number} index 0, 1, 2: 1x, 1/2x, 1/4x
   */
  tempo1Change(index) {
    this.tempo = index;
    this.Timer1.Interval = this.core.TimerIntervalMs(index);
  }

  Krok1Click() {
    switch (this.state.KrokFor(this.Timer1.Enabled)) {
      case 'None':
        return;
      case 'StartThenTick':
        // What Start does, but the timer stays off.
        this.state.StartMotion();
        this.SetParameterControlsEnabled(false);
        this.SetStatus(kStatusRunning);
        break;
      default:
        break;
    }
    this.Timer1Timer();
  }

  /** @param {boolean} on */
  zatrzymaj1Click(on) {
    this.stopAtCollision = on;
  }

  /**
   * The picture is painted again as it is, with or without the mark,
   * without moving the run on.
   * @param {boolean} on
   */
  srodek1Click(on) {
    this.centreOfMass = on;
    this.frameCalls = this.state.FrameCalls(this.decimalSeparator, this.centreOfMass);
    this.Paint();
  }
}
