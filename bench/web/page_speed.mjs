// How fast the web page answers on a slow phone's network, against a bare page that only has the
// same fields and lists twelve rows on OK; and how long the largest search takes to be painted.
//   node bench/web/page_speed.mjs [runs, default 9]
// Both pages are timed strictly, inside the page: from navigation start, a probe fills the fields
// with 5 cm² and Nmax 3 and presses OK every 10 ms from the moment they exist, until twelve options
// are in the list and a frame has passed. Nothing waits on the driver. Each run is a first visit
// (an empty profile) under Chromium's "Slow 4G" (150 ms latency, 1.6 Mbit/s down, 750 kbit/s
// up); the two pages are interleaved and the fastest run of each is kept. The bare page has its
// script inline and is one request. No CPU slowdown: on a 2-core machine it made the same page
// swing between 1.1 and 2 times the bare one.
import { copyFileSync, mkdtempSync, readdirSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";

const here = dirname(fileURLToPath(import.meta.url));
const clone = join(here, "../..");
const site = process.env.VESMAROT_WEB_SITE ?? join(clone, "build-web/site");
const runs = Number(process.argv[2] ?? 9);
const { launchChromium } = await import(pathToFileURL(join(clone, "tests/web/browser.mjs")));
const { startServer } = await import(pathToFileURL(join(clone, "tools/serve_site.mjs")));

// The site and the bare page side by side, served by one server.
const served = mkdtempSync(join(tmpdir(), "vesmarot-bench-"));
for (const name of readdirSync(site)) copyFileSync(join(site, name), join(served, name));
copyFileSync(join(here, "bare.html"), join(served, "bare.html"));
const { server, url } = await startServer(served);
const browser = await launchChromium();

// The probe, run before any of the page's own scripts: it records when OK first takes a search
// (the page is interactive) and when the list first holds `count` options and a frame has passed.
const probe = (count) => {
  window.__shownAt = null;
  window.__interactiveAt = null;
  const timer = setInterval(() => {
    const area = document.getElementById("txtDientich");
    const nmax = document.getElementById("txtNmax");
    const ok = document.getElementById("cdmOK");
    if (!area || !nmax || !ok) return;
    if (window.__interactiveAt === null && !ok.disabled) window.__interactiveAt = performance.now();
    area.value = "5";
    nmax.value = "3";
    ok.click();
  }, 10);
  new MutationObserver((_, observer) => {
    const list = document.getElementById("lstPA");
    if (list && list.querySelectorAll("[role=option]").length >= count) {
      observer.disconnect();
      clearInterval(timer);
      requestAnimationFrame(() => { window.__shownAt = performance.now(); });
    }
  }).observe(document, { childList: true, subtree: true });
};

async function firstVisit(path) {
  const context = await browser.newContext({ viewport: { width: 360, height: 800 }, locale: "vi-VN", serviceWorkers: "block" });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", {
    offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8,
  });
  await page.addInitScript(probe, 12);
  await page.goto(url + path, { waitUntil: "commit" });
  await page.waitForFunction(() => window.__shownAt !== null, null, { timeout: 60000, polling: 50 });
  const visit = await page.evaluate(() => ({ shown: window.__shownAt, interactive: window.__interactiveAt }));
  await context.close();
  return visit;
}

const times = { page: [], bare: [], pageInteractive: [], bareInteractive: [] };
for (let i = 0; i < runs; ++i) {
  for (const [key, path] of [["bare", "bare.html"], ["page", ""]]) {
    const visit = await firstVisit(path);
    times[key].push(visit.shown);
    times[`${key}Interactive`].push(visit.interactive);
  }
}
const fastest = (list) => Math.min(...list);

// The largest searches, each on a fresh page and then twice more on it, every one with another
// area so that no text is laid out twice: from the Enter key to the end of the frame that paints
// the options, and the main thread's work in that time (the key's handling and that frame).
const LARGE_SEARCHES_A_PAGE = 3;
const largeArea = (run, search) => (72 - 0.41 * search - 0.013 * run).toFixed(2).replace(".", ",");
const large = [];
for (let run = 0; run < runs; ++run) {
  const context = await browser.newContext({ viewport: { width: 360, height: 800 }, locale: "vi-VN" });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => document.activeElement?.id === "txtDientich");
  // Time for the searches the page runs while idle, less than anyone takes to type the two fields.
  await page.waitForTimeout(2000);
  for (let search = 0; search < LARGE_SEARCHES_A_PAGE; ++search) {
    await page.fill("#txtNmax", "255");
    await page.fill("#txtDientich", largeArea(run, search));
    await page.evaluate(() => {
      window.__large = null;
      const list = document.getElementById("lstPA");
      // Registered before the page handles the key, so this frame callback runs first in the
      // frame after it, and the message it posts runs as soon as that frame's rendering is done.
      addEventListener("keydown", (event) => {
        const start = event.timeStamp;
        // The page tells the count last of all it does for a search.
        let handled = null;
        new MutationObserver((_, observer) => {
          observer.disconnect();
          handled = performance.now() - start;
        }).observe(document.getElementById("announcer"), { childList: true, characterData: true, subtree: true });
        requestAnimationFrame(() => {
          const frameStart = performance.now();
          const rowsInFrame = list.children.length;
          const channel = new MessageChannel();
          channel.port1.onmessage = () => {
            const done = performance.now() - start;
            window.__large = { done, frame: performance.now() - frameStart, rowsInFrame, handled };
          };
          channel.port2.postMessage(null);
        });
      }, { once: true, capture: true });
    });
    await page.press("#txtDientich", "Enter");
    await page.waitForFunction(() => window.__large !== null);
    const result = await page.evaluate(() => window.__large);
    await page.waitForFunction(() => document.getElementById("lstPA").children.length > 700);
    large.push({ ...result, count: await page.locator("#lstPA > li").count(), first: search === 0 });
  }
  await context.close();
}
await browser.close();
server.close();

let gzipped = 0;
// The page itself carries its style, script and engine; the icon is all else it shows.
const firstSearch = ["index.html", "icon-32.png"];
let firstSearchBytes = 0;
for (const name of readdirSync(site)) {
  const size = gzipSync(readFileSync(join(site, name)), { level: 9 }).length;
  gzipped += size;
  if (firstSearch.includes(name)) firstSearchBytes += size;
}

const row = (measure, value) => console.log(`| ${measure} | ${value} |`);
console.log("| measure | value |");
console.log("| --- | --- |");
row("every file of the page, gzip -9", `${(gzipped / 1024).toFixed(1)} KiB`);
row("what a first search needs, gzip -9", `${(firstSearchBytes / 1024).toFixed(1)} KiB`);
row(`Slow 4G first visit to 12 options shown, strictly, bare page (fastest of ${runs})`, `${fastest(times.bare).toFixed(0)} ms`);
row(`Slow 4G first visit to 12 options shown, strictly, Vesmarot (fastest of ${runs})`, `${fastest(times.page).toFixed(0)} ms`);
row(`Slow 4G first visit to OK taking a search, bare page / Vesmarot (fastest of ${runs})`,
  `${fastest(times.bareInteractive).toFixed(0)} / ${fastest(times.pageInteractive).toFixed(0)} ms`);
row("Vesmarot / bare", `${(fastest(times.page) / fastest(times.bare)).toFixed(2)} (at most 2.5)`);
const firsts = large.filter((r) => r.first);
const laters = large.filter((r) => !r.first);
const list = (rs, key) => rs.map((r) => (r[key] === null ? "?" : r[key].toFixed(1))).join(", ");
const most = (rs, key) => Math.max(...rs.map((r) => r[key] ?? Infinity)).toFixed(1);
const counts = [...new Set(large.map((r) => r.count))].sort((a, b) => a - b);
row(`Nmax 255 (${counts[0]} to ${counts.at(-1)} options), options in the first frame after Enter`,
  `${large.filter((r) => r.rowsInFrame > 0).length} of ${large.length} searches`);
row("Nmax 255: Enter to that frame done, first search on a fresh page, each run", `${list(firsts, "done")} ms`);
row("Nmax 255: Enter to that frame done, later searches, slowest", `${most(laters, "done")} ms`);
row("Nmax 255: the key's handling, first search on a fresh page, each run", `${list(firsts, "handled")} ms`);
row("Nmax 255: that frame's rendering, first search on a fresh page, each run", `${list(firsts, "frame")} ms`);
const work = large.map((r) => (r.handled ?? Infinity) + r.frame);
row("Nmax 255: the key's handling and that frame together, slowest of all searches", `${Math.max(...work).toFixed(1)} ms (one frame: 16.7 ms)`);
