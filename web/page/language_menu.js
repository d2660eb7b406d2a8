// The choice of the page's language: "Język / Мова / Language" in the Pomoc
// menu, the same text in every language, opening a small window with
// Polski, Українська and English. A choice switches every window at once
// (the main window, "Pomiary", the end screen; an information window takes
// the language when it opens) and is remembered by the browser.
import { PageLanguage, RememberLanguage, UseLanguage } from './i18n.js';
import { ApplyControlTexts } from './texts.js';

/**
 * @typedef {{ caption: string, languages: { code: string, name: string }[] }} LanguageMenuTexts
 */

/**
 * Every open window in the language `code`, and the choice remembered.
 * @param {import('./core.js').CoreModule} core
 * @param {import('./unit1.js').TForm1} form the main window
 * @param {string} code "pl", "uk" or "en"
 * @param {() => void} [sayAgain] says the page's other lines again (the fault line)
 * @param {Record<string, string>} [translations] the tests' pseudo-language in place of the language's own
 */
export function SwitchLanguage(core, form, code, sayAgain, translations) {
  RememberLanguage(code);
  UseLanguage(code, translations);
  ApplyControlTexts(core, 1);
  ApplyControlTexts(core, 4);
  form.model.UsePageLanguage();
  form.decimalSeparator = core.PageDecimalSeparator();
  // The status line in the new language at the Apply below.
  form.view.Retell();
  form.Unsay();
  const pomiary = form.Form4;
  if (pomiary) {
    const entries = core.TempoEntries();
    [...pomiary.tempo1.options].forEach((option, i) => {
      option.text = entries[i] ?? option.text;
    });
    const quantities = core.GraphQuantityEntries();
    [...pomiary.wielkosc1.options].forEach((option, i) => {
      option.text = quantities[i] ?? option.text;
    });
    const stretches = core.GifStretchEntries();
    [...pomiary.zakresGif1.options].forEach((option, i) => {
      option.text = stretches[i] ?? option.text;
    });
    const arrows = core.ArrowEntries();
    [...pomiary.strzalki1.options].forEach((option, i) => {
      option.text = arrows[i] ?? option.text;
    });
    const headings = core.EventTableHeadings();
    const cells = document.getElementById('naglowki1')?.children ?? [];
    [...cells].forEach((cell, i) => {
      cell.textContent = headings[i] ?? cell.textContent;
    });
    pomiary.przewijanie1.setAttribute('aria-label', core.TextOf(pomiary.textIds.EventsName));
    pomiary.SizeColumns();
    // The rows and the bars again, in the new words and numbers.
    pomiary.table.Remake();
    for (const bar of pomiary.bars) bar.key = '';
    pomiary.SayMessageAgain();
    pomiary.prediction.ApplyTexts();
  }
  sayAgain?.();
  form.Apply();
}

/**
 * Adds the entry to the Pomoc menu and the window it opens.
 * @param {import('./core.js').CoreModule} core
 * @param {import('./unit1.js').TForm1} form
 * @param {() => void} [sayAgain] says the page's other lines again after a switch
 */
export function SetUpLanguageMenu(core, form, sayAgain) {
  const texts = /** @type {LanguageMenuTexts} */ (core.LanguageMenu());
  const entry = /** @type {HTMLElement} */ (document.getElementById('Jezyk1'));
  entry.textContent = texts.caption;
  // A fresh window for each opening, gone when it closes, as the
  // information windows are.
  const Open = () => {
    const dialog = document.createElement('dialog');
    dialog.id = 'Jezyk1Okno';
    dialog.className = 'languagechoice';
    dialog.setAttribute('aria-label', texts.caption);
    const heading = document.createElement('p');
    heading.textContent = texts.caption;
    heading.setAttribute('aria-hidden', 'true');
    dialog.append(heading);
    for (const { code, name } of texts.languages) {
      const button = document.createElement('button');
      button.type = 'button';
      button.id = `Jezyk_${code}`;
      button.lang = code;
      button.textContent = name;
      button.setAttribute('aria-pressed', String(code === PageLanguage()));
      button.addEventListener('click', () => {
        dialog.close();
        SwitchLanguage(core, form, code, sayAgain);
      });
      dialog.append(button);
    }
    dialog.addEventListener('close', () => dialog.remove());
    document.body.append(dialog);
    dialog.showModal();
    /** @type {HTMLElement | null} */ (dialog.querySelector(`[lang="${PageLanguage()}"]`))?.focus();
  };
  entry.addEventListener('click', Open);
}
