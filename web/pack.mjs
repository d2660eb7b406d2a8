// Packs the page into one HTML file: the core's script and its wasm (gzip,
// as base64; the page inflates it with the browser's DecompressionStream),
// the page's modules joined into one module script, both scripts minified,
// the styles, the icon and the banner as data addresses, the translation
// catalogue read from the program's .ts files, and the program's version
// where the template asks for it (the generator's metadata and the Koniec
// screen), so that two copies of the page tell which release each is. The
// result asks for nothing outside itself, and the same inputs give the same
// bytes (pako's deflate at a fixed level, terser with fixed options, both pinned).
//
// node pack.mjs --template index.html --style styles.css --core kulomir-core.js
//   --wasm kulomir-core.wasm --icon icon.png --banner banner.jpg --homepage URL --version V
//   --ts kulomir_uk.ts --ts kulomir_en.ts --out kulomir.html module.js...
import { readFileSync, writeFileSync } from 'node:fs';
import { basename } from 'node:path';
import { parseArgs } from 'node:util';
import { gzip } from 'pako';
import { minify } from 'terser';

const { values: o, positionals: modules } = parseArgs({
  options: {
    ...Object.fromEntries(
      ['template', 'style', 'core', 'wasm', 'icon', 'banner', 'homepage', 'version', 'out'].map((n) => [n, { type: 'string' }]),
    ),
    ts: { type: 'string', multiple: true },
  },
  allowPositionals: true,
});
for (const name of ['template', 'style', 'core', 'wasm', 'icon', 'banner', 'homepage', 'version', 'out', 'ts']) {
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

// The modules are written as ES modules that import each other by relative
// path; given in dependency order, they become one module by dropping the
// imports and the export keywords. Their top-level names do not clash.
const joined = modules
  .map((path) => {
    const source = read(path)
      .replace(/^import\s[^;]*?from\s+'\.\/[\w.]+\.js';\s*$/gms, '')
      .replace(/^export\s+(?=(async\s+)?(function|class|const|let)\s)/gm, '');
    if (/^\s*(import|export)\s/m.test(source)) throw new Error(`pack.mjs: ${path} has an import or export left`);
    return `// ---- ${basename(path)}\n${source}`;
  })
  .join('\n')
  .replaceAll('@KULOMIR_HOMEPAGE_URL@', o.homepage);
const kCatalogueMark = '/*@KULOMIR_CATALOGUE@*/ {}';
if (!joined.includes(kCatalogueMark)) throw new Error(`pack.mjs: ${kCatalogueMark} not in the modules`);
// JSON is a JavaScript expression: the table goes in as it is.
const app = joined.replace(kCatalogueMark, () => JSON.stringify(catalogue));

/**
 * A script made smaller: comments and spaces dropped, expressions folded,
 * local names shortened. Names other scripts or the tests reach (globals of
 * a classic script, properties such as `kulomirTest`) are kept; a module's
 * own top-level names are its own. Terser folds numbers with the browser's
 * own double arithmetic, so no value the page computes changes.
 * @param {string} code
 * @param {boolean} module
 */
async function Minify(code, module) {
  const result = await minify(code, {
    module,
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
  '/*@KULOMIR_CORE@*/': scriptSafe(await Minify(read(o.core), false)),
  '@KULOMIR_WASM_GZIP@': wasmGzip.toString('base64'),
  '/*@KULOMIR_APP@*/': scriptSafe(await Minify(app, true)),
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
