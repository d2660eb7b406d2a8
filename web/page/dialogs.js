// The modal information windows: a fresh copy of a window's template for
// each opening, its texts from the core in the page's language, shown
// modally over the page, removed when it closes. Enter presses the default
// button and Escape closes, as on the desktop; the main window's timer keeps
// ticking behind.
import { PageLanguage } from './i18n.js';
import { DialogScale } from './layout.js';

/**
 * @param {string} templateId
 * @returns {HTMLDialogElement}
 */
export function NewInfoWindow(templateId) {
  const template = /** @type {HTMLTemplateElement} */ (document.getElementById(templateId));
  const dialog = /** @type {HTMLDialogElement} */ (
    /** @type {DocumentFragment} */ (template.content.cloneNode(true)).firstElementChild
  );
  return dialog;
}

/**
 * Gives a window's controls their texts, as the core gives them in the
 * page's language (ControlTexts): captions, the window's title (the control
 * named as the window), accessible names and hints. A control the window
 * does not have is passed over.
 * @param {HTMLDialogElement} dialog
 * @param {import('./i18n.js').ControlText[]} texts
 * @param {string} windowName the window's own name, "form3"
 */
export function ApplyTexts(dialog, texts, windowName) {
  dialog.lang = PageLanguage();
  for (const { control, role, text } of texts) {
    const element = /** @type {HTMLElement | null} */ (
      control === windowName
        ? dialog.querySelector('.caption span')
        : control === 'CloseBox'
          ? dialog.querySelector('.closebox')
          : dialog.querySelector(`[data-name="${control}"]`)
    );
    if (element === null) continue;
    if (role === 'Caption') element.textContent = text;
    else if (role === 'AccessibleName') element.setAttribute('aria-label', text);
    else if (role === 'AccessibleDescription') element.setAttribute('aria-description', text);
    else element.title = text;
  }
}

/**
 * A caption wider than its label widens the label to the left, its right
 * edge staying: the headings stand at the windows' right edges, with room on
 * their left. Every Polish caption fits as the layout has it.
 * @param {HTMLDialogElement} dialog shown, so that its labels are laid out
 */
function FitCaptions(dialog) {
  for (const label of /** @type {NodeListOf<HTMLElement>} */ (dialog.querySelectorAll('.client > span'))) {
    const overflow = label.scrollWidth - label.clientWidth;
    if (overflow <= 0) continue;
    label.style.left = `${label.offsetLeft - overflow}px`;
    label.style.width = `${label.offsetWidth + overflow}px`;
  }
}

/**
 * Shows the window modally and resolves when it is closed and gone.
 * @param {HTMLDialogElement} dialog
 * @returns {Promise<void>}
 */
export function ShowModal(dialog) {
  const okButton = /** @type {HTMLButtonElement} */ (dialog.querySelector('[data-name="OKButton"]'));
  const closeBox = /** @type {HTMLButtonElement} */ (dialog.querySelector('.closebox'));
  okButton.addEventListener('click', () => dialog.close('OK'));
  closeBox.addEventListener('click', () => dialog.close('cancel'));
  dialog.addEventListener('keydown', (event) => {
    // Enter presses the default button wherever the focus is, except on a
    // control that Enter itself presses.
    const target = /** @type {HTMLElement} */ (event.target);
    if (event.key === 'Enter' && !target.matches('a, button')) {
      event.preventDefault();
      okButton.click();
    } else if (event.key === 'Escape') {
      // Closed here rather than left to the browser, which lets a page
      // refuse a second Escape without a click in between.
      event.preventDefault();
      dialog.close('cancel');
    }
  });
  document.body.append(dialog);
  // As large as the main window is scaled, again when the browser's window
  // changes while it is open.
  const Scale = () => {
    dialog.style.zoom = '1';
    dialog.style.zoom = String(DialogScale({ width: dialog.offsetWidth, height: dialog.offsetHeight }));
  };
  const closed = new Promise((resolve) =>
    dialog.addEventListener('close', () => {
      removeEventListener('resize', Scale);
      dialog.remove();
      resolve(undefined);
    }),
  );
  dialog.showModal();
  FitCaptions(dialog);
  Scale();
  addEventListener('resize', Scale);
  okButton.focus();
  return /** @type {Promise<void>} */ (closed);
}
