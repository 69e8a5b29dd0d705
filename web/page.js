// The page around the game module (zibou.js, zibou.wasm): it fetches the data packages that
// packages.json lists (the first before the game starts, the rest while the menus play, a level's
// first when the game is about to enter it), keeps the record in IndexedDB, unlocks the sound on the
// first touch, asks for full screen on the first tap and silences the game while the tab is hidden.
// Every request goes to this page's own site.
"use strict";
(function () {
  const STAGE_W = 1024;
  const STAGE_H = 768;
  // Where SDL keeps the game's preferences in the browser: the record's folder, kept in IndexedDB.
  const RECORD_ROOT = "/libsdl";
  const RETRIES = 5;

  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const bar = document.getElementById("bar");
  const problem = document.getElementById("problem");

  const params = new URLSearchParams(location.search);
  const args = [];
  const seed = params.get("seed");
  if (seed && /^[0-9]{1,19}$/.test(seed)) args.push("--seed", seed);

  // --- the loading bar ---
  function progress(fraction) {
    const pct = Math.max(0, Math.min(100, Math.round(fraction * 100)));
    bar.style.width = pct + "%";
    loading.setAttribute("aria-valuenow", String(pct));
  }
  function showLoading(overGame) {
    loading.classList.toggle("over-game", overGame);
    loading.classList.remove("gone");
  }
  function hideLoading() {
    loading.classList.add("gone");
  }
  function fail(message) {
    problem.textContent = message;
    problem.hidden = false;
    showLoading(false);
  }

  // --- the data packages ---
  let table = null;
  const ready = new Set();
  const queue = [];
  let current = null;
  let waitingFor = 0;

  async function download(name, onBytes) {
    const p = table.packages[name];
    const gz = p.gz && typeof DecompressionStream === "function";
    const res = await fetch(gz ? p.gz : p.data);
    if (!res.ok) throw new Error(name + ": " + res.status);
    const total = gz ? p.download : p.bytes;
    let body;
    if (res.body && typeof TransformStream === "function") {
      let got = 0;
      const counted = res.body.pipeThrough(new TransformStream({
        transform(chunk, out) {
          got += chunk.byteLength;
          onBytes(got, total);
          out.enqueue(chunk);
        },
      }));
      body = gz ? counted.pipeThrough(new DecompressionStream("gzip")) : counted;
      body = await new Response(body).arrayBuffer();
    } else {
      body = await res.arrayBuffer();
    }
    const bytes = new Uint8Array(body);
    if (bytes.length !== p.bytes) throw new Error(name + ": " + bytes.length + " bytes, not " + p.bytes);
    return bytes;
  }

  function install(name, bytes) {
    const FS = Module.FS;
    for (const [path, offset, size] of table.packages[name].files) {
      FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
      FS.writeFile(path, bytes.subarray(offset, offset + size));
    }
    ready.add(name);
  }

  // One package at a time, in the queue's order; a failed one is tried again a few times.
  function pump() {
    if (current || !queue.length) return;
    const name = queue.shift();
    if (ready.has(name)) return pump();
    current = { name, tries: 0 };
    const attempt = () => {
      download(name, (got, total) => { if (waitingFor) progress(got / total); })
        .then((bytes) => {
          install(name, bytes);
          current = null;
          pump();
        })
        .catch((e) => {
          if (++current.tries < RETRIES) return setTimeout(attempt, 1000 * current.tries);
          current = null;
          console.warn("zibou: could not load", name, e);
          if (waitingFor) fail("Some of the game's pictures could not be loaded. Check the connection and reload the page.");
        });
    };
    attempt();
  }

  // Asked by the game once a frame while it is about to enter level n.
  function levelReady(n) {
    const needs = (table && table.levels[String(n)]) || [];
    const missing = needs.filter((p) => !ready.has(p));
    if (!missing.length) {
      if (waitingFor) {
        waitingFor = 0;
        hideLoading();
      }
      return true;
    }
    if (waitingFor !== n) {
      waitingFor = n;
      for (const p of missing.slice().reverse()) {
        const i = queue.indexOf(p);
        if (i >= 0) queue.splice(i, 1);
        if (!current || current.name !== p) queue.unshift(p);
      }
      progress(0);
      showLoading(true);
      pump();
    }
    return false;
  }

  // The table and the first package are fetched while the module compiles.
  const firstPackage = fetch("packages.json")
    .then((r) => { if (!r.ok) throw new Error("packages.json: " + r.status); return r.json(); })
    .then((t) => { table = t; return download(t.first, (got, total) => progress(got / total)); });

  // --- the record in IndexedDB ---
  let syncing = false;
  let syncAgain = false;
  function saveRecord() {
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    Module.FS.syncfs(false, (err) => {
      syncing = false;
      if (err) console.warn("zibou: the record did not reach IndexedDB", err);
      if (syncAgain) {
        syncAgain = false;
        saveRecord();
      }
    });
  }

  function mountRecord() {
    const FS = Module.FS;
    FS.mkdirTree(RECORD_ROOT);
    FS.mount(Module.IDBFS, {}, RECORD_ROOT);
    Module.addRunDependency("record");
    FS.syncfs(true, (err) => {
      if (err) console.warn("zibou: no record read from IndexedDB", err);
      Module.removeRunDependency("record");
    });
    // A flush of the store ends in a rename of its new file over the old one: that is the moment to
    // copy it to IndexedDB.
    const rename = FS.rename;
    FS.rename = function (from, to) {
      const out = rename.apply(this, arguments);
      if (String(to).startsWith(RECORD_ROOT + "/")) saveRecord();
      return out;
    };
    // The pictures rasterised for this screen size stay in memory, not in IndexedDB.
    Module.ENV.ZIBOU_CACHE = "/raster-cache";
  }

  function loadFirstPackage() {
    Module.addRunDependency("data");
    firstPackage.then((bytes) => {
      install(table.first, bytes);
      Module.removeRunDependency("data");
    }).catch((e) => fail("The game could not be loaded (" + e.message + "). Reload the page to try again."));
  }

  // --- touch, sound, full screen, hidden tab ---
  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }
  let askedFullscreen = false;
  function onGesture(e) {
    const ctx = audioContext();
    if (ctx && ctx.state === "suspended" && !document.hidden) ctx.resume();
    // Full screen once, on the first tap; a grown-up who leaves it is not pulled back.
    if (!askedFullscreen && e.type !== "keydown" && params.get("fullscreen") !== "0") {
      askedFullscreen = true;
      const el = document.documentElement;
      if (el.requestFullscreen && !document.fullscreenElement) el.requestFullscreen({ navigationUI: "hide" }).catch(() => {});
    }
  }
  for (const type of ["pointerup", "touchend", "keydown"]) document.addEventListener(type, onGesture, { capture: true, passive: true });
  document.addEventListener("visibilitychange", () => {
    // SDL tells the game, which goes silent; the context is stopped too so that a hidden tab costs nothing.
    const ctx = audioContext();
    if (document.hidden) {
      if (ctx) ctx.suspend();
    } else if (ctx) {
      ctx.resume();
    }
  });
  for (const type of ["contextmenu", "selectstart", "dragstart", "gesturestart", "dblclick"]) {
    document.addEventListener(type, (e) => e.preventDefault());
  }
  document.addEventListener("touchmove", (e) => e.preventDefault(), { passive: false });
  canvas.addEventListener("webglcontextlost", (e) => {
    e.preventDefault();
    fail("The game's display was lost. Reload the page to play on.");
  });

  // --- what the page's tests may ask the game ---
  function stageToPage(x, y) {
    const r = canvas.getBoundingClientRect();
    const s = Math.min(r.width / STAGE_W, r.height / STAGE_H);
    return { x: r.left + (r.width - STAGE_W * s) / 2 + x * s, y: r.top + (r.height - STAGE_H * s) / 2 + y * s };
  }
  function pagePoint(answer) {
    if (!answer) return null;
    const [x, y] = answer.split(" ").map(Number);
    return stageToPage(x, y);
  }
  window.zibou = {
    started: false,
    tapPointOfPath: (path) => pagePoint(Module.ccall("zibou_tap_point_of_path", "string", ["string"], [path])),
    tapPointOfClass: (cls) => pagePoint(Module.ccall("zibou_tap_point_of_class", "string", ["string"], [cls])),
    tree: () => JSON.parse(Module.ccall("zibou_dump_tree", "string", [], [])),
    volume: () => Module.ccall("zibou_volume", "number", [], []),
    packagesReady: () => Array.from(ready),
    readFile: (path) => Module.FS.readFile(path, { encoding: "utf8" }),
  };

  window.Module = {
    canvas,
    arguments: args,
    preRun: [mountRecord, loadFirstPackage],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => fail("The game stopped (" + what + "). Reload the page to play on."),
    // The module comes packed (zibou.wasm.gz) where the browser can unpack it.
    instantiateWasm: (imports, receive) => {
      const packed = typeof DecompressionStream === "function";
      fetch(packed ? "zibou.wasm.gz" : "zibou.wasm")
        .then((res) => {
          if (!res.ok) throw new Error("zibou.wasm: " + res.status);
          return packed ? new Response(res.body.pipeThrough(new DecompressionStream("gzip"))).arrayBuffer() : res.arrayBuffer();
        })
        .then((bytes) => WebAssembly.instantiate(bytes, imports))
        .then((out) => receive(out.instance, out.module))
        .catch((e) => fail("The game could not be loaded (" + e.message + "). Reload the page to try again."));
      return {};
    },
    zibouLevelReady: levelReady,
    // Called once the game's loop runs: the rest of the data follows in the background.
    zibouStarted: () => {
      window.zibou.started = true;
      window.zibou.startedAt = performance.now();
      hideLoading();
      for (const name of Object.keys(table.packages)) if (name !== table.first) queue.push(name);
      pump();
    },
  };
  const script = document.createElement("script");
  script.src = "zibou.js";
  script.onerror = () => fail("The game could not be loaded. Reload the page to try again.");
  document.body.appendChild(script);
})();
