// The page's language: chosen once at start-up by the core, from the
// address's lang= and the browser's languages, and the core's Polish texts
// translated through the catalogue that the page's build reads from the
// program's translations/*.ts files.

/**
 * @typedef {{ op: 'SetSelFont' | 'SetSelFormat' | 'InsertRun' | 'InsertAddress' | 'AddLine',
 *             charset: number, face: string, size: number, color: number, style: number,
 *             text: string }} RichTextCall
 * @typedef {{ control: string, role: 'Caption' | 'AccessibleName' | 'Hint', text: string }} ControlText
 * @typedef {{
 *   ChoosePageLanguage(asked: string, browserLanguages: readonly string[]): string,
 *   LanguageDecimalSeparator(code: string): string,
 *   InfoDescriptionCalls(): RichTextCall[], InfoForm3Texts(): ControlText[], InfoForm2Texts(): ControlText[],
 *   InfoTermsOfUse(): string[] }} TextsCore
 */

/** Per language code, each Polish source text's translation; pack.mjs fills it in. */
const kCatalogue = /** @type {Record<string, Record<string, string>>} */ (/*@KULOMIR_CATALOGUE@*/ {});

/** @type {TextsCore | null} */
let textsCore = null;
let pageLanguage = 'pl';

/**
 * Chooses the page's language. Before it, the page speaks Polish.
 * @param {TextsCore} core
 * @param {string} asked the value of the address's lang=, '' when there is none
 * @param {readonly string[]} browserLanguages the browser's languages, most preferred first
 */
export function SetUpLanguage(core, asked, browserLanguages) {
  textsCore = core;
  pageLanguage = core.ChoosePageLanguage(asked, browserLanguages);
}

/** @returns {string} the code of the page's language: "pl", "uk" or "en" */
export function PageLanguage() {
  return pageLanguage;
}

/**
 * @param {string} source a Polish text of the core
 * @returns {string} its translation into the page's language, or the text itself
 */
export function Tr(source) {
  return kCatalogue[pageLanguage]?.[source] ?? source;
}

/** @returns {TextsCore} the core, as the windows' texts need it */
export function TextsCore() {
  if (textsCore === null) throw new Error('i18n.js: SetUpLanguage has not run');
  return textsCore;
}
