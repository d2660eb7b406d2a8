// The page's modules made one classic script, each module keeping its own
// scope: the modules are read from the entry module along their imports,
// each becomes a function of its own that runs once, after the modules it
// imports, and hands its exports on; a module's imports are the importing
// module's first constants, bound to the exporting module's exports. The order
// is the one in which the browser would run them as modules: the imports
// of a module first, in the order it names them, each module once.
//
// The modules may use what the page needs and nothing more: named imports
// (`import { a, b as c } from './x.js'`), a module's namespace
// (`import * as x from './x.js'`), exports of declarations of functions,
// classes and constants, and export lists (`export { a, b as c }`).
// Whatever else (a default export, an exported `let`, whose later values an
// importer would not see, a re-export, a module that imports itself through
// others) stops the pack with a message naming the module.
import { readFileSync } from 'node:fs';
import { dirname, relative, resolve } from 'node:path';
import { parse } from 'acorn';

/**
 * @typedef {{ path: string, name: string, source: string,
 *             imports: { from: string, bindings: { imported: string, local: string }[], namespace: string | null }[],
 *             exports: Map<string, string>, edits: { start: number, end: number, text: string }[] }} PackedModule
 */

/**
 * Reads a module and notes what it imports and exports, and the edits that
 * make its text a function's body.
 * @param {string} path
 * @param {string} name its name in messages, the path from the entry's folder
 * @returns {PackedModule}
 */
function ReadModule(path, name) {
  const source = readFileSync(path, 'utf8');
  const fail = (/** @type {string} */ what) => {
    throw new Error(`pack.mjs: ${name}: ${what}`);
  };
  let ast;
  try {
    ast = parse(source, { ecmaVersion: 'latest', sourceType: 'module' });
  } catch (error) {
    fail(`not a module: ${/** @type {Error} */ (error).message}`);
  }
  /** @type {PackedModule} */
  const module = { path, name, source, imports: [], exports: new Map(), edits: [] };
  const exportAs = (/** @type {string} */ exported, /** @type {string} */ local) => {
    if (module.exports.has(exported)) fail(`exports ${exported} twice`);
    module.exports.set(exported, local);
  };
  const nameOf = (/** @type {any} */ node) => (node.type === 'Identifier' ? node.name : String(node.value));
  for (const statement of ast.body) {
    const at = (/** @type {any} */ node) => source.slice(node.start, node.end);
    if (statement.type === 'ImportDeclaration') {
      const from = String(statement.source.value);
      if (!/^\.\.?\//.test(from)) fail(`imports '${from}', which is not a path beside it`);
      /** @type {PackedModule['imports'][number]} */
      const entry = { from: resolve(dirname(path), from), bindings: [], namespace: null };
      for (const specifier of statement.specifiers) {
        if (specifier.type === 'ImportSpecifier') entry.bindings.push({ imported: nameOf(specifier.imported), local: specifier.local.name });
        else if (specifier.type === 'ImportNamespaceSpecifier') entry.namespace = specifier.local.name;
        else fail(`imports a default export (${at(statement)}); the page's modules export by name`);
      }
      module.imports.push(entry);
      module.edits.push({ start: statement.start, end: statement.end, text: '' });
    } else if (statement.type === 'ExportNamedDeclaration') {
      if (statement.source) fail(`exports from another module (${at(statement)}); import it there and export it here`);
      const declaration = statement.declaration;
      if (declaration) {
        if (declaration.type === 'VariableDeclaration') {
          if (declaration.kind !== 'const') fail(`exports a ${declaration.kind} (${at(declaration.declarations[0].id)}); an importer would not see it change`);
          for (const declarator of declaration.declarations) {
            if (declarator.id.type !== 'Identifier') fail(`exports a pattern (${at(declarator.id)}); export the names one by one`);
            exportAs(declarator.id.name, declarator.id.name);
          }
        } else exportAs(declaration.id.name, declaration.id.name);
        // The declaration stays; the keyword goes.
        module.edits.push({ start: statement.start, end: declaration.start, text: '' });
      } else {
        for (const specifier of statement.specifiers) exportAs(nameOf(specifier.exported), nameOf(specifier.local));
        module.edits.push({ start: statement.start, end: statement.end, text: '' });
      }
    } else if (statement.type === 'ExportDefaultDeclaration' || statement.type === 'ExportAllDeclaration') {
      fail(`has ${statement.type === 'ExportAllDeclaration' ? 'export *' : 'a default export'}; the page's modules export by name`);
    }
  }
  return module;
}

/**
 * The modules the entry module needs, itself last, each after the modules
 * it imports.
 * @param {string} entry the path of the entry module
 * @returns {PackedModule[]}
 */
export function ModuleOrder(entry) {
  const root = dirname(resolve(entry));
  /** @type {Map<string, PackedModule>} */
  const read = new Map();
  /** @type {PackedModule[]} */
  const order = [];
  /** @type {string[]} the modules being read, each importing the next */
  const chain = [];
  const visit = (/** @type {string} */ path, /** @type {string | null} */ importer) => {
    const name = relative(root, path) || path;
    if (chain.includes(path)) {
      const cycle = [...chain.slice(chain.indexOf(path)), path].map((p) => relative(root, p));
      throw new Error(`pack.mjs: the modules import each other in a cycle: ${cycle.join(' -> ')}`);
    }
    if (read.has(path)) return;
    let module;
    try {
      module = ReadModule(path, name);
    } catch (error) {
      if (/** @type {NodeJS.ErrnoException} */ (error).code !== 'ENOENT') throw error;
      throw new Error(`pack.mjs: ${importer ?? 'the entry'} imports ${name}, which is not there`);
    }
    read.set(path, module);
    chain.push(path);
    for (const { from } of module.imports) visit(from, name);
    chain.pop();
    order.push(module);
  };
  visit(resolve(entry), null);
  for (const module of order) {
    for (const { from, bindings } of module.imports) {
      const exporter = /** @type {PackedModule} */ (read.get(from));
      for (const { imported } of bindings) {
        if (!exporter.exports.has(imported)) throw new Error(`pack.mjs: ${module.name} imports ${imported} from ${exporter.name}, which does not export it`);
      }
    }
  }
  return order;
}

/**
 * The modules from the entry module on as one script's statements, to be
 * placed inside a function of the script's own: each module in a function
 * of its own, run once, in order. A module's exports become constants of
 * the script's function, one per export, named after the module and the
 * export (`$replay$CssColor`), which the module's function returns in a
 * list; an importing module's function starts by taking the ones it
 * imports under its own names. So no name of the page is a property, and
 * the minifier shortens them all.
 * @param {string} entry the path of the entry module
 * @returns {{ code: string, names: string[] }} the statements, and the modules' names in their order
 */
export function WrapModules(entry) {
  const order = ModuleOrder(entry);
  /** The prefix of the constants that hold a module's exports. */
  const prefix = new Map(order.map((m) => [m.path, `$${m.name.replace(/\.js$/, '').replace(/\W/g, '_')}$`]));
  if (new Set(prefix.values()).size !== order.length) throw new Error(`pack.mjs: two modules' names differ only in their punctuation: ${[...prefix.keys()].join(', ')}`);
  const parts = order.map((module) => {
    for (const name of prefix.values()) {
      if (module.source.includes(name)) throw new Error(`pack.mjs: ${module.name} uses a name that begins ${name}, which the packer keeps for a module's exports`);
    }
    // Imports first, as a module has them before its first statement runs.
    const imports = module.imports.flatMap(({ from, bindings, namespace }) => {
      const exporter = /** @type {string} */ (prefix.get(from));
      const names = bindings.map(({ imported, local }) => `${local} = ${exporter}${imported}`);
      if (namespace !== null) {
        const all = /** @type {PackedModule} */ (order.find((m) => m.path === from)).exports.keys();
        names.push(`${namespace} = Object.freeze({ ${[...all].map((name) => `${name}: ${exporter}${name}`).join(', ')} })`);
      }
      return names.length > 0 ? [`const ${names.join(', ')};\n`] : [];
    });
    let body = module.source;
    for (const { start, end, text } of [...module.edits].sort((a, b) => b.start - a.start)) body = body.slice(0, start) + text + body.slice(end);
    const own = /** @type {string} */ (prefix.get(module.path));
    const exported = [...module.exports.keys()];
    const run = `(function () {\n${imports.join('')}${body}\n${exported.length > 0 ? `return [${[...module.exports.values()].join(', ')}];\n` : ''}})()`;
    const statement = exported.length > 0 ? `const [${exported.map((name) => own + name).join(', ')}] = ${run};` : `${run};`;
    return `// ---- ${module.name}\n${statement}\n`;
  });
  return { code: parts.join(''), names: order.map((m) => m.name) };
}
