import { LaunchBrowser, OpenPage } from '/work/wt/screens/tests/web/harness.mjs';
const sizes = (process.argv[2] ?? '360x740x3,390x844x3,600x900x2,844x390x3,768x1024x2,1024x650x1,1024x768x1.5,1366x768x1,1366x768x1.25,1920x1080x1,1920x1080x2').split(',');
const browser = await LaunchBrowser('/tmp/screens_ud');
for (const s of sizes) {
  const [w, h, r] = s.split('x').map(Number);
  const page = await OpenPage(browser, {});
  await page.setViewport({ width: w, height: h, deviceScaleFactor: r, isMobile: w < 1000, hasTouch: w < 1300 });
  await new Promise((res) => setTimeout(res, 300));
  const info = await page.evaluate(() => {
    const c = document.getElementById('wykres1').getBoundingClientRect();
    const cv = document.getElementById('wykres1');
    const small = [...document.querySelectorAll('#Form1 button, #Form1 input, #Form1 select')].filter((e) => e.offsetParent !== null && !e.closest('[hidden]')).map((e) => [e.id, e.getBoundingClientRect()]).filter(([, b]) => b.width < 24 || b.height < 24).map(([id, b]) => `${id}:${b.width.toFixed(0)}x${b.height.toFixed(0)}`);
    return { layout: document.documentElement.dataset.layout, cw: document.documentElement.clientWidth, sw: document.documentElement.scrollWidth, sh: document.documentElement.scrollHeight, ih: innerHeight, pic: [c.left, c.top, c.width, c.height].map((v) => +v.toFixed(2)), bitmap: [cv.width, cv.height], dl: c.left * devicePixelRatio, small, err: window.kulomirTest ? '' : 'no' };
  });
  console.log(s, JSON.stringify(info), page.pageErrors.join(';'));
  await page.screenshot({ path: `/tmp/screens_shots/${s}.png` });
  await page.close();
}
await browser.close();
