// The menu bar from the keyboard: one tab stop, arrow keys along the bar and
// in the drop-down, Enter or Space to choose, Escape to leave; F10 (or Alt
// pressed and released alone) takes the keyboard to the bar and back.

/**
 * @param {HTMLElement} bar the element with role "menubar"
 * @param {Record<string, () => void>} commands handler of each command, by item id
 */
export function SetUpMenuBar(bar, commands) {
  const items = /** @type {HTMLElement[]} */ ([...bar.querySelectorAll(':scope > li > [role="menuitem"]')]);
  /** @type {Element | null} */
  let returnFocusTo = null;

  /** @param {HTMLElement} item */
  const submenuOf = (item) =>
    item.getAttribute('aria-haspopup') === 'menu'
      ? /** @type {HTMLElement} */ (document.getElementById(/** @type {string} */ (item.getAttribute('aria-controls'))))
      : null;
  /** @param {HTMLElement} menu its entries, without those the page hides (a command the browser cannot do) */
  const entriesOf = (menu) =>
    /** @type {HTMLElement[]} */ ([...menu.querySelectorAll('[role="menuitem"]')]).filter((e) => !e.closest('[hidden]'));

  /** @param {HTMLElement} item */
  const focusItem = (item) => {
    for (const other of items) other.tabIndex = other === item ? 0 : -1;
    item.focus();
  };
  const closeSubmenus = () => {
    for (const item of items) {
      const menu = submenuOf(item);
      if (menu && !menu.hidden) {
        menu.hidden = true;
        item.setAttribute('aria-expanded', 'false');
      }
    }
  };
  /** @param {HTMLElement} item @param {boolean} last */
  const openSubmenu = (item, last = false) => {
    const menu = submenuOf(item);
    if (!menu) return;
    menu.hidden = false;
    item.setAttribute('aria-expanded', 'true');
    const entries = entriesOf(menu);
    entries[last ? entries.length - 1 : 0].focus();
  };
  /** @param {Element | null} target */
  const canTakeFocus = (target) =>
    target instanceof HTMLElement && target.isConnected && !target.matches(':disabled') && !target.closest('[hidden]');
  // Escape: back to the control that had the keyboard before the bar.
  const leaveBar = () => {
    closeSubmenus();
    if (canTakeFocus(returnFocusTo)) /** @type {HTMLElement} */ (returnFocusTo).focus();
    else /** @type {HTMLElement} */ (document.activeElement)?.blur?.();
  };
  /**
   * A command chosen from the keyboard gives the keyboard back to the
   * controls first, so a dialog it opens returns it there too; when the
   * control cannot take it (Start disables the parameter controls), the
   * keyboard stays on the bar.
   * @param {string} id
   * @param {HTMLElement} topItem the item on the bar the command is under
   */
  const choose = (id, topItem) => {
    const fromKeyboard = bar.contains(document.activeElement);
    if (fromKeyboard) {
      if (canTakeFocus(returnFocusTo)) /** @type {HTMLElement} */ (returnFocusTo).focus();
      else focusItem(topItem);
    }
    closeSubmenus();
    commands[id]?.();
    const focused = document.activeElement;
    if (fromKeyboard && (focused === null || focused === document.body || !canTakeFocus(focused))) focusItem(topItem);
  };

  // Remember the control the keyboard came from; a dialog that gives the
  // keyboard back to the bar is not one.
  bar.addEventListener('focusin', (event) => {
    const from = /** @type {Element | null} */ (event.relatedTarget);
    if (from && !bar.contains(from) && !from.closest('dialog')) returnFocusTo = from;
  });
  bar.addEventListener('focusout', (event) => {
    if (!bar.contains(/** @type {Node | null} */ (event.relatedTarget))) closeSubmenus();
  });

  for (const [index, item] of items.entries()) {
    item.addEventListener('click', () => {
      if (submenuOf(item)) {
        if (item.getAttribute('aria-expanded') === 'true') closeSubmenus();
        else openSubmenu(item);
      } else {
        choose(item.id, item);
      }
    });
    item.addEventListener('keydown', (event) => {
      const move = (/** @type {number} */ by) => {
        closeSubmenus();
        focusItem(items[(index + by + items.length) % items.length]);
      };
      switch (event.key) {
        case 'ArrowRight': move(1); break;
        case 'ArrowLeft': move(-1); break;
        case 'Home': closeSubmenus(); focusItem(items[0]); break;
        case 'End': closeSubmenus(); focusItem(items[items.length - 1]); break;
        case 'ArrowDown': if (submenuOf(item)) openSubmenu(item); else return; break;
        case 'ArrowUp': if (submenuOf(item)) openSubmenu(item, true); else return; break;
        case 'Escape': leaveBar(); break;
        default: return; // Enter and Space press the button: its click handler runs
      }
      event.preventDefault();
    });
    const menu = submenuOf(item);
    if (!menu) continue;
    for (const entry of /** @type {HTMLElement[]} */ ([...menu.querySelectorAll('[role="menuitem"]')])) {
      entry.addEventListener('click', () => choose(entry.id, item));
      entry.addEventListener('keydown', (event) => {
        const entries = entriesOf(menu);
        const n = entries.indexOf(entry);
        switch (event.key) {
          case 'ArrowDown': entries[(n + 1) % entries.length].focus(); break;
          case 'ArrowUp': entries[(n - 1 + entries.length) % entries.length].focus(); break;
          case 'Home': entries[0].focus(); break;
          case 'End': entries[entries.length - 1].focus(); break;
          case 'Escape': closeSubmenus(); focusItem(item); break;
          case 'ArrowRight': closeSubmenus(); focusItem(items[(index + 1) % items.length]); break;
          case 'ArrowLeft': closeSubmenus(); focusItem(items[(index - 1 + items.length) % items.length]); break;
          case 'Tab': closeSubmenus(); return;
          default: return;
        }
        event.preventDefault();
      });
    }
  }

  // F10, or Alt pressed and released with no key between, toggles the bar.
  let altAlone = false;
  const toggle = () => {
    if (bar.contains(document.activeElement)) leaveBar();
    else focusItem(items.find((i) => i.tabIndex === 0) ?? items[0]);
  };
  document.addEventListener('keydown', (event) => {
    altAlone = event.key === 'Alt' && !event.repeat;
    if (event.key === 'F10' && !event.shiftKey && !event.ctrlKey && !event.altKey) {
      if (document.querySelector('dialog[open]')) return;
      event.preventDefault();
      toggle();
    }
  });
  document.addEventListener('keyup', (event) => {
    if (event.key === 'Alt' && altAlone && !document.querySelector('dialog[open]')) {
      event.preventDefault();
      toggle();
    }
    altAlone = false;
  });
  document.addEventListener('pointerdown', (event) => {
    if (!bar.contains(/** @type {Node} */ (event.target))) closeSubmenus();
  });
}
