// The browser build in Debian's Chromium, headless, through playwright-core: the page served on
// 127.0.0.1 as a tablet's browser would get it, played through taps and keys only. Screenshots are kept
// in build/web/screenshots. Prints "N passed, N failed"; exits non-zero when any case fails.
// Usage: [NOOKFINDER_WEB_TESTS=words] node run.mjs [BUILD_DIR] [NATIVE_PROGRAM]  (defaults: ../../build/web, ../../build/default/app/nookfinder)
import { chromium } from "playwright-core";
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { serve } from "./serve.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const build = resolve(process.argv[2] ?? join(here, "../../build/web"));
const native = resolve(process.argv[3] ?? join(here, "../../build/default/app/nookfinder"));
const shots = join(build, "screenshots");
mkdirSync(shots, { recursive: true });

function chromiumPath() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch {}
  }
  throw new Error("no chromium on PATH (apt-get install chromium)");
}

const server = await serve(join(build, "app"));
const origin = `http://127.0.0.1:${server.address().port}`;
// A fresh profile of its own (Playwright makes one, and passes --no-sandbox itself when run as root).
const chromiumApp = await chromium.launch({
  executablePath: chromiumPath(),
  headless: true,
  args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--use-gl=angle", "--use-angle=swiftshader",
         "--enable-unsafe-swiftshader"],
});
const browser = await chromiumApp.newContext({ viewport: { width: 1280, height: 720 }, locale: "en-US" });

// One page of the game, with every console line and page error kept.
async function open(query = "", options = {}) {
  const page = options.page ?? (await browser.newPage());
  const lines = [];
  const errors = [];
  page.on("console", (message) => {
    lines.push(message.text());
    if (message.type() === "error") errors.push("console: " + message.text());
  });
  page.on("pageerror", (error) => errors.push("page: " + error.message));
  const started = Date.now();
  await page.goto(`${origin}/nookfinder.html${query}`);
  await page.waitForFunction(() => window.nookfinderState && window.nookfinderState !== "loading",
                             null, { timeout: 60000 });
  return { page, lines, errors, started };
}

async function waitForLine(game, pattern, seconds = 30) {
  const until = Date.now() + seconds * 1000;
  while (Date.now() < until) {
    if (game.lines.some((line) => pattern.test(line))) return;
    await game.page.waitForTimeout(100);
  }
  throw new Error(`no console line matching ${pattern} in ${seconds} s; last lines:\n  ${game.lines.slice(-8).join("\n  ")}`);
}

async function tap(page, x, y) {
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.waitForTimeout(60);
  await page.mouse.up();
}

async function shoot(page, name) {
  await page.screenshot({ path: join(shots, `${name}.png`) });
}

// Frames drawn, from the page's animation frames (the game draws once in each).
async function framesOver(page, milliseconds) {
  return page.evaluate((span) => new Promise((done) => {
    let count = 0;
    const end = performance.now() + span;
    const step = () => { count++; performance.now() < end ? requestAnimationFrame(step) : done(count); };
    requestAnimationFrame(step);
  }), milliseconds);
}

const cases = [];
const test = (name, body) => cases.push({ name, body });

// What the page fetched so far (bytes over the wire) and when, from the navigation's start.
const fetched = (page) => page.evaluate(() => {
  const entries = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")];
  return { bytes: entries.reduce((sum, entry) => sum + entry.transferSize, 0), at: performance.now() };
});

test("the menu draws, soon and from the shared content only", async () => {
  // A first visit compresses the files on the server once; the figures are the second's.
  const first = await open("?seed=7");
  await waitForLine(first, /scene Main_Menu loaded/, 30);
  const visit = await fetched(first.page);
  console.log(`      first visit: menu ${visit.at.toFixed(0)} ms after navigation, ${(visit.bytes / 1e6).toFixed(2)} MB fetched`);
  await first.page.close();
  const game = await open("?seed=7");
  await waitForLine(game, /scene Main_Menu loaded/, 30);
  const menu = await fetched(game.page);
  const timings = await game.page.evaluate(() => performance.getEntriesByType("resource")
    .filter((entry) => /\.(wasm|data)$/.test(entry.name))
    .map((entry) => `${entry.name.split("/").pop()} ${entry.responseEnd.toFixed(0)} ms`).join(", "));
  console.log(`      second visit: menu ${menu.at.toFixed(0)} ms after navigation (${timings})`);
  await game.page.waitForTimeout(3000);
  if ((await framesOver(game.page, 1000)) < 20) throw new Error("fewer than 20 frames a second");
  await shoot(game.page, "menu");
  return game;
});

test("a story's package loads when the story opens", async () => {
  const game = await open("?seed=7");
  await waitForLine(game, /scene Main_Menu loaded/, 30);
  await game.page.waitForTimeout(2500);
  await tap(game.page, 440, 435); // the Forest's first act
  await waitForLine(game, /scene Forest_Act_1 loaded/, 30);
  await game.page.waitForTimeout(3000);
  await shoot(game.page, "act-from-menu");
  return game;
});

test("an act opens, and a tap where the seed hid a thing finds it", async () => {
  const seen = execFileSync(native, ["autoplay", "--scene", "Forest_Act_1", "--seed", "7", "--until", "in-view",
                                     "--data-dir", mkdtempSync(join(tmpdir(), "nookfinder-seen-"))]).toString();
  const opened = Number(/act open at ([\d.]+) s/.exec(seen)[1]);
  const [, name, , x, y] = /in view: (\S+) \(([^)]+)\) at (\d+),(\d+)/.exec(seen);
  const game = await open("?seed=7&scene=Forest_Act_1");
  await game.page.waitForTimeout((opened + 1.5) * 1000);
  await tap(game.page, Number(x), Number(y));
  await waitForLine(game, name === "Fox" ? /found the character/ : new RegExp(`found ${name}`), 5);
  await game.page.waitForTimeout(400);
  await shoot(game.page, "act-mid-find");
  return game;
});

// The files of the data folder with their contents.
const dataFiles = (page) => page.evaluate(() => {
  const files = {};
  for (const name of Module.FS.readdir("/data")) {
    const path = "/data/" + name;
    if (Module.FS.isFile(Module.FS.stat(path).mode)) files[name] = Module.FS.readFile(path, { encoding: "utf8" });
  }
  return files;
});

test("progress survives a reload", async () => {
  const game = await open("?seed=7");
  await game.page.waitForTimeout(3000);
  const before = await dataFiles(game.page);
  if (Object.keys(before).length === 0) throw new Error("nothing written to the data folder");
  // What the game wrote is in IndexedDB: a fresh page reads it back before the game starts.
  await game.page.reload();
  await game.page.waitForFunction(() => window.nookfinderState === "running", null, { timeout: 60000 });
  const after = await dataFiles(game.page);
  for (const name of Object.keys(before)) if (!(name in after)) throw new Error(`${name} is gone after the reload`);
  return game;
});

const differ = (a, b) => !a.equals(b);

test("the back key asks, the grown-ups' gate shows, and leaving ends on a goodbye", async () => {
  const game = await open("?seed=7");
  await game.page.waitForTimeout(4000);
  const menu = await game.page.screenshot();
  await game.page.goBack(); // the browser's back: the game's back key
  await game.page.waitForTimeout(1500);
  const question = await game.page.screenshot({ path: join(shots, "back-question.png") });
  if (!differ(menu, question)) throw new Error("the back key showed nothing");
  await tap(game.page, 790, 420); // "play on": the question goes
  await game.page.waitForTimeout(1500);
  await tap(game.page, 93, 50); // "Grown-ups"
  await game.page.waitForTimeout(1500);
  const gate = await game.page.screenshot({ path: join(shots, "gate.png") });
  if (!differ(menu, gate) || (await game.page.evaluate(() => window.nookfinderState)) !== "running") {
    throw new Error("the grown-ups' button showed no gate");
  }
  await game.page.keyboard.press("Escape"); // the gate goes
  await game.page.waitForTimeout(1500);
  await game.page.goBack();
  await game.page.waitForTimeout(1500);
  await tap(game.page, 490, 420); // the door: leave the game
  await game.page.waitForFunction(() => window.nookfinderState === "ended", null, { timeout: 10000 });
  await shoot(game.page, "ended");
  return game;
});

test("the menu in Arabic", async () => {
  const game = await open("?seed=7&language=ar");
  await game.page.waitForTimeout(4000);
  await shoot(game.page, "menu-arabic");
  return game;
});

test("portrait, on a screen of twice the pixels", async () => {
  const context = await chromiumApp.newContext({ viewport: { width: 720, height: 1280 }, deviceScaleFactor: 2 });
  const game = await open("?seed=7", { page: await context.newPage() });
  await game.page.waitForTimeout(4000);
  const canvas = await game.page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  if (canvas[0] !== 1440 || canvas[1] !== 2560) throw new Error(`the canvas is ${canvas.join("x")}, not 1440x2560`);
  await shoot(game.page, "menu-portrait");
  game.context = context;
  return game;
});

test("offline reload through the service worker", async () => {
  const game = await open("?seed=7");
  await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null || navigator.serviceWorker.ready,
                                  null, { timeout: 20000 });
  await game.page.reload(); // controlled by the worker now, which keeps each file it fetches
  await game.page.waitForFunction(() => window.nookfinderState === "running", null, { timeout: 60000 });
  await game.page.waitForTimeout(1000);
  await browser.setOffline(true);
  try {
    await game.page.reload();
    await game.page.waitForFunction(() => window.nookfinderState === "running", null, { timeout: 60000 });
    await game.page.waitForTimeout(2000);
    await shoot(game.page, "offline");
  } finally {
    await browser.setOffline(false);
  }
  return game;
});

test("a browser without WebGL is told the game cannot start", async () => {
  const bare = await chromium.launch({ executablePath: chromiumPath(), headless: true,
                                       args: ["--disable-webgl", "--disable-3d-apis", "--no-first-run"] });
  try {
    const game = await open("", { page: await bare.newPage({ viewport: { width: 1280, height: 720 } }) });
    if ((await game.page.evaluate(() => window.nookfinderState)) !== "cannot-start") throw new Error("no page");
    const why = await game.page.textContent("#why");
    if (!/WebGL/.test(why)) throw new Error(`the page says "${why}"`);
    await shoot(game.page, "cannot-start");
    await game.page.close();
    return game;
  } finally {
    await bare.close();
  }
});

let passed = 0;
let failed = 0;
// NOOKFINDER_WEB_TESTS=words runs only the cases whose names hold them.
const only = process.env.NOOKFINDER_WEB_TESTS;
for (const { name, body } of cases.filter((entry) => !only || entry.name.includes(only))) {
  let game;
  try {
    game = await body();
    if (game.errors.length > 0) throw new Error(game.errors.join("\n"));
    passed++;
    console.log(`ok    ${name}`);
  } catch (error) {
    failed++;
    console.log(`FAIL  ${name}\n      ${String(error.message ?? error).replaceAll("\n", "\n      ")}`);
  } finally {
    await game?.page.close().catch(() => {});
    await game?.context?.close().catch(() => {});
  }
}
await chromiumApp.close();
server.close();
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
