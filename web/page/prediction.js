// "Co się stanie?" in "Pomiary": the mode's box and its panel, bound to the
// model's prediction view (model/window_model.h, PredictionView). The page
// decides nothing: the boxes' texts are read by the core (GuessHundredths),
// the question, the verdict, the score and the summary are the model's.

/** @param {string} id */
function Control(id) {
  const element = document.getElementById(id);
  if (!element) throw new Error(`no element #${id}`);
  return /** @type {any} */ (element);
}

/** The fields of the view Apply shows, under "prediction." in the share. */
const kWords = /** @type {const} */ (['on', 'enabled', 'level', 'levelFixed', 'phase', 'direction1', 'direction2',
  'together', 'answerEnabled', 'right', 'nextEnabled', 'summaryReady']);
const kTexts = /** @type {const} */ (['question', 'note', 'verdict', 'score', 'task', 'skipped']);

export class TPrediction {
  /**
   * @param {import('./core.js').CoreModule} core
   * @param {(handler: string, argument?: number) => void} Do the main window's way to the model
   * @param {(blob: Blob, name: string) => void} Download
   */
  constructor(core, Do, Download) {
    this.core = core;
    this.Do = Do;
    /** @type {HTMLInputElement} */ this.przewiduj1 = Control('przewiduj1');
    /** @type {HTMLElement} */ this.panel = Control('przewidywanie1');
    /** @type {HTMLSelectElement} */ this.poziom1 = Control('poziom1');
    /** @type {HTMLSelectElement} */ this.kierunek1 = Control('kierunek1');
    /** @type {HTMLSelectElement} */ this.kierunek2 = Control('kierunek2');
    /** @type {HTMLInputElement} */ this.razem1 = Control('razem1');
    /** @type {HTMLInputElement} */ this.predv1 = Control('predv1');
    /** @type {HTMLInputElement} */ this.predv2 = Control('predv2');
    /** @type {HTMLButtonElement} */ this.odpowiedz1 = Control('odpowiedz1');
    /** @type {HTMLButtonElement} */ this.dalej1 = Control('dalej1');
    /** @type {HTMLButtonElement} */ this.kopiuj = Control('podsumowanieKopiuj1');
    /** @type {HTMLButtonElement} */ this.zapisz = Control('podsumowanieZapisz1');
    /** @type {Record<string, string>} the controls' texts (PredictionTexts) */
    this.texts = {};
    /** @type {Record<string, HTMLElement>} where each text of the view shows */
    this.lines = {
      question: Control('pytanie1'), note: Control('uwaga1'), verdict: Control('werdykt1'),
      score: Control('wynik1'), task: Control('zadanie1'), skipped: Control('pominiete1'),
    };
    /** @type {Record<string, number>} the texts' serials shown */
    this.shown = {};
    /** @type {import('./core.js').MainWindowModel | null} */
    this.model = null;
    this.ApplyTexts();
    this.przewiduj1.addEventListener('change', () => Do('przewiduj1Click', Number(this.przewiduj1.checked)));
    this.poziom1.addEventListener('change', () => Do('poziom1Change', this.poziom1.selectedIndex));
    this.kierunek1.addEventListener('change', () => Do('kierunek1Change', this.kierunek1.selectedIndex));
    this.kierunek2.addEventListener('change', () => Do('kierunek2Change', this.kierunek2.selectedIndex));
    this.razem1.addEventListener('change', () => Do('razem1Click', Number(this.razem1.checked)));
    const Answer = () => {
      // Both boxes as they stand, read by the core, then the answer.
      Do('predv1Change', core.GuessHundredths(this.predv1.value));
      Do('predv2Change', core.GuessHundredths(this.predv2.value));
      Do('odpowiedz1Click');
    };
    this.odpowiedz1.addEventListener('click', Answer);
    for (const box of [this.predv1, this.predv2])
      box.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter') return;
        event.preventDefault();
        event.stopPropagation();
        Answer();
      });
    this.dalej1.addEventListener('click', () => {
      this.predv1.value = '';
      this.predv2.value = '';
      Do('dalej1Click');
    });
    this.kopiuj.addEventListener('click', () => {
      const text = this.model?.PredictionSummaryText(false) ?? '';
      void navigator.clipboard?.writeText(text).catch(() => undefined);
    });
    this.zapisz.addEventListener('click', () => {
      const text = this.model?.PredictionSummaryText(true) ?? '';
      // The core's text begins with the byte order mark; the Blob keeps it.
      Download(new Blob([text], { type: 'text/csv;charset=utf-8' }), this.texts.file ?? '');
    });
  }

  /** The controls' texts and entries in the page's language. */
  ApplyTexts() {
    const t = (this.texts = this.core.PredictionTexts());
    /** @type {HTMLElement} */ (this.przewiduj1.labels?.[0]).textContent = t.command;
    Control('opisPoziomu1').textContent = t.level;
    Control('opisKierunku1').textContent = t.ball1;
    Control('opisKierunku2').textContent = t.ball2;
    /** @type {HTMLElement} */ (this.razem1.labels?.[0]).textContent = t.together;
    this.odpowiedz1.textContent = t.answer;
    this.dalej1.textContent = t.next;
    this.kopiuj.textContent = t.copy;
    this.zapisz.textContent = t.save;
    /** @param {HTMLSelectElement} box @param {string[]} entries */
    const Fill = (box, entries) => {
      const at = box.selectedIndex;
      box.replaceChildren(...entries.map((entry) => new Option(entry)));
      box.selectedIndex = at;
    };
    Fill(this.poziom1, [t.level1, t.level2]);
    Fill(this.kierunek1, [t.left, t.rest, t.right]);
    Fill(this.kierunek2, [t.left, t.rest, t.right]);
    this.shown = {};
  }

  /**
   * Shows the model's prediction view.
   * @param {import('./core.js').MainWindowModel} model
   * @param {import('./replay.js').TPageShare} share the model's
   */
  Apply(model, share) {
    this.model = model;
    /** @type {Record<string, number>} */
    const w = {};
    for (const name of kWords) w[name] = share.Word(share.word[`prediction.${name}`]);
    const on = w.on !== 0;
    if (this.przewiduj1.checked !== on) this.przewiduj1.checked = on;
    this.przewiduj1.disabled = w.enabled === 0;
    if (this.panel.hidden !== !on) this.panel.hidden = !on;
    if (!on) return;
    if (this.poziom1.selectedIndex !== w.level - 1) this.poziom1.selectedIndex = w.level - 1;
    this.poziom1.disabled = w.levelFixed !== 0;
    const asking = w.answerEnabled !== 0;
    Control('kierunki1').hidden = w.level !== 1;
    Control('predkosci1').hidden = w.level !== 2;
    if (this.kierunek1.selectedIndex !== w.direction1) this.kierunek1.selectedIndex = w.direction1;
    if (this.kierunek2.selectedIndex !== w.direction2) this.kierunek2.selectedIndex = w.direction2;
    if (this.razem1.checked !== (w.together !== 0)) this.razem1.checked = w.together !== 0;
    for (const box of [this.kierunek1, this.kierunek2, this.razem1, this.predv1, this.predv2, this.odpowiedz1])
      box.disabled = !asking;
    this.dalej1.hidden = w.nextEnabled === 0;
    this.kopiuj.hidden = this.zapisz.hidden = w.summaryReady === 0;
    for (const name of kTexts) {
      const place = share.text[`prediction.${name}`];
      const serial = share.Serial(place);
      if (this.shown[name] === serial) continue;
      this.shown[name] = serial;
      const text = share.Text(place);
      this.lines[name].textContent = text;
      this.lines[name].hidden = text === '';
    }
    this.lines.verdict.classList.toggle('right', w.right !== 0);
  }
}
