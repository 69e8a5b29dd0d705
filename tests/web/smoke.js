// The web build in a real browser: headless Chromium loads the page from a server on 127.0.0.1,
// waits for the main menu, hides and shows the tab, taps into level 1 (whose data is held back until
// the child asks for it, under one loading bar that only grows) and finds Zibou there; level 2's data
// fails over and over while the page keeps trying and the way home still leads home. It reloads the
// page and checks that level selection shows level 1 solved from the record kept in IndexedDB. A
// second, German browser without IndexedDB plays a level and speaks German when a level's data does
// not come. No request may leave the page's own site, and the icon comes once. The menu and the level
// are compared with the desktop build's pictures at the same seed (when a desktop program is given),
// within a tolerance, as the two clocks differ a little.
//
// usage: node smoke.js --site SITE_DIR --server SERVE_PY [--desktop ZIBOU] [--out DIR] [--seed N]
//        [--chromium PATH]
// Prints the time from the page load to the logo and to the main menu, the first visit's logo at
// 1.6 Mbit/s, the repeat visit's from the worker's cache and the heap through the levels, with and
// without the sounds (a report, not checks).
"use strict";
const { spawn, spawnSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const opts = { seed: "5", chromium: "/usr/bin/chromium", out: fs.mkdtempSync(path.join(os.tmpdir(), "zibou-web-")) };
for (let i = 2; i + 1 < process.argv.length; i += 2) opts[process.argv[i].replace(/^--/, "")] = process.argv[i + 1];
for (const needed of ["site", "server"]) if (!opts[needed]) throw new Error("missing --" + needed);
fs.mkdirSync(opts.out, { recursive: true });

// Mean difference per channel (0 to 255) between two pictures, both shrunk to 64 x 48.
const TOLERANCE = 16;
const RECORD = "/libsdl/Peekwood/Zibou/PeekwoodMemory.json";
let passed = 0;
const failures = [];
function check(ok, what) {
  if (ok) passed++;
  else failures.push(what);
  console.log((ok ? "ok: " : "FAILED: ") + what);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The server prints its address on its first line.
function startServer(site = opts.site) {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", [opts.server, site, "--port", "0", "--quiet"], { stdio: ["ignore", "pipe", "inherit"] });
    server.on("error", reject);
    server.stdout.once("data", (d) => resolve({ server, url: String(d).trim() }));
    setTimeout(() => reject(new Error("the server did not start")), 10000);
  });
}

async function waitFor(page, fn, arg, timeoutMs, what, everyMs = 100) {
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    const got = await page.evaluate(fn, arg).catch(() => null);
    if (got) return got;
    await sleep(everyMs);
  }
  throw new Error("timed out waiting for " + what);
}
const pointOfClass = (page, cls, ms) =>
  waitFor(page, (c) => window.zibou && window.zibou.started && window.zibou.tapPointOfClass(c), cls, ms, cls);
const pointOfPath = (page, p, ms) =>
  waitFor(page, (q) => window.zibou && window.zibou.started && window.zibou.tapPointOfPath(q), p, ms, p);

function findNamed(node, names) {
  let at = node;
  for (const name of names) {
    at = (at.children || []).find((c) => c.name === name);
    if (!at) return null;
  }
  return at;
}

// The same moments in the desktop build, headless, at the same seed.
function desktopPictures() {
  if (!opts.desktop) return null;
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "zibou-desktop-"));
  const script = path.join(dir, "script.txt");
  fs.writeFileSync(script, [
    "wait-for Bt_Jouer 300", "wait 30", `screenshot ${path.join(opts.out, "desktop-menu.png")}`,
    "tap-class Bt_Jouer", "wait-for Bt_Level 120", "wait 30", "tap-object ContainerMain/MenuSelection/Bt_Level1",
    "wait-for Meca_Zibou 400", "wait 15", `screenshot ${path.join(opts.out, "desktop-level.png")}`,
  ].join("\n") + "\n");
  const r = spawnSync(opts.desktop, ["--headless", "--seed", opts.seed, "--script", script, "--data-dir", path.join(dir, "data")],
    { encoding: "utf8", timeout: 120000 });
  fs.rmSync(dir, { recursive: true, force: true });
  if (r.status !== 0) throw new Error("the desktop run failed: " + (r.stderr || r.error));
  return { menu: path.join(opts.out, "desktop-menu.png"), level: path.join(opts.out, "desktop-level.png") };
}

async function difference(browser, a, b) {
  const page = await browser.newPage();
  const url = (f) => "data:image/png;base64," + fs.readFileSync(f).toString("base64");
  const d = await page.evaluate(async (ua, ub) => {
    const pixels = async (u) => {
      const img = new Image();
      img.src = u;
      await img.decode();
      const c = document.createElement("canvas");
      c.width = 64;
      c.height = 48;
      const g = c.getContext("2d");
      g.drawImage(img, 0, 0, 64, 48);
      return g.getImageData(0, 0, 64, 48).data;
    };
    const [pa, pb] = [await pixels(ua), await pixels(ub)];
    let sum = 0;
    for (let i = 0; i < pa.length; i += 4) for (let k = 0; k < 3; k++) sum += Math.abs(pa[i + k] - pb[i + k]);
    return sum / (64 * 48 * 3);
  }, url(a), url(b));
  await page.close();
  return d;
}

// Requests for the data packages, as the tests want them: some held back until released, some failed.
function gatePackages(page) {
  const gate = { hold: new Set(), held: [], fail: new Set(), attempts: {} };
  gate.release = () => {
    gate.hold.clear();
    for (const r of gate.held.splice(0)) r.continue();
  };
  page.on("request", (r) => {
    const m = /\/(\w+)\.data(\.gz)?$/.exec(new URL(r.url()).pathname);
    const name = m && m[1];
    if (name) gate.attempts[name] = (gate.attempts[name] || 0) + 1;
    if (name && gate.fail.has(name)) return r.respond({ status: 503, body: "" });
    if (name && gate.hold.has(name)) return gate.held.push(r);
    return r.continue();
  });
  return page.setRequestInterception(true).then(() => gate);
}

// The loading screen's class and bar after each change of either (a batch of changes is taken apart
// through the old values that each change reports).
function watchLoading(page) {
  return page.evaluateOnNewDocument(() => {
    window.barSteps = [];
    document.addEventListener("DOMContentLoaded", () => {
      const l = document.getElementById("loading");
      const now = { class: l.getAttribute("class") || "", "aria-valuenow": l.getAttribute("aria-valuenow") || "0" };
      new MutationObserver((records) => {
        records.forEach((r, i) => {
          const later = records.slice(i + 1).find((q) => q.attributeName === r.attributeName);
          now[r.attributeName] = later ? later.oldValue || "" : l.getAttribute(r.attributeName) || "";
          window.barSteps.push([now.class, Number(now["aria-valuenow"])]);
        });
      }).observe(l, { attributes: true, attributeOldValue: true, attributeFilter: ["class", "aria-valuenow"] });
    });
  });
}
const loadingOverGame = (page, ms) => waitFor(page, () => {
  const l = document.getElementById("loading");
  return l.classList.contains("over-game") && !l.classList.contains("gone");
}, null, ms, "the level's loading bar");
const loadingGone = (page, ms) => waitFor(page, () => document.getElementById("loading").classList.contains("gone"), null, ms,
  "the loading bar to go");
const shownProblem = (page) => page.evaluate(() => { const p = document.getElementById("problem"); return p.hidden ? "" : p.textContent; });
const pageText = (page, code, id) => page.evaluate((c, i) => JSON.parse(document.getElementById("texts").textContent)[c][i], code, id);

async function tapAndWait(page, tap, names) {
  for (const [kind, name, ms] of names) {
    const p = kind === "class" ? await pointOfClass(page, name, ms) : await pointOfPath(page, name, ms);
    await tap(p);
  }
}

// The browser's back: the quit pop-up opens, a second back closes it, and its yes leaves to the page before.
async function backGesture(page, tap) {
  const popUp = () => page.evaluate(() => JSON.stringify(window.zibou.tree()).includes('"PopUpQuit"'));
  await page.evaluate(() => history.back());
  const opened = await waitFor(page, () => JSON.stringify(window.zibou.tree()).includes('"PopUpQuit"'), null, 5000, "PopUpQuit")
    .catch(() => false);
  await sleep(500);
  await page.evaluate(() => history.back());
  await sleep(1000);
  const closed = opened && !(await popUp()) && page.url().startsWith(opts.url);
  check(opened && closed, `the back gesture opens the quit pop-up and closes it again (opened ${opened}, closed ${closed})`);
  await page.evaluate(() => history.back());
  await waitFor(page, () => JSON.stringify(window.zibou.tree()).includes('"PopUpQuit"'), null, 5000, "PopUpQuit");
  await sleep(800);
  await tap(await pointOfClass(page, "Bt_Quit_YES", 5000));
  const left = await (async () => {
    for (const until = Date.now() + 5000; Date.now() < until; await sleep(200)) if (page.url() === "about:blank") return true;
    return false;
  })();
  check(left, `the quit pop-up's yes leaves to the page before (${page.url()})`);
}

// A German browser with no IndexedDB at all: the game plays without saving, and the page's words are German.
async function germanWithoutStorage(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1024, height: 768, hasTouch: true });
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(window, "indexedDB", { value: undefined, configurable: true });
    Object.defineProperty(Navigator.prototype, "languages", { get: () => ["de-DE", "de"], configurable: true });
    Object.defineProperty(Navigator.prototype, "language", { get: () => "de-DE", configurable: true });
  });
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  const gate = await gatePackages(page);
  gate.fail.add("level2");
  const tap = async (p) => {
    await page.touchscreen.tap(Math.round(p.x), Math.round(p.y));
    await sleep(150);
  };
  try {
    await page.goto(`${opts.url}?seed=${opts.seed}&worker=0`);
    await pointOfClass(page, "Bt_Jouer", 30000);
    check(await shownProblem(page) === "" && errors.length === 0, `without IndexedDB the game starts (${errors.join("; ")})`);
    await tapAndWait(page, tap, [["class", "Bt_Jouer", 5000]]);
    await pointOfClass(page, "Bt_Level", 10000);
    await sleep(1000);
    await tapAndWait(page, tap, [["path", "ContainerMain/MenuSelection/Bt_Level1", 5000], ["class", "Meca_Zibou", 60000]]);
    const completed = await waitFor(page, () => JSON.stringify(window.zibou.tree()).includes('"Level_Completed"'), null, 10000,
      "Level_Completed").catch(() => false);
    check(completed && (await shownProblem(page)) === "", "without IndexedDB a level is played and its record kept in memory");
    await tapAndWait(page, tap, [["path", "ContainerMain/Level_Completed/BT_NextLevel", 10000]]);
    const said = await waitFor(page, () => { const p = document.getElementById("problem"); return !p.hidden && p.textContent; },
      null, 10000, "the page's message").catch(() => "");
    const german = await pageText(page, "de", "IDS_PAGE_WAITING");
    check(said === german && german !== (await pageText(page, "en", "IDS_PAGE_WAITING")),
      `the page speaks the game's language, German ("${said}")`);
    await backGesture(page, tap);
  } catch (e) {
    check(false, "the German browser without IndexedDB: " + e.message);
  } finally {
    await context.close();
  }
}

// Which fonts arrive before the logo: those of the browser's language only (Japanese here, none for
// English), and the others after it.
async function fontsBeforeTheLogo(browser, languages, expected) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  try {
    await page.setViewport({ width: 1024, height: 768, hasTouch: true });
    await page.evaluateOnNewDocument((tags) => {
      Object.defineProperty(Navigator.prototype, "languages", { get: () => tags, configurable: true });
      Object.defineProperty(Navigator.prototype, "language", { get: () => tags[0], configurable: true });
    }, languages);
    await page.goto(`${opts.url}?seed=${opts.seed}&worker=0`);
    await pointOfClass(page, "Bt_Jouer", 30000);
    const fonts = (names) => names.filter((n) => /^fonts-/.test(n)).sort().join(",");
    const before = await page.evaluate(() => window.zibou.readyAtStart);
    const later = await waitFor(page, () => window.zibou.packagesReady().length === window.zibou.packagesAll().length &&
      window.zibou.packagesReady(), null, 60000, "every package").catch(() => []);
    check(fonts(before) === expected && fonts(later).split(",").length > 1,
      `a ${languages[0]} browser has before the logo the fonts "${fonts(before)}", and after it "${fonts(later)}"`);
  } catch (e) {
    check(false, `the fonts before the logo (${languages[0]}): ${e.message}`);
  } finally {
    await context.close();
  }
}

// Times to the logo and the main menu, from the page's own clock.
const startTimes = (page) => page.evaluate(() => [window.zibou.startedAt, performance.now()]);

// How make_worker.py names a file's content.
const contentHash = (file) => require("crypto").createHash("sha256").update(fs.readFileSync(file)).digest("hex").slice(0, 16);
const keptFiles = (page) => page.evaluate(async () => {
  const out = {};
  for (const name of await caches.keys()) out[name] = (await (await caches.open(name)).keys()).length;
  return out;
});

// A first visit with the service worker; a new build (one file changed) that is taken in the
// background and used at the next start; then the server gone: the page comes back from its cache
// and plays a level. On a copy of the site, served by a server of its own.
async function offline(browser) {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), "zibou-site-"));
  fs.cpSync(opts.site, site, { recursive: true });
  const { server, url } = await startServer(site);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1024, height: 768, hasTouch: true });
  const tap = async (p) => {
    await page.touchscreen.tap(Math.round(p.x), Math.round(p.y));
    await sleep(150);
  };
  try {
    await page.goto(`${url}?seed=${opts.seed}`);
    await pointOfClass(page, "Bt_Jouer", 30000);
    const [logo] = await startTimes(page);
    console.log(`first visit with the service worker: the logo at ${Math.round(logo)} ms`);
    // Everything fetched, through the worker, and kept.
    const kept = await waitFor(page, async () => {
      if (!navigator.serviceWorker.controller) return false;
      if (window.zibou.packagesReady().length !== window.zibou.packagesAll().length) return false;
      let n = 0;
      for (const name of await caches.keys()) n += (await (await caches.open(name)).keys()).length;
      return n > window.zibou.packagesAll().length ? n : false;
    }, null, 60000, "the data kept by the service worker").catch(() => 0);
    check(kept > 0, `the service worker keeps the game (${kept} files)`);
    await sleep(500);

    // The next build changes the page's style sheet only.
    const css = path.join(site, "page.css");
    const worker = path.join(site, "sw.js");
    const oldHash = contentHash(css);
    fs.appendFileSync(css, "/* the next build */\n");
    const before = fs.readFileSync(worker, "utf8");
    const version = /const VERSION = "(zibou-[0-9a-f]+)"/.exec(before)[1];
    fs.writeFileSync(worker, before.replace(`"page.css":"${oldHash}"`, `"page.css":"${contentHash(css)}"`)
      .replace(`"${version}"`, `"${version}-next"`));
    await page.reload();
    await pointOfClass(page, "Bt_Jouer", 30000);
    const waiting = await waitFor(page, () => navigator.serviceWorker.getRegistration().then((r) => !!(r && r.waiting)), null,
      30000, "the next build's worker").catch(() => false);
    const stillOld = await page.evaluate(() => fetch("page.css").then((r) => r.text()));
    check(waiting && !stillOld.includes("the next build"), "a new build installs in the background while the old one plays on");
    await page.reload();
    const taken = await waitFor(page, () => window.zibou && window.zibou.started &&
      fetch("page.css").then((r) => r.text()).then((t) => t.includes("the next build")), null, 30000, "the next build")
      .catch(() => false);
    // The old build's cache goes as the new worker takes over, a moment after the page sees it in charge.
    const only = (c) => Object.keys(c).join() === `${version}-next` && c[`${version}-next`] === kept;
    let caches = {};
    for (const until = Date.now() + 10000; Date.now() < until && !only(caches); await sleep(200)) caches = await keptFiles(page);
    const workers = await page.evaluate(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      const state = (w) => (w ? w.state : "none");
      return `active ${state(r && r.active)}, waiting ${state(r && r.waiting)}, in charge ${!!navigator.serviceWorker.controller}`;
    });
    check(taken && only(caches), `the next start uses the new build, with every file kept (${JSON.stringify(caches)}; ${workers})`);

    server.kill();
    await page.reload();
    // The child taps the logo as soon as it shows: the main menu follows. Looked for every 10 ms,
    // so that the times are the page's, not the test's.
    await waitFor(page, () => window.zibou && window.zibou.started, null, 30000, "the logo", 10);
    const logoAt = await waitFor(page, () => window.zibou.tapPointOfClass("Logo"), null, 5000, "Logo", 10).catch(() => ({ x: 512, y: 384 }));
    const tappedAt = await page.evaluate(() => performance.now());
    await page.touchscreen.tap(Math.round(logoAt.x), Math.round(logoAt.y));
    await waitFor(page, () => window.zibou.tapPointOfClass("Bt_Jouer"), null, 30000, "Bt_Jouer", 10);
    const [again, menu] = await startTimes(page);
    console.log(`repeat visit without the network, from the worker's cache: the logo at ${Math.round(again)} ms, ` +
      `the main menu touchable at ${Math.round(menu)} ms with the logo tapped (${Math.round(menu - tappedAt)} ms after the tap)`);
    await tap(await pointOfClass(page, "Bt_Jouer", 5000));
    await pointOfClass(page, "Bt_Level", 10000);
    await sleep(1000);
    await tapAndWait(page, tap, [["path", "ContainerMain/MenuSelection/Bt_Level1", 5000], ["class", "Meca_Zibou", 30000]]);
    const completed = await waitFor(page, () => JSON.stringify(window.zibou.tree()).includes('"Level_Completed"'), null, 10000,
      "Level_Completed").catch(() => false);
    check(completed, "without the network the page reloads and level 1 is played");
    console.log(`the WebAssembly heap after level 1: ${(await page.evaluate(() => window.zibou.heapBytes()) / 1e6).toFixed(1)} MB`);
  } catch (e) {
    check(false, "offline: " + e.message);
  } finally {
    server.kill();
    await context.close();
    fs.rmSync(site, { recursive: true, force: true });
  }
}

// The first visit over a tablet's slow connection (1.6 Mbit/s): when the logo shows. A report, not a check.
async function slowFirstVisit(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  try {
    await page.setViewport({ width: 1024, height: 768, hasTouch: true });
    await page.emulateNetworkConditions({ download: 1.6e6 / 8, upload: 1.6e6 / 8, latency: 40 });
    await page.goto(`${opts.url}?seed=${opts.seed}&worker=0`);
    await waitFor(page, () => window.zibou && window.zibou.started, null, 90000, "the logo");
    const [logo] = await startTimes(page);
    console.log(`first visit at 1.6 Mbit/s: the logo at ${(logo / 1000).toFixed(1)} s`);
  } catch (e) {
    console.log("first visit at 1.6 Mbit/s: " + e.message);
  } finally {
    await context.close();
  }
}

// The sixteen levels one after the other on a tablet's screen, each left by its home button, from a
// record that has the first fifteen solved (the bonus level opens only then): the heap's peak
// (WebAssembly's memory never shrinks, so its size at the end), and the bytes the game's allocations
// held after each level. With `silent` the page opens no sound device, so that no sound is decoded:
// the difference of the two peaks is what the sounds take. A report, not a check.
async function heapOverLevels(browser, silent) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const tap = async (p) => {
    await page.touchscreen.tap(Math.round(p.x), Math.round(p.y));
    await sleep(150);
  };
  const heap = () => page.evaluate(() => [window.zibou.heapBytes() / 1e6, window.zibou.heapInUse() / 1e6]);
  const seen = [];
  const what = silent ? "without sound" : "with sound";
  try {
    // A tablet's screen: twice as many pixels each way.
    await page.setViewport({ width: 1024, height: 768, hasTouch: true, deviceScaleFactor: 2 });
    const address = `${opts.url}?seed=${opts.seed}&worker=0${silent ? "&sound=0" : ""}`;
    await page.goto(address);
    await pointOfClass(page, "Bt_Jouer", 30000);
    await page.evaluate((file) => new Promise((resolve, reject) => {
      const record = JSON.parse(window.zibou.readFile(file));
      for (let n = 1; n <= 15; n++) record.SavedData[n][0] = true;
      Module.FS.writeFile(file, JSON.stringify(record));
      Module.FS.syncfs(false, (err) => (err ? reject(err) : resolve()));
    }), RECORD);
    await page.goto(address);
    await tapAndWait(page, tap, [["class", "Bt_Jouer", 30000]]);
    for (let n = 1; n <= 16; n++) {
      await pointOfClass(page, "Bt_Level", 15000);
      await sleep(800);
      await tapAndWait(page, tap, [["path", `ContainerMain/MenuSelection/${n === 16 ? "Bt_Level_Bonus" : "Bt_Level" + n}`, 5000]]);
      const home = await pointOfClass(page, "GUI_Bt_Home", 60000);
      await sleep(1500);
      const [size, inUse] = await heap();
      seen.push(`${n}: ${size.toFixed(0)} (${inUse.toFixed(0)})`);
      await page.touchscreen.touchStart(Math.round(home.x), Math.round(home.y));
      await sleep(1400);
      await page.touchscreen.touchEnd();
    }
    const [peak] = await heap();
    console.log(`the WebAssembly heap through levels 1 to 16 ${what} (MB after each, in use in brackets): ${seen.join(", ")}; ` +
      `peak ${peak.toFixed(1)} MB`);
    return peak;
  } catch (e) {
    console.log(`the WebAssembly heap through the levels ${what}: ${seen.join(", ")}; stopped: ${e.message}`);
    return 0;
  } finally {
    await context.close();
  }
}

async function main() {
  const desktop = desktopPictures();
  const { server, url } = await startServer();
  opts.url = url;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "zibou-chromium-"));
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--enable-unsafe-swiftshader"];
  // puppeteer passes the fresh profile as --user-data-dir.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: opts.chromium, headless: true, args, userDataDir: profile });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1024, height: 768, hasTouch: true });
    const elsewhere = [];
    page.on("request", (r) => {
      const u = r.url();
      if (!u.startsWith(url) && !u.startsWith("data:") && !u.startsWith("blob:")) elsewhere.push(u);
    });
    page.on("pageerror", (e) => failures.push("page error: " + e.message));
    await watchLoading(page);
    const gate = await gatePackages(page);
    // Level 1's data waits for the child to ask for it, behind the shared package; level 2's fails.
    gate.hold.add("shared").add("level1");
    gate.fail.add("level2");
    const tap = async (p) => {
      await page.touchscreen.tap(Math.round(p.x), Math.round(p.y));
      await sleep(150);
    };

    // The network is steered here by the test itself: no service worker in between.
    await page.goto(`${url}?seed=${opts.seed}&worker=0`);
    await pointOfClass(page, "Bt_Jouer", 30000);
    const [menuMs, logoMs, beforeLogo] = await page.evaluate(() => {
      // What had arrived when the logo showed: the page itself and every file fetched by then, as sent.
      const logo = window.zibou.startedAt;
      const entries = [...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")];
      const bytes = entries.filter((e) => e.responseEnd <= logo).reduce((n, e) => n + (e.encodedBodySize || 0), 0);
      return [performance.now(), logo, bytes];
    });
    console.log(`time from the page load to the logo: ${Math.round(logoMs)} ms, to the main menu: ${Math.round(menuMs)} ms`);
    console.log(`downloaded before the logo: ${(beforeLogo / 1e6).toFixed(2)} MB`);
    await sleep(1000);
    await page.screenshot({ path: path.join(opts.out, "web-menu.png") });
    const awakeAtStart = await page.evaluate(() => window.zibou.awake());

    // A hidden tab: nothing plays on and the sound stops; shown again, the game goes on.
    // The menu's clouds and butterflies move all the time, so the whole tree tells whether it ticks.
    const state = () => page.evaluate(() => [JSON.stringify(window.zibou.tree()),
      Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none", window.zibou.volume()]);
    const other = await browser.newPage();
    await other.bringToFront();
    await sleep(1000);
    const [hiddenTree, hiddenSound, hiddenVolume] = await state();
    await sleep(1000);
    const [laterTree] = await state();
    check(hiddenTree === laterTree && hiddenSound !== "running" && hiddenVolume === 0,
      `a hidden tab holds still and silent (sound ${hiddenSound}, game volume ${hiddenVolume})`);
    const hiddenAwake = await page.evaluate(() => window.zibou.awake());
    await page.bringToFront();
    await other.close();
    await sleep(1000);
    const [shownTree, shownSound, shownVolume] = await state();
    check(shownTree !== laterTree && shownSound !== "suspended" && shownVolume === 1,
      `shown again, the game plays on (sound ${shownSound}, game volume ${shownVolume})`);
    const shownAwake = await waitFor(page, () => window.zibou.awake(), null, 3000, "the wake lock").catch(() => false);
    check(awakeAtStart && !hiddenAwake && shownAwake,
      `the screen is kept awake while the game is in sight (at the start ${awakeAtStart}, hidden ${hiddenAwake}, shown again ${shownAwake})`);

    await tap(await pointOfClass(page, "Bt_Jouer", 5000));
    await pointOfClass(page, "Bt_Level", 10000);
    await sleep(1000);
    const icons = [...new Set(await page.evaluate(() => performance.getEntriesByType("resource").map((e) => e.name)))]
      .filter((u) => /icon/.test(u));
    const iconRequests = await page.evaluate(() => performance.getEntriesByType("resource").filter((e) => /icon/.test(e.name)).length);
    check(iconRequests <= 1, `the icon is fetched once at most (${iconRequests}: ${icons.join(", ")})`);
    const looks = await page.evaluate(async () => {
      const manifest = await (await fetch("manifest.webmanifest")).json();
      const rgb = getComputedStyle(document.getElementById("loading")).backgroundColor.match(/\d+/g).slice(0, 3);
      const loadingColour = "#" + rgb.map((v) => Number(v).toString(16).padStart(2, "0")).join("");
      const icon = manifest.icons.find((i) => (i.purpose || "").split(" ").includes("maskable"));
      let size = 0;
      if (icon) {
        const img = new Image();
        img.src = icon.src;
        await img.decode().catch(() => {});
        size = img.naturalWidth;
      }
      return { loadingColour, theme: manifest.theme_color, splash: manifest.background_color,
        meta: document.querySelector('meta[name="theme-color"]').content, maskable: icon ? `${icon.sizes}, ${size} wide` : "none" };
    });
    check(looks.maskable === "512x512, 512 wide" && [looks.theme, looks.splash, looks.meta].every((c) => c === looks.loadingColour),
      `the manifest has a maskable icon and the loading screen's colour (${JSON.stringify(looks)})`);
    await tap(await pointOfPath(page, "ContainerMain/MenuSelection/Bt_Level1", 5000));
    // The game waits for level 1's data under one bar, which only grows from the shared package to the level's.
    await loadingOverGame(page, 5000);
    await sleep(300);
    // Slowed down, the packages arrive in many pieces, as over a tablet's connection.
    await page.emulateNetworkConditions({ download: 1e6, upload: 1e6, latency: 0 });
    gate.release();
    const zibou = await pointOfClass(page, "Meca_Zibou", 60000);
    await page.emulateNetworkConditions(null);
    const steps = await page.evaluate(() => window.barSteps);
    const from = steps.findIndex(([cls]) => cls.includes("over-game") && !cls.includes("gone"));
    const to = steps.findIndex(([cls], i) => i > from && cls.includes("gone"));
    const values = steps.slice(from, to < 0 ? undefined : to).map(([, v]) => v);
    const grows = from >= 0 && values.every((v, i) => i === 0 || v >= values[i - 1]) && values[values.length - 1] === 100;
    const drops = values.flatMap((v, i) => (i > 0 && v < values[i - 1] ? [`${values[i - 1]} to ${v}`] : []));
    check(grows, `the level's loading bar only grows, to 100 (${values.length} steps, ending at ${values[values.length - 1]}` +
      `${drops.length ? ", drops " + drops.slice(0, 3).join(", ") : ""})`);
    await sleep(500);
    await page.screenshot({ path: path.join(opts.out, "web-level.png") });
    // As a child does: a tap that Zibou's peeking or a passing animal took is tried again at where he
    // shows now (the drawn spot, and so what may pass in front of him, changes with every run).
    let completed = false;
    for (let attempt = 0; attempt < 4 && !completed; ++attempt) {
      await tap(await pointOfClass(page, "Meca_Zibou", 5000).catch(() => zibou));
      completed = await waitFor(page, () => JSON.stringify(window.zibou.tree()).includes('"Level_Completed"'), null, 5000, "Level_Completed")
        .catch(() => false);
    }
    check(completed, "tapping Zibou in level 1 completes it");

    // The record reaches IndexedDB after the flush, a moment later.
    const saved = await waitFor(page, (file) => new Promise((resolve) => {
      const open = indexedDB.open("/libsdl");
      open.onerror = () => resolve(false);
      open.onsuccess = () => {
        try {
          const get = open.result.transaction("FILE_DATA").objectStore("FILE_DATA").get(file);
          get.onsuccess = () => {
            const text = get.result && get.result.contents ? new TextDecoder().decode(get.result.contents) : "";
            try { resolve(JSON.parse(text).SavedData[1][0] === true); } catch (e) { resolve(false); }
          };
          get.onerror = () => resolve(false);
        } catch (e) {
          resolve(false);
        }
      };
    }), RECORD, 10000, "the record in IndexedDB").catch(() => false);
    check(saved, "the record in IndexedDB holds level 1 solved");

    // Level 2's data fails again and again: the page keeps trying, says so, and the way home leads home.
    await tap(await pointOfPath(page, "ContainerMain/Level_Completed/BT_NextLevel", 10000));
    await loadingOverGame(page, 5000);
    const before = gate.attempts.level2 || 0;
    const kept = await (async () => {
      const until = Date.now() + 20000;
      while (Date.now() < until && (gate.attempts.level2 || 0) - before < 6) await sleep(200);
      return (gate.attempts.level2 || 0) - before;
    })();
    check(kept >= 6, `a level's data that fails is tried again past five times (${kept} tries)`);
    check(await shownProblem(page) === await pageText(page, "en", "IDS_PAGE_WAITING"), "the page says that it keeps trying");
    await tap(await pointOfClass(page, "Bt_ToMenuSelection2", 5000));
    const home = await pointOfClass(page, "Bt_Level", 10000).then(() => loadingGone(page, 5000)).then(() => true, () => false);
    check(home, "while it waits, the completion screen's way home leads to level selection");
    gate.fail.delete("level2");
    await sleep(1000);
    await tap(await pointOfPath(page, "ContainerMain/MenuSelection/Bt_Level2", 5000));
    const level2 = await waitFor(page, () => JSON.stringify(window.zibou.tree()).includes('"Level2"'), null, 20000, "Level2")
      .catch(() => false);
    check(level2, "once its data comes, level 2 opens");

    await page.reload();
    await tap(await pointOfClass(page, "Bt_Jouer", 30000));
    await pointOfClass(page, "Bt_Level", 10000);
    await sleep(1500);
    const button = findNamed(await page.evaluate(() => window.zibou.tree()), ["ContainerMain", "MenuSelection", "Bt_Level1", "Zibou"]);
    check(button && button.frame === 2, `after a reload level selection marks level 1 solved (marker frame ${button && button.frame})`);
    check(elsewhere.length === 0, `no request to another host (${elsewhere.slice(0, 3).join(", ")})`);

    await germanWithoutStorage(browser);
    await fontsBeforeTheLogo(browser, ["ja-JP", "ja"], "fonts-ja");
    await fontsBeforeTheLogo(browser, ["en-GB", "en"], "");
    await slowFirstVisit(browser);
    const withSound = await heapOverLevels(browser, false);
    const withoutSound = await heapOverLevels(browser, true);
    if (withSound && withoutSound) {
      console.log(`the sounds' share of the heap's peak: ${(withSound - withoutSound).toFixed(1)} MB ` +
        `(${withSound.toFixed(1)} MB with them, ${withoutSound.toFixed(1)} MB without)`);
    }

    if (desktop) {
      for (const [name, file] of [["menu", desktop.menu], ["level 1", desktop.level]]) {
        const d = await difference(browser, file, path.join(opts.out, `web-${name === "menu" ? "menu" : "level"}.png`));
        check(d < TOLERANCE, `the ${name} looks as on the desktop (mean difference ${d.toFixed(1)} of 255)`);
      }
    } else {
      console.log("no desktop program given: the pictures are not compared");
    }
    await offline(browser);
  } catch (e) {
    failures.push(String(e && e.message ? e.message : e));
    console.log("FAILED: " + e);
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log(`pictures in ${opts.out}`);
  console.log(`${passed} passed, ${failures.length} failed`);
  process.exit(failures.length ? 1 : 0);
}

main();
