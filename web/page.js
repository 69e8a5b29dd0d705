// The page around the game module (zibou.js, zibou.wasm): it fetches the data packages that
// packages.json lists (the first, and the fonts of the player's language, before the game starts,
// the rest while the menus play, a level's first when the game is about to enter it, the fonts of a
// language as soon as the game speaks it, each tried again until it comes), keeps the record in
// IndexedDB, unlocks the sound on the first touch, asks for full screen on the first tap and silences
// the game while the tab is hidden. Its messages speak the game's language. Every request goes to
// this page's own site.
"use strict";
(function () {
  const STAGE_W = 1024;
  const STAGE_H = 768;
  // Where SDL keeps the game's preferences in the browser: the record's folder, kept in IndexedDB.
  const RECORD_ROOT = "/libsdl";
  const RECORD_FILE = "/Peekwood/Zibou/PeekwoodMemory.json";
  // How often the page looks whether the game speaks a language whose fonts are still to come.
  const LANGUAGE_WATCH_MS = 500;
  // A download that fails is tried again for as long as the page is open, after a delay that doubles
  // up to a ceiling: a tablet that lost its connection finds the game going on when it comes back.
  const RETRY_FIRST_MS = 250;
  const RETRY_MAX_MS = 15000;
  const retryDelay = (failures) => Math.min(RETRY_MAX_MS, RETRY_FIRST_MS * 2 ** (failures - 1));
  // After this many failures in a row the page says that it keeps trying.
  const FAILURES_BEFORE_WORD = 2;

  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const bar = document.getElementById("bar");
  const problem = document.getElementById("problem");
  const again = document.getElementById("again");

  const params = new URLSearchParams(location.search);
  const args = [];
  const seed = params.get("seed");
  if (seed && /^[0-9]{1,19}$/.test(seed)) args.push("--seed", seed);

  // --- the page's texts, in the game's language ---
  const TEXTS = JSON.parse(document.getElementById("texts").textContent);
  // Before the game runs, the browser's language, mapped as the game maps a device's locale.
  function browserLanguage() {
    for (const tag of navigator.languages || [navigator.language || ""]) {
      const [lang = "", region = ""] = String(tag).split(/[-_]/);
      const l = lang.toLowerCase();
      const code = l === "zh" ? (["", "CN", "SG", "HANS"].includes(region.toUpperCase()) ? "zh-CN" : "") : l === "th" ? "thai" : l;
      if (Object.prototype.hasOwnProperty.call(TEXTS, code)) return code;
    }
    return "en";
  }
  function language() {
    if (window.zibou && window.zibou.started) {
      const code = window.zibou.language();
      if (Object.prototype.hasOwnProperty.call(TEXTS, code)) return code;
    }
    return browserLanguage();
  }
  function text(id) {
    return TEXTS[language()][id] || TEXTS.en[id] || "";
  }

  // --- the loading bar and the page's messages ---
  let shown = 0;  // the bar's fraction: it only grows while the loading screen stays up
  function progress(fraction) {
    if (!(fraction > shown)) return;
    shown = Math.min(1, fraction);
    const pct = Math.round(shown * 100);
    bar.style.width = pct + "%";
    loading.setAttribute("aria-valuenow", String(pct));
  }
  function showLoading(overGame) {
    if (loading.classList.contains("gone")) {
      shown = 0;
      bar.style.width = "0%";
      loading.setAttribute("aria-valuenow", "0");
    }
    loading.setAttribute("aria-label", text("IDS_PAGE_LOADING"));
    loading.classList.toggle("over-game", overGame);
    loading.classList.remove("gone");
  }
  function hideLoading() {
    loading.classList.add("gone");
    problem.hidden = true;
  }
  function say(id) {
    problem.textContent = text(id);
    problem.lang = language();
    problem.hidden = false;
  }
  // What the page cannot mend itself: a button starts the page again (an installed app has no reload button).
  function fail(id, detail) {
    console.warn("zibou:", detail);
    say(id);
    again.textContent = text("IDS_PAGE_RELOAD");
    again.hidden = false;
    showLoading(false);
  }
  again.addEventListener("click", () => location.reload());

  // Runs `attempt` (a function returning a promise) until it succeeds; `onFailure(failures)` hears of each.
  function retrying(what, attempt, onFailure) {
    return new Promise((resolve) => {
      let failures = 0;
      const go = () => attempt().then(resolve, (e) => {
        failures++;
        console.warn("zibou: could not load", what, e);
        onFailure(failures);
        setTimeout(go, retryDelay(failures));
      });
      go();
    });
  }
  const sayWhenStuck = (failures) => { if (failures >= FAILURES_BEFORE_WORD) say("IDS_PAGE_WAITING"); };

  // --- the data packages ---
  let table = null;
  const ready = new Set();
  const queue = [];
  let current = null;
  let pumpTimer = 0;
  const failures = {};   // name -> failures since it was last asked for
  const notBefore = {};  // name -> the moment of its next try
  const got = {};        // name -> bytes of its download so far
  let waitingFor = 0;    // the level the game waits to enter
  let waitedPackages = [];

  // The module, its script and the table come packed (NAME.gz) beside their plain selves; the page
  // unpacks them itself where the browser can, so that the first download stays small whether the
  // server compresses or not.
  const unpacks = typeof DecompressionStream === "function";
  async function fetchUnpacked(name) {
    const res = await fetch(unpacks ? name + ".gz" : name);
    if (!res.ok) throw new Error(name + ": " + res.status);
    return unpacks ? new Response(res.body.pipeThrough(new DecompressionStream("gzip"))) : res;
  }
  const packed = (p) => !!p.gz && unpacks;
  const downloadSize = (name) => { const p = table.packages[name]; return packed(p) ? p.download : p.bytes; };

  async function download(name, onBytes) {
    const p = table.packages[name];
    const gz = packed(p);
    const res = await fetch(gz ? p.gz : p.data);
    if (!res.ok) throw new Error(name + ": " + res.status);
    const total = downloadSize(name);
    let body;
    if (res.body && typeof TransformStream === "function") {
      let count = 0;
      const counted = res.body.pipeThrough(new TransformStream({
        transform(chunk, out) {
          count += chunk.byteLength;
          onBytes(count, total);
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
    // Texts drawn without these fonts are drawn again with them.
    if (table.packages[name].fonts && window.zibou.started) Module.ccall("zibou_fonts_arrived", null, [], []);
  }

  // The packages that the texts of a language need before they show.
  const fontsOf = (code) => (table && table.languages && table.languages[code]) || [];
  // A language the game speaks now (chosen on the options screen) has its fonts fetched next.
  function fetchFontsOf(code) {
    const missing = fontsOf(code).filter((p) => !ready.has(p) && current !== p);
    if (!missing.length) return;
    for (const p of missing) {
      const i = queue.indexOf(p);
      if (i >= 0) queue.splice(i, 1);
      queue.unshift(p);
      failures[p] = 0;
      notBefore[p] = 0;
    }
    pump();
  }

  const waitedOn = (name) => waitingFor !== 0 && waitedPackages.includes(name);

  // The level's loading bar counts the bytes of every package the level was missing when it was asked for.
  function levelProgress() {
    if (!waitingFor) return;
    let total = 0;
    let done = 0;
    for (const name of waitedPackages) {
      const size = downloadSize(name);
      total += size;
      done += ready.has(name) ? size : Math.min(size, got[name] || 0);
    }
    progress(total ? done / total : 1);
  }

  // One package at a time, in the queue's order; a failed one goes back in line and waits its delay.
  function pump() {
    clearTimeout(pumpTimer);
    pumpTimer = 0;
    if (current) return;
    for (let i = queue.length; i-- > 0;) if (ready.has(queue[i])) queue.splice(i, 1);
    const now = performance.now();
    const at = queue.findIndex((name) => !(notBefore[name] > now));
    if (at < 0) {
      if (queue.length) pumpTimer = setTimeout(pump, Math.min(...queue.map((name) => notBefore[name])) - now);
      return;
    }
    const name = queue.splice(at, 1)[0];
    current = name;
    got[name] = 0;
    download(name, (count) => {
      got[name] = count;
      levelProgress();
    }).then((bytes) => {
      install(name, bytes);
      levelProgress();
    }).catch((e) => {
      failures[name] = (failures[name] || 0) + 1;
      notBefore[name] = performance.now() + retryDelay(failures[name]);
      console.warn("zibou: could not load", name, e);
      // A package the game waits for goes first again; any other after the rest.
      if (waitedOn(name)) {
        queue.unshift(name);
        sayWhenStuck(failures[name]);
      } else {
        queue.push(name);
      }
    }).finally(() => {
      current = null;
      pump();
    });
  }
  // Back on line, every package waiting its delay is tried at once.
  window.addEventListener("online", () => {
    for (const name of Object.keys(notBefore)) notBefore[name] = 0;
    pump();
  });

  // Asked by the game once a frame while a transition waits to enter level n; 0 when none waits.
  function levelReady(n) {
    const needs = (n && table && table.levels[String(n)]) || [];
    const missing = needs.filter((p) => !ready.has(p));
    if (!missing.length) {
      if (waitingFor) {
        waitingFor = 0;
        waitedPackages = [];
        hideLoading();
      }
      return true;
    }
    if (waitingFor !== n) {
      waitingFor = n;
      waitedPackages = missing;
      for (const p of missing.slice().reverse()) {
        const i = queue.indexOf(p);
        if (i >= 0) queue.splice(i, 1);
        if (current !== p) queue.unshift(p);
        // The child has just asked for it: no delay left over from earlier failures.
        failures[p] = 0;
        notBefore[p] = 0;
      }
      problem.hidden = true;
      showLoading(true);
      levelProgress();
      pump();
    }
    return false;
  }

  // --- the service worker ---
  // It keeps the game for play without a network (sw.js). On a first visit the page's downloads wait
  // the moment it takes to be in charge, so that they are kept as they come, not fetched twice; a
  // test that steers the network itself asks for none (?worker=0).
  const WORKER_WAIT_MS = 3000;
  const workerReady = new Promise((resolve) => {
    const sw = navigator.serviceWorker;
    if (!sw || params.get("worker") === "0") return resolve(false);
    sw.register("sw.js").catch((e) => {
      console.warn("zibou: no service worker", e);
      resolve(false);
    });
    setTimeout(() => resolve(!!sw.controller), WORKER_WAIT_MS);
    if (!sw.controller) {
      sw.addEventListener("controllerchange", () => resolve(true), { once: true });
      return;
    }
    // A new build that finished installing while the game last played takes over now, before the
    // page fetches anything of the game (the old worker lets go only once it answers no request).
    sw.getRegistration().then((reg) => {
      if (!reg || !reg.waiting) return resolve(true);
      sw.addEventListener("controllerchange", () => location.reload(), { once: true });
      reg.waiting.postMessage("take-over");
    }, () => resolve(true));
  });

  // A package that the start waits a moment for (the logo's music): its bytes when they come within
  // `waitMs` (SOON_MS, in which they come from the worker's cache; none over a slow connection), else
  // null, and it is installed whenever it comes. It takes the queue's slot meanwhile, so that the
  // queue does not fetch it a second time.
  const SOON_MS = 150;
  const SLOW_FIRST_MS = 1000;  // the first packages took longer: a slow connection
  let letInstall;
  const installable = new Promise((resolve) => { letInstall = resolve; });  // once the first packages are in
  function fetchSoon(name, waitMs) {
    current = name;
    const done = () => {
      current = null;
      pump();
    };
    const coming = download(name, () => {});
    coming.catch((e) => {
      console.warn("zibou: could not load", name, e);  // the queue tries it again after the start
      done();
    });
    return Promise.race([coming.catch(() => null), new Promise((resolve) => setTimeout(() => resolve(null), waitMs))]).then((bytes) => {
      if (!bytes) coming.then((late) => installable.then(() => {
        install(name, late);
        done();
      }), () => {});
      return bytes;
    });
  }

  // The language of the record kept in IndexedDB, read before the module runs (so that its fonts come
  // with the first package), or "" when there is none.
  const RECORD_READ_MS = 1000;
  const recordLanguage = new Promise((resolve) => {
    if (!indexedDBAtHand()) return resolve("");
    setTimeout(() => resolve(""), RECORD_READ_MS);
    try {
      const open = indexedDB.open(RECORD_ROOT);
      open.onerror = () => resolve("");
      open.onblocked = () => resolve("");
      open.onsuccess = () => {
        const db = open.result;
        try {
          const get = db.transaction("FILE_DATA").objectStore("FILE_DATA").get(RECORD_ROOT + RECORD_FILE);
          get.onsuccess = () => {
            db.close();
            try {
              const code = JSON.parse(new TextDecoder().decode(get.result.contents)).SavedData[0][3];
              resolve(typeof code === "string" ? code : "");
            } catch (e) {
              resolve("");
            }
          };
          get.onerror = () => {
            db.close();
            resolve("");
          };
        } catch (e) {
          db.close();  // a first visit: no store yet, which the game's own file system makes
          resolve("");
        }
      };
    } catch (e) {
      resolve("");
    }
  });

  // The table, then the first package and the fonts of the player's language (the record's, else the
  // browser's), while the module compiles: what the logo and the main menu show.
  const firstPackage = workerReady.then(() => retrying("packages.json", () => fetchUnpacked("packages.json").then((r) => r.json()),
    sayWhenStuck)).then((t) => {
    table = t;
    return recordLanguage;
  }).then(async (recorded) => {
    const names = [table.first, ...fontsOf(recorded || browserLanguage())];
    const total = names.reduce((n, name) => n + downloadSize(name), 0);
    let done = 0;
    const arrived = [];
    const began = performance.now();
    for (const name of names) {
      arrived.push([name, await retrying(name, () => download(name, (count) => progress((done + count) / total)), sayWhenStuck)]);
      done += downloadSize(name);
    }
    // Over a slow connection it would not come in time: the start waits for nothing.
    const waitMs = performance.now() - began < SLOW_FIRST_MS ? SOON_MS : 0;
    for (const name of table.soon || []) {
      const bytes = await fetchSoon(name, waitMs);
      if (bytes) arrived.push([name, bytes]);
    }
    return arrived;
  });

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

  // A browser may have no IndexedDB at all, or refuse it to this page: the game then plays without saving.
  function indexedDBAtHand() {
    try {
      return typeof indexedDB === "object" && indexedDB !== null && typeof indexedDB.open === "function";
    } catch (e) {
      return false;  // a refused storage throws on the mere look
    }
  }

  function mountRecord() {
    const FS = Module.FS;
    FS.mkdirTree(RECORD_ROOT);
    // The pictures rasterised for this screen size stay in memory, not in IndexedDB.
    Module.ENV.ZIBOU_CACHE = "/raster-cache";
    // ?sound=0: no sound device, so that nothing is decoded (what the tests weigh the sounds' memory by).
    if (params.get("sound") === "0") Module.ENV.SDL_AUDIODRIVER = "none";
    if (!indexedDBAtHand()) {
      console.warn("zibou: no IndexedDB here: the game plays without keeping its record");
      return;
    }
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
  }

  function loadFirstPackage() {
    Module.addRunDependency("data");
    firstPackage.then((arrived) => {
      for (const [name, bytes] of arrived) install(name, bytes);
      if (ready.has(current)) current = null;  // a package waited for a moment came in time
      letInstall();
      problem.hidden = true;
      Module.removeRunDependency("data");
    }).catch((e) => fail("IDS_PAGE_STOPPED", e));
  }

  // --- touch, sound, full screen, hidden tab ---
  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }
  let askedFullscreen = false;
  function onGesture(e) {
    const ctx = audioContext();
    if (ctx && ctx.state === "suspended" && !document.hidden) ctx.resume();
    keepAwake();
    guardBack();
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
      letSleep();
    } else {
      if (ctx) ctx.resume();
      keepAwake();
    }
  });

  // --- the screen stays awake while the game is in sight ---
  // The browser drops the lock when the tab hides; it is taken again when the tab comes back.
  let wakeLock = null;  // the request, pending or granted
  let awake = false;
  function keepAwake() {
    if (document.hidden || wakeLock || !window.zibou.started || !navigator.wakeLock) return;
    const asked = navigator.wakeLock.request("screen");
    wakeLock = asked;
    asked.then((lock) => {
      if (wakeLock !== asked) return lock.release();  // let go of while it was asked for
      awake = true;
      lock.addEventListener("release", () => {
        awake = false;
        if (wakeLock === asked) wakeLock = null;
      });
    }, (e) => {
      console.warn("zibou: the screen may sleep", e);
      if (wakeLock === asked) wakeLock = null;
    });
  }
  function letSleep() {
    const asked = wakeLock;
    wakeLock = null;
    if (asked) asked.then((lock) => lock.release(), () => {});
  }

  // --- the back gesture is the game's back key ---
  // An entry of the page's own sits on top of its history: going back from it reaches the game (the
  // quit pop-up, or closing it) and the entry is put back. It is added on the first touch, as a
  // browser skips entries that a page adds before anyone touched it.
  let guarded = false;
  let leaving = false;
  function guardBack() {
    if (guarded || !window.zibou.started) return;
    guarded = true;
    history.pushState({ zibou: "back" }, "");
  }
  window.addEventListener("popstate", () => {
    if (!guarded || leaving) return;
    history.pushState({ zibou: "back" }, "");
    Module.ccall("zibou_back", null, [], []);
  });
  // The game quit (the quit pop-up's yes): back to the page before this one, past the page's own entry.
  // With nothing before it (an installed app) the window closes, where the browser lets it.
  function leave() {
    leaving = true;
    letSleep();
    history.go(guarded ? -2 : -1);
    setTimeout(() => {
      window.close();
      fail("IDS_PAGE_STOPPED", "the game quit and there is no page to go back to");
    }, 1000);
  }
  for (const type of ["contextmenu", "selectstart", "dragstart", "gesturestart", "dblclick"]) {
    document.addEventListener(type, (e) => e.preventDefault());
  }
  document.addEventListener("touchmove", (e) => e.preventDefault(), { passive: false });
  canvas.addEventListener("webglcontextlost", (e) => {
    e.preventDefault();
    fail("IDS_PAGE_DISPLAY_LOST", "the WebGL context was lost");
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
    language: () => Module.ccall("zibou_language", "string", [], []),
    awake: () => awake,
    heapBytes: () => (Module.HEAP8 ? Module.HEAP8.length : 0),
    heapInUse: () => Module.ccall("zibou_heap_in_use", "number", [], []),
    packagesReady: () => Array.from(ready),
    packagesAll: () => (table ? Object.keys(table.packages) : []),
    readFile: (path) => Module.FS.readFile(path, { encoding: "utf8" }),
  };

  window.Module = {
    canvas,
    arguments: args,
    preRun: [mountRecord, loadFirstPackage],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => fail("IDS_PAGE_STOPPED", what),
    // The module is compiled while it arrives, where the browser can, instead of after its last byte.
    instantiateWasm: (imports, receive) => {
      const streams = typeof WebAssembly.instantiateStreaming === "function";
      workerReady.then(() => retrying("zibou.wasm", () => fetchUnpacked("zibou.wasm").then((res) => (streams
        ? WebAssembly.instantiateStreaming(new Response(res.body, { headers: { "Content-Type": "application/wasm" } }), imports)
        : res.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports)))), sayWhenStuck))
        .then((out) => receive(out.instance, out.module))
        .catch((e) => fail("IDS_PAGE_STOPPED", e));
      return {};
    },
    zibouLevelReady: levelReady,
    zibouQuit: leave,
    // Called once the game's loop runs: the rest of the data follows in the background.
    zibouStarted: () => {
      window.zibou.started = true;
      window.zibou.startedAt = performance.now();
      window.zibou.readyAtStart = Array.from(ready);
      hideLoading();
      for (const name of table.order || Object.keys(table.packages)) if (!ready.has(name)) queue.push(name);
      pump();
      // A language chosen on the options screen has its fonts fetched before the rest.
      const languageWatch = setInterval(() => {
        if (Object.values(table.languages || {}).every((names) => names.every((p) => ready.has(p)))) return clearInterval(languageWatch);
        fetchFontsOf(window.zibou.language());
      }, LANGUAGE_WATCH_MS);
      keepAwake();
      // The record and the kept game are not to be cleared when the device runs short of space.
      if (navigator.storage && navigator.storage.persist) {
        navigator.storage.persist().then((granted) => { window.zibou.persisted = granted; }, () => {});
      }
    },
  };
  // The module's script, fetched packed and run in the page's global scope (the page's policy lets
  // scripts run only from this site, or through eval, which the module's own code needs anyway).
  workerReady.then(() => retrying("zibou.js", () => fetchUnpacked("zibou.js").then((res) => res.text()), sayWhenStuck))
    .then((code) => (0, eval)(code + "\n//# sourceURL=zibou.js"))
    .catch((e) => fail("IDS_PAGE_STOPPED", e));
  loading.setAttribute("aria-label", text("IDS_PAGE_LOADING"));
})();
