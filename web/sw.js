// The service worker that keeps the game for play without a network. tools/web/make_worker.py writes
// it into the site with the build's files and the content hash of each; the cache's name is the hash
// of them all, so that each build has its own.
//
// - Every file of the build that the page asks for is answered from the cache, or fetched, checked
//   against its hash and kept. The page waits for this worker on a first visit, so that what it
//   downloads passes through here once instead of twice.
// - A new build installs in the background: the files that did not change are copied from the old
//   cache, the others that the old one held are fetched. It waits while the game plays, and the next
//   start of the page has it take over: never mid-game.
"use strict";
const FILES = {{files}};
const VERSION = "zibou-{{version}}";
// Always kept at install: what a reload needs before the page's own fetches start.
const SHELL = ["index.html", "page.js", "page.css", "manifest.webmanifest"];
const BASE = new URL("./", self.location).pathname;

const key = (path) => new URL(path + "?v=" + FILES[path], self.location).href;

async function digest(buffer) {
  const bytes = new Uint8Array(await crypto.subtle.digest("SHA-256", buffer));
  return Array.from(bytes.slice(0, 8), (b) => b.toString(16).padStart(2, "0")).join("");
}

// Fetches one file of the build and keeps it when it is the one this build names; the answer either way.
async function fetchAndKeep(path) {
  const res = await fetch(new URL(path, self.location), { cache: "no-store" });
  if (!res.ok) return res;
  const body = await res.clone().arrayBuffer();
  // A worker that a newer build replaced keeps nothing: its cache is gone, and opening it would make it anew.
  if ((await digest(body)) === FILES[path] && (await caches.has(VERSION))) {
    await (await caches.open(VERSION)).put(key(path), res.clone());
  }
  return res;
}

async function olderCaches() {
  return Promise.all((await caches.keys()).filter((n) => n.startsWith("zibou-") && n !== VERSION).map((n) => caches.open(n)));
}

async function install() {
  const cache = await caches.open(VERSION);
  const older = await olderCaches();
  const olderPaths = new Set();
  for (const c of older) for (const req of await c.keys()) olderPaths.add(new URL(req.url).pathname.slice(BASE.length));
  await Promise.all(Object.keys(FILES).map(async (path) => {
    if (await cache.match(key(path))) return;
    for (const c of older) {
      const same = await c.match(key(path));
      if (same) return cache.put(key(path), same);
    }
    if (SHELL.includes(path) || olderPaths.has(path)) {
      const res = await fetchAndKeep(path);
      if (!res.ok) throw new Error(path + ": " + res.status);
    }
  }));
}

self.addEventListener("install", (event) => event.waitUntil(install()));
// Asked by a page that is starting, before the game runs.
self.addEventListener("message", (event) => {
  if (event.data === "take-over") event.waitUntil(self.skipWaiting());
});

self.addEventListener("activate", (event) => event.waitUntil((async () => {
  for (const name of await caches.keys()) if (name.startsWith("zibou-") && name !== VERSION) await caches.delete(name);
  await self.clients.claim();
})()));

self.addEventListener("fetch", (event) => {
  const req = event.request;
  const url = new URL(req.url);
  if (req.method !== "GET" || url.origin !== self.location.origin || !url.pathname.startsWith(BASE)) return;
  let path = url.pathname.slice(BASE.length);
  if (req.mode === "navigate" && path === "") path = "index.html";
  if (!Object.prototype.hasOwnProperty.call(FILES, path)) return;
  event.respondWith((async () => (await caches.match(key(path), { cacheName: VERSION })) || fetchAndKeep(path))());
});
