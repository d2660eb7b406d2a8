// Replays the core's drawing calls of one frame on a canvas, at the screen's
// device pixel ratio. Only the canvas's own semantics live here: what to
// draw, where and in which order comes from the core.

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
 * Draws one frame. The canvas keeps a pen, a brush, a font and a pen
 * position, as the desktop's canvas does; each frame starts from its defaults.
 * @param {CanvasRenderingContext2D} ctx
 * @param {DrawCall[]} calls
 * @param {number} ratio device pixels per picture pixel
 */
export function ReplayFrame(ctx, calls, ratio) {
  let pen = 'rgb(0, 0, 0)';
  let penWidth = 1;
  let brush = 'rgb(255, 255, 255)';
  let fontHeight = 13;
  let fontColor = 'rgb(0, 0, 0)';
  let penX = 0;
  let penY = 0;
  // The current path filled with the brush and outlined with the pen, as
  // Ellipse and Polygon draw.
  const FillAndOutline = () => {
    ctx.fillStyle = brush;
    ctx.fill();
    ctx.strokeStyle = pen;
    ctx.lineWidth = penWidth;
    ctx.stroke();
  };
  // A band whose edges fall on whole picture pixels, its edges moved to the
  // nearest device pixels: sharp at any ratio, and at ratio 1 the band itself.
  const Snap = (/** @type {number} */ v) => Math.round(v * ratio) / ratio;
  const FillBand = (/** @type {number} */ x1, /** @type {number} */ y1, /** @type {number} */ x2, /** @type {number} */ y2) =>
    ctx.fillRect(Snap(x1), Snap(y1), Snap(x2) - Snap(x1), Snap(y2) - Snap(y1));
  ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
  ctx.imageSmoothingEnabled = false;
  ctx.lineJoin = 'miter';
  ctx.lineCap = 'square';
  for (const c of calls) {
    switch (c.op) {
      case 'SetPenColor':
        pen = CssColor(c.color);
        break;
      case 'SetPenWidth':
        penWidth = c.x1;
        break;
      case 'SetBrushColor':
        brush = CssColor(c.color);
        break;
      case 'Rectangle': {
        // Right and bottom edges exclusive; the outline is a band of the
        // pen's width along the inside of the edges.
        ctx.fillStyle = brush;
        FillBand(c.x1, c.y1, c.x2, c.y2);
        ctx.fillStyle = pen;
        FillBand(c.x1, c.y1, c.x2, c.y1 + penWidth);
        FillBand(c.x1, c.y2 - penWidth, c.x2, c.y2);
        FillBand(c.x1, c.y1, c.x1 + penWidth, c.y2);
        FillBand(c.x2 - penWidth, c.y1, c.x2, c.y2);
        break;
      }
      case 'Ellipse': {
        // Inscribed in [x1, x2) x [y1, y2), the whole outline inside the box.
        const half = penWidth / 2;
        ctx.beginPath();
        ctx.ellipse((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2, Math.max(0, (c.x2 - c.x1) / 2 - half),
          Math.max(0, (c.y2 - c.y1) / 2 - half), 0, 0, 2 * Math.PI);
        FillAndOutline();
        break;
      }
      case 'MoveTo':
        penX = c.x1;
        penY = c.y1;
        break;
      case 'LineTo': {
        // A level or upright line with square ends is a band of the pen's
        // width; where its edges are whole pixels it is filled on the grid.
        const half = penWidth / 2;
        if ((penX === c.x1) !== (penY === c.y1) && Number.isInteger(half)) {
          ctx.fillStyle = pen;
          FillBand(Math.min(penX, c.x1) - half, Math.min(penY, c.y1) - half, Math.max(penX, c.x1) + half, Math.max(penY, c.y1) + half);
          penX = c.x1;
          penY = c.y1;
          break;
        }
        ctx.beginPath();
        ctx.moveTo(penX, penY);
        ctx.lineTo(c.x1, c.y1);
        ctx.strokeStyle = pen;
        ctx.lineWidth = penWidth;
        ctx.stroke();
        penX = c.x1;
        penY = c.y1;
        break;
      }
      case 'Polygon': {
        ctx.beginPath();
        c.points.forEach(([x, y], i) => (i === 0 ? ctx.moveTo(x, y) : ctx.lineTo(x, y)));
        ctx.closePath();
        FillAndOutline();
        break;
      }
      case 'SetFontHeight':
        // Negative: the character height in pixels.
        fontHeight = Math.abs(c.x1);
        break;
      case 'SetFontColor':
        fontColor = CssColor(c.color);
        break;
      case 'TextOut': {
        // Top-left corner at (X, Y), on a box filled with the brush.
        ctx.font = `${fontHeight}px ${kCanvasFace}`;
        ctx.textBaseline = 'alphabetic';
        const m = ctx.measureText(c.text);
        const ascent = Math.ceil(m.fontBoundingBoxAscent);
        const descent = Math.ceil(m.fontBoundingBoxDescent);
        ctx.fillStyle = brush;
        FillBand(c.x1, c.y1, c.x1 + Math.ceil(m.width), c.y1 + ascent + descent);
        ctx.fillStyle = fontColor;
        ctx.fillText(c.text, c.x1, c.y1 + ascent);
        break;
      }
      default:
        break;
    }
  }
}
