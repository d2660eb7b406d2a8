// The bridge to the core compiled to WebAssembly: loads it once and hands
// out the main window's model, the windows' texts and the few constants the
// page asks for.

/**
 * @typedef {{ dt: number, e: number, px1: number, px2: number, r1: number, r2: number,
 *             tip1: number, tip2: number, x1: number, x2: number, v1: number, v2: number,
 *             m1: number, m2: number, collided: number, vscale: number }} SimState
 * @typedef {{ suwakv1: number, suwakv2: number, suwakm1: number, suwakm2: number, cbox1: number }} ControlPositions
 * @typedef {{ positions: ControlPositions, label2: string, label4: string, label6: string, label8: string,
 *             parameterControlsEnabled: boolean, status: number, timerEnabled: boolean, timerIntervalMs: number,
 *             ended: boolean, pictureDescription: string, frameSerial: number }} MainWindowView
 * The model as the page holds it; its commands go through the share
 * (TPageShare.Do, by the handlers' names of the core's list), and embind
 * binds each under its name too, for the packer and the tests.
 * @typedef {{
 *   FormCreate(positions: ControlPositions): void,
 *   Timer1Timer(): void,
 *   View(): MainWindowView, State(): SimState, Pomiary(): Record<string, unknown>,
 *   Frame(): number, Resets(): number, EventCount(): number, EventCells(row: number): string[],
 *   EventLogText(): string, UsePageLanguage(): void,
 *   EventTextPart(form: 0 | 1 | 2, first: number, count: number): string,
 *   EventTextPartBytes(form: 0 | 1 | 2, first: number, count: number): Uint8Array<ArrayBuffer>,
 *   EventMarks(first: number): Int32Array,
 *   GraphFrameAt(width: number, height: number, fontHeight: number, ratio: number, deviceX: number): number,
 *   GraphCsvBytes(): Uint8Array<ArrayBuffer>,
 *   ImageSave(screenRatio: number): { ratio: number, width: number, height: number },
 *   GifDelay(): number, GifSave(): { ratio: number, width: number, height: number },
 *   GifRunBytes(frame: number): Uint8Array<ArrayBuffer>, DecimalSeparator(): string,
 *   Worksheet(): import('./worksheet.js').Worksheet,
 *   UsePredictionLink(przewiduj: string | null, poziom: string | null, zadania: string | null): void,
 *   PredictionSummaryText(csv: boolean): string }} MainWindowModel
 * The core's GIF encoder on the page: a frame's RGBA pixels put at Pixels(),
 * then AddFrame; each returns what went wrong, or ''.
 * @typedef {{ Pixels(width: number, height: number): number, AddFrame(): string, Finish(): string,
 *             TakeBytes(): Uint8Array<ArrayBuffer>, delete(): void }} PageGif
 * The run's frames for the page's GIF worker, from the model's
 * GifRunBytes: the frame where it stands drawn into its list (Take), then
 * on to the next (Step).
 * @typedef {{ WordsAddress(): number, Take(): void, Step(): void, Text(index: number): string,
 *             delete(): void }} PageGifRun
 * @typedef {{ control: string, role: 'Caption' | 'AccessibleName' | 'AccessibleDescription' | 'Hint', text: string }} ControlText
 * @typedef {{ MainWindowModel: new (decimalSeparator: string) => MainWindowModel,
 *             PageGif: new (delay: number) => PageGif, HEAPU8: Uint8Array,
 *             PageGifRun: new (run: Uint8Array, separator: string) => PageGifRun,
 *             DefaultPositions(): ControlPositions,
 *             TextOf(id: number): string,
 *             ControlTexts(form: 1 | 4): ControlText[], TempoEntries(): string[], GraphQuantityEntries(): string[], ArrowEntries(): string[], GifStretchEntries(): string[], EventTableHeadings(): string[], EventTableWidestCells(): string[],
 *             TextIds(): { CopyDone: number, CopyFailed: number, CopyProgress: number, SaveProgress: number, SaveFileName: number, EventsName: number,
 *               ProgramError: number, RecordFull: number, GraphPngFileName: number, GraphCsvFileName: number, ImagePngFileName: number,
 *               GifFileName: number, GifProgress: number, GifProgressName: number, Anuluj1: number },
 *             kVelocityMin: number, kVelocityMax: number, kMassMin: number, kMassMax: number, RestitutionEntries(): string[],
 *             PageDecimalSeparator(): string,
 *             LanguageMenu(): { caption: string, languages: { code: string, name: string }[] },
             FullScreenCommand(available: boolean, active: boolean): { shown: boolean, caption: string },
 *             clRed: number, clBlue: number, kCollisionMarkColor: number, kWallMarkColor: number,
 *             PredictionTexts(): Record<string, string>, GuessHundredths(text: string): number }} CoreModule
 */

/**
 * Instantiates the core. `KulomirCore` is the factory the emscripten build
 * defines; the packed page carries it inline, and its wasm, which a small
 * script after the page's own has been compiling since the start screen was
 * drawn (`KulomirCoreCompiled`, a promise of the compiled module), so that
 * nothing is fetched and the compiling overlaps the page's own start. A
 * worker of the page's (gif_worker.js) hands it the module the page
 * compiled.
 * @param {Promise<WebAssembly.Module>} [compiled]
 * @returns {Promise<CoreModule>}
 */
export async function LoadCore(compiled = /** @type {any} */ (globalThis).KulomirCoreCompiled) {
  const scope = /** @type {any} */ (globalThis);
  /** @type {(reason: unknown) => void} */
  let failed = () => undefined;
  const failure = new Promise((_, reject) => {
    failed = reject;
  });
  const ready = scope.KulomirCore({
    /**
     * @param {WebAssembly.Imports} imports
     * @param {(instance: WebAssembly.Instance, module: WebAssembly.Module) => void} receive
     */
    instantiateWasm(imports, receive) {
      compiled
        .then(async (module) => receive(await WebAssembly.instantiate(module, imports), module))
        .catch(failed);
      return {};
    },
  });
  return /** @type {CoreModule} */ (await Promise.race([ready, failure]));
}
