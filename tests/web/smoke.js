// The web build in a real browser: headless Chromium loads the page from a server on 127.0.0.1,
// waits for the main menu, hides and shows the tab, taps into level 1 and finds Zibou there, reloads the page and checks that
// level selection shows level 1 solved from the record kept in IndexedDB. No request may leave the
// page's own site. The menu and the level are compared with the desktop build's pictures at the same
// seed (when a desktop program is given), within a tolerance, as the two clocks differ a little.
//
// usage: node smoke.js --site SITE_DIR --server SERVE_PY [--desktop ZIBOU] [--out DIR] [--seed N]
//        [--chromium PATH]
// Prints the time from the page load to the logo and to the main menu (a report, not a check).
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
function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", [opts.server, opts.site, "--port", "0", "--quiet"], { stdio: ["ignore", "pipe", "inherit"] });
    server.on("error", reject);
    server.stdout.once("data", (d) => resolve({ server, url: String(d).trim() }));
    setTimeout(() => reject(new Error("the server did not start")), 10000);
  });
}

async function waitFor(page, fn, arg, timeoutMs, what) {
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    const got = await page.evaluate(fn, arg).catch(() => null);
    if (got) return got;
    await sleep(100);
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

async function main() {
  const desktop = desktopPictures();
  const { server, url } = await startServer();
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
    const tap = async (p) => {
      await page.touchscreen.tap(Math.round(p.x), Math.round(p.y));
      await sleep(150);
    };

    await page.goto(`${url}?seed=${opts.seed}`);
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
    await page.bringToFront();
    await other.close();
    await sleep(1000);
    const [shownTree, shownSound, shownVolume] = await state();
    check(shownTree !== laterTree && shownSound !== "suspended" && shownVolume === 1,
      `shown again, the game plays on (sound ${shownSound}, game volume ${shownVolume})`);

    await tap(await pointOfClass(page, "Bt_Jouer", 5000));
    await pointOfClass(page, "Bt_Level", 10000);
    await sleep(1000);
    await tap(await pointOfPath(page, "ContainerMain/MenuSelection/Bt_Level1", 5000));
    // Level 1's data may still be on its way: the game waits for it.
    const zibou = await pointOfClass(page, "Meca_Zibou", 60000);
    await sleep(500);
    await page.screenshot({ path: path.join(opts.out, "web-level.png") });
    await tap(await pointOfClass(page, "Meca_Zibou", 5000).catch(() => zibou));
    const completed = await waitFor(page, () => JSON.stringify(window.zibou.tree()).includes('"Level_Completed"'), null, 10000, "Level_Completed")
      .catch(() => false);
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

    await page.reload();
    await tap(await pointOfClass(page, "Bt_Jouer", 30000));
    await pointOfClass(page, "Bt_Level", 10000);
    await sleep(1500);
    const button = findNamed(await page.evaluate(() => window.zibou.tree()), ["ContainerMain", "MenuSelection", "Bt_Level1", "Zibou"]);
    check(button && button.frame === 2, `after a reload level selection marks level 1 solved (marker frame ${button && button.frame})`);
    check(elsewhere.length === 0, `no request to another host (${elsewhere.slice(0, 3).join(", ")})`);

    if (desktop) {
      for (const [name, file] of [["menu", desktop.menu], ["level 1", desktop.level]]) {
        const d = await difference(browser, file, path.join(opts.out, `web-${name === "menu" ? "menu" : "level"}.png`));
        check(d < TOLERANCE, `the ${name} looks as on the desktop (mean difference ${d.toFixed(1)} of 255)`);
      }
    } else {
      console.log("no desktop program given: the pictures are not compared");
    }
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
