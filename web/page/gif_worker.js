// "Zapisz animację GIF..." off the page's main thread: a worker runs the
// page's own scripts (the core's loader and the page's, read from the
// page's script elements into a blob, so the page stays one file and
// carries nothing twice) with the core's wasm module the page compiled.
// The model hands it the run at the GIF's first frame (GifRunBytes); the
// worker steps on from there with the core's own step, draws each frame
// from the core's drawing list on a canvas of its own (ReplayFrame, as the
// page draws its picture) and hands the pixels to the core's GIF encoder.
// The page's timer, animation and controls go on meanwhile; Anuluj ends the
// worker.
import { LoadCore } from './core.js';
import { kCanvasFace, ReplayFrame, TGifRunShare } from './replay.js';

/**
 * What the page asks of its worker once it has its core: the run's bytes
 * and the picture's decimal separator, the frames first..last, their ratio
 * and size, and each frame's delay in hundredths of a second.
 * @typedef {{ run: Uint8Array, separator: string, first: number, last: number,
 *             ratio: number, width: number, height: number, delay: number }} GifJob
 * What the worker says: that its core is loaded, how many frames it has
 * made, the file's bytes when whole, or what went wrong.
 * @typedef {{ ready: true } | { made: number } | { parts: Uint8Array<ArrayBuffer>[] } | { error: string }} GifNews
 */

/** How often the worker says how far it has come [ms]. */
const kNewsMs = 50;

/** Whether this script runs in a worker (no document) rather than in the page. */
export const kInWorker = typeof document === 'undefined';

/**
 * The worker's side: makes the GIF of each job it is given and says how far
 * it has come.
 */
export function ServeGifs() {
  const scope = /** @type {any} */ (globalThis);
  /** @type {Promise<import('./core.js').CoreModule> | null} */
  let core = null;
  scope.onmessage = async (/** @type {MessageEvent<{ module: WebAssembly.Module } | GifJob>} */ message) => {
    try {
      // First the module, to load the core while the page waits for a click.
      if (!('run' in message.data)) {
        core = LoadCore(Promise.resolve(message.data.module));
        await core;
        WarmCanvas();
        scope.postMessage({ ready: true });
        return;
      }
      if (!core) throw new Error('the GIF worker has no core');
      scope.postMessage(await MakeGif(await core, message.data, (made) => scope.postMessage({ made })));
    } catch (fault) {
      scope.postMessage({ error: String(fault) });
    }
  };
}

/**
 * The worker's canvas draws a text once, so that the first frame of a GIF
 * does not wait for the fonts to be set up (some 80 ms).
 */
function WarmCanvas() {
  const context = new OffscreenCanvas(8, 8).getContext('2d');
  if (!context) return;
  context.font = `13px ${kCanvasFace}`;
  context.fillText('0,00', 0, 8);
  context.getImageData(0, 0, 1, 1);
}

/**
 * The GIF of a job, made in this thread.
 * @param {import('./core.js').CoreModule} core
 * @param {GifJob} job
 * @param {(made: number) => void} news
 * @returns {Promise<GifNews>}
 */
async function MakeGif(core, job, news) {
  const run = new core.PageGifRun(job.run, job.separator);
  const gif = new core.PageGif(job.delay);
  try {
    const share = new TGifRunShare(core, run);
    const canvas = new OffscreenCanvas(job.width, job.height);
    const context = canvas.getContext('2d', { alpha: false, willReadFrequently: true });
    if (!context) return { error: 'no canvas' };
    const ctx = /** @type {CanvasRenderingContext2D} */ (/** @type {unknown} */ (context));
    /** @type {Uint8Array<ArrayBuffer>[]} */
    const parts = [];
    // The first frame is said at once, then every kNewsMs.
    let said = -Infinity;
    for (let frame = job.first; frame <= job.last; ++frame) {
      share.Take();
      ReplayFrame(ctx, share, job.ratio, share.list);
      const pixels = context.getImageData(0, 0, job.width, job.height).data;
      core.HEAPU8.set(pixels, gif.Pixels(job.width, job.height));
      const error = gif.AddFrame();
      if (error !== '') return { error };
      run.Step();
      if (performance.now() - said >= kNewsMs) {
        said = performance.now();
        parts.push(gif.TakeBytes());
        news(frame - job.first + 1);
      }
    }
    const error = gif.Finish();
    if (error !== '') return { error };
    parts.push(gif.TakeBytes());
    return { parts };
  } finally {
    gif.delete();
    run.delete();
  }
}

/** @type {string | null | undefined} the worker's script as a blob's address, made once */
let workerAddress;

/**
 * The address of the worker's script: the page's own scripts as a blob of
 * the page's memory, made once, when "Pomiary" is set up (so that a file
 * saved later is the only blob it hands the browser then), and kept for the
 * page's life; null where the browser cannot run the worker (no Worker or
 * OffscreenCanvas) or the page's scripts are not where the packed page keeps
 * them.
 * @returns {string | null}
 */
export function GifWorkerAddress() {
  if (workerAddress !== undefined) return workerAddress;
  workerAddress = null;
  if (typeof Worker !== 'function' || typeof OffscreenCanvas !== 'function') return null;
  const core = document.getElementById('KulomirCoreScript');
  const page = document.getElementById('KulomirPageScript');
  if (!core?.textContent || !page?.textContent) return null;
  workerAddress = URL.createObjectURL(new Blob([core.textContent, '\n;\n', page.textContent], { type: 'text/javascript' }));
  return workerAddress;
}

/** How long a worker may take to load its core before the page makes its GIFs itself [ms]. */
const kReadyMs = 10000;

/**
 * A worker running the page's own scripts, handed the core's module the
 * page compiled so that it loads its core at once: resolves when it is
 * ready for a GIF, or with null where the browser cannot make one or the
 * worker fails or does not answer (a policy that blocks it, say).
 * @returns {Promise<Worker | null>}
 */
export async function MakeGifWorker() {
  const address = GifWorkerAddress();
  const compiled = /** @type {Promise<WebAssembly.Module> | undefined} */ (/** @type {any} */ (globalThis).KulomirCoreCompiled);
  if (!address || !compiled) return null;
  /** @type {Worker} */
  let worker;
  try {
    const module = await compiled;
    worker = new Worker(address);
    worker.postMessage({ module });
  } catch {
    return null;
  }
  return new Promise((done) => {
    /** @param {boolean} ready */
    const End = (ready) => {
      clearTimeout(late);
      worker.onmessage = null;
      worker.onerror = null;
      if (!ready) worker.terminate();
      done(ready ? worker : null);
    };
    const late = setTimeout(() => End(false), kReadyMs);
    worker.onmessage = (/** @type {MessageEvent<GifNews>} */ event) => End('ready' in event.data);
    worker.onerror = (event) => {
      event.preventDefault();
      End(false);
    };
  });
}

/**
 * Makes a GIF in a worker: resolves with the file's parts, or null when
 * cancelled (the worker is ended at once), and rejects when the worker
 * could not make it (the page then makes it itself).
 * @param {Worker} worker
 * @param {GifJob} job
 * @param {(made: number) => void} progress
 * @param {{ cancel: () => void }} control its cancel ends the worker
 * @returns {Promise<Uint8Array<ArrayBuffer>[] | null>}
 */
export function GifInWorker(worker, job, progress, control) {
  return new Promise((done, failed) => {
    const End = () => {
      worker.onmessage = null;
      worker.onerror = null;
      worker.terminate();
    };
    control.cancel = () => {
      End();
      done(null);
    };
    worker.onerror = (event) => {
      event.preventDefault();
      End();
      failed(new Error(event.message || 'the GIF worker failed'));
    };
    worker.onmessage = (/** @type {MessageEvent<GifNews>} */ event) => {
      const news = event.data;
      if ('made' in news) {
        progress(news.made);
      } else if (!('ready' in news)) {
        End();
        if ('parts' in news) done(news.parts);
        else failed(new Error(news.error));
      }
    };
    worker.postMessage(job);
  });
}
