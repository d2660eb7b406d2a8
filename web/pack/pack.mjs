// Packs the page into one HTML file: the core's script and its wasm (gzip,
// as base64; the page inflates it with the browser's DecompressionStream),
// the page's modules from its entry module on as one script, each module in
// a scope of its own (modules.mjs), both scripts minified,
// the styles, the icon and the banner as data addresses, the translation
// catalogue read from the program's .ts files, and the program's version
// where the template asks for it (the generator's metadata and the Koniec
// screen), so that two copies of the page tell which release each is. The
// result asks for nothing outside itself, and the same inputs give the same
// bytes (pako's deflate at a fixed level, terser with fixed options, both pinned).
//
// The page opens on a start screen: the main window with its texts and its
// first picture as the core shows them when the page opens, in each of its
// languages, asked of the same core built for node (--start-core), and the
// core's choice of language as a wasm of its own (--language-wasm), which the
// page compiles at once, so that the start screen is drawn while the page is
// still read, before the core itself has loaded.
//
// node pack.mjs --template index.html --style styles.css --core kulomir-core.js
//   --wasm kulomir-core.wasm --start-core kulomir-core-node.cjs --language-wasm kulomir-language.wasm --icon icon.png --banner banner.jpg --homepage URL --version V
//   --ts kulomir_uk.ts --ts kulomir_en.ts --entry main.js --out kulomir.html
import { spawnSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { gzip } from 'pako';
import { minify } from 'terser';
import { PackCatalogue } from '../page/i18n.js';
import { WrapModules } from './modules.mjs';

const { values: o } = parseArgs({
  options: {
    ...Object.fromEntries(
      ['template', 'style', 'core', 'wasm', 'start-core', 'language-wasm', 'icon', 'banner', 'homepage', 'version', 'entry', 'out'].map((n) => [
        n,
        { type: 'string' },
      ]),
    ),
    ts: { type: 'string', multiple: true },
  },
});
for (const name of ['template', 'style', 'core', 'wasm', 'start-core', 'language-wasm', 'icon', 'banner', 'homepage', 'version', 'entry', 'out', 'ts']) {
  if (!o[name]) throw new Error(`pack.mjs: --${name} is missing`);
}
if (!/^https?:\/\/[^\s"'\\<>]+$/.test(o.homepage)) throw new Error(`pack.mjs: not a web address: ${o.homepage}`);
if (!/^\d+\.\d+\.\d+$/.test(o.version)) throw new Error(`pack.mjs: not a version: ${o.version}`);

const read = (path) => readFileSync(path, 'utf8');

/** The characters Qt Linguist escapes in a .ts file. */
const unescapeXml = (text) =>
  text.replace(/&(#x[0-9a-f]+|#\d+|amp|lt|gt|quot|apos);/gi, (_, name) => {
    if (name[0] === '#') return String.fromCodePoint(Number(name[1] === 'x' || name[1] === 'X' ? `0${name.slice(1)}` : name.slice(1)));
    return { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" }[name.toLowerCase()];
  });

/**
 * One language's translations from its Qt Linguist file (kulomir_uk.ts): the
 * finished messages of the context the core marks its texts with, source
 * text to translation. An unfinished one is left out, so the page shows the
 * Polish text; the catalogue's test fails on it.
 */
function ReadCatalogue(path) {
  const ts = read(path);
  const table = {};
  for (const [, body] of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    if (!/<name>Kulomir<\/name>/.test(body)) continue;
    for (const [, message] of body.matchAll(/<message>([\s\S]*?)<\/message>/g)) {
      const source = /<source>([\s\S]*?)<\/source>/.exec(message);
      const translation = /<translation>([\s\S]*?)<\/translation>/.exec(message);
      if (source && translation) table[unescapeXml(source[1])] = unescapeXml(translation[1]);
    }
  }
  if (Object.keys(table).length === 0) throw new Error(`pack.mjs: no finished translation in ${path}`);
  return table;
}

const catalogue = Object.fromEntries(
  o.ts.map((path) => {
    const code = /_([a-z]{2})\.ts$/.exec(path)?.[1];
    if (!code) throw new Error(`pack.mjs: not a catalogue file named kulomir_<language>.ts: ${path}`);
    return [code, ReadCatalogue(path)];
  }),
);
const dataUrl = (path, type) => `data:${type};base64,${readFileSync(path).toString('base64')}`;
// Text inside <script> must not end the element early.
const scriptSafe = (text) => text.replace(/<\/(script)/gi, '<\\/$1').replace(/<!--/g, '<\\!--');

// The modules, from the entry module on along their imports, one script
// in which each module keeps its own scope (modules.mjs). Node reads it
// first, so that a fault of the script stops the pack here; it is written
// beside the page, as it is before it is minified.
const wrapped = WrapModules(o.entry);
const joined = wrapped.code.replaceAll('@KULOMIR_HOMEPAGE_URL@', o.homepage);
const joinedPath = join(dirname(o.out), 'kulomir-modules.js');
writeFileSync(joinedPath, `(() => {\n'use strict';\n${joined}\n})();\n`);
const parsed = spawnSync(process.execPath, ['--check', joinedPath], { encoding: 'utf8' });
if (parsed.status !== 0) throw new Error(`pack.mjs: the modules wrapped are not one script:\n${parsed.stderr}`);

/**
 * The main window as the page's core shows it when the page opens without a
 * prepared case, in each language the core speaks (in the order of its
 * languages, the order in which the language's wasm names them): the
 * controls' texts, the positions and the track bars' ranges, the labels, the
 * status line, the picture's description and the picture's drawing list as
 * the core's share holds it. The core is the page's own, built for node;
 * it is asked as the page asks it (main.js, unit1.js).
 * @param {string} path kulomir-core-node.cjs
 */
async function StartScreens(path) {
  // Handed its wasm, as the page hands its own: the loader would fetch it.
  const core = await createRequire(import.meta.url)(resolve(path))({ wasmBinary: readFileSync(path.replace(/\.cjs$/, '.wasm')) });
  const layout = core.PageShareLayout();
  const stride = layout.columns.stride;
  const languages = core.LanguageMenu().languages.map((/** @type {{ code: string }} */ l) => l.code);
  const screens = languages.map((/** @type {string} */ code) => {
    core.UsePageCatalogue(code, PackCatalogue(catalogue[code] ?? {}));
    const model = new core.MainWindowModel(core.PageDecimalSeparator());
    model.UsePageLanguage();
    model.FormCreate(core.DefaultPositions());
    const view = model.View();
    const share = new core.PageShare(model);
    core._kulomir_share_take(share.Address());
    // The share as the page reads it: its words and serials, its texts, and
    // the drawing list's rows with their texts.
    const words = new Int32Array(core.HEAPU8.buffer);
    const at = share.WordsAddress() / 4;
    const wordCount = layout.textSerials + Object.keys(layout.texts).length + Object.keys(layout.partSerials).length;
    const address = words[at + layout.words.frameAddress];
    const count = address === 0 ? 0 : words[at + layout.words.frameCount];
    const rows = Array.from(words.subarray(address / 4, address / 4 + count * stride));
    const shareWords = Array.from(words.subarray(at, at + wordCount));
    /** @type {string[]} */
    const frameTexts = [];
    for (let i = 0; i < count; ++i) {
      const index = rows[i * stride + layout.columns.text];
      if (index >= 0) frameTexts[index] = share.FrameText(index);
    }
    const texts = Array.from(Object.keys(layout.texts), (_, which) => share.Text(which));
    // The label of each track bar at each of its positions, as the model
    // writes it when the bar is moved there, for a bar the pupil moves
    // before the core has loaded.
    const ranges = [[core.kVelocityMin, core.kVelocityMax], [core.kVelocityMin, core.kVelocityMax], [core.kMassMin, core.kMassMax], [core.kMassMin, core.kMassMax]];
    const barLabels = ['suwakv1', 'suwakv2', 'suwakm1', 'suwakm2'].map((bar, i) => {
      const [min, max] = ranges[i];
      const label = /** @type {const} */ (['label2', 'label4', 'label6', 'label8'])[i];
      const said = [];
      for (let position = min; position <= max; ++position) {
        model[`${bar}Change`](position);
        said.push(model.View()[label]);
      }
      model[`${bar}Change`](view.positions[bar]);
      return said;
    });
    const screen = {
      code,
      barLabels,
      texts: core.ControlTexts(1).map((/** @type {{ control: string, role: string, text: string }} */ t) => [t.control, t.role, t.text]),
      share: { words: shareWords, texts, status: core.TextOf(view.status), rows, frameTexts: Array.from(frameTexts, (text) => text ?? '') },
    };
    share.delete();
    model.delete();
    return screen;
  });
  return {
    languages: screens,
    velocity: [core.kVelocityMin, core.kVelocityMax],
    mass: [core.kMassMin, core.kMassMax],
    restitution: core.RestitutionEntries(),
    colors: [core.clRed, core.clBlue],
    // The main window's places, which come first in the share, before the
    // drawing list's words and "Pomiary"'s, which the start screen does not show.
    layout: {
      words: Object.fromEntries(Object.entries(layout.words).filter(([, place]) => place <= layout.words.frameTextsSerial)),
      texts: layout.texts,
      textSerials: layout.textSerials,
      columns: layout.columns,
      ops: layout.ops,
    },
  };
}

/** @type {Record<string, string>} each mark in the modules, and what goes in its place */
const appParts = {
  // JSON is a JavaScript expression: the tables go in as they are.
  '/*@KULOMIR_CATALOGUE@*/ {}': JSON.stringify(catalogue),
  '/*@KULOMIR_START@*/ null': JSON.stringify(await StartScreens(o['start-core'])),
  '@KULOMIR_LANGUAGE_WASM@': readFileSync(o['language-wasm']).toString('base64'),
};
let app = joined;
for (const [mark, text] of Object.entries(appParts)) {
  if (!app.includes(mark)) throw new Error(`pack.mjs: ${mark} not in the modules`);
  app = app.replace(mark, () => text);
}
// One classic script, run where it stands as the page is read (a module
// would wait for the end): the start screen is drawn before the browser's
// first frame. Its names stay its own.
app = `(() => {\n'use strict';\n${app}\n})();\n`;

/**
 * A script made smaller: comments and spaces dropped, expressions folded,
 * local names shortened. Names other scripts or the tests reach (a classic
 * script's globals, properties such as `kulomirTest`) are kept; the names
 * inside the page's own function are its own. Terser folds numbers with the
 * browser's own double arithmetic, so no value the page computes changes.
 * @param {string} code
 */
async function Minify(code) {
  const result = await minify(code, {
    module: false,
    ecma: 2020,
    compress: { passes: 2 },
    mangle: true,
    format: { comments: false },
  });
  if (result.code === undefined) throw new Error('pack.mjs: terser gave no code');
  return result.code;
}

// gzip's header holds no time and no name here, so the bytes follow the
// wasm's alone. The deflate is pako's, written in JavaScript: node's own
// zlib is the one node was built with (Debian's node takes the system's,
// other builds their own), and the two give different streams.
const wasmGzip = Buffer.from(gzip(readFileSync(o.wasm), { level: 9 }));

const parts = {
  '/*@KULOMIR_STYLE@*/': read(o.style),
  '/*@KULOMIR_CORE@*/': scriptSafe(await Minify(read(o.core))),
  '@KULOMIR_WASM_GZIP@': wasmGzip.toString('base64'),
  '/*@KULOMIR_APP@*/': scriptSafe(await Minify(app)),
  '@KULOMIR_ICON@': dataUrl(o.icon, 'image/png'),
  '@KULOMIR_BANNER@': dataUrl(o.banner, 'image/jpeg'),
  '@KULOMIR_VERSION@': o.version,
};
let page = read(o.template);
for (const [mark, text] of Object.entries(parts)) {
  if (!page.includes(mark)) throw new Error(`pack.mjs: ${mark} not in the template`);
  page = page.replaceAll(mark, () => text);
}
writeFileSync(o.out, page);
