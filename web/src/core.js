// The bridge to the simulation core compiled to WebAssembly: loads it once
// and hands out its one simulation state.

/**
 * @typedef {{ dt: number, e: number, px1: number, px2: number, r1: number, r2: number,
 *             tip1: number, tip2: number, x1: number, x2: number, v1: number, v2: number,
 *             m1: number, m2: number, collided: number, vscale: number }} SimState
 * @typedef {{
 *   ResetState(sv1: number, sv2: number, sm1: number, sm2: number): void,
 *   SetVelocity1(v: number): void, SetVelocity2(v: number): void,
 *   SetMass1(m: number): void, SetMass2(m: number): void,
 *   SetRestitution(entry: number): void, StartMotion(): void,
 *   SetRadius1(mass: number): void, SetRadius2(mass: number): void, ResetVelocityScale(): void,
 *   AdvanceFrame(): void, ResetRecord(): void,
 *   FrameCalls(decimalSeparator: string, centreOfMass: boolean): import('./replay.js').DrawCall[],
 *   State(): SimState,
 *   Measurements(decimalSeparator: string): import('./unit4.js').Measurements,
 *   EventCount(): number, Frame(): number,
 *   EventRowsFrom(from: number, decimalSeparator: string): string[][],
 *   EventTableText(decimalSeparator: string): string, EventLogText(): string,
 *   KrokFor(timerActive: boolean): 'None' | 'Tick' | 'StartThenTick',
 *   StopsAfterTick(stopAtCollision: boolean): boolean }} Simulation
 * @typedef {{ x: number, y: number, width: number, height: number }} PixelRect
 * @typedef {{ Simulation: new () => Simulation, kVelocityMin: number, kVelocityMax: number,
 *             kMassMin: number, kMassMax: number,
 *             UnitsNote(): string, EventTableHeadings(): string[], TimerIntervalMs(tempoIndex: number): number,
 *             PlaceBeside(main: PixelRect, width: number, height: number, screen: PixelRect): PixelRect }} CoreModule
 */

/**
 * Instantiates the core. `KulomirCore` is the factory the emscripten build
 * defines; the packed page carries it inline and the wasm as base64 in the
 * element #KulomirWasm, handed over as bytes so that nothing is fetched.
 * @returns {Promise<CoreModule>}
 */
export async function LoadCore() {
  const base64 = /** @type {HTMLElement} */ (document.getElementById('KulomirWasm')).textContent ?? '';
  const text = atob(base64.trim());
  const wasmBinary = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) wasmBinary[i] = text.charCodeAt(i);
  const factory = /** @type {any} */ (globalThis).KulomirCore;
  return /** @type {CoreModule} */ (await factory({ wasmBinary }));
}
