// Packs the page into one HTML file: the core's script and its wasm (as
// base64), the page's modules joined into one module script, the styles,
// the icon and the banner as data addresses, and the program's version where
// the template asks for it (the generator's metadata and the Koniec screen),
// so that two copies of the page tell which release each is. The result asks
// for nothing outside itself, and the same inputs give the same bytes.
//
// node pack.mjs --template index.html --style styles.css --core kulomir-core.js
//   --wasm kulomir-core.wasm --icon icon.png --banner banner.jpg --homepage URL --version V --out kulomir.html module.js...
import { readFileSync, writeFileSync } from 'node:fs';
import { basename } from 'node:path';
import { parseArgs } from 'node:util';

const { values: o, positionals: modules } = parseArgs({
  options: Object.fromEntries(
    ['template', 'style', 'core', 'wasm', 'icon', 'banner', 'homepage', 'version', 'out'].map((n) => [n, { type: 'string' }]),
  ),
  allowPositionals: true,
});
for (const name of ['template', 'style', 'core', 'wasm', 'icon', 'banner', 'homepage', 'version', 'out']) {
  if (!o[name]) throw new Error(`pack.mjs: --${name} is missing`);
}
if (!/^https?:\/\/[^\s"'\\<>]+$/.test(o.homepage)) throw new Error(`pack.mjs: not a web address: ${o.homepage}`);
if (!/^\d+\.\d+\.\d+$/.test(o.version)) throw new Error(`pack.mjs: not a version: ${o.version}`);

const read = (path) => readFileSync(path, 'utf8');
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

const parts = {
  '/*@KULOMIR_STYLE@*/': read(o.style),
  '/*@KULOMIR_CORE@*/': scriptSafe(read(o.core)),
  '@KULOMIR_WASM@': readFileSync(o.wasm).toString('base64'),
  '/*@KULOMIR_APP@*/': scriptSafe(joined),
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
