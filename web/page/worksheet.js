// "Karta pracy" on the page: the core's worksheet of the run (its texts,
// the frames of its two pictures, the table's rows) laid out in a section
// that only the print style sheet shows, on one A4 page; the browser's
// print makes the page or the PDF. The pictures and the graph are the
// core's drawing lists replayed on canvases at print sharpness.
import { ReplayFrame } from './replay.js';

/**
 * The worksheet as the core makes it (MainWindowModel.Worksheet).
 * @typedef {{ caption: string, frame: number }} WorksheetPicture
 * @typedef {{ title: string, nameLine: string, settingsHeading: string, settings: string[][],
 *             before: WorksheetPicture, after: WorksheetPicture, eventsHeading: string, headings: string[],
 *             rows: string[][], moreRows: string, graphHeading: string, calculationHeading: string,
 *             calculation: string[] }} Worksheet
 */

/** Device pixels per picture pixel of the printed pictures: sharp at 300 dpi in 88 mm. */
const kPictureRatio = 2;
/** The printed graph's layout: its size in CSS px (186 x 46 mm), its texts' height and its ratio. */
const kGraph = { width: 700, height: 173, fontHeight: 12, ratio: 3 };

/**
 * An element with a class and a text.
 * @param {string} tag
 * @param {string} className
 * @param {string} [text]
 */
function Element(tag, className, text) {
  const element = document.createElement(tag);
  if (className !== '') element.className = className;
  if (text !== undefined) element.textContent = text;
  return element;
}

/**
 * Lays the worksheet out in the page's section #karta1 (made the first time),
 * ready for the browser's print.
 * @param {Worksheet} sheet
 * @param {import('./replay.js').TPageShare} share the model's
 * @param {string} language the worksheet's, for its lang attribute
 * @returns {HTMLElement}
 */
export function FillWorksheet(sheet, share, language) {
  let section = document.getElementById('karta1');
  if (!section) {
    section = Element('section', 'worksheet');
    section.id = 'karta1';
    section.setAttribute('aria-hidden', 'true');
    document.body.append(section);
  }
  section.lang = language;
  const settings = Element('div', 'settings');
  for (const [name, value] of sheet.settings) settings.append(Element('p', '', `${name}: ${value}`));

  const pictures = Element('div', 'pictures');
  for (const picture of [sheet.before, sheet.after]) {
    const canvas = /** @type {HTMLCanvasElement} */ (Element('canvas', ''));
    canvas.width = 570 * kPictureRatio;
    canvas.height = 250 * kPictureRatio;
    const context = canvas.getContext('2d', { alpha: false });
    share.TakeGifFrame(picture.frame);
    if (context) ReplayFrame(context, share, kPictureRatio, share.gifFrame);
    const figure = Element('figure', '');
    figure.append(canvas, Element('figcaption', '', picture.caption));
    pictures.append(figure);
  }

  const table = Element('table', 'events');
  const head = Element('tr', '');
  for (const heading of sheet.headings) head.append(Element('th', '', heading));
  const body = Element('tbody', '');
  for (const row of sheet.rows) {
    const line = Element('tr', '');
    for (const cell of row) line.append(Element('td', '', cell));
    body.append(line);
  }
  const thead = Element('thead', '');
  thead.append(head);
  table.append(thead, body);

  const graph = /** @type {HTMLCanvasElement} */ (Element('canvas', 'graph'));
  graph.width = Math.round(kGraph.width * kGraph.ratio);
  graph.height = Math.round(kGraph.height * kGraph.ratio);
  const graphContext = graph.getContext('2d', { alpha: false });
  share.TakeGraph(kGraph.width, kGraph.height, kGraph.fontHeight, kGraph.ratio);
  if (graphContext) {
    graphContext.fillStyle = '#fff';
    graphContext.fillRect(0, 0, graph.width, graph.height);
    ReplayFrame(graphContext, share, 1, share.graph, true);
  }

  const calculation = Element('div', 'calculation');
  for (const line of sheet.calculation) calculation.append(Element('p', '', line));

  section.replaceChildren(
    Element('h1', '', sheet.title),
    Element('p', 'name', sheet.nameLine),
    Element('h2', '', sheet.settingsHeading),
    settings,
    pictures,
    Element('h2', '', sheet.eventsHeading),
    table,
    ...(sheet.moreRows === '' ? [] : [Element('p', 'more', sheet.moreRows)]),
    Element('h2', '', sheet.graphHeading),
    graph,
    Element('h2', '', sheet.calculationHeading),
    calculation,
  );
  return section;
}
