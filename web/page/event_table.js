// The events table of "Pomiary" as a windowed list: only the rows in view
// (and a few beside them) are elements; the space of the others is kept by
// the table's top margin and a spacer below it, so a tick costs the same
// with ten rows or a million. Rows are of one height, measured once.

import { PageLanguage } from './i18n.js';

/** Rows made beyond each edge of the view, so that a scroll shows rows at once. */
const kMargin = 8;

/**
 * The core's declaration of the table's columns and parts (core/event_table.h).
 * @typedef {{ kEventNameColumn: number, kEventTextPartRows: number, kEventNarrowColumns: number,
 *             EventColumnWidth(widestCell: number, headingWords: number[]): number }} EventColumnsCore
 */

export class TEventTable {
  /**
   * @param {HTMLElement} scroller the scroll box (przewijanie1)
   * @param {HTMLTableElement} table its table (tabela1)
   * @param {HTMLTableSectionElement} body the table's rows (wiersze1)
   * @param {number} eventColumn the column of the event's name (the core's kEventNameColumn)
   * @param {number} narrowColumns the columns the window shows (the core's kEventNarrowColumns)
   */
  constructor(scroller, table, body, eventColumn, narrowColumns) {
    this.scroller = scroller;
    this.eventColumn = eventColumn;
    this.narrowColumns = narrowColumns;
    this.table = table;
    this.body = body;
    this.spacer = document.createElement('div');
    this.spacer.className = 'spacer';
    this.spacer.setAttribute('aria-hidden', 'true');
    scroller.append(this.spacer);
    /** @type {import('./core.js').MainWindowModel | null} */
    this.model = null;
    this.count = 0;
    this.first = 0; // the first row made
    this.end = 0; // one past the last row made
    this.rowHeight = 0; // measured on the first row
    this.headerHeight = 0;
    this.viewHeight = 0; // the scroll box's inner height, kept by a resize observer
    this.run = -1;
    this.follow = true; // the newest row is in view: keep it there
    // Where the rows go is worked out from these numbers alone: a tick reads
    // nothing of the page's layout, so the browser lays it out once. A new
    // size of the box or of the headings (another language wraps them
    // otherwise) is measured again, and the newest row kept in view when it
    // was.
    const resized = new ResizeObserver(() => this.Relayout());
    resized.observe(scroller);
    if (table.tHead) resized.observe(table.tHead);
    scroller.addEventListener('scroll', () => {
      const top = scroller.scrollTop;
      // The user's scroll decides whether the table follows, from the box's
      // real height: the browser scrolls too when the headings shrank under
      // the view, before the heights here are measured again. The table's
      // own scroll keeps what was.
      if (top !== this.scrolledTo) this.follow = top + scroller.clientHeight >= scroller.scrollHeight - 2;
      this.Show(top);
    });
    /** The scroll position the table itself set last (NaN: none). */
    this.scrolledTo = NaN;
    /** The row of the time line's cursor, highlighted (-1: none). */
    this.current = -1;
    /** The cursor was behind the run's latest frame. */
    this.past = false;
  }

  /**
   * Highlights the row of the time line's cursor and, when the cursor moved
   * in the past or back from it, brings the row into view; the table
   * follows the newest rows again when it is the newest. While the run goes
   * on at its latest frame the table keeps where the user scrolled it.
   * @param {number} row
   * @param {boolean} past the cursor is behind the run's latest frame
   */
  ShowCurrent(row, past) {
    const wasPast = this.past;
    this.past = past;
    if (row === this.current && past === wasPast) return;
    const was = this.current;
    this.current = row;
    for (const index of [was, row]) {
      const element = index >= this.first && index < this.end ? this.body.children[index - this.first] : undefined;
      element?.classList.toggle('current', index === row);
    }
    if (row < 0 || row >= this.count || this.rowHeight === 0 || !(past || wasPast)) return;
    const top = this.headerHeight + row * this.rowHeight;
    const scrollTop = this.scroller.scrollTop;
    const newest = row === this.count - 1;
    if (newest && this.follow) return;
    if (top >= scrollTop + this.headerHeight && top + this.rowHeight <= scrollTop + this.viewHeight) return;
    const to = newest ? Math.max(0, Math.round(this.FullHeight() - this.viewHeight))
      : Math.max(0, Math.round(top - this.headerHeight - (this.viewHeight - this.headerHeight - this.rowHeight) / 2));
    this.follow = newest;
    this.Show(to);
    this.scroller.scrollTop = to;
    this.scrolledTo = this.scroller.scrollTop;
  }

  /**
   * The heights measured again after the box or its headings changed size,
   * and the view where it stood, or on the newest row when it followed.
   */
  Relayout() {
    this.viewHeight = this.scroller.clientHeight;
    this.headerHeight = this.OwnHeight(this.table.tHead);
    this.ShowWhereItStood();
  }

  /** The rows made for the view; the newest row in view when the table follows. */
  ShowWhereItStood() {
    if (this.follow) this.ScrollToNewest();
    else this.Show(this.scroller.scrollTop);
  }

  /** The view on the newest row. */
  ScrollToNewest() {
    const top = Math.max(0, Math.round(this.FullHeight() - this.viewHeight));
    this.Show(top);
    // To the box's real end: under a zoom the rows' measured height is a
    // fraction of a pixel off, which a long table adds up.
    this.scroller.scrollTop = Math.max(top, this.scroller.scrollHeight - this.scroller.clientHeight);
    // The browser may put it a fraction of a pixel elsewhere.
    this.scrolledTo = this.scroller.scrollTop;
  }

  /** @returns {number} the height of the headings and every row */
  FullHeight() {
    return this.headerHeight + this.count * this.rowHeight;
  }

  /**
   * Brings the table to the model's rows: a new run starts it again; new
   * rows extend it, and the newest stays in view when it was.
   * @param {import('./core.js').MainWindowModel} model
   */
  Apply(model) {
    this.model = model;
    const run = model.Resets();
    const count = model.EventCount();
    if (run !== this.run) {
      this.run = run;
      this.body.replaceChildren();
      this.first = this.end = this.count = 0;
      this.follow = true;
      this.current = -1;
    } else if (count === this.count) {
      return;
    }
    this.count = count;
    this.table.setAttribute('aria-rowcount', String(count + 1));
    if (this.rowHeight === 0 && count > 0) this.Measure();
    this.ShowWhereItStood();
  }

  /**
   * The rows in view made again, in the words and numbers the model speaks
   * now, and the headings measured again (their words wrap otherwise); the
   * newest row stays in view when it was.
   */
  Remake() {
    this.body.replaceChildren();
    this.first = this.end = 0;
    if (this.rowHeight === 0) return;
    this.Relayout();
  }

  /**
   * The height of a part of the table in the table's own CSS px, those of
   * its scroll positions, whatever zoom scales the window on the screen.
   * @param {Element | null} element
   * @returns {number}
   */
  OwnHeight(element) {
    const shown = this.scroller.getBoundingClientRect().height;
    return element && shown > 0 ? (element.getBoundingClientRect().height * this.scroller.offsetHeight) / shown : 0;
  }

  /** The heights of a row, of the headings and of the view, once. */
  Measure() {
    this.body.replaceChildren(this.Row(0));
    this.first = 0;
    this.end = 1;
    this.rowHeight = this.OwnHeight(this.body.firstElementChild) || 18;
    this.headerHeight = this.OwnHeight(this.table.tHead);
    this.viewHeight = this.scroller.clientHeight;
  }

  /**
   * Makes the rows of the view (and the margin) and the space of the others.
   * @param {number} scrollTop where the view is to stand
   */
  Show(scrollTop) {
    if (!this.model || this.rowHeight === 0) return;
    const height = this.rowHeight;
    const top = Math.max(0, scrollTop - this.headerHeight);
    const shown = Math.ceil(this.viewHeight / height) + 1;
    const from = Math.max(0, Math.min(this.count, Math.floor(top / height) - kMargin));
    const to = Math.min(this.count, Math.floor(top / height) + shown + kMargin);
    if (from !== this.first || to !== this.end) {
      if (from >= this.end || to <= this.first) {
        const rows = [];
        for (let i = from; i < to; ++i) rows.push(this.Row(i));
        this.body.replaceChildren(...rows);
      } else {
        // Keep the rows still in the window; make only the new ones.
        for (; this.first < from; ++this.first) this.body.firstElementChild?.remove();
        for (; this.end > to; --this.end) this.body.lastElementChild?.remove();
        const before = [];
        for (let i = from; i < this.first; ++i) before.push(this.Row(i));
        this.body.prepend(...before);
        const after = [];
        for (let i = this.end; i < to; ++i) after.push(this.Row(i));
        this.body.append(...after);
      }
      this.first = from;
      this.end = to;
    }
    this.table.style.marginTop = `${from * height}px`;
    this.spacer.style.height = `${(this.count - to) * height}px`;
  }

  /**
   * @param {number} index
   * @returns {HTMLTableRowElement}
   */
  Row(index) {
    const row = document.createElement('tr');
    row.setAttribute('aria-rowindex', String(index + 2)); // the headings are row 1
    if (index === this.current) row.className = 'current';
    for (const [c, text] of (this.model?.EventCells(index) ?? []).entries()) {
      const cell = document.createElement('td');
      cell.textContent = text;
      if (c === this.eventColumn) {
        cell.className = 'event'; // the event's name to the left, numbers to the right
        cell.title = text; // whole, where the column cuts it
      }
      // The columns the window has no room for are in its copy and file only.
      if (c >= this.narrowColumns) cell.hidden = true;
      row.append(cell);
    }
    return row;
  }
}

/** The most a slice of parts takes of the main thread before the page's timer and the browser's frame get their turn. */
const kSliceMs = 8;
/** The least time between two texts of the progress line, so that a screen reader is not flooded. */
const kProgressEveryMs = 250;

/**
 * One of the table's texts made in parts, so that neither the core's heap
 * nor one string of the core holds it whole: a slice of parts at a time,
 * with a turn for the page's timer and the browser between slices, so that
 * the animation goes on while a long table is made. The rows are the
 * record's when the making began; a new run (Wyczyść) meanwhile ends it,
 * and a change of language begins it again, so that the whole text is in
 * one language, the new one.
 * @template {string | Uint8Array<ArrayBuffer>} Part
 * @param {import('./core.js').MainWindowModel} model
 * @param {(first: number, count: number) => Part} part the core's part of the rows from `first`, `count` of them
 * @param {number} rowsAPart rows of a part (the core's kEventTextPartRows)
 * @param {(percent: number) => void} progress told the whole percent of the rows made, now and then while it takes long
 * @returns {Promise<Part[] | null>} the parts, or null where a new run began meanwhile
 */
async function EventPartsInSlices(model, part, rowsAPart, progress) {
  const run = model.Resets();
  const count = model.EventCount();
  let language = PageLanguage();
  /** @type {Part[]} */
  const parts = [];
  let sliceStart = performance.now();
  let said = -Infinity;
  let first = 0;
  do {
    parts.push(part(first, Math.min(count - first, rowsAPart)));
    first += rowsAPart;
    const now = performance.now();
    if (first < count && now - sliceStart >= kSliceMs) {
      if (now - said >= kProgressEveryMs) {
        progress(Math.floor((first * 100) / count));
        said = now;
      }
      await new Promise((resume) => setTimeout(resume, 0));
      if (model.Resets() !== run) return null;
      if (PageLanguage() !== language) {
        language = PageLanguage();
        parts.length = 0;
        first = 0;
      }
      sliceStart = performance.now();
    }
  } while (first < count);
  return parts;
}

/**
 * The table's text in a form, in parts (EventPartsInSlices).
 * @param {import('./core.js').MainWindowModel} model
 * @param {0 | 1 | 2} form 0 the clipboard's, 1 the spreadsheet's, 2 the renderer's
 * @param {number} rowsAPart
 * @param {(percent: number) => void} progress
 * @returns {Promise<string[] | null>}
 */
export function EventTextParts(model, form, rowsAPart, progress) {
  return EventPartsInSlices(model, (first, count) => model.EventTextPart(form, first, count), rowsAPart, progress);
}

/**
 * The same parts as the file's bytes, for a download: a text part would lose
 * the byte order mark of the spreadsheet's file.
 * @param {import('./core.js').MainWindowModel} model
 * @param {0 | 1 | 2} form
 * @param {number} rowsAPart
 * @param {(percent: number) => void} progress
 * @returns {Promise<Uint8Array<ArrayBuffer>[] | null>}
 */
export function EventFileParts(model, form, rowsAPart, progress) {
  return EventPartsInSlices(model, (first, count) => model.EventTextPartBytes(form, first, count), rowsAPart, progress);
}
