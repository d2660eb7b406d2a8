// The window's timer: calls its handler every `interval` ms while enabled.
// Each tick is planned from the first one (start + k x interval), so the
// late wake-ups of the browser's timers do not add up and the cadence keeps
// its mean.

export class TTimer {
  /**
   * @param {number} interval in ms
   * @param {() => void} onTimer
   */
  constructor(interval, onTimer) {
    this.interval = interval;
    this.onTimer = onTimer;
    /** @type {ReturnType<typeof setTimeout> | undefined} */
    this.handle = undefined;
    this.due = 0;
    /** The tick's callback, made once: a tick makes nothing for the garbage collector. */
    this.fire = () => this.Fire();
  }

  /** @returns {boolean} */
  get Enabled() {
    return this.handle !== undefined;
  }

  /** @param {boolean} enabled */
  set Enabled(enabled) {
    if (enabled === this.Enabled) return;
    if (enabled) {
      this.due = performance.now() + this.interval;
      this.Plan();
    } else {
      clearTimeout(this.handle);
      this.handle = undefined;
    }
  }

  /** @returns {number} the interval in ms */
  get Interval() {
    return this.interval;
  }

  /**
   * A new interval; a running timer starts counting it from now.
   * @param {number} interval in ms
   */
  set Interval(interval) {
    this.interval = interval;
    if (!this.Enabled) return;
    clearTimeout(this.handle);
    this.due = performance.now() + this.interval;
    this.Plan();
  }

  Plan() {
    this.handle = setTimeout(this.fire, Math.max(0, this.due - performance.now()));
  }

  Fire() {
    try {
      this.onTimer();
    } finally {
      // Planned even when the handler threw: what it threw goes on to the
      // page's report, and the timer keeps ticking as it says.
      this.PlanNext();
    }
  }

  PlanNext() {
    if (!this.Enabled) return; // the handler stopped the timer
    this.due += this.interval;
    // After a long stall (a hidden tab, a debugger) start counting afresh
    // rather than firing the missed ticks in a burst.
    const now = performance.now();
    if (this.due < now - this.interval) this.due = now + this.interval;
    this.Plan();
  }
}
