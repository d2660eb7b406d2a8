// The description window "Opis programu": its text built run by run each
// time the window opens, and the link label to the author's web page.
import { NewInfoWindow, ShowModal } from './dialogs.js';
import { CssColor } from './replay.js';

/** The author's web page, set when the page is built. */
export const kHomepageUrl = '@KULOMIR_HOMEPAGE_URL@';

const clBlack = 0x000000;
const clBlue = 0xff0000;
const clRed = 0x0000ff;
const fsBold = 1;
const fsItalic = 2;
const fsUnderline = 4;
const kCentralEuropeanCharset = 238;

/** Faces named by the window, then their metric twins. */
const kFaceTwins = /** @type {Record<string, string>} */ ({
  'Times New Roman': '"Times New Roman", "Liberation Serif", serif',
});

export class Tform3 {
  constructor() {
    this.window = NewInfoWindow('Tform3');
    this.RichEdit1 = /** @type {HTMLElement} */ (this.window.querySelector('[data-name="RichEdit1"]'));
    const label2 = /** @type {HTMLAnchorElement} */ (this.window.querySelector('[data-name="Label2"]'));
    label2.textContent = kHomepageUrl;
    label2.href = kHomepageUrl;
    label2.addEventListener('click', (event) => {
      event.preventDefault();
      this.Label1Click();
    });
    /** @type {{ color: number | null, style: number, face: string, size: number }} */
    this.sel = { color: null, style: 0, face: '', size: 0 };
    /** @type {HTMLElement} */
    this.paragraph = document.createElement('p');
    this.RichEdit1.append(this.paragraph);
    this.FormCreate();
  }

  FormCreate() {
    this.SetSelFont(kCentralEuropeanCharset, 'Times New Roman', 10);
    this.InsertRun('');
    // "Termin " keeps the view's own text colour: no colour is set before it.
    this.InsertRun('Termin ');
    this.SetSelFormat(clBlue, fsItalic);
    this.InsertRun('zderzenia ');
    this.SetSelFormat(clBlack, 0);
    this.InsertRun('obejmuje w fizyce szeroką klasę zjawisk. ');
    this.InsertRun('Do tej kategorii zaliczamy na przykład zderzenia kul bilardowych ');
    this.InsertRun('czy uderzenia piłki o ścianę. ');
    this.InsertRun('Cechą charakterystyczną tych wszystkich zjawisk jest występowanie ');
    this.InsertRun('sił impulsowych, to jest sił działających przez bardzo krótki czas. ');
    this.InsertRun('Właśnie ze względu na krótki czas działania nie możemy na ogół zmierzyć ');
    this.InsertRun('sił działających podczas zderzenia. Wiemy jednak, że musi być spełniona ');
    this.InsertRun('zasada zachowania pędu oraz zasada zachowania energii całkowitej. ');
    this.InsertRun('Wobec tego nawet nie znając szczegółów oddziaływania można, stosując te ');
    this.InsertRun('zasady, przewidzieć wynik zderzenia.');
    this.AddLine('Program pozwala prześledzić wynik zderzenia dwu kul ');
    this.InsertRun('poruszających się wzdłuż linii łączącej ich środki (zderzenia centralne ');
    this.InsertRun('- jednowymiarowe.) W programie, za pomocą odpowiednich ');
    this.SetSelFormat(clBlue, fsItalic);
    this.InsertRun('suwaków ');
    this.SetSelFormat(clBlack, 0);
    this.InsertRun('można zmieniać ');
    this.InsertRun('zarówno ');
    this.SetSelFormat(clRed, 0);
    this.InsertRun('prędkości początkowe obu kul jak i ich masy.');
    this.SetSelFormat(clBlack, 0);
    this.AddLine('Można też zmieniać ');
    this.SetSelFormat(clRed, 0);
    this.InsertRun(' współczynnik restytucji. ');
    this.SetSelFormat(clBlack, 0);
    this.InsertRun('Jest to empiryczny parametr wyrażający stosunek prędkości względnych ciał ');
    this.InsertRun(' po zderzeniu i przed zderzeniem. Dla zderzen sprężystych parametr ten ');
    this.InsertRun('przyjmuje wartość 1, a dla zderzen całkowicie niesprężystych jest równy 0. ');
    this.AddLine('Polecenie ');
    this.SetSelFormat(clBlue, fsItalic);
    this.InsertRun('Start, ');
    this.SetSelFormat(clBlack, 0);
    this.InsertRun('uruchamia program, a polecenie ');
    this.SetSelFormat(clBlue, fsItalic);
    this.InsertRun('Stop ');
    this.SetSelFormat(clBlack, 0);
    this.InsertRun('pozwala zatrzymać program w dowolnej chwili. ');
    this.InsertRun('Polecenie ');
    this.SetSelFormat(clBlue, fsItalic);
    this.InsertRun('Start ');
    this.SetSelFormat(clBlack, 0);
    this.InsertRun('ponownie uruchamia animację. ');
    this.InsertRun('Polecenie ');
    this.SetSelFormat(clBlue, fsItalic);
    this.InsertRun('Wyczyść ');
    this.SetSelFormat(clBlack, 0);
    this.InsertRun('resetuje program do sytuacji początkowej. ');
    this.AddLine('Więcej na temat zderzen możesz dowiedzieć się ');
    this.InsertRun('z wykładu 10 w notatkach autora do wykładów z fizyki, dostępnych na stronie internetowej ');
    // The address is only formatted like a link; the label below opens it.
    this.SetSelFormat(clBlue, fsUnderline);
    this.InsertRun(kHomepageUrl);
    this.SetSelFormat(clBlack, 0);
    this.InsertRun('.');
  }

  /**
   * Colour and style of the text inserted next.
   * @param {number} color 0x00BBGGRR
   * @param {number} style a set of fsBold, fsItalic, fsUnderline
   */
  SetSelFormat(color, style) {
    this.sel.color = color;
    this.sel.style = style;
  }

  /**
   * Face and size (in points) of the text inserted next. The page is
   * Unicode, so the character set has nothing left to choose.
   * @param {number} _charset
   * @param {string} fontName
   * @param {number} size
   */
  SetSelFont(_charset, fontName, size) {
    this.sel.face = fontName;
    this.sel.size = size;
    this.RichEdit1.style.fontSize = `${size}pt`;
  }

  /** @param {string} text inserted at the caret, in the current format */
  InsertRun(text) {
    if (text === '') return;
    const run = document.createElement('span');
    run.textContent = text;
    const s = this.sel;
    if (s.color !== null) run.style.color = CssColor(s.color);
    if (s.style & fsBold) run.style.fontWeight = 'bold';
    if (s.style & fsItalic) run.style.fontStyle = 'italic';
    if (s.style & fsUnderline) run.style.textDecoration = 'underline';
    run.style.fontFamily = kFaceTwins[s.face] ?? `"${s.face}"`;
    run.style.fontSize = `${s.size}pt`;
    this.paragraph.append(run);
  }

  /** @param {string} text a new paragraph after the text, in the current format */
  AddLine(text) {
    this.paragraph = document.createElement('p');
    this.RichEdit1.append(this.paragraph);
    this.InsertRun(text);
  }

  Label1Click() {
    window.open(kHomepageUrl, '_blank', 'noopener');
  }
}

/** The menu command "Opis programu": a fresh window, modal, until closed. */
export function Opisprogramu() {
  const form3 = new Tform3();
  return ShowModal(form3.window);
}
