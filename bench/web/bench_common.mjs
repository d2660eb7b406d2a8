// What the page's benches share: the browser they open, and the figures
// they take of a list of times.
import puppeteer from 'puppeteer-core';

/**
 * The value at `q` of `values`: the smallest that at least that share of
 * them does not exceed.
 * @param {number[]} values
 * @param {number} q 0..1
 */
export const Quantile = (values, q) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.max(0, Math.ceil(q * sorted.length) - 1))];
};

/** @param {number[]} values */
export const Mean = (values) => values.reduce((a, b) => a + b, 0) / values.length;

/**
 * Headless Chromium (KULOMIR_CHROMIUM names another) with its own profile
 * folder and nothing of its own running in the background.
 * @param {string} profile the profile's folder
 * @param {{ args?: string[], protocolTimeout?: number }} options more flags; 0 for no time limit on a call
 */
export function LaunchBenchBrowser(profile, { args = [], protocolTimeout } = {}) {
  return puppeteer.launch({
    executablePath: process.env.KULOMIR_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    ...(protocolTimeout === undefined ? {} : { protocolTimeout }),
    args: ['--headless=new', '--no-sandbox', '--disable-background-networking', '--disable-component-update',
      '--no-first-run', '--disable-sync', ...args, `--user-data-dir=${profile}`],
  });
}
