// The windows' fixed texts from the core, put on the page's elements at
// start-up: which control shows which text in which role is the core's
// table; where on the element a role goes is the page's.

/**
 * The element that shows a control's caption: a window's caption bar, a
 * group's legend, a form control's label, else the control itself.
 * @param {HTMLElement} control
 * @returns {HTMLElement}
 */
function CaptionHolder(control) {
  const holder =
    control.querySelector(':scope > .caption > span') ??
    control.querySelector(':scope > legend') ??
    (control instanceof HTMLInputElement ? control.labels?.[0] : null);
  return /** @type {HTMLElement} */ (holder ?? control);
}

/**
 * Captions (the bridge drops the desktop's mnemonics) as the elements' text,
 * names and descriptions as what screen readers read. A control the page
 * does not have is skipped.
 * @param {import('./core.js').CoreModule} core
 * @param {1 | 4} form the main window or "Pomiary"
 */
export function ApplyControlTexts(core, form) {
  ApplyControlTextList(core.ControlTexts(form));
}

/**
 * Texts of controls, as the core gives them (ControlTexts).
 * @param {readonly { control: string, role: string, text: string }[]} texts
 */
export function ApplyControlTextList(texts) {
  for (const { control, role, text } of texts) {
    const element = document.getElementById(control);
    if (!element) continue;
    if (role === 'AccessibleName') element.setAttribute('aria-label', text);
    else if (role === 'AccessibleDescription') element.setAttribute('aria-description', text);
    else if (role === 'Hint') element.title = text;
    else CaptionHolder(element).textContent = text;
  }
}
