// "Pełny ekran" in the Pomoc menu: the browser's full screen for a tablet
// without a keyboard, as the key F gives it. The core says whether the
// command is there (only where the browser has a full screen to give) and
// what it says: to enter the full screen, or in it, to leave it.
import { ToggleFullScreen } from './layout.js';

/**
 * Binds the menu's entry #PelnyEkran1 to the browser's full screen, and its
 * text to the core's view of the command, now and whenever the full screen
 * or the page's language changes.
 * @param {import('./core.js').CoreModule} core
 */
export function SetUpFullScreenCommand(core) {
  const entry = /** @type {HTMLElement} */ (document.getElementById('PelnyEkran1'));
  const item = /** @type {HTMLElement} */ (entry.parentElement);
  const FullScreenApply = () => {
    const view = core.FullScreenCommand(document.fullscreenEnabled === true, document.fullscreenElement != null);
    if (item.hidden !== !view.shown) item.hidden = !view.shown;
    if (entry.textContent !== view.caption) entry.textContent = view.caption;
  };
  entry.addEventListener('click', () => ToggleFullScreen());
  document.addEventListener('fullscreenchange', FullScreenApply);
  // A language chosen from the menu sets <html lang>.
  new MutationObserver(FullScreenApply).observe(document.documentElement, { attributes: true, attributeFilter: ['lang'] });
  FullScreenApply();
}
