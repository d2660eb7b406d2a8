// Where the windows go on the browser's screen and how large they are. The
// designed window is kept whole and scaled to fill the browser's window,
// up as well as down, wherever that leaves it readable; narrower screens
// (phones) get a layout for fingers with the same controls. "Pomiary" goes
// beside the main window where both fit, else under it or floating. The
// picture is always replayed at its displayed size in device pixels.

/** The smallest scale at which the designed window is readable with a mouse. */
const kMinDesignScale = 0.75;
/** Fingers need 24 x 24 CSS px targets; the designed menu items are 20 px high. */
const kMinTouchScale = 24 / 20;
/** Room around the windows, in CSS px. */
const kMargin = 8;
/** The picture in the core's pixels. */
const kPictureWidth = 570;
const kPictureHeight = 250;
/** Width of the controls' column beside the picture on a phone on its side. */
const kSideControlsWidth = 280;
/**
 * The designed main window's size in CSS px, as its styles make it: the
 * client area (578 x 426), the caption (26), the menu bar (20 and its line)
 * and the border. Relayout measures it; known beforehand, the page's first
 * layout needs no pass of its own to measure it (and checks it after).
 */
const kDesignedWindow = { width: 580, height: 475 };

/**
 * @typedef {{ layout: 'design' | 'upright' | 'side', scale: number, pictureRatio: number,
 *             companion: 'beside' | 'below' | 'floating' | 'flow', companionScale: number }} ScreenLayout
 */

/**
 * The layout for a browser window: the designed window scaled by `scale`
 * (a scale at which its picture is a whole number of device pixels wide
 * and high), or a finger layout whose picture is `pictureRatio` device
 * pixels per picture pixel.
 * @param {{ width: number, height: number, ratio: number, coarse: boolean,
 *           design: { width: number, height: number },
 *           companion: { width: number, height: number } | null }} screen
 * @returns {ScreenLayout}
 */
export function ChooseLayout({ width, height, ratio, coarse, design, companion }) {
  const fit = (/** @type {number} */ w, /** @type {number} */ h) => Math.min((w - 2 * kMargin) / design.width, (h - 2 * kMargin) / design.height);
  // Device pixels per picture pixel in tenths: 570 and 250 times it are whole.
  const Whole = (/** @type {number} */ scale) => Math.max(1, Math.floor(scale * ratio * 10 + 1e-9)) / 10 / ratio;
  const least = coarse ? kMinTouchScale : kMinDesignScale;
  const alone = fit(width, height);
  if (alone >= least) {
    if (companion) {
      // Both windows scaled alike, so that the back row of a class reads
      // "Pomiary" as well as the picture, where that leaves "Pomiary" at
      // least its designed size; else "Pomiary" at that size beside a
      // smaller main window.
      const both = Math.min((width - 3 * kMargin) / (design.width + companion.width),
        (height - 2 * kMargin) / Math.max(design.height, companion.height));
      if (both >= 1 && both >= least) {
        const scale = Whole(both);
        if (scale >= 1) return { layout: 'design', scale, pictureRatio: scale * ratio, companion: 'beside', companionScale: scale };
      }
      const beside = fit(width - companion.width - kMargin, height);
      if (beside >= least && companion.height + 2 * kMargin <= height) {
        const scale = Whole(beside);
        return { layout: 'design', scale, pictureRatio: scale * ratio, companion: 'beside', companionScale: 1 };
      }
    }
    const scale = Whole(alone);
    return { layout: 'design', scale, pictureRatio: scale * ratio, companion: coarse ? 'below' : 'floating', companionScale: 1 };
  }
  if (width > height && height < design.height) {
    // A phone on its side: the picture as large as the height and the
    // controls' column allow, the controls beside it.
    const rows = coarse ? 20 + 44 : 20 + 24;
    const pictureWidth = Math.min(width - kSideControlsWidth, ((height - rows) * kPictureWidth) / kPictureHeight);
    return { layout: 'side', scale: 1, pictureRatio: Math.floor(pictureWidth * ratio) / kPictureWidth, companion: 'flow', companionScale: 1 };
  }
  return { layout: 'upright', scale: 1, pictureRatio: Math.floor(width * ratio) / kPictureWidth, companion: 'flow', companionScale: 1 };
}

/**
 * The fewest device pixels that are a whole number of the layout's 64ths of
 * a CSS pixel at `ratio` (1 where every device pixel is).
 * @param {number} ratio
 */
function DeviceGrid(ratio) {
  for (let n = 1; n <= 16; ++n) {
    const units = (n * 64) / ratio;
    if (Math.abs(units - Math.round(units)) < 1e-6) return n;
  }
  return 1;
}

/** @type {ScreenLayout} */
let current = { layout: 'design', scale: 1, pictureRatio: 1, companion: 'floating', companionScale: 1 };

/** The picture's bitmap in device pixels: the picture, and up to a few pixels more. */
let bitmap = { width: kPictureWidth, height: kPictureHeight };

/** Device pixels per picture pixel, as the picture is shown now. */
export function PictureRatio() {
  return current.pictureRatio;
}

/**
 * The size of the picture's bitmap in device pixels: the picture at
 * PictureRatio(), widened and heightened to the next whole 64th of a CSS
 * pixel (DeviceGrid) in the designed window, so that its box on the screen
 * is exactly the bitmap and the browser copies it without resampling.
 */
export function PictureBitmap() {
  return bitmap;
}

/**
 * The zoom of an information window ("Opis programu", "O programie") of the
 * given designed size: the main window's, so that a projector shows it as
 * large as the picture, but no larger than the browser's window holds, and
 * never below its designed size.
 * @param {{ width: number, height: number }} size
 * @returns {number}
 */
export function DialogScale(size) {
  if (current.layout !== 'design' || size.width <= 0 || size.height <= 0) return 1;
  const room = Math.min((window.innerWidth - 2 * kMargin) / size.width, (window.innerHeight - 2 * kMargin) / size.height);
  return Math.max(1, Math.min(current.scale, room));
}

/** @param {string} id */
const $ = (id) => /** @type {HTMLElement} */ (document.getElementById(id));

/**
 * Lays the page out for the browser's window as it is now, and repaints the
 * picture at its new size.
 * @param {() => void} repaint
 * @param {boolean} first the page's first layout: with "Pomiary" closed, the
 *   designed size and the browser's window (its inner size, with no scroll
 *   bar) are taken as known, and checked once the window is laid out, so that
 *   no pass of its own measures them first
 * @returns {boolean} false where what was taken as known was not so, and the
 *   window was laid out again, measured
 */
function Relayout(repaint, first = false) {
  const root = document.documentElement;
  const form1 = $('Form1');
  const form4 = $('Form4');
  const canvas = /** @type {HTMLCanvasElement} */ ($('wykres1'));
  const ratio = window.devicePixelRatio || 1;
  const coarse = matchMedia('(pointer: coarse)').matches;
  const open = !form4.hidden;
  const known = first && !open;
  // The designed sizes, measured unscaled.
  let design = kDesignedWindow;
  if (!known) {
    root.dataset.layout = 'design';
    form1.style.zoom = '1';
    form4.style.zoom = '1';
    canvas.style.width = canvas.style.height = '';
    design = { width: form1.offsetWidth, height: form1.offsetHeight };
  }
  const width = known ? window.innerWidth : root.clientWidth;
  const height = window.innerHeight;
  // "Pomiary" at its whole height, or, where the browser's window is lower,
  // as high as the window with its content scrolled inside (FitCompanion).
  form4.style.maxHeight = '';
  const companion = open ? { width: form4.offsetWidth, height: Math.min(form4.offsetHeight, height - 2 * kMargin) } : null;
  current = ChooseLayout({ width, height, ratio, coarse, design, companion });
  root.dataset.layout = current.layout;
  root.dataset.companion = current.companion;
  // The picture's box a 64th of a pixel (the layout's unit) larger than its
  // bitmap, so that it never rounds to a pixel less.
  const grid = current.layout === 'design' ? DeviceGrid(ratio) : 1;
  const OnGrid = (/** @type {number} */ v) => Math.ceil(Math.round(v) / grid) * grid;
  bitmap = { width: OnGrid(kPictureWidth * current.pictureRatio), height: OnGrid(kPictureHeight * current.pictureRatio) };
  canvas.dataset.pictureRatio = String(current.pictureRatio);
  const cssWidth = bitmap.width / ratio + 1 / 64;
  const cssHeight = bitmap.height / ratio + 1 / 64;
  root.style.setProperty('--picture-width', `${cssWidth}px`);
  root.style.setProperty('--picture-height', `${cssHeight}px`);
  canvas.style.width = canvas.style.height = '';
  if (current.layout === 'design') {
    form1.style.zoom = String(current.scale);
    canvas.style.width = `${cssWidth / current.scale}px`;
    canvas.style.height = `${cssHeight / current.scale}px`;
    const mainWidth = design.width * current.scale;
    const mainHeight = design.height * current.scale;
    const total = mainWidth + (current.companion === 'beside' && companion ? companion.width * current.companionScale + kMargin : 0);
    let left = Math.max(kMargin, (width - total) / 2);
    let top = Math.max(kMargin, Math.min((height - mainHeight) / 2, kMargin * 4));
    // The zoom scales the window's own offsets too.
    form1.style.left = `${left / current.scale}px`;
    form1.style.top = `${top / current.scale}px`;
    // The picture's corner on a whole device pixel, or its edges blur (twice:
    // the layout keeps positions in 64ths of a pixel).
    // Only every `grid`-th device pixel is a whole 64th of a CSS pixel
    // (7 at ratio 1.75, 5 at 1.25 and 2.5, 3 at 1.5): there the corner lands
    // exactly, elsewhere a few thousandths off, which the browser's
    // compositor resamples.
    const Off = (/** @type {number} */ v) => (Math.round((v * ratio) / grid) * grid - v * ratio) / ratio;
    // Laid out at its scale, the window shows whether it has the size taken
    // as known (its size in its own pixels, to a pixel's rounding): if not,
    // it is laid out again, measured.
    if (known && (Math.abs(form1.offsetWidth - design.width) > 1 || Math.abs(form1.offsetHeight - design.height) > 1 || root.clientWidth !== width)) {
      Relayout(repaint);
      return false;
    }
    for (let pass = 0; pass < 3; ++pass) {
      const box = canvas.getBoundingClientRect();
      const dx = Off(box.left + scrollX);
      const dy = Off(box.top + scrollY);
      if (dx === 0 && dy === 0) break; // on a whole pixel already: no second layout
      left += dx;
      top += dy;
      form1.style.left = `${left / current.scale}px`;
      form1.style.top = `${top / current.scale}px`;
    }
    if (open) {
      // A window the user has dragged stays where it was put, at its size.
      form4.style.zoom = form4.dataset.dragged ? '1' : String(current.companionScale);
      FitCompanion(form4, height);
      PlaceCompanion(form4, { left, top, width: mainWidth, height: mainHeight }, width, height, coarse);
    }
  } else {
    form1.style.zoom = '1';
    form1.style.left = form1.style.top = '';
    form4.style.left = form4.style.top = '';
    if (known && root.clientWidth !== width) {
      Relayout(repaint);
      return false;
    }
  }
  repaint();
  return true;
}

/**
 * "Pomiary" no higher than the browser's window has room for it: beside the
 * main window the window's height, floating the height under the main
 * window's menu, so that a corner leaves the menu's commands free. Its
 * content scrolls inside where that is less than its whole height.
 * @param {HTMLElement} form4
 * @param {number} height of the browser's window
 */
function FitCompanion(form4, height) {
  const zoom = Number(form4.style.zoom) || 1;
  const menu = $('MainMenu1').getBoundingClientRect();
  const room = current.companion === 'floating' ? height - menu.bottom - 2 * kMargin : height - 2 * kMargin;
  if (form4.offsetHeight * zoom > room) form4.style.maxHeight = `${Math.max(room, 200) / zoom}px`;
}

/**
 * The model's rule of where "Pomiary" opens (model/placement.h), as the
 * bridge gives it.
 * @typedef {{ x: number, y: number, width: number, height: number }} Box
 * @typedef {{ screen: Box, gap: number, main: Box, picture: Box, menu: Box, width: number, height: number,
 *             minWidth: number, stand: unknown, scrolls: boolean }} CompanionRoom
 * @typedef {{ PlaceCompanion(room: CompanionRoom): { main: Box, companion: Box, spot: unknown },
 *             MainStand: { LaidOutAlone: unknown, LaidOutForPair: unknown },
 *             CompanionSpot: { Corner: unknown } }} PlacementCore
 */

/** @type {PlacementCore | null} the core, once it has loaded ("Pomiary" opens only then) */
let placement = null;

/**
 * "Pomiary" where the core's rule puts it: beside the main window where the
 * layout made room for the pair, under it where fingers scroll the page,
 * else floating in the corner of the browser's window where it covers
 * least of the menu's commands and the picture.
 * @param {HTMLElement} form4
 * @param {{ left: number, top: number, width: number, height: number }} main
 * @param {number} width of the browser's window
 * @param {number} height of the browser's window
 * @param {boolean} coarse a pointer of fingers, which scroll the page
 */
function PlaceCompanion(form4, main, width, height, coarse) {
  if (form4.dataset.dragged || !placement) return;
  const Box = (/** @type {DOMRect} */ r) => ({ x: r.x, y: r.y, width: r.width, height: r.height });
  const place = placement.PlaceCompanion({
    screen: { x: 0, y: 0, width, height },
    gap: kMargin,
    main: { x: main.left, y: main.top, width: main.width, height: main.height },
    picture: Box($('wykres1').getBoundingClientRect()),
    menu: Box($('MainMenu1').getBoundingClientRect()),
    width: form4.offsetWidth,
    height: form4.offsetHeight,
    minWidth: 0,
    stand: current.companion === 'beside' ? placement.MainStand.LaidOutForPair : placement.MainStand.LaidOutAlone,
    scrolls: coarse,
  });
  // A window in a corner of the browser's window stays there as the page
  // scrolls; beside or under the main window it scrolls with it.
  const fixed = place.spot === placement.CompanionSpot.Corner;
  // The zoom scales the window's own offsets too.
  const zoom = current.companionScale;
  form4.style.left = `${(place.companion.x + (fixed ? 0 : scrollX)) / zoom}px`;
  form4.style.top = `${(place.companion.y + (fixed ? 0 : scrollY)) / zoom}px`;
}

/**
 * Whether a key's letter is the element's to take: a box for text, a
 * number, a search, or anything editable.
 * @param {Element | null} element
 * @returns {boolean}
 */
function TakesLetters(element) {
  if (!(element instanceof HTMLElement)) return false;
  if (element.isContentEditable || element instanceof HTMLTextAreaElement) return true;
  return element instanceof HTMLInputElement && !['range', 'checkbox', 'radio', 'button', 'submit', 'reset', 'color', 'file', 'image'].includes(element.type);
}

/**
 * Drags a floating window by its caption, with a mouse, a pen or a finger.
 * @param {HTMLElement} window the window
 */
function DragByCaption(window) {
  const caption = /** @type {HTMLElement} */ (window.querySelector('.caption'));
  caption.addEventListener('pointerdown', (event) => {
    if (document.documentElement.dataset.companion !== 'floating' || event.target !== caption && !(event.target instanceof HTMLSpanElement)) return;
    const start = { x: event.clientX, y: event.clientY, left: window.offsetLeft, top: window.offsetTop };
    caption.setPointerCapture(event.pointerId);
    const move = (/** @type {PointerEvent} */ e) => {
      window.dataset.dragged = 'true';
      window.style.left = `${Math.max(0, start.left + e.clientX - start.x)}px`;
      window.style.top = `${Math.max(0, start.top + e.clientY - start.y)}px`;
    };
    caption.addEventListener('pointermove', move);
    caption.addEventListener('lostpointercapture', () => caption.removeEventListener('pointermove', move), { once: true });
  });
}

/** The browser's full screen, on and off, where it has one to give. */
export function ToggleFullScreen() {
  if (document.fullscreenElement) return document.exitFullscreen();
  if (document.fullscreenEnabled !== true) return undefined;
  return document.documentElement.requestFullscreen?.().catch(() => undefined);
}

/**
 * The page's first layout, painting nothing.
 * @returns {boolean} whether the window was as it was taken to be, with no pass measuring it
 */
export function LayOutFirst() {
  return Relayout(() => undefined, true);
}

/**
 * Lays the page out now and after every change of the browser's window,
 * its zoom, the screen or "Pomiary" opening and closing; the key F puts
 * the page into the browser's full screen.
 * @param {PlacementCore} core the core, whose rule places "Pomiary"
 * @param {() => void} repaint paints the picture at PictureRatio()
 */
export function SetUpLayout(core, repaint) {
  placement = core;
  let pending = false;
  const later = () => {
    if (pending) return;
    pending = true;
    requestAnimationFrame(() => {
      pending = false;
      Relayout(repaint);
    });
  };
  const form4 = $('Form4');
  addEventListener('resize', later);
  document.addEventListener('fullscreenchange', later);
  new MutationObserver(() => {
    if (form4.hidden) delete form4.dataset.dragged;
    Relayout(repaint);
    if (!form4.hidden && current.companion === 'flow')
      form4.scrollIntoView({ block: 'start', behavior: 'instant' });
  }).observe(form4, { attributes: true, attributeFilter: ['hidden'] });
  DragByCaption(form4);
  // The key F by its place on the keyboard, whatever the layout (a
  // Ukrainian one types "а" there), and whatever has the focus but a box
  // that takes letters.
  document.addEventListener('keydown', (event) => {
    if (event.code !== 'KeyF' || event.ctrlKey || event.altKey || event.metaKey || event.repeat) return;
    if (TakesLetters(/** @type {Element} */ (event.target))) return;
    event.preventDefault();
    ToggleFullScreen();
  });
  Relayout(repaint);
}
