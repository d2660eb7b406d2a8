// Replays the core's drawing calls of one frame, or of the graph against
// time, on a canvas, at the screen's device pixel ratio, from the numbers
// the core's share keeps on the wasm heap. Only the canvas's own semantics live here: what to draw, where and
// in which order comes from the core.

/** The canvas's text face: the dialog face of Windows, then the desktop's stand-in for it. */
export const kCanvasFace = '"MS Shell Dlg 2", Tahoma, "Microsoft Sans Serif", "Liberation Sans", sans-serif';

/**
 * @typedef {{ op: string, x1: number, y1: number, x2: number, y2: number, color: number,
 *             points: number[][], text: string }} DrawCall
 */

/**
 * @param {number} color 0x00BBGGRR
 * @returns {string}
 */
export function CssColor(color) {
  return `rgb(${color & 0xff}, ${(color >>> 8) & 0xff}, ${(color >>> 16) & 0xff})`;
}

/**
 * Sizes the canvas's bitmap for the device pixel ratio; the picture keeps
 * its size in CSS pixels.
 * @param {HTMLCanvasElement} canvas
 * @param {number} width
 * @param {number} height
 * @param {number} ratio
 */
export function SizeCanvas(canvas, width, height, ratio) {
  const w = Math.round(width * ratio);
  const h = Math.round(height * ratio);
  if (canvas.width !== w || canvas.height !== h) {
    canvas.width = w;
    canvas.height = h;
  }
}

/**
 * Where the core's share keeps what (PageShareLayout in the bridge, made
 * from the views' and the commands' lists in the core's window_model.h and
 * window_interface.h): each field's place by its name.
 * @typedef {{ words: Record<string, number>, texts: Record<string, number>, doubles: Record<string, number>,
 *             textSerials: number, partSerials: Record<string, number>, commands: Record<string, number>,
 *             commandArguments: Record<string, 'None' | 'Position' | 'Switch'>,
 *             columns: { op: number, x1: number, y1: number, x2: number, y2: number, color: number,
 *                        pointCount: number, points: number, text: number, stride: number },
 *             ops: string[] }} ShareLayout
 * The share's places the start screen reads: the words', the texts', the
 * serials', the drawing list's columns and the DrawOps' names.
 * @typedef {Pick<ShareLayout, 'words' | 'texts' | 'textSerials' | 'columns' | 'ops'>} StartShareLayout
 * The share after the window's first take when the page was built: its
 * words and serials, its texts, the status line's text, the drawing list's
 * rows and their texts.
 * @typedef {{ words: number[], texts: string[], status: string, rows: number[], frameTexts: string[] }} StartShareData
 * @typedef {{ Address(): number, WordsAddress(): number, DoublesAddress(): number,
 *             Text(which: number): string, FrameText(index: number): string, GraphText(index: number): string,
 *             GifText(index: number): string }} PageShare
 * The texts' boxes of a drawing list, measured once per text and font height.
 * @typedef {{ height: number[], width: number[], ascent: number[], descent: number[] }} TextMetrics
 * A drawing list of the share: the places of its words (the byte address
 * of its first row, its rows, its texts' serial), its texts by their index
 * in its rows, the serial they were fetched at, and their boxes.
 * @typedef {{ address: number, count: number, textsSerial: number, texts: string[], serial: number,
 *             metrics: TextMetrics }} ReplayList
 * @typedef {import('./core.js').CoreModule & {
 *   PageShare: new (model: import('./core.js').MainWindowModel) => PageShare,
 *   PageShareLayout(): ShareLayout,
 *   HEAPU8: Uint8Array,
 *   _kulomir_share_do(share: number, command: number, argument: number): void,
 *   _kulomir_share_timer(share: number): void,
 *   _kulomir_share_take(share: number): void,
 *   _kulomir_share_take_pomiary(share: number): void,
 *   _kulomir_share_take_graph(share: number, width: number, height: number, fontHeight: number, ratio: number): void,
 *   _kulomir_share_take_gif(share: number, frame: number): void }} ShareCore
 */

/** The DrawOps the replay draws. */
const kReplayOps = ['SetPenColor', 'SetPenWidth', 'SetBrushColor', 'Rectangle', 'Ellipse', 'MoveTo', 'LineTo', 'Polygon',
  'SetFontHeight', 'SetFontColor', 'TextOut', 'TextOutAligned'];

/**
 * The DrawOps' names by their numbers, as the share's layout gives them, each
 * as the replay's own literal (compared at once).
 * @param {string[]} names
 * @returns {string[]}
 */
const ReplayOpNames = (names) => names.map((name) => kReplayOps.find((known) => known === name) ?? name);

/**
 * What the core hands the page after each command, read as numbers from the
 * wasm heap: the windows' numbers, a serial per text (a text is fetched only
 * when its serial moved) and the drawing list as rows of numbers with its
 * texts in a small table. The heap's buffer is replaced when the heap grows:
 * the views follow it.
 */
/**
 * The share's places by name, where a name the core's lists do not have is
 * a fault of the page, said at once, and not a place that reads as NaN.
 * @param {Record<string, number>} places
 * @param {string} what
 * @returns {Record<string, number>}
 */
function Strict(places, what) {
  return new Proxy(places, {
    get(target, name) {
      if (typeof name === 'string' && !Object.hasOwn(target, name)) throw new Error(`the share has no ${what} "${name}"`);
      return Reflect.get(target, name);
    },
  });
}

/** @returns {TextMetrics} */
const NoMetrics = () => ({ height: [], width: [], ascent: [], descent: [] });

/**
 * A drawing list's places by its name in the share ("frame", "graph").
 * @param {Record<string, number>} word
 * @param {string} name
 * @param {string[]} texts
 * @returns {ReplayList}
 */
function ListOf(word, name, texts) {
  return { address: word[`${name}Address`], count: word[`${name}Count`], textsSerial: word[`${name}TextsSerial`], texts,
    serial: 0, metrics: NoMetrics() };
}

export class TPageShare {
  /**
   * @param {import('./core.js').CoreModule} core
   * @param {import('./core.js').MainWindowModel} model
   */
  constructor(core, model) {
    this.core = /** @type {ShareCore} */ (/** @type {unknown} */ (core));
    this.share = new this.core.PageShare(model);
    this.address = this.share.Address();
    this.layout = this.core.PageShareLayout();
    this.ops = ReplayOpNames(this.layout.ops);
    /** @type {Record<string, number>} the words' places, by the fields' names ("positions.suwakv1") */
    this.word = Strict(this.layout.words, 'word');
    /** @type {Record<string, number>} the texts' numbers */
    this.text = Strict(this.layout.texts, 'text');
    /** @type {Record<string, number>} the doubles' places ("bars.0.value") */
    this.double = Strict(this.layout.doubles, 'double');
    /** @type {Record<string, number>} the places of the parts' serials ("bars.0") */
    this.part = Strict(this.layout.partSerials, 'part');
    /** @type {Record<string, number>} the commands' numbers, by their handlers' names */
    this.command = Strict(this.layout.commands, 'command');
    /** The picture's drawing list: its words' places, read at every frame, once. */
    this.picture = ListOf(this.word, 'frame', []);
    /** The graph's drawing list, taken when "Pomiary" shows the graph. */
    this.graph = ListOf(this.word, 'graph', []);
    /** A frame of the run as "Zapisz animację GIF..." saves it, taken a frame at a time. */
    this.gifFrame = ListOf(this.word, 'gif', []);
    this.wordsAt = this.share.WordsAddress() / 4;
    this.doublesAt = this.share.DoublesAddress() / 8;
    /** @type {ArrayBufferLike | null} */
    this.heap = null;
    /** @type {Int32Array<ArrayBufferLike>} */
    this.words = new Int32Array(0);
    /** @type {Float64Array<ArrayBufferLike>} */
    this.doubles = new Float64Array(0);
    // A face that loads late measures otherwise.
    document.fonts?.addEventListener?.('loadingdone', () => {
      this.picture.metrics.height.fill(NaN);
      this.graph.metrics.height.fill(NaN);
      this.gifFrame.metrics.height.fill(NaN);
    });
    this.FollowHeap();
  }

  /** The views on the heap, again when it has grown. */
  FollowHeap() {
    const buffer = this.core.HEAPU8.buffer;
    if (buffer === this.heap) return;
    this.heap = buffer;
    this.words = new Int32Array(buffer);
    this.doubles = new Float64Array(buffer);
  }

  /** A tick of the model's timer. */
  Timer() {
    this.core._kulomir_share_timer(this.address);
  }

  /** The main window's view and drawing list as they stand now. */
  Take() {
    this.core._kulomir_share_take(this.address);
    this.FollowHeap();
    this.TakeTexts(this.picture, (index) => this.share.FrameText(index));
  }

  /**
   * The graph's drawing list at its layout: its size in CSS px, the height
   * of its texts and the device pixel ratio (the list is in device pixels).
   * @param {number} width
   * @param {number} height
   * @param {number} fontHeight
   * @param {number} ratio
   */
  TakeGraph(width, height, fontHeight, ratio) {
    this.core._kulomir_share_take_graph(this.address, width, height, fontHeight, ratio);
    this.FollowHeap();
    this.TakeTexts(this.graph, (index) => this.share.GraphText(index));
  }

  /**
   * The drawing list of the run's frame `frame` as "Zapisz animację GIF..."
   * saves it (in `gifFrame`); the model and its cursor do not move.
   * @param {number} frame
   */
  TakeGifFrame(frame) {
    this.core._kulomir_share_take_gif(this.address, frame);
    this.FollowHeap();
    this.TakeTexts(this.gifFrame, (index) => this.share.GifText(index));
  }

  /**
   * A list's texts fetched again where their serial moved.
   * @param {ReplayList} list
   * @param {(index: number) => string} fetch
   */
  TakeTexts(list, fetch) {
    const serial = this.Word(list.textsSerial);
    if (serial === list.serial) return;
    list.serial = serial;
    const count = this.Word(list.count);
    list.texts.length = 0;
    const column = this.layout.columns;
    const rows = this.Word(list.address) / 4;
    for (let i = 0; i < count; ++i) {
      this.FollowHeap();
      const index = this.words[rows + i * column.stride + column.text];
      if (index >= 0) list.texts[index] = fetch(index);
    }
    list.metrics.height.fill(NaN);
  }

  /** "Pomiary"'s numbers and texts as they stand now. */
  TakePomiary() {
    this.core._kulomir_share_take_pomiary(this.address);
    this.FollowHeap();
  }

  /**
   * A word as it stands. Any call into the core (a text fetched, for one)
   * may have grown the heap: the views follow it first.
   * @param {number} place
   * @returns {number}
   */
  Word(place) {
    this.FollowHeap();
    return this.words[this.wordsAt + place];
  }

  /**
   * @param {number} which a text's number
   * @returns {number} its serial
   */
  Serial(which) {
    return this.Word(this.layout.textSerials + which);
  }

  /**
   * The status line's text for its id, in the page's language.
   * @param {number} id
   * @returns {string}
   */
  StatusText(id) {
    return this.core.TextOf(id);
  }

  /**
   * A command of the model by its handler's name, with its argument (a
   * position, an entry, a switch's state as 0 or 1).
   * @param {string} handler
   * @param {number} [argument]
   */
  Do(handler, argument = 0) {
    this.core._kulomir_share_do(this.address, this.command[handler], argument);
  }

  /**
   * @param {number} which a text's number
   * @returns {string}
   */
  Text(which) {
    return this.share.Text(which);
  }

  /**
   * @param {number} place
   * @returns {number}
   */
  Double(place) {
    this.FollowHeap();
    return this.doubles[this.doublesAt + place];
  }

  /**
   * The drawing list as objects, for the page's tests.
   * @returns {DrawCall[]}
   */
  Calls() {
    this.FollowHeap();
    return DrawCallsOf(this, this.picture);
  }

  /**
   * The graph's drawing list as it was taken last, as objects, for the page's tests.
   * @returns {DrawCall[]}
   */
  GraphCalls() {
    this.FollowHeap();
    return DrawCallsOf(this, this.graph);
  }
}

/**
 * The drawing lists of a run's frames as "Zapisz animację GIF..."'s worker
 * makes them (the bridge's PageGifRun): one list, read through the live
 * share's own columns and DrawOps, so that ReplayFrame draws it as it draws
 * the picture.
 */
export class TGifRunShare {
  /**
   * @param {import('./core.js').CoreModule} core
   * @param {import('./core.js').PageGifRun} run
   */
  constructor(core, run) {
    this.core = core;
    this.run = run;
    this.layout = /** @type {ShareCore} */ (/** @type {unknown} */ (core)).PageShareLayout();
    this.ops = ReplayOpNames(this.layout.ops);
    this.wordsAt = run.WordsAddress() / 4;
    /** The frame's list: its words are the run's first three. */
    this.list = { address: 0, count: 1, textsSerial: 2, texts: /** @type {string[]} */ ([]), serial: 0, metrics: NoMetrics() };
    /** @type {ReplayList} unused: a frame is always `list` */
    this.picture = this.list;
    /** @type {ArrayBufferLike | null} */
    this.heap = null;
    /** @type {Int32Array<ArrayBufferLike>} */
    this.words = new Int32Array(0);
    this.FollowHeap();
  }

  /** The views on the heap, again when it has grown. */
  FollowHeap() {
    const buffer = this.core.HEAPU8.buffer;
    if (buffer === this.heap) return;
    this.heap = buffer;
    this.words = new Int32Array(buffer);
  }

  /**
   * @param {number} place
   * @returns {number}
   */
  Word(place) {
    this.FollowHeap();
    return this.words[this.wordsAt + place];
  }

  /** The run's frame where it stands, with its texts where they changed. */
  Take() {
    this.run.Take();
    this.FollowHeap();
    const list = this.list;
    const serial = this.Word(list.textsSerial);
    if (serial === list.serial) return;
    list.serial = serial;
    const count = this.Word(list.count);
    list.texts.length = 0;
    const column = this.layout.columns;
    const rows = this.Word(list.address) / 4;
    for (let i = 0; i < count; ++i) {
      const index = this.words[rows + i * column.stride + column.text];
      if (index >= 0) list.texts[index] = this.run.Text(index);
      this.FollowHeap();
    }
    list.metrics.height.fill(NaN);
  }
}

/**
 * A share as the core's held it when the page was built, for the start
 * screen: its words, serials and texts, and the drawing list's rows after
 * them, read through the same places (the same layout) as the live share,
 * so that the start screen shows its view with the code the live window
 * uses (TForm1View).
 */
export class TStartShare {
  /**
   * @param {StartShareLayout} layout the share's, as the core gave it
   * @param {StartShareData} data the share after the window's first take
   */
  constructor(layout, data) {
    this.layout = layout;
    this.ops = ReplayOpNames(layout.ops);
    /** @type {Record<string, number>} */
    this.word = Strict(layout.words, 'word');
    /** @type {Record<string, number>} */
    this.text = Strict(layout.texts, 'text');
    // The drawing list's rows follow the share's words, where its address says.
    this.words = new Int32Array(data.words.length + data.rows.length);
    this.words.set(data.words);
    this.words.set(data.rows, data.words.length);
    this.words[layout.words.frameAddress] = data.words.length * 4;
    this.words[layout.words.frameCount] = data.rows.length / layout.columns.stride;
    this.texts = data.texts;
    this.status = data.status;
    this.picture = ListOf(this.word, 'frame', data.frameTexts);
  }

  /** Nothing to follow: the rows are the share's own. */
  FollowHeap() {}

  /**
   * @param {number} place
   * @returns {number}
   */
  Word(place) {
    return this.words[place];
  }

  /**
   * @param {number} which a text's number
   * @returns {number} its serial
   */
  Serial(which) {
    return this.Word(this.layout.textSerials + which);
  }

  /**
   * @param {number} which a text's number
   * @returns {string}
   */
  Text(which) {
    return this.texts[which] ?? '';
  }

  /**
   * The status line's text: the one the window showed when the page was built.
   * @returns {string}
   */
  StatusText() {
    return this.status;
  }

  /** @returns {DrawCall[]} */
  Calls() {
    return DrawCallsOf(this, this.picture);
  }
}

/**
 * A drawing list a share holds, as objects.
 * @param {TPageShare | TStartShare} share
 * @param {ReplayList} list
 * @returns {DrawCall[]}
 */
function DrawCallsOf(share, list) {
  const column = share.layout.columns;
  const address = share.Word(list.address);
  const count = address === 0 ? 0 : share.Word(list.count);
  const rows = address / 4;
  const w = share.words;
  /** @type {DrawCall[]} */
  const calls = [];
  for (let i = 0; i < count; ++i) {
    const row = rows + i * column.stride;
    /** @type {number[][]} */
    const points = [];
    for (let k = 0; k < w[row + column.pointCount]; ++k) points.push([w[row + column.points + 2 * k], w[row + column.points + 2 * k + 1]]);
    const text = w[row + column.text];
    calls.push({
      op: share.layout.ops[w[row + column.op]],
      x1: w[row + column.x1],
      y1: w[row + column.y1],
      x2: w[row + column.x2],
      y2: w[row + column.y2],
      color: w[row + column.color],
      points,
      text: text >= 0 ? list.texts[text] : '',
    });
  }
  return calls;
}

/** @type {Map<number, string>} CSS colours made so far: a frame has few */
const kReplayColors = new Map();

/**
 * CssColor, made once per colour.
 * @param {number} color
 * @returns {string}
 */
function ReplayColor(color) {
  let css = kReplayColors.get(color);
  if (css === undefined) {
    css = CssColor(color);
    kReplayColors.set(color, css);
  }
  return css;
}

/** @type {Map<number, string>} the canvas's font by its height */
const kReplayFonts = new Map();

/**
 * @param {number} height
 * @returns {string}
 */
function ReplayFont(height) {
  let font = kReplayFonts.get(height);
  if (font === undefined) {
    font = `${height}px ${kCanvasFace}`;
    kReplayFonts.set(height, font);
  }
  return font;
}

/**
 * A picture pixel's edge moved to the nearest device pixel.
 * @param {number} v
 * @param {number} ratio
 */
function ReplaySnap(v, ratio) {
  return Math.round(v * ratio) / ratio;
}

/**
 * The canvas's context with the styles it was given last in this frame, so
 * that a style the frame sets again (most of them) is not handed to the
 * canvas again.
 */
class TReplayCanvas {
  constructor() {
    /** @type {CanvasRenderingContext2D | null} */
    this.ctx = null;
    this.ratio = 1;
    /** @type {string | null} */
    this.fill = null;
    /** @type {string | null} */
    this.stroke = null;
    this.lineWidth = NaN;
  }

  /**
   * @param {CanvasRenderingContext2D} ctx
   * @param {number} ratio
   */
  Begin(ctx, ratio) {
    this.ctx = ctx;
    this.ratio = ratio;
    this.fill = this.stroke = null;
    this.lineWidth = NaN;
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    ctx.imageSmoothingEnabled = false;
    ctx.lineJoin = 'miter';
    ctx.lineCap = 'square';
    return ctx;
  }

  /** @param {string} css */
  Fill(css) {
    if (this.fill !== css) /** @type {CanvasRenderingContext2D} */ (this.ctx).fillStyle = this.fill = css;
  }

  /**
   * @param {string} css
   * @param {number} width
   */
  Stroke(css, width) {
    const ctx = /** @type {CanvasRenderingContext2D} */ (this.ctx);
    if (this.stroke !== css) ctx.strokeStyle = this.stroke = css;
    if (this.lineWidth !== width) ctx.lineWidth = this.lineWidth = width;
  }

  /**
   * A band whose edges fall on whole picture pixels, its edges moved to the
   * nearest device pixels: sharp at any ratio, and at ratio 1 the band itself.
   * @param {number} x1
   * @param {number} y1
   * @param {number} x2
   * @param {number} y2
   */
  Band(x1, y1, x2, y2) {
    const ratio = this.ratio;
    const left = ReplaySnap(x1, ratio);
    const top = ReplaySnap(y1, ratio);
    /** @type {CanvasRenderingContext2D} */ (this.ctx).fillRect(left, top, ReplaySnap(x2, ratio) - left, ReplaySnap(y2, ratio) - top);
  }

  /**
   * The current path filled with the brush and outlined with the pen, as
   * Ellipse and Polygon draw.
   * @param {string} brush
   * @param {string} pen
   * @param {number} penWidth
   */
  FillAndOutline(brush, pen, penWidth) {
    const ctx = /** @type {CanvasRenderingContext2D} */ (this.ctx);
    this.Fill(brush);
    ctx.fill();
    this.Stroke(pen, penWidth);
    ctx.stroke();
  }
}

const kReplayCanvas = new TReplayCanvas();
/** The joined lines' paths of a replay, by their pens. */
const kReplayPaths = new Map();

/**
 * Draws a drawing list the share holds: the picture's frame, or the graph
 * (whose list is in device pixels: at ratio 1). The canvas keeps a pen, a
 * brush, a font and a pen position, as the desktop's canvas does; each
 * list starts from its defaults. Reads the rows where they lie and makes
 * nothing: the colours, the font and the texts' boxes are made once.
 * @param {CanvasRenderingContext2D} ctx
 * @param {TPageShare | TStartShare | TGifRunShare} share
 * @param {number} ratio device pixels per pixel of the list
 * @param {ReplayList} [list] the share's picture unless another is named
 * @param {boolean} [joined] lines drawn one after another with one pen
 *   stroked as one path (the graph's series), rather than each on its own
 *   as the picture's are
 */
export function ReplayFrame(ctx, share, ratio, list = share.picture, joined = false) {
  share.FollowHeap();
  const w = share.words;
  const column = share.layout.columns;
  const ops = share.ops;
  const texts = list.texts;
  const metrics = list.metrics;
  const address = share.Word(list.address);
  const count = address === 0 ? 0 : share.Word(list.count);
  let pen = ReplayColor(0);
  let penWidth = 1;
  let brush = ReplayColor(0xffffff);
  let fontHeight = 13;
  let fontSet = NaN;
  let fontColor = ReplayColor(0);
  let penX = 0;
  let penY = 0;
  const canvas = kReplayCanvas;
  canvas.Begin(ctx, ratio);
  if (joined) ctx.lineJoin = 'round';
  // Joined: the lines drawn since something else was drawn, a path for
  // each pen (its colour and width), stroked in the order the pens came.
  /** @type {Map<string, { path: Path2D, pen: string, width: number, x: number, y: number }>} */
  const paths = kReplayPaths;
  paths.clear();
  const StrokePaths = () => {
    for (const line of paths.values()) {
      canvas.Stroke(line.pen, line.width);
      ctx.stroke(line.path);
    }
    paths.clear();
  };
  for (let i = 0, row = address / 4; i < count; ++i, row += column.stride) {
    const x1 = w[row + column.x1];
    const y1 = w[row + column.y1];
    const op = ops[w[row + column.op]];
    if (paths.size > 0 && op !== 'LineTo' && op !== 'MoveTo' && op !== 'SetPenColor' && op !== 'SetPenWidth') StrokePaths();
    switch (op) {
      case 'SetPenColor':
        pen = ReplayColor(w[row + column.color]);
        break;
      case 'SetPenWidth':
        penWidth = x1;
        break;
      case 'SetBrushColor':
        brush = ReplayColor(w[row + column.color]);
        break;
      case 'Rectangle': {
        // Right and bottom edges exclusive; the outline is a band of the
        // pen's width along the inside of the edges.
        const x2 = w[row + column.x2];
        const y2 = w[row + column.y2];
        canvas.Fill(brush);
        canvas.Band(x1, y1, x2, y2);
        // An outline of the brush's colour inside the box is part of it.
        if (pen === brush && x2 - x1 >= penWidth && y2 - y1 >= penWidth) break;
        canvas.Fill(pen);
        canvas.Band(x1, y1, x2, y1 + penWidth);
        canvas.Band(x1, y2 - penWidth, x2, y2);
        canvas.Band(x1, y1, x1 + penWidth, y2);
        canvas.Band(x2 - penWidth, y1, x2, y2);
        break;
      }
      case 'Ellipse': {
        // Inscribed in [x1, x2) x [y1, y2), the whole outline inside the box.
        const x2 = w[row + column.x2];
        const y2 = w[row + column.y2];
        const half = penWidth / 2;
        ctx.beginPath();
        ctx.ellipse((x1 + x2) / 2, (y1 + y2) / 2, Math.max(0, (x2 - x1) / 2 - half), Math.max(0, (y2 - y1) / 2 - half), 0, 0,
          2 * Math.PI);
        canvas.FillAndOutline(brush, pen, penWidth);
        break;
      }
      case 'MoveTo':
        penX = x1;
        penY = y1;
        break;
      case 'LineTo': {
        // A level or upright line with square ends is a band of the pen's
        // width; where its edges are whole pixels it is filled on the grid.
        const half = penWidth / 2;
        // Joined, a level or upright line of a whole pixel's half width is
        // on the grid as part of the path too.
        if (!joined && (penX === x1) !== (penY === y1) && Number.isInteger(half)) {
          canvas.Fill(pen);
          canvas.Band(Math.min(penX, x1) - half, Math.min(penY, y1) - half, Math.max(penX, x1) + half, Math.max(penY, y1) + half);
        } else if (joined) {
          const key = `${pen} ${penWidth}`;
          let line = paths.get(key);
          if (!line) {
            line = { path: new Path2D(), pen, width: penWidth, x: NaN, y: NaN };
            paths.set(key, line);
          }
          if (line.x !== penX || line.y !== penY) line.path.moveTo(penX, penY);
          line.path.lineTo(x1, y1);
          line.x = x1;
          line.y = y1;
        } else {
          ctx.beginPath();
          ctx.moveTo(penX, penY);
          ctx.lineTo(x1, y1);
          canvas.Stroke(pen, penWidth);
          ctx.stroke();
        }
        penX = x1;
        penY = y1;
        break;
      }
      case 'Polygon': {
        ctx.beginPath();
        const points = w[row + column.pointCount];
        for (let k = 0, at = row + column.points; k < points; ++k, at += 2)
          if (k === 0) ctx.moveTo(w[at], w[at + 1]);
          else ctx.lineTo(w[at], w[at + 1]);
        ctx.closePath();
        canvas.FillAndOutline(brush, pen, penWidth);
        break;
      }
      case 'SetFontHeight':
        // Negative: the character height in pixels.
        fontHeight = Math.abs(x1);
        break;
      case 'SetFontColor':
        fontColor = ReplayColor(w[row + column.color]);
        break;
      case 'TextOut':
      case 'TextOutAligned': {
        // Top-left corner at (X, Y), on a box filled with the brush; aligned,
        // the box's left edge (x2 0), centre (1) or right edge (2) at X.
        const index = w[row + column.text];
        const text = texts[index] ?? '';
        if (fontSet !== fontHeight) {
          ctx.font = ReplayFont(fontHeight);
          ctx.textBaseline = 'alphabetic';
          fontSet = fontHeight;
        }
        if (metrics.height[index] !== fontHeight) {
          const m = ctx.measureText(text);
          metrics.height[index] = fontHeight;
          metrics.width[index] = Math.ceil(m.width);
          metrics.ascent[index] = Math.ceil(m.fontBoundingBoxAscent);
          metrics.descent[index] = Math.ceil(m.fontBoundingBoxDescent);
        }
        const ascent = metrics.ascent[index];
        const width = metrics.width[index];
        const align = ops[w[row + column.op]] === 'TextOutAligned' ? w[row + column.x2] : 0;
        const left = align === 2 ? x1 - width : align === 1 ? x1 - Math.trunc(width / 2) : x1;
        canvas.Fill(brush);
        canvas.Band(left, y1, left + width, y1 + ascent + metrics.descent[index]);
        canvas.Fill(fontColor);
        ctx.fillText(text, left, y1 + ascent);
        break;
      }
      default:
        break;
    }
  }
  if (paths.size > 0) StrokePaths();
}

/**
 * Paints the picture a share holds on its canvas at its displayed size: the
 * bitmap sized first where the layout changed it, the few device pixels
 * beyond the picture that put its box on the layout's grid in the window's
 * face.
 * @param {HTMLCanvasElement} canvas
 * @param {CanvasRenderingContext2D} ctx
 * @param {TPageShare | TStartShare} share
 * @param {number} ratio device pixels per picture pixel
 * @param {{ width: number, height: number }} bitmap in device pixels
 * @param {HTMLElement} window whose face is around the picture
 */
export function PaintPicture(canvas, ctx, share, ratio, bitmap, window) {
  if (canvas.width !== bitmap.width || canvas.height !== bitmap.height) {
    SizeCanvas(canvas, bitmap.width, bitmap.height, 1);
    ctx.fillStyle = getComputedStyle(window).backgroundColor;
    ctx.fillRect(0, 0, bitmap.width, bitmap.height);
  }
  ReplayFrame(ctx, share, ratio);
}
