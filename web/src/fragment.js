// A prepared case in the address: start-up positions of the track bars and
// of the restitution box read from the fragment, #v1=4&v2=-3&m1=1&m2=1&e=0.5,
// and the language asked for beside them, lang=uk.

/**
 * @typedef {Partial<import('./core.js').ControlPositions>} Prepared
 * Track-bar positions, and `cbox1` as the index of the box's entry; a value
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
 * @param {string[]} entries the box's entries, "0", "0.25", ...
 * @returns {number | undefined} the index of the entry with that value
 */
function RestitutionEntry(text, entries) {
  if (text === null || !/^\d?([.,]\d{1,3})?$/.test(text) || text === '' || /^[.,]$/.test(text)) return undefined;
  const value = Number(text.replace(',', '.'));
  const index = entries.findIndex((entry) => Number(entry) === value);
  return index >= 0 ? index : undefined;
}

/**
 * @param {string} hash the address's fragment, with or without its "#"
 * @param {{ velocity: [number, number], mass: [number, number], restitution: string[] }} ranges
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
  const found = {
    suwakv1: WholeNumberIn(params.get('v1'), ...ranges.velocity),
    suwakv2: WholeNumberIn(params.get('v2'), ...ranges.velocity),
    suwakm1: WholeNumberIn(params.get('m1'), ...ranges.mass),
    suwakm2: WholeNumberIn(params.get('m2'), ...ranges.mass),
    cbox1: RestitutionEntry(params.get('e'), ranges.restitution),
  };
  for (const [control, value] of Object.entries(found))
    if (value !== undefined) prepared[/** @type {keyof Prepared} */ (control)] = value;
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
