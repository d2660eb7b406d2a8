// The packer's module wrapper (web/pack/modules.mjs) against node's own
// modules: small modules written to a folder are run once as node runs them
// (import()) and once wrapped into one script; both must run the modules in
// the same order and give the same values, each module keeping its own
// names. Imports the wrapper cannot bind stop it with a message naming the
// module.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { ModuleOrder, WrapModules } from '../../web/pack/modules.mjs';

const folder = mkdtempSync(join(tmpdir(), 'kulomir-pack-modules-'));
after(() => rmSync(folder, { recursive: true, force: true }));

/**
 * Writes the modules of one case into a folder of its own.
 * @param {string} name
 * @param {Record<string, string>} files
 * @returns {string} the path of its main.js
 */
function Write(name, files) {
  const dir = join(folder, name);
  mkdirSync(dir);
  for (const [file, text] of Object.entries(files)) writeFileSync(join(dir, file), text);
  return join(dir, 'main.js');
}

// A diamond (main imports ui and store, both import log), imports under
// other names, a namespace, an export list, a class and the same top-level
// name (`kName`) in every module. Each module notes when it runs.
const kDiamond = {
  'log.js': `export const seen = [];
const kName = 'log';
seen.push(kName);
export function Note(what) { seen.push(what); return seen.length; }`,
  'store.js': `import { Note as Write, seen } from './log.js';
const kName = 'store';
Write(kName);
class Store { constructor() { this.items = [seen.length]; } }
const made = new Store();
export { made as store, Store };`,
  'ui.js': `import * as log from './log.js';
import { store } from './store.js';
const kName = 'ui';
log.Note(kName);
export const shown = [kName, Object.keys(log).sort().join(','), store.items[0]];`,
  'main.js': `import { seen } from './log.js';
import { shown } from './ui.js';
import { Store, store } from './store.js';
const kName = 'main';
seen.push(kName);
globalThis.packTestResult = { seen: [...seen], shown, isStore: store instanceof Store };`,
};

test('the wrapped modules run in the order node runs them and bind what they import', async () => {
  const entry = Write('diamond', kDiamond);

  await import(pathToFileURL(entry).href);
  const asNode = /** @type {any} */ (globalThis).packTestResult;
  delete (/** @type {any} */ (globalThis).packTestResult);
  // Worked out by hand: main's imports in their order, each module once.
  assert.deepEqual(asNode.seen, ['log', 'store', 'ui', 'main']);

  const { code, names } = WrapModules(entry);
  assert.deepEqual(names, ['log.js', 'store.js', 'ui.js', 'main.js']);
  assert.deepEqual(ModuleOrder(entry).map((m) => m.name), names);
  new Function(`'use strict';\n${code}`)();
  const wrapped = /** @type {any} */ (globalThis).packTestResult;
  delete (/** @type {any} */ (globalThis).packTestResult);
  assert.deepEqual(wrapped, asNode);
  assert.deepEqual(wrapped.shown, ['ui', 'Note,seen', 2]);
  assert.equal(wrapped.isStore, true);
});

test('imports the wrapper cannot bind stop the pack with a message naming the module', () => {
  /** @type {[string, Record<string, string>, RegExp][]} */
  const cases = [
    ['a cycle', { 'main.js': `import { b } from './b.js';`, 'b.js': `import { c } from './c.js';\nexport const b = 1;`, 'c.js': `import { b } from './b.js';\nexport const c = b;` }, /in a cycle: b\.js -> c\.js -> b\.js/],
    ['a module importing itself', { 'main.js': `import { a as self } from './main.js';\nexport const a = 1;` }, /in a cycle: main\.js -> main\.js/],
    ['a name not exported', { 'main.js': `import { Paint } from './b.js';`, 'b.js': `export function Draw() {}` }, /main\.js imports Paint from b\.js, which does not export it/],
    ['a module not there', { 'main.js': `import { b } from './gone.js';` }, /main\.js imports gone\.js, which is not there/],
    ['an exported let', { 'main.js': `import { n } from './b.js';`, 'b.js': `export let n = 1;\nexport function Up() { ++n; }` }, /b\.js: exports a let \(n\)/],
    ['a default export', { 'main.js': `import b from './b.js';`, 'b.js': `export default 1;` }, /main\.js: imports a default export/],
    ['a re-export', { 'main.js': `export { b } from './b.js';`, 'b.js': `export const b = 1;` }, /main\.js: exports from another module/],
    ['a package', { 'main.js': `import { gzip } from 'pako';` }, /main\.js: imports 'pako', which is not a path beside it/],
    ['not a module', { 'main.js': `const a = 1;\nconst a = 2;` }, /main\.js: not a module/],
    ['a name the packer keeps', { 'main.js': `import { b } from './b.js';\nconst $b$b = b;`, 'b.js': `export const b = 1;` }, /main\.js uses a name that begins \$b\$/],
  ];
  cases.forEach(([name, files, message], i) => {
    const entry = Write(`fault${i}`, files);
    assert.throws(() => WrapModules(entry), message, name);
  });
});
