// The about window "O programie": its layout from its template, its texts
// from the core in the page's language.
import { ApplyTexts, NewInfoWindow, ShowModal } from './dialogs.js';
import { TextsCore } from './i18n.js';

/** The menu command "O programie": a fresh window, modal, until closed. */
export function Oprogramie() {
  const form2 = NewInfoWindow('Tform2');
  ApplyTexts(form2, TextsCore().ControlTexts(2), 'form2');
  const memo = /** @type {HTMLTextAreaElement} */ (form2.querySelector('[data-name="Memo1"]'));
  memo.textContent = TextsCore().InfoTermsOfUse().join('\n');
  return ShowModal(form2);
}
