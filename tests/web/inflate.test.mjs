// The page's own inflater (KulomirInflate in web/page/index.html), which loads the
// core's wasm in browsers without DecompressionStream, against zlib's gzip:
// every kind of deflate block (stored, fixed and dynamic codes), the longest
// matches, data that does not compress, and nothing at all.
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { constants, gzipSync } from 'node:zlib';

const kTemplate = new URL('../../web/page/index.html', import.meta.url);
const source = /^function KulomirInflate\(gzip\) \{$[\s\S]*?^\}$/m.exec(readFileSync(kTemplate, 'utf8'))?.[0];
assert.ok(source, 'no function KulomirInflate in web/page/index.html');
const KulomirInflate = /** @type {(gzip: Uint8Array) => Uint8Array} */ (new Function(`${source}\nreturn KulomirInflate;`)());

// Bytes like a program's: repeats at every distance, runs, text.
const kProgram = Buffer.concat(
  Array.from({ length: 400 }, (_, i) => Buffer.from(`f${i % 37}(${(i * 7919) % 1000}) ${'x'.repeat(i % 300)};\n`)),
);

test('the inflater gives back what zlib deflated', () => {
  const cases = [
    ['dynamic codes, best', kProgram, { level: 9 }],
    ['dynamic codes, fastest', kProgram, { level: 1 }],
    ['stored blocks', kProgram, { level: 0 }],
    ['fixed codes', kProgram, { strategy: constants.Z_FIXED }],
    ['runs of 258 and more', Buffer.alloc(70000, 7), { level: 9 }],
    ['random bytes', randomBytes(70000), { level: 9 }],
    ['a flag for a name in the header', kProgram, { level: 6 }],
    ['nothing', Buffer.alloc(0), { level: 9 }],
  ];
  for (const [name, data, options] of cases) {
    let gzip = gzipSync(data, options);
    if (name.startsWith('a flag')) {
      // FNAME: a zero-ended name after the header, as gzip(1) writes it.
      gzip = Buffer.concat([gzip.subarray(0, 3), Buffer.from([8]), gzip.subarray(4, 10), Buffer.from('core.wasm\0'), gzip.subarray(10)]);
    }
    assert.deepEqual(Buffer.from(KulomirInflate(new Uint8Array(gzip))), data, name);
  }
});

test('the inflater refuses data cut short', () => {
  const gzip = gzipSync(kProgram, { level: 9 });
  const cut = Buffer.concat([gzip.subarray(0, gzip.length / 2), gzip.subarray(gzip.length - 8)]);
  assert.throws(() => KulomirInflate(new Uint8Array(cut)), /cut short|not deflate|not whole/);
});
