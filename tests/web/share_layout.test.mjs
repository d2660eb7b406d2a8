// The share the page reads and the core's views agree: the layout the core
// makes from its lists of fields (PageShareLayout) and the views as plain
// objects (View, Pomiary, made from the same lists by another walk) name
// the same fields; each place is the share's once; a take writes what the
// view holds; and every command of the core's list reaches the model by its
// number as by its name. Asked of the core built for node (build-web/),
// without a browser; skipped when the page has not been built.
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { test } from 'node:test';

const kCore = process.env.KULOMIR_NODE_CORE ?? new URL('../../build-web/kulomir-core-node.cjs', import.meta.url).pathname;
if (!existsSync(kCore)) {
  console.log(`SKIPPED: no ${kCore} (bash scripts/web.sh builds it)`);
  process.exit(77);
}
const core = await createRequire(import.meta.url)(kCore)({ wasmBinary: readFileSync(kCore.replace(/\.cjs$/, '.wasm')) });
const layout = core.PageShareLayout();

/**
 * A view's leaves by their paths, as the layout names them: a part's fields
 * under "part.field", an array's under "part.i.field".
 * @param {any} view
 * @param {string} prefix
 * @param {Map<string, any>} out
 */
function Leaves(view, prefix = '', out = new Map()) {
  for (const [name, value] of Object.entries(view)) {
    if (value !== null && typeof value === 'object') Leaves(value, `${prefix}${name}.`, out);
    else out.set(`${prefix}${name}`, value);
  }
  return out;
}

/** The share's view of the heap: words, doubles and texts by name. */
function Read(share) {
  const words = new Int32Array(core.HEAPU8.buffer, share.WordsAddress());
  const doubles = new Float64Array(core.HEAPU8.buffer, share.DoublesAddress());
  const out = new Map();
  for (const [name, place] of Object.entries(layout.words)) out.set(name, words[place]);
  for (const [name, place] of Object.entries(layout.doubles)) out.set(name, doubles[place]);
  for (const [name, place] of Object.entries(layout.texts)) out.set(name, share.Text(place));
  return out;
}

test('the layout names each field of the views once, and the frame words beside them', () => {
  const model = new core.MainWindowModel(',');
  model.FormCreate(core.DefaultPositions());
  const viewNames = [...Leaves(model.View()).keys(), ...Leaves(model.Pomiary()).keys()].sort();
  const frameWords = ['frameAddress', 'frameCount', 'frameTextsSerial', 'graphAddress', 'graphCount', 'graphTextsSerial',
    'gifAddress', 'gifCount', 'gifTextsSerial'];
  const shareNames = [...Object.keys(layout.words), ...Object.keys(layout.doubles), ...Object.keys(layout.texts)]
    .filter((name) => !frameWords.includes(name))
    .sort();
  assert.deepEqual(shareNames, viewNames);
  // Each word and serial a place of its own, all of them in one run from 0.
  const places = [
    ...Object.values(layout.words),
    ...Object.keys(layout.texts).map((_, i) => layout.textSerials + i),
    ...Object.values(layout.partSerials),
  ].sort((a, b) => a - b);
  assert.deepEqual(places, places.map((_, i) => i));
  assert.deepEqual(Object.keys(layout.partSerials), ['bars.0', 'bars.1', 'bars.2', 'bars.3', 'bars.4', 'bars.5', 'bars.6',
    'bars.7']);
  model.delete();
});

test('a take writes what the views hold, and a part\'s serial moves when one of its fields does', () => {
  const model = new core.MainWindowModel(',');
  model.FormCreate({ ...core.DefaultPositions(), suwakv1: 2 });
  const share = new core.PageShare(model);
  const words = () => new Int32Array(core.HEAPU8.buffer, share.WordsAddress());
  const Check = () => {
    core._kulomir_share_take(share.Address());
    core._kulomir_share_take_pomiary(share.Address());
    const taken = Read(share);
    for (const [name, value] of [...Leaves(model.View()), ...Leaves(model.Pomiary())])
      assert.equal(taken.get(name), typeof value === 'boolean' ? Number(value) : value, name);
  };
  Check();
  const before = Read(share);
  const serials = Object.fromEntries(Object.entries(layout.partSerials).map(([name, place]) => [name, words()[place]]));
  // To the first collision: ball 1's momentum changes, the system's does not.
  model.zatrzymaj1Click(true);
  model.Start1Click();
  for (let i = 0; i < 300 && model.View().timerEnabled; ++i) model.Timer1Timer();
  Check();
  const after = Read(share);
  for (const [part, place] of Object.entries(layout.partSerials)) {
    const moved = ['value', 'scale', 'text'].some((field) => !Object.is(after.get(`${part}.${field}`), before.get(`${part}.${field}`)));
    assert.equal(words()[place] !== serials[part], moved, part);
  }
  assert.notEqual(after.get('bars.0.value'), before.get('bars.0.value'));
  assert.equal(after.get('bars.2.text'), before.get('bars.2.text'));
  share.delete();
  model.delete();
});

test('every command of the core\'s list reaches the model by its number as by its name', () => {
  const names = Object.keys(layout.commands);
  assert.deepEqual(Object.keys(layout.commandArguments), names);
  assert.deepEqual(Object.values(layout.commands), names.map((_, i) => i));
  // Each command from the same state, once by name and once through the
  // share's number: the same view after.
  // A position away from the form's own for each control that takes one.
  const position = { suwakv1Change: 2, suwakv2Change: -1, suwakm1Change: 3, suwakm2Change: 2, cbox1Change: 1, tempo1Change: 2 };
  for (const name of names) {
    const [byName, byNumber] = [0, 1].map(() => {
      const model = new core.MainWindowModel(',');
      model.FormCreate(core.DefaultPositions());
      return model;
    });
    assert.equal(typeof byName[name], 'function', `no binding of ${name}`);
    const kind = layout.commandArguments[name];
    const argument = kind === 'Switch' ? 1 : kind === 'Position' ? position[name] ?? 1 : 0;
    if (kind === 'Switch') byName[name](true);
    else if (kind === 'Position') byName[name](argument);
    else byName[name]();
    const share = new core.PageShare(byNumber);
    core._kulomir_share_do(share.Address(), layout.commands[name], argument);
    assert.deepEqual(byNumber.View(), byName.View(), name);
    assert.deepEqual(byNumber.Pomiary(), byName.Pomiary(), name);
    share.delete();
    byName.delete();
    byNumber.delete();
  }
});

test('the graph\'s drawing list has a buffer of its own: taken at a layout in device pixels, the picture\'s rows stay as they were', () => {
  const model = new core.MainWindowModel(',');
  model.FormCreate(core.DefaultPositions());
  model.Start1Click();
  for (let i = 0; i < 80; ++i) model.Timer1Timer();
  model.Stop11Click();
  const share = new core.PageShare(model);
  const at = share.Address();
  const words = () => new Int32Array(core.HEAPU8.buffer, share.WordsAddress());
  const stride = layout.columns.stride;
  /** @param {'frame' | 'graph'} list its rows and texts, as the page reads them */
  const Read = (list) => {
    const w = words();
    const address = w[layout.words[`${list}Address`]];
    const count = w[layout.words[`${list}Count`]];
    const rows = Array.from(new Int32Array(core.HEAPU8.buffer, address, count * stride));
    const texts = [];
    for (let i = 0; i < count; ++i) {
      const index = rows[i * stride + layout.columns.text];
      if (index >= 0) texts.push(list === 'frame' ? share.FrameText(index) : share.GraphText(index));
    }
    return { count, rows, texts, serial: w[layout.words[`${list}TextsSerial`]] };
  };
  core._kulomir_share_take(at);
  const picture = Read('frame');
  assert.deepEqual(picture.texts, [' v1 = -3,00', ' v2 = 4,00'], 'after the collision at frame 65');
  // The graph at 300 x 120 CSS px: its white ground the whole bitmap, the
  // width and height times the ratio, and its title in the model's words.
  for (const ratio of [1, 2, 1.5]) {
    core._kulomir_share_take_graph(at, 300, 120, 12, ratio);
    const graph = Read('graph');
    assert.ok(graph.count > 20, `${graph.count} calls`);
    const ground = graph.rows.findIndex((_, i) => i % stride === 0 && layout.ops[graph.rows[i]] === 'Rectangle');
    assert.deepEqual(graph.rows.slice(ground + 1, ground + 5), [0, 0, Math.round(300 * ratio), Math.round(120 * ratio)], `ratio ${ratio}`);
    assert.ok(graph.texts.includes('Pęd kul i\u00a0układu'), graph.texts.join('|'));
    assert.ok(graph.texts.includes('t = 2,667'), 'the cursor at frame 80');
    assert.deepEqual(Read('frame'), picture, 'the picture\'s list untouched by the graph\'s');
  }
  // A new quantity moves the graph's texts' serial at its next take, and not the picture's.
  const before = Read('graph').serial;
  model.wielkosc1Change(3);
  core._kulomir_share_take_graph(at, 300, 120, 12, 1);
  assert.notEqual(Read('graph').serial, before);
  assert.ok(Read('graph').texts.includes('Energia kinetyczna kul i\u00a0układu'));
  assert.equal(Read('frame').serial, picture.serial);
  share.delete();
  model.delete();
});
