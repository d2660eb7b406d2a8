// The description window "Opis programu": its text built run by run each
// time the window opens, from the core's calls in the page's language, and
// the link label to the author's web page.
import { ApplyTexts, NewInfoWindow, ShowModal } from './dialogs.js';
import { TextsCore } from './i18n.js';
import { CssColor } from './replay.js';

/** The author's web page, set when the page is built. */
export const kHomepageUrl = '@KULOMIR_HOMEPAGE_URL@';

const fsBold = 1;
const fsItalic = 2;
const fsUnderline = 4;

/** Faces named by the window, then their metric twins. */
const kFaceTwins = /** @type {Record<string, string>} */ ({
  'Times New Roman': '"Times New Roman", "Liberation Serif", serif',
});

export class Tform3 {
  constructor() {
    this.window = NewInfoWindow('Tform3');
    ApplyTexts(this.window, TextsCore().ControlTexts(3), 'form3');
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
    for (const call of TextsCore().InfoDescriptionCalls()) {
      switch (call.op) {
        case 'SetSelFont':
          this.SetSelFont(call.charset, call.face, call.size);
          break;
        case 'SetSelFormat':
          this.SetSelFormat(call.color, call.style);
          break;
        case 'InsertRun':
          this.InsertRun(call.text);
          break;
        case 'InsertAddress':
          this.InsertRun(kHomepageUrl);
          break;
        case 'AddLine':
          this.AddLine(call.text);
          break;
      }
    }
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
