// A prepared case in the address: start-up positions of the track bars and
// of the restitution box read from the fragment, #v1=4&v2=-3&m1=1&m2=1&e=0.5,
// and the language asked for beside them, lang=uk.

/**
 * @typedef {Partial<import('./core.js').ControlPositions>} Prepared
 * Track-bar positions, and `cbox1` as the index of the box's entry; a value
 * missing, malformed or out of range is left out, so its control keeps its default.
 */

/**
 * The one reader of the fragment's numbers: "4", "4.0", "+4", "-06",
 * "0.250", ".5" and "0,5" read as the number they spell; anything else
 * (an exponent, a blank, letters) reads as nothing.
 * @param {string | null} text
 * @returns {number | undefined}
 */
export function FragmentNumber(text) {
  if (text === null || text.length > 16 || !/^[+-]?(\d+([.,]\d*)?|[.,]\d+)$/.test(text)) return undefined;
  return Number(text.replace(',', '.'));
}

/**
 * @param {string | null} text
 * @param {number} min
 * @param {number} max
 * @returns {number | undefined} the whole number in range
 */
function WholeNumberIn(text, min, max) {
  const value = FragmentNumber(text);
  return value !== undefined && Number.isInteger(value) && value >= min && value <= max ? value : undefined;
}

/**
 * @param {string | null} text "0.5", "0,5", ".5", "0.500" or "1"
 * @param {string[]} entries the box's entries, "0", "0.25", ...
 * @returns {number | undefined} the index of the entry with that value
 */
function RestitutionEntry(text, entries) {
  const value = FragmentNumber(text);
  if (value === undefined) return undefined;
  const index = entries.findIndex((entry) => Number(entry) === value);
  return index >= 0 ? index : undefined;
}

/**
 * The fragment's names and values, each decoded as written: a "+" stays a
 * plus (URLSearchParams would make it a space).
 * @param {string} hash
 * @returns {Map<string, string>} the first value of each name
 */
function FragmentValues(hash) {
  /** @type {Map<string, string>} */
  const values = new Map();
  for (const pair of hash.replace(/^#/, '').split('&')) {
    const equals = pair.indexOf('=');
    const [name, value] = equals < 0 ? [pair, ''] : [pair.slice(0, equals), pair.slice(equals + 1)];
    try {
      const key = decodeURIComponent(name);
      if (!values.has(key)) values.set(key, decodeURIComponent(value));
    } catch {
      // A malformed escape: that value is left out.
    }
  }
  return values;
}

/**
 * @param {string} hash the address's fragment, with or without its "#"
 * @param {{ velocity: [number, number], mass: [number, number], restitution: string[] }} ranges
 * @returns {Prepared}
 */
export function ParsePrepared(hash, ranges) {
  /** @type {Prepared} */
  const prepared = {};
  const values = FragmentValues(hash);
  const params = { get: (/** @type {string} */ name) => values.get(name) ?? null };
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
 * Whether the fragment prepares a case: names a track bar or the box
 * (v1, v2, m1, m2, e), or a series of cases (zadania), whatever it gives them.
 * @param {string} hash the address's fragment, with or without its "#"
 */
export function PreparesCase(hash) {
  const values = FragmentValues(hash);
  return ['v1', 'v2', 'm1', 'm2', 'e', 'zadania'].some((name) => values.has(name));
}

/**
 * The language the address asks for, as written; the core decides whether it
 * names one (pl, uk or en).
 * @param {string} hash the address's fragment, with or without its "#"
 * @returns {string} the value of lang=, '' when there is none
 */
export function LanguageAsked(hash) {
  return FragmentValues(hash).get('lang') ?? '';
}

/**
 * What the address asks of "Co się stanie?": przewiduj=, poziom= and
 * zadania= as written (decoded), null where it does not name them; the
 * core reads them (ParsePredictionLink).
 * @param {string} hash the address's fragment, with or without its "#"
 * @returns {{ przewiduj: string | null, poziom: string | null, zadania: string | null }}
 */
export function PredictionAsked(hash) {
  const values = FragmentValues(hash);
  return {
    przewiduj: values.get('przewiduj') ?? null,
    poziom: values.get('poziom') ?? null,
    zadania: values.get('zadania') ?? null,
  };
}
