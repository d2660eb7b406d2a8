// The graph against time of "Pomiary" and the marks of the run's events
// along the time slider. The graph is the core's drawing list at the
// graph's size on the screen, in device pixels, replayed on a bitmap of
// that size; a click or a drag on it asks the core which frame it stands
// for. What to draw and which frame a place is are the core's.

import { CssColor, ReplayFrame, SizeCanvas } from './replay.js';

/** The height of the graph's texts in CSS px: the window's font. */
const kGraphFontHeight = 12;

/**
 * The model's graph as the page asks for it.
 * @typedef {{ GraphFrameAt(width: number, height: number, fontHeight: number, ratio: number, deviceX: number): number,
 *             EventMarks(first: number): Int32Array }} GraphModel
 */

/**
 * The size of an element's content box in CSS px and in device pixels, kept
 * by a resize observer so that a tick reads nothing of the page's layout.
 * @param {HTMLElement} element
 * @param {() => void} resized told after each new size
 */
function WatchSize(element, resized) {
  const size = { width: 0, height: 0, deviceWidth: 0, deviceHeight: 0 };
  new ResizeObserver((entries) => {
    const entry = entries[entries.length - 1];
    const box = entry.contentBoxSize?.[0];
    size.width = box ? box.inlineSize : entry.contentRect.width;
    size.height = box ? box.blockSize : entry.contentRect.height;
    const device = entry.devicePixelContentBoxSize?.[0];
    // Where the browser does not say the device pixels: the window's ratio.
    size.deviceWidth = device ? device.inlineSize : Math.round(size.width * (window.devicePixelRatio || 1));
    size.deviceHeight = device ? device.blockSize : Math.round(size.height * (window.devicePixelRatio || 1));
    resized();
  }).observe(element);
  return size;
}

export class TGraph {
  /**
   * @param {HTMLCanvasElement} canvas the graph (przebieg1)
   * @param {() => void} resized asks for a paint at the new size
   * @param {(frame: number) => void} moveTo the cursor to a frame (czas1Change)
   */
  constructor(canvas, resized, moveTo) {
    this.canvas = canvas;
    this.context = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d', { alpha: false }));
    this.size = WatchSize(canvas, resized);
    /** What the bitmap shows: the graph's serial and layout ('' none yet). */
    this.painted = '';
    /** @type {GraphModel | null} */
    this.model = null;
    /** Whether the cursor may move (the model's timeLineEnabled). */
    this.movable = false;
    const at = (/** @type {PointerEvent} */ event) => {
      if (!this.model || !this.movable) return;
      const box = canvas.getBoundingClientRect();
      if (box.width <= 0) return;
      const layout = this.Layout();
      const deviceX = Math.round(((event.clientX - box.left) * canvas.width) / box.width);
      moveTo(this.model.GraphFrameAt(layout.width, layout.height, kGraphFontHeight, layout.ratio, deviceX));
    };
    canvas.addEventListener('pointerdown', (event) => {
      if (!this.movable || event.button !== 0) return;
      canvas.setPointerCapture(event.pointerId);
      at(event);
    });
    canvas.addEventListener('pointermove', (event) => {
      if (canvas.hasPointerCapture(event.pointerId)) at(event);
    });
  }

  /**
   * The graph's layout on the screen: its size in CSS px and the device
   * pixels per CSS px (the window's zoom included).
   */
  Layout() {
    const { width, height, deviceWidth } = this.size;
    const w = Math.max(1, Math.round(width));
    const h = Math.max(1, Math.round(height));
    return { width: w, height: h, ratio: width > 0 ? deviceWidth / width : window.devicePixelRatio || 1 };
  }

  /**
   * Paints the graph where its serial or its size moved.
   * @param {GraphModel} model
   * @param {import('./replay.js').TPageShare} share
   * @param {number} serial the model's graphSerial
   * @param {boolean} movable the time line may be moved
   */
  Apply(model, share, serial, movable) {
    this.model = model;
    this.movable = movable;
    if (this.size.width <= 0 || this.size.height <= 0) return;
    const layout = this.Layout();
    const key = `${serial}|${layout.width}|${layout.height}|${layout.ratio}`;
    if (key === this.painted) return;
    this.painted = key;
    share.TakeGraph(layout.width, layout.height, kGraphFontHeight, layout.ratio);
    SizeCanvas(this.canvas, layout.width, layout.height, layout.ratio);
    ReplayFrame(this.context, share, 1, share.graph, true);
  }

  /**
   * The graph's pixels as a PNG, at the size of its bitmap.
   * @returns {Promise<Blob | null>}
   */
  Png() {
    return new Promise((done) => this.canvas.toBlob(done, 'image/png'));
  }
}

/** How high up the strip a mark of a wall bounce and of a collision starts. */
const kMarkTops = [0.5, 0]; // a wall bounce: a short tick from the bottom up; a collision: the strip's height

/**
 * The run's events marked along the time slider, a collision told from a
 * wall bounce. The marks are the events' frames over the run's frames;
 * they are asked of the model only for rows it did not give yet, and the
 * strip is painted again whole only where a mark would have moved by a
 * device pixel (the run grown, a new size), new marks drawn on it else.
 */
export class TTimeMarks {
  /**
   * @param {HTMLCanvasElement} canvas the strip under the slider
   * @param {number} inset CSS px at each end of the strip where the slider's thumb cannot go
   * @param {() => void} resized asks for a paint at the new size
   * @param {{ wall: number, collision: number }} colors the core's colours of the marks
   */
  constructor(canvas, inset, resized, colors) {
    this.canvas = canvas;
    /** The marks' colours, a wall bounce's and a collision's, in the order of the model's kinds. */
    this.colors = [CssColor(colors.wall), CssColor(colors.collision)];
    this.context = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d'));
    this.inset = inset;
    this.size = WatchSize(canvas, resized);
    /** The events' frames and kinds in pairs, as the model gave them. */
    this.marks = new Int32Array(256);
    this.count = 0;
    this.run = NaN;
    /** The frames the strip was painted for, its marks drawn, its size. */
    this.paintedLatest = NaN;
    this.drawn = 0;
    this.paintedSize = '';
  }

  /**
   * @param {GraphModel} model
   * @param {number} run the record's resets: a new run starts the marks again
   * @param {number} events the record's rows
   * @param {number} latest the run's latest frame
   */
  Apply(model, run, events, latest) {
    if (run !== this.run || events < this.count) {
      this.run = run;
      this.count = 0;
      this.paintedLatest = NaN;
    }
    if (events > this.count) {
      const more = model.EventMarks(this.count);
      if (this.count * 2 + more.length > this.marks.length) {
        const grown = new Int32Array(Math.max(this.marks.length * 2, this.count * 2 + more.length));
        grown.set(this.marks.subarray(0, this.count * 2));
        this.marks = grown;
      }
      this.marks.set(more, this.count * 2);
      this.count += more.length / 2;
    }
    const { deviceWidth, deviceHeight } = this.size;
    if (deviceWidth <= 0) return;
    const size = `${deviceWidth}x${deviceHeight}`;
    const scale = this.paintedLatest;
    // A mark moves by (its frame / the run's frames) of the strip's width.
    const moved = !(scale > 0) || latest <= 0 || (latest - scale) * deviceWidth >= scale;
    if (size !== this.paintedSize || moved || latest < scale) {
      this.paintedSize = size;
      this.paintedLatest = latest;
      this.drawn = 0;
      SizeCanvas(this.canvas, deviceWidth, deviceHeight, 1);
      this.context.clearRect(0, 0, deviceWidth, deviceHeight);
    }
    if (this.drawn === this.count || !(this.paintedLatest > 0)) return;
    const ratio = this.size.width > 0 ? deviceWidth / this.size.width : 1;
    const left = this.inset * ratio;
    const span = deviceWidth - 2 * left;
    const line = Math.max(1, Math.round(ratio));
    for (let i = this.drawn; i < this.count; ++i) {
      const frame = this.marks[2 * i];
      const kind = this.marks[2 * i + 1];
      const x = Math.round(left + (Math.min(frame, this.paintedLatest) * span) / this.paintedLatest - line / 2);
      const top = Math.round(kMarkTops[kind] * deviceHeight);
      this.context.fillStyle = this.colors[kind];
      this.context.fillRect(x, top, line, deviceHeight - top);
    }
    this.drawn = this.count;
  }
}
