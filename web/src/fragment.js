// A prepared case in the address: start-up values of the track bars and of
// the restitution box read from the fragment, #v1=4&v2=-3&m1=1&m2=1&e=0.5,
// and the language asked for beside them, lang=uk.

/** The entries of the restitution box, in their order. */
export const kRestitutionEntries = ['0', '0.25', '0.5', '0.75', '1'];

/**
 * @typedef {{ v1?: number, v2?: number, m1?: number, m2?: number, e?: number }} Prepared
 * Track-bar positions, and `e` as the index of the box's entry; a value
 * missing, malformed or out of range is left out, so its control keeps its default.
 */

/**
 * @param {string | null} text
 * @param {number} min
 * @param {number} max
 * @returns {number | undefined}
 */
function WholeNumberIn(text, min, max) {
  if (text === null || !/^[+-]?\d{1,3}$/.test(text)) return undefined;
  const value = Number(text);
  return value >= min && value <= max ? value : undefined;
}

/**
 * @param {string | null} text "0.5", "0,5", ".5" or "1"
 * @returns {number | undefined} the index of the entry with that value
 */
function RestitutionEntry(text) {
  if (text === null || !/^\d?([.,]\d{1,3})?$/.test(text) || text === '' || /^[.,]$/.test(text)) return undefined;
  const value = Number(text.replace(',', '.'));
  const index = kRestitutionEntries.findIndex((entry) => Number(entry) === value);
  return index >= 0 ? index : undefined;
}

/**
 * @param {string} hash the address's fragment, with or without its "#"
 * @param {{ velocity: [number, number], mass: [number, number] }} ranges
 * @returns {Prepared}
 */
export function ParsePrepared(hash, ranges) {
  /** @type {Prepared} */
  const prepared = {};
  let params;
  try {
    params = new URLSearchParams(hash.replace(/^#/, ''));
  } catch {
    return prepared;
  }
  const v1 = WholeNumberIn(params.get('v1'), ...ranges.velocity);
  const v2 = WholeNumberIn(params.get('v2'), ...ranges.velocity);
  const m1 = WholeNumberIn(params.get('m1'), ...ranges.mass);
  const m2 = WholeNumberIn(params.get('m2'), ...ranges.mass);
  const e = RestitutionEntry(params.get('e'));
  if (v1 !== undefined) prepared.v1 = v1;
  if (v2 !== undefined) prepared.v2 = v2;
  if (m1 !== undefined) prepared.m1 = m1;
  if (m2 !== undefined) prepared.m2 = m2;
  if (e !== undefined) prepared.e = e;
  return prepared;
}

/**
 * The language the address asks for, as written; the core decides whether it
 * names one (pl, uk or en).
 * @param {string} hash the address's fragment, with or without its "#"
 * @returns {string} the value of lang=, '' when there is none
 */
export function LanguageAsked(hash) {
  try {
    return new URLSearchParams(hash.replace(/^#/, '')).get('lang') ?? '';
  } catch {
    return '';
  }
}
