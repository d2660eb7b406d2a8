// The modal information windows: a fresh copy of a window's template for
// each opening, shown modally over the page, removed when it closes.
// Enter presses the default button and Escape closes, as on the desktop;
// the main window's timer keeps ticking behind.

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
  const closed = new Promise((resolve) =>
    dialog.addEventListener('close', () => {
      dialog.remove();
      resolve(undefined);
    }),
  );
  dialog.showModal();
  okButton.focus();
  return /** @type {Promise<void>} */ (closed);
}
