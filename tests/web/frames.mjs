// The browser build's frame times: 10 s of each story's first act in headless Chromium, counting the
// frames over 16.7 ms: the animation frames that came a whole display frame late (more than 25 ms after
// the one before; the gaps of a 60 Hz display jitter around 16.7 ms). A measurement, not a test.
// Usage: node frames.mjs [BUILD_DIR]
import { chromium } from "playwright-core";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { serve } from "./serve.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const build = resolve(process.argv[2] ?? join(here, "../../build/web"));
const server = await serve(join(build, "app"));
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync"],
});
for (const story of ["Forest", "Seaside", "Farm", "City", "NightSky"]) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 720 } });
  await page.goto(`${origin}/nookfinder.html?seed=7&scene=${story}_Act_1`);
  await page.waitForFunction(() => window.nookfinderState === "running", null, { timeout: 60000 });
  await page.waitForTimeout(5000); // the act's opening
  const gaps = await page.evaluate(() => new Promise((done) => {
    const gaps = [];
    let last = performance.now();
    const end = last + 10000;
    const step = (now) => {
      gaps.push(now - last);
      last = now;
      now < end ? requestAnimationFrame(step) : done(gaps);
    };
    requestAnimationFrame(step);
  }));
  const late = gaps.filter((gap) => gap > 25).length;
  const sorted = [...gaps].sort((a, b) => a - b);
  console.log(`${story}_Act_1: ${gaps.length} frames in 10 s, ${late} over 16.7 ms (a display frame missed; ${(100 * late / gaps.length).toFixed(2)} %), ` +
              `median ${sorted[sorted.length >> 1].toFixed(1)} ms, longest ${sorted.at(-1).toFixed(1)} ms`);
  await page.close();
}
await browser.close();
server.close();
