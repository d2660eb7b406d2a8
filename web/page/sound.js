/**
 * The knocks of "Dźwięk" through Web Audio: the core decides each knock's
 * numbers (its peak, the low-pass corner, the time it falls by 60 dB, the
 * pitch of its body); this only sounds them. One graph, made once on the
 * user's first click or key while the sound is wanted (browsers start audio
 * only then): a loop of noise through a low-pass filter, and a sine tone,
 * each through a gain that stays at nothing between knocks. A knock sets
 * the filter and the tone and lets both gains fall from the peak, so that
 * any number of knocks adds no node.
 */

/** How long a second of noise the loop plays, made once. */
const kNoiseSeconds = 1;
/** The tone's share of the peak, under the noise's. */
const kToneShare = 0.5;
/** ln(1000): a fall by 60 dB is this many time constants. */
const kTimeConstantsTo60dB = Math.log(1000);

export class TSound {
  constructor() {
    /** @type {AudioContext | null} made on the first click or key while wanted */
    this.context = null;
    /** @type {{ filter: BiquadFilterNode, noise: GainNode, tone: OscillatorNode, toneGain: GainNode } | null} */
    this.graph = null;
    /** Whether the sound is on (the model's "Dźwięk"). */
    this.wanted = false;
    const Start = () => {
      if (!this.wanted || this.context) return;
      this.Start();
      document.removeEventListener('pointerdown', Start, true);
      document.removeEventListener('keydown', Start, true);
    };
    this.StartOnGesture = Start;
  }

  /**
   * The sound on or off. On, the graph is made at the user's next click or
   * key (at once when this is called from one); off, the context is
   * suspended and costs nothing.
   * @param {boolean} on
   * @param {boolean} byUser whether the user's own click or key asked for it
   */
  Want(on, byUser) {
    this.wanted = on;
    if (!on) {
      if (this.context?.state === 'running') void this.context.suspend();
      return;
    }
    if (this.context) {
      if (this.context.state !== 'running') void this.context.resume();
      return;
    }
    if (navigator.userActivation?.isActive ?? byUser) this.Start();
    else {
      document.addEventListener('pointerdown', this.StartOnGesture, true);
      document.addEventListener('keydown', this.StartOnGesture, true);
    }
  }

  /** Makes the context and its graph: once. */
  Start() {
    if (this.context) return;
    const context = new AudioContext();
    const rate = context.sampleRate;
    const buffer = context.createBuffer(1, Math.round(rate * kNoiseSeconds), rate);
    const samples = buffer.getChannelData(0);
    // The same noise every time: a linear congruential sequence.
    let seed = 1;
    for (let i = 0; i < samples.length; ++i) {
      seed = (Math.imul(seed, 1664525) + 1013904223) >>> 0;
      samples[i] = seed / 0x80000000 - 1;
    }
    const source = context.createBufferSource();
    source.buffer = buffer;
    source.loop = true;
    const filter = context.createBiquadFilter();
    filter.type = 'lowpass';
    const noise = context.createGain();
    noise.gain.value = 0;
    const tone = context.createOscillator();
    const toneGain = context.createGain();
    toneGain.gain.value = 0;
    source.connect(filter).connect(noise).connect(context.destination);
    tone.connect(toneGain).connect(context.destination);
    source.start();
    tone.start();
    this.context = context;
    this.graph = { filter, noise, tone, toneGain };
  }

  /**
   * Sounds one knock, as the core made it.
   * @param {{ gain: number, cutoffHz: number, decayS: number, toneHz: number }} knock
   */
  Knock(knock) {
    const context = this.context;
    const graph = this.graph;
    if (!this.wanted || !context || !graph || context.state !== 'running') return;
    const now = context.currentTime;
    graph.filter.frequency.setValueAtTime(knock.cutoffHz, now);
    graph.tone.frequency.setValueAtTime(knock.toneHz, now);
    const fall = knock.decayS / kTimeConstantsTo60dB;
    for (const [param, peak] of /** @type {[AudioParam, number][]} */ ([[graph.noise.gain, knock.gain], [graph.toneGain.gain, knock.gain * kToneShare]])) {
      param.cancelScheduledValues(now);
      param.setValueAtTime(peak, now);
      param.setTargetAtTime(0, now, fall);
    }
  }
}
