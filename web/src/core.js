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
 *   AdvanceFrame(): void,
 *   FrameCalls(decimalSeparator: string): import('./replay.js').DrawCall[],
 *   State(): SimState }} Simulation
 * @typedef {{ Simulation: new () => Simulation, kVelocityMin: number, kVelocityMax: number,
 *             kMassMin: number, kMassMax: number }} CoreModule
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
