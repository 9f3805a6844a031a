// The page in each browser engine (Chromium, Firefox, WebKit), as a user meets it: served, opened
// from its folder, served by a server that knows none of its types, and with an engine that
// cannot start; searching, walking, each message, Reset, About and offline use in each.
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";
import { engineNames, launchEngine } from "./engines.mjs";
import { engineModule, serverModule, site, wasmModule } from "./paths.mjs";

const require = createRequire(import.meta.url);
const { startServer } = await import(pathToFileURL(serverModule));
const { Engine } = require(engineModule);
const texts = (await Engine.load(readFileSync(wasmModule))).texts();
const axeSource = readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");

// The page with its engine module damaged, as a broken download or copy would leave it.
const damaged = mkdtempSync(join(tmpdir(), "vesmarot-damaged-"));
cpSync(site, damaged, { recursive: true });
writeFileSync(join(damaged, "index.html"), readFileSync(join(site, "index.html"), "utf8")
  .replace(/(<script id="engineBytes"[^>]*>)[^<]*/, "$1AGFzbQEAAAAB"));

const fileUrl = (folder) => pathToFileURL(join(folder, "index.html")).href;

const ready = (tab) => tab.waitFor(() => !document.getElementById("cdmOK").disabled, null, "OK enabled");
const optionCount = (tab) => tab.evaluate(() => document.querySelectorAll("#lstPA [role=option]").length);
const value = (tab, id) => tab.evaluate((id) => {
  const element = document.getElementById(id);
  return element.value ?? element.textContent;
}, id);
// The option shown selected, and what the list tells a screen reader is selected: the row marked
// and the list's active row.
const selectedEntry = (tab) => tab.evaluate(() =>
  document.querySelector("#lstPA .selected .entry")?.textContent ?? null);
const listState = (tab) => tab.evaluate(() => {
  const list = document.getElementById("lstPA");
  return {
    shown: list.querySelector(".selected")?.id ?? null,
    marked: [...list.querySelectorAll("[aria-selected=true]")].map((row) => row.id).join(" ") || null,
    active: list.getAttribute("aria-activedescendant"),
  };
});

async function search(tab, area, nmax) {
  if (nmax !== undefined) await tab.fill("txtNmax", nmax);
  await tab.fill("txtDientich", area);
  await tab.press("Enter");
}

async function listed(tab, count) {
  await tab.waitFor((n) => document.querySelectorAll("#lstPA [role=option]").length === n, count,
    `${count} options`);
}

// The twelve options of 5 cm², Nmax 3, listed, and the first walked to from the area field.
async function walkedToFirst(tab) {
  await ready(tab);
  await search(tab, "5", "3");
  await listed(tab, 12);
  await tab.press("ArrowDown");
}

// Waits until `id` has the focus with its whole text selected.
const givenBack = (tab, id) => tab.waitFor((id) => {
  const field = document.activeElement;
  return field?.id === id && field.selectionStart === 0 && field.selectionEnd === field.value.length &&
    ![...document.querySelectorAll("dialog")].some((dialog) => dialog.open);
}, id, `${id} focused and selected whole`);

for (const name of engineNames) {
  describe(name, () => {
    let engine;
    let served;
    before(async () => {
      engine = await launchEngine(name);
      served = await startServer(site);
    });
    after(async () => {
      await engine?.close();
      served?.server.close();
    });

    // Opens the page at `url` in a fresh profile; `check` gets the tab, which closes after it.
    async function withPage(url, options, check) {
      const tab = await engine.open(options);
      try {
        await tab.goto(url);
        await check(tab);
      } finally {
        await tab.close();
      }
    }

    // Serves `folder` on a server of its own and opens it (or the copy in its folder `at`), for
    // `check` to get the tab and the server once a service worker keeps the page; skipped where
    // this engine keeps none.
    async function withKeptPage(t, folder, check, at = "") {
      const own = await startServer(folder);
      try {
        await withPage(`${own.url}${at}`, {}, async (tab) => {
          await ready(tab);
          if (!(await tab.evaluate(() => "serviceWorker" in navigator && window.isSecureContext))) {
            t.skip(`${name} here keeps no service worker`);
            return;
          }
          await tab.evaluate(() => navigator.serviceWorker.ready.then(() => true));
          await check(tab, own);
        });
      } finally {
        own.server.close();
      }
    }

    for (const [locale, area, rewritten, provided, next] of [
      ["vi-VN", "5,0", "5", "6,032", "6,566"],
      // 1.2345 is just below the tie in binary: three decimals give 1.234.
      ["en-US", "1,234.5e-3", "1.234", "1.508", "1.791"],
    ]) {
      test(`a search in ${locale}, walked by Up and Down from either field`, () =>
        withPage(served.url, { locale }, async (tab) => {
          await ready(tab);
          await search(tab, area);
          await tab.waitFor((text) => document.getElementById("txtDientich").value === text, rewritten,
            "the area rewritten");
          const count = await optionCount(tab);
          assert.equal(await value(tab, "txtStatus"), `Có ${count} phương án.`);
          assert.equal((await value(tab, "announcer")).trim(), `Có ${count} phương án.`);
          await tab.press("ArrowDown");
          assert.equal(await value(tab, "txtF"), provided);
          await tab.press("ArrowDown");
          assert.equal(await value(tab, "txtF"), next);
          await tab.evaluate(() => document.getElementById("txtNmax").focus());
          await tab.press("ArrowUp");
          assert.equal(await value(tab, "txtF"), provided);
          assert.match((await value(tab, "announcer")).trim(), new RegExp(`^${await selectedEntry(tab)}\\. `));
          assert.deepEqual(tab.problems, []);
        }));
    }

    test("the list's state for a reader names the row shown selected, or none while a field walks", () =>
      withPage(served.url, {}, async (tab) => {
        // Each step's highlighted row, and the row a reader is given as selected and active.
        const steps = [];
        const step = async (what) => steps.push([what, await listState(tab)]);
        await walkedToFirst(tab);
        await step("Down in the area field");
        assert.equal((await value(tab, "announcer")).trim(), "3φ16. 6,032 cm² (+20,6 %)");
        await tab.press("ArrowDown");
        await step("Down again");
        await tab.evaluate(() => document.getElementById("lstPA").focus());
        await step("the list focused");
        await tab.press("ArrowDown");
        await step("Down in the list");
        await tab.evaluate(() => document.getElementById("txtDientich").focus());
        await tab.press("ArrowUp");
        await step("Up in the field, after the list");
        await tab.click("lstPA-4");
        await step("a click on the fifth row");
        const none = (shown) => ({ shown, marked: null, active: null });
        const marked = (shown) => ({ shown, marked: shown, active: shown });
        assert.deepEqual(steps, [
          ["Down in the area field", none("lstPA-0")],
          ["Down again", none("lstPA-1")],
          ["the list focused", marked("lstPA-1")],
          ["Down in the list", marked("lstPA-2")],
          ["Up in the field, after the list", none("lstPA-1")],
          ["a click on the fifth row", marked("lstPA-4")],
        ]);
        assert.equal(await value(tab, "txtF"), "5,686");
        assert.deepEqual(tab.problems, []);
      }));

    test("each message gives its field back, selected whole, closed by OK, Enter, Space or Esc", () =>
      withPage(served.url, {}, async (tab) => {
        // An option walked to first, so that the announcer has told something before a message.
        await walkedToFirst(tab);
        for (const [area, nmax, dialog, back, close] of [
          ["abc", "3", "frmLoi", "txtDientich", "click"],
          ["100", "3", "frmLoi", "txtDientich", "Escape"],
          ["5", "0", "frmLoiNmax", "txtNmax", "Enter"],
          ["7", "1", "frmKhongthayPA", "txtNmax", "Escape"],
          ["7", "1", "frmKhongthayPA", "txtNmax", " "],
        ]) {
          await search(tab, area, nmax);
          // The dialog itself has the focus as it opens, and keeps it.
          await tab.waitFor((id) => document.getElementById(id).open &&
            document.activeElement?.id === id, dialog, `${dialog} open with the focus`);
          if (close === "click") await tab.click(`${dialog}-cmdOK`);
          else await tab.press(close);
          await givenBack(tab, back);
          // Nothing stale is told again as the page comes back from behind the message.
          assert.equal(await value(tab, "announcer"), "", dialog);
        }
        assert.deepEqual(tab.problems, []);
      }));

    test("Reset empties the list and gives the area field back; About returns to its button", () =>
      withPage(served.url, {}, async (tab) => {
        await walkedToFirst(tab);
        await tab.click("cmdReset");
        assert.equal(await optionCount(tab), 0);
        assert.equal(await value(tab, "txtStatus"), "Chờ nhập số liệu...");
        assert.equal(await value(tab, "txtF"), "");
        await givenBack(tab, "txtDientich");
        await tab.click("cmdAbout");
        await tab.waitFor(() => document.getElementById("frmAbout").open, null, "About open");
        assert.match(await value(tab, "frmAbout"), /Phiên bản: 1\.0\.1/);
        await tab.press("Escape");
        await tab.waitFor(() => document.activeElement?.id === "cmdAbout" &&
          !document.getElementById("frmAbout").open, null, "back on About");
      }));

    test("the list takes Home, End, Page Down and Enter once it has the focus", () =>
      withPage(served.url, {}, async (tab) => {
        await ready(tab);
        await search(tab, "5", "3");
        await listed(tab, 12);
        await tab.evaluate(() => document.getElementById("lstPA").focus());
        for (const [key, entry, area] of [
          ["End", "1φ28", "6,158"], ["Home", "3φ16", "6,032"], ["ArrowDown", "2φ16+1φ18", "6,566"],
        ]) {
          await tab.press(key);
          assert.equal(await selectedEntry(tab), entry, key);
          assert.equal(await value(tab, "txtF"), area, key);
        }
        await tab.press("PageDown");
        const paged = (await listState(tab)).marked;
        assert.notEqual(paged, "lstPA-1", "Page Down moves by a page");
        // Enter searches again, as OK does: the same twelve, none selected.
        await tab.evaluate(() => { document.getElementById("txtNmax").value = "2"; });
        await tab.press("Enter");
        await tab.waitFor(() => document.getElementById("txtStatus").value === "Có 9 phương án.", null,
          "the search again with Nmax 2");
        assert.equal(await selectedEntry(tab), null);
      }));

    test("opened as a file from the unpacked folder", () =>
      withPage(fileUrl(site), {}, async (tab) => {
        await ready(tab);
        await search(tab, "5", "3");
        await listed(tab, 12);
        await tab.press("ArrowDown");
        assert.equal(await value(tab, "txtF"), "6,032");
        await search(tab, "abc");
        await tab.waitFor(() => document.getElementById("frmLoi").open, null, "frmLoi open");
        await tab.press("Enter");
        await givenBack(tab, "txtDientich");
        // No offline copy or app manifest without a web server, and no error for them either.
        assert.equal(await tab.evaluate(() => document.querySelector("link[rel=manifest]")), null);
        assert.deepEqual(tab.problems, []);
      }));

    test("served by a server that knows no type but the page's own", async () => {
      const plain = await startServer(site, 0, { types: { ".html": "text/html; charset=utf-8" } });
      try {
        await withPage(plain.url, {}, async (tab) => {
          await ready(tab);
          await search(tab, "72", "255");
          await listed(tab, 736);
          assert.equal(await value(tab, "txtStatus"), "Có 736 phương án.");
        });
      } finally {
        plain.server.close();
      }
    });

    for (const [how, address] of [["served", (broken) => broken.url], ["as a file", () => fileUrl(damaged)]]) {
      test(`an engine that cannot start says so, ${how}, and OK stays disabled`, async () => {
        const broken = await startServer(damaged);
        try {
          await withPage(address(broken), {}, async (tab) => {
            const failed = texts.get("kWebEngineFailed");
            await tab.waitFor((text) => document.getElementById("txtStatus").value === text, failed,
              "the engine's failure in the status box");
            assert.equal((await value(tab, "announcer")).trim(), failed);
            assert.equal(await tab.evaluate(() => document.getElementById("cdmOK").disabled), true);
            await search(tab, "5", "3");
            assert.equal(await optionCount(tab), 0);
            assert.equal(await value(tab, "txtStatus"), failed);
            if (tab.problems.length > 0) assert.match(tab.problems.join("\n"), /the engine did not start/);
          });
        } finally {
          broken.server.close();
        }
      });
    }

    test("offline after one visit, where the engine keeps a service worker", (t) =>
      withKeptPage(t, site, async (tab, own) => {
        await tab.goto(own.url);
        await tab.waitFor(() => navigator.serviceWorker.controller !== null, null, "the page kept");
        own.server.closeAllConnections?.();
        own.server.close();
        await tab.goto(own.url);
        await ready(tab);
        await search(tab, "5", "3");
        await listed(tab, 12);
      }));

    test("a new version's service worker drops the copy the old one kept, and no other tool's", (t) => {
      // A copy in a folder of its own, whose service worker is then changed as a new version
      // changes it.
      const folder = mkdtempSync(join(tmpdir(), "vesmarot-versions-"));
      cpSync(site, join(folder, "copy"), { recursive: true });
      return withKeptPage(t, folder, async (tab, own) => {
        await tab.waitFor(() => caches.keys().then((names) => names.length === 1), null, "one copy kept");
        // The copy's name: what its files hold, then its scope.
        const [first] = await tab.evaluate(() => caches.keys());
        const [files, scope] = first.split(" ");
        assert.equal(scope, `${own.url}copy/`);
        // Another tool's offline copy on the same server, and two kept by an earlier worker, whose
        // names had no scope: one of this copy's files, one of another copy's.
        await tab.evaluate((kept) => Promise.all(Object.entries(kept).map(([name, url]) =>
          caches.open(name).then((cache) => (url ? cache.put(url, new Response("kept")) : null))))
          .then(() => true), {
          "another-tool": null,
          "vesmarot-1.0-0123456789abcdef": `${own.url}copy/index.html`,
          "vesmarot-1.0-fedcba9876543210": `${own.url}other/index.html`,
        });
        const worker = join(folder, "copy", "sw.js");
        writeFileSync(worker, readFileSync(worker, "utf8").replace(`"${files}"`, `"${files}-next"`));
        await tab.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()).then(() => true));
        const left = ["another-tool", "vesmarot-1.0-fedcba9876543210", `${files}-next ${scope}`].join("|");
        await tab.waitFor((names) => caches.keys().then((kept) => kept.sort().join("|") === names), left,
          "only the new version's copy beside the other tool's and the other copy's");
      }, "copy/");
    });

    test("two copies of the page under one origin each keep their own offline copy", (t) => {
      // /a/ and /b/ of one server, b a later version of the page, each visited once, then opened
      // with the server gone.
      const parent = mkdtempSync(join(tmpdir(), "vesmarot-copies-"));
      for (const copy of ["a", "b"]) cpSync(site, join(parent, copy), { recursive: true });
      const worker = join(parent, "b", "sw.js");
      writeFileSync(worker, readFileSync(worker, "utf8").replace(/const CACHE = "([^"]+)"/, 'const CACHE = "$1-next"'));
      return withKeptPage(t, parent, async (tab, own) => {
        for (const copy of ["a", "b"]) {
          await tab.goto(`${own.url}${copy}/`);
          await ready(tab);
          await tab.evaluate(() => navigator.serviceWorker.ready.then(() => true));
          await tab.goto(`${own.url}${copy}/`);
          await tab.waitFor(() => navigator.serviceWorker.controller !== null, null, `copy ${copy} kept`);
        }
        own.server.closeAllConnections?.();
        own.server.close();
        for (const copy of ["a", "b"]) {
          await tab.goto(`${own.url}${copy}/`);
          await ready(tab);
          await search(tab, "5", "3");
          await listed(tab, 12);
        }
        const names = (await tab.evaluate(() => caches.keys())).sort();
        assert.deepEqual(names.map((name) => name.replace(/^vesmarot-.* /, "")), [`${own.url}a/`, `${own.url}b/`]);
      }, "a/");
    });

    if (name === "firefox") {
      test("axe-core finds nothing, light and dark, in every state", async () => {
        const found = [];
        const check = async (tab, label) => {
          // Run by the driver, beside the page's own policy, which forbids any script of another.
          if (!(await tab.evaluate(() => "axe" in window))) await tab.page.evaluate(axeSource);
          const result = await tab.evaluate(() => window.axe.run(document, {
            runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"] },
          }).then((r) => r.violations.map((v) => `${v.id} (${v.nodes.map((n) => n.target).join(" ")})`)));
          found.push(...result.map((violation) => `${label}: ${violation}`));
        };
        for (const colorScheme of ["light", "dark"]) {
          await withPage(served.url, { colorScheme }, async (tab) => {
            await ready(tab);
            await check(tab, `${colorScheme} empty`);
            await walkedToFirst(tab);
            await check(tab, `${colorScheme} after a search`);
            await search(tab, "abc");
            await tab.waitFor(() => document.getElementById("frmLoi").open, null, "frmLoi open");
            await check(tab, `${colorScheme} frmLoi`);
            await tab.press("Escape");
            await givenBack(tab, "txtDientich");
            await tab.click("cmdAbout");
            await tab.waitFor(() => document.getElementById("frmAbout").open, null, "About open");
            await check(tab, `${colorScheme} frmAbout`);
          });
        }
        assert.deepEqual(found, []);
      });
    }
  });
}
