// A fault of the page itself (an exception in a tick or in a handler): said
// once, on a line of the page and in the console, while the program goes on.
// The line's words are the core's; the same fault again says nothing more.

export class TFaultLine {
  /**
   * @param {HTMLElement} line where the fault is shown
   * @param {(message: string) => string} text the line's words for a fault's message
   */
  constructor(line, text) {
    this.line = line;
    this.text = text;
    /** @type {Set<string>} the faults said already */
    this.reported = new Set();
    /** @type {string | null} the message of the fault the line says */
    this.shown = null;
  }

  /**
   * Says the fault, unless it was said already.
   * @param {unknown} error what was thrown
   * @returns {boolean} whether it was new
   */
  Report(error) {
    const message = error instanceof Error ? `${error.name}: ${error.message}` : String(error);
    if (this.reported.has(message)) return false;
    this.reported.add(message);
    console.error(error);
    this.shown = message;
    this.SayAgain();
    this.line.hidden = false;
    return true;
  }

  /** The line's words again, in the page's language now (after a switch). */
  SayAgain() {
    if (this.shown !== null) this.line.textContent = this.text(this.shown);
  }

  /**
   * Catches what the page's handlers and timers throw, in place of the
   * browser's own report of each one.
   * @param {Window} target
   */
  Watch(target) {
    target.addEventListener('error', (event) => {
      event.preventDefault();
      this.Report(event.error ?? event.message);
    });
    target.addEventListener('unhandledrejection', (event) => {
      event.preventDefault();
      this.Report(event.reason);
    });
  }
}
