// The decimal separator of the browser's language: the page writes numbers
// as the desktop program does under the user's locale.

/**
 * The separator a language writes between the whole part and the decimals.
 * @param {string | undefined} language a BCP 47 tag such as "pl" or "en-GB"
 * @returns {string} "," for Polish, "." where the language uses a point or is unknown
 */
export function DecimalSeparatorFor(language) {
  try {
    const part = new Intl.NumberFormat(language).formatToParts(1.5).find((p) => p.type === 'decimal');
    return part ? part.value : '.';
  } catch {
    return '.';
  }
}

/** @returns {string} the separator of the browser's first language */
export function BrowserDecimalSeparator() {
  return DecimalSeparatorFor(navigator.language);
}
