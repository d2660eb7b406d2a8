// The page's language: chosen at start-up by the core from the page's
// wishes (the address's lang=, the language remembered from the menu, the
// browser's languages), and the core's catalogue in it, filled from the
// translations that the page's build reads from the program's
// translations/*.ts files. Every text comes from the core already in the
// page's language.
import { LanguageAsked } from './fragment.js';

/**
 * @typedef {{ op: 'SetSelFont' | 'SetSelFormat' | 'InsertRun' | 'InsertAddress' | 'AddLine',
 *             charset: number, face: string, size: number, color: number, style: number,
 *             text: string }} RichTextCall
 * @typedef {{ control: string, role: 'Caption' | 'AccessibleName' | 'AccessibleDescription' | 'Hint',
 *             text: string }} ControlText
 * @typedef {{
 *   ChoosePageLanguage(asked: string, remembered: string, browserLanguages: readonly string[]): string,
 *   ControlTexts(form: 1 | 2 | 3 | 4): ControlText[],
 *   InfoDescriptionCalls(): RichTextCall[], InfoTermsOfUse(): string[],
 *   UsePageCatalogue(code: string, packed: string): void }} TextsCore
 * @typedef {{ asked: string, remembered: string, browser: readonly string[] }} LanguageWishes
 */

/** Where the page keeps the language chosen from its menu. */
const kRememberedKey = 'kulomir.language';

/**
 * Per language code, each Polish source text's translation, as the page's
 * catalogue is filled (UseLanguage); pack.mjs fills it in.
 */
const kCatalogue = /** @type {Record<string, Record<string, string>>} */ (/*@KULOMIR_CATALOGUE@*/ {});

/** @type {TextsCore | null} */
let textsCore = null;
let pageLanguage = 'pl';

/**
 * The page's wishes for its language as they are, for the core to choose
 * from: the address's lang= value ('' when there is none), the language
 * chosen from the menu on an earlier visit ('' when none), the browser's
 * languages, most preferred first.
 * @returns {LanguageWishes}
 */
export function LanguageWishes() {
  return { asked: LanguageAsked(location.hash), remembered: RememberedLanguage(), browser: navigator.languages };
}

/**
 * Chooses the page's language. Before it, the page speaks Polish.
 * @param {TextsCore} core
 * @param {LanguageWishes} wishes
 */
export function SetUpLanguage(core, wishes) {
  textsCore = core;
  UseLanguage(core.ChoosePageLanguage(wishes.asked, wishes.remembered, wishes.browser));
}

/**
 * Makes `code` the page's language: the core composes its texts in it from
 * the packed catalogue (or from `translations`, the tests' pseudo-language),
 * and the document says which language it is in.
 * @param {string} code "pl", "uk" or "en"
 * @param {Record<string, string>} [translations]
 */
export function UseLanguage(code, translations = kCatalogue[code] ?? {}) {
  pageLanguage = code;
  TextsCore().UsePageCatalogue(code, PackCatalogue(translations));
  document.documentElement.lang = code;
}

/**
 * The tests' pseudo-language: every source text of the catalogue marked as
 * ⟦source⟧, so that a text the page shows unmarked is one that does not
 * come from the catalogue.
 * @returns {Record<string, string>}
 */
export function PseudoCatalogue() {
  return Object.fromEntries(Object.keys(kCatalogue.en ?? {}).map((source) => [source, `⟦${source}⟧`]));
}

/**
 * One language's translations as the core takes them (UsePageCatalogue), in
 * one string: each source text and its translation, each ended by a NUL
 * (nothing for Polish). The packer hands its core the same when it makes the
 * start screen.
 * @param {Record<string, string>} translations
 */
export function PackCatalogue(translations) {
  let packed = '';
  for (const [source, translation] of Object.entries(translations)) packed += `${source}\0${translation}\0`;
  return packed;
}

/** @returns {string} the language chosen from the menu on this browser, '' when none */
export function RememberedLanguage() {
  try {
    return localStorage.getItem(kRememberedKey) ?? '';
  } catch {
    return ''; // storage forbidden (a page opened from a file in some browsers)
  }
}

/** @param {string} code the language chosen from the menu */
export function RememberLanguage(code) {
  try {
    localStorage.setItem(kRememberedKey, code);
  } catch {
    // Without storage the choice lasts until the page is closed.
  }
}

/** @returns {string} the code of the page's language: "pl", "uk" or "en" */
export function PageLanguage() {
  return pageLanguage;
}

/** @returns {TextsCore} the core, as the windows' texts need it */
export function TextsCore() {
  if (textsCore === null) throw new Error('i18n.js: SetUpLanguage has not run');
  return textsCore;
}
