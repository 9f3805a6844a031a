// The page driven in Chromium as a user drives it: by the design's ids, by keyboard and touch,
// in Vietnamese and English, on a phone, offline, and read through axe-core.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { test } from "node:test";
import { useBrowser } from "./browser.mjs";

const browser = useBrowser();
const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

async function search(page, area, nmax) {
  if (nmax !== undefined) await page.fill("#txtNmax", nmax);
  await page.fill("#txtDientich", area);
  await page.press("#txtDientich", "Enter");
}

const rows = (page) => page.locator("#lstPA [role=option] .entry").allTextContents();
const text = (page, id) => page.locator(`#${id}`).textContent();

// The field that has the focus, and whether its whole text is selected.
const focusState = (page) => page.evaluate(() => {
  const field = document.activeElement;
  return {
    id: field.id,
    whole: field.selectionStart === 0 && field.selectionEnd === field.value.length,
  };
});

async function violations(page, label) {
  if (!(await page.evaluate(() => "axe" in window))) await page.addScriptTag({ content: axeSource });
  const result = await page.evaluate(() => window.axe.run(document, {
    runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"] },
  }));
  return result.violations.map((v) => `${label}: ${v.id} (${v.nodes.map((n) => n.target).join(" ")})`);
}

test("with its script blocked, the page says so", async () => {
  const context = await browser.browser.newContext({ javaScriptEnabled: false, locale: "vi-VN" });
  const page = await context.newPage();
  await page.goto(browser.url);
  const said = page.locator("#noScript");
  assert.ok(await said.isVisible());
  assert.match(await said.textContent(), /^Trang này cần JavaScript/);
  await context.close();
});

test("every control carries its design name as its id", async () => {
  const { context, page } = await browser.open();
  for (const id of ["txtDientich", "txtNmax", "cdmOK", "cmdReset", "cmdAbout", "lstPA", "txtStatus",
    "txtF", "frmLoi", "frmLoiNmax", "frmKhongthayPA", "frmAbout"]) {
    assert.equal(await page.locator(`#${id}`).count(), 1, id);
  }
  assert.equal(await page.locator("#cmdExit").count(), 0, "Cancel has no meaning in a browser");
  assert.equal(await page.inputValue("#txtNmax"), "3");
  assert.equal(await text(page, "txtStatus"), "Chờ nhập số liệu...");
  assert.equal(await page.getAttribute("html", "lang"), "vi");
  await context.close();
});

for (const [locale, area, rewritten, provided, detail] of [
  ["vi-VN", "5,0", "5", "6,032", "6,032 cm² (+20,6 %)"],
  // 1.2345 is just below the tie in binary: three decimals give 1.234.
  ["en-US", "1,234.5e-3", "1.234", "1.508", "1.508 cm² (+22.2 %)"],
]) {
  test(`a search lists the options in the engine's order, in ${locale}`, async () => {
    const { context, page, problems } = await browser.open({ locale });
    await search(page, area);
    await page.waitForSelector("#lstPA [role=option]");
    assert.equal(await page.inputValue("#txtDientich"), rewritten);
    const entries = await rows(page);
    assert.equal(await text(page, "txtStatus"), `Có ${entries.length} phương án.`);
    await page.press("#txtDientich", "ArrowDown");
    assert.equal(await text(page, "txtF"), provided);
    assert.equal(await page.locator("#lstPA .selected .detail").textContent(), detail);
    assert.deepEqual(problems, []);
    await context.close();
  });
}

test("keys in either field walk the options and the area follows", async () => {
  const { context, page } = await browser.open();
  await search(page, "5");
  await page.waitForSelector("#lstPA [role=option]");
  assert.deepEqual((await rows(page)).slice(0, 3), ["3φ16", "2φ16+1φ18", "1φ16+2φ18"]);
  const selected = () => page.locator("#lstPA .selected .entry").allTextContents();
  const steps = [
    ["#txtDientich", "ArrowDown", ["3φ16"], "6,032"],
    ["#txtDientich", "ArrowDown", ["2φ16+1φ18"], "6,566"],
    ["#txtNmax", "ArrowUp", ["3φ16"], "6,032"],
    ["#txtNmax", "ArrowUp", ["3φ16"], "6,032"],
    ["#txtDientich", "PageDown", null, null],
    ["#txtDientich", "End", null, null],
  ];
  for (const [field, key, entry, area] of steps) {
    await page.focus(field);
    const before = await selected();
    await page.press(field, key);
    if (entry) {
      assert.deepEqual(await selected(), entry, key);
      assert.equal(await text(page, "txtF"), area, key);
    } else if (key === "PageDown") {
      assert.notDeepEqual(await selected(), before, "Page Down moves by a page");
    } else {
      assert.deepEqual(await selected(), before, "End belongs to the field");
    }
  }
  // Touch: a tap selects an option.
  await page.locator("#lstPA [role=option]").nth(4).click();
  assert.deepEqual(await selected(), ["1φ18+1φ20"]);
  assert.equal(await text(page, "txtF"), "5,686");
  await context.close();
});

// Records, from now on, each element that takes the focus, each key released on an input field,
// and each timer or frame callback the page asks for, for a test to read as window.focusOrder,
// window.fieldKeyups and window.timers. The page's scripts look their timers up when they call
// them, so they get the recording ones.
const recordFocusAndKeyups = (page) => page.evaluate(() => {
  window.focusOrder = [];
  window.fieldKeyups = [];
  window.timers = 0;
  for (const name of ["setTimeout", "requestAnimationFrame"]) {
    const original = window[name].bind(window);
    window[name] = (...args) => {
      window.timers += 1;
      return original(...args);
    };
  }
  document.addEventListener("focusin", (event) => window.focusOrder.push(event.target.id));
  document.addEventListener("keyup", (event) => {
    if (event.target.matches("input")) window.fieldKeyups.push(`${event.target.id} ${event.key}`);
  });
});

// Resolves once the dialog `id` has closed and its close event, which gives the focus back, is done.
const closeHandled = (page, id) => page.evaluate((id) => {
  window.closedDialog = null;
  document.getElementById(id).addEventListener("close", () => { window.closedDialog = id; }, { once: true });
}, id).then(() => () => page.waitForFunction((id) => window.closedDialog === id, id));

// Keeps, as window.activeAtFocus, the row the list names as active when it next takes the focus.
const recordActiveAtFocus = (page) => page.evaluate(() => document.getElementById("lstPA")
  .addEventListener("focus", (event) => {
    window.activeAtFocus = event.target.getAttribute("aria-activedescendant");
  }, { once: true }));

// Whether what has the focus draws a ring a sighted keyboard user can see.
const focusRingShown = (page) => page.evaluate(() => {
  const style = getComputedStyle(document.activeElement);
  return style.outlineStyle !== "none" && parseFloat(style.outlineWidth) >= 2;
});

// Each message as a table: what opens it, the field it gives back, and how it is closed: by OK
// clicked, by a key on the dialog (which has the focus as it opens), or by a key on OK once Tab
// has taken the focus there.
for (const [label, area, nmax, dialog, back, keys] of [
  ["a bad area, closed by OK", "abc", "3", "frmLoi", "txtDientich", []],
  ["a bad area, closed by Esc", "100", "3", "frmLoi", "txtDientich", ["Escape"]],
  ["a bad Nmax, closed by Enter", "5", "0", "frmLoiNmax", "txtNmax", ["Enter"]],
  ["no option, closed by Space", "7", "1", "frmKhongthayPA", "txtNmax", [" "]],
  ["a bad area, closed by Enter on OK", "abc", "3", "frmLoi", "txtDientich", ["Tab", "Enter"]],
  ["no option, closed by Space on OK", "7", "1", "frmKhongthayPA", "txtNmax", ["Tab", " "]],
  // A screen reader's caret moved through the text may leave the focus on the document.
  ["a bad area, closed by Enter with the focus on the document", "abc", "3", "frmLoi", "txtDientich",
    ["blur", "Enter"]],
]) {
  test(`a message for ${label} gives the field back, selected whole`, async () => {
    const { context, page } = await browser.open();
    await page.fill("#txtNmax", nmax);
    await page.fill("#txtDientich", area);
    await recordFocusAndKeyups(page);
    await page.keyboard.press("Enter");
    await page.waitForSelector(`#${dialog}[open]`);
    // The dialog takes the focus as it opens, and no timer is set to move it on: a screen reader
    // tells its name once, with nothing after it to cut it short.
    assert.deepEqual(await page.evaluate(() => [window.focusOrder.splice(0), window.timers]), [[dialog], 0]);
    assert.ok(await focusRingShown(page), "the dialog's focus is drawn");
    // A plain dialog named by its title and text, which stay readable in it; nothing else is in
    // its name, nor in a description. An alert dialog is read a second time by Orca 48 and later as
    // it is added to the page.
    const title = await text(page, `${dialog}-title`);
    const message = await text(page, `${dialog}-text`);
    const { nodes } = await (await context.newCDPSession(page)).send("Accessibility.getFullAXTree");
    const shown = nodes.filter((node) => !node.ignored && /dialog/.test(node.role?.value));
    assert.equal(shown.length, 1);
    assert.equal(shown[0].role.value, "dialog");
    assert.equal(shown[0].name.value, `${title} ${message}`);
    assert.equal(shown[0].description?.value ?? "", "");
    assert.equal(await page.locator(`#${dialog}`).ariaSnapshot(),
      `- dialog "${title} ${message}":\n  - heading "${title}" [level=2]\n  - paragraph: ${message}\n  - button "OK"`);
    // The field's text is selected in the close event, which comes after the dialog has closed:
    // the state is read once that event is done.
    const closed = await closeHandled(page, dialog);
    if (keys.length === 0) {
      await page.click(`#${dialog}-cmdOK`);
    } else {
      for (const key of keys) {
        if (key === "blur") {
          await page.evaluate(() => document.activeElement.blur());
          continue;
        }
        await page.keyboard.press(key);
        if (key === "Tab") {
          assert.equal(await page.evaluate(() => document.activeElement.id), `${dialog}-cmdOK`);
          assert.ok(await focusRingShown(page), "OK's focus is drawn");
        }
      }
    }
    await closed();
    assert.deepEqual(await focusState(page), { id: back, whole: true });
    // A Space that closed it went to the dialog or OK, not to the field given back.
    assert.deepEqual(await page.evaluate(() => window.fieldKeyups.filter((key) => key.endsWith(" "))), []);
    assert.equal(await page.evaluate(() => window.focusOrder.at(-1)), back);
    await context.close();
  });
}

test("Enter, Enter, Enter typed fast: the message, the field, the message again, each once", async () => {
  const { context, page } = await browser.open();
  await page.fill("#txtDientich", "abc");
  await recordFocusAndKeyups(page);
  for (let i = 0; i < 3; ++i) await page.keyboard.press("Enter", { delay: 10 });
  await page.waitForFunction(() => window.focusOrder.length === 3);
  assert.deepEqual(await page.evaluate(() => [window.focusOrder, window.timers]),
    [["frmLoi", "txtDientich", "frmLoi"], 0]);
  assert.equal(await page.evaluate(() => document.activeElement.id), "frmLoi");
  await context.close();
});

// What a screen reader is given of the list: the options the accessibility tree marks selected
// and the list's active option, each by its name.
async function listAsRead(context, page) {
  const { nodes } = await (await context.newCDPSession(page)).send("Accessibility.getFullAXTree");
  const property = (node, name) => node.properties?.find((p) => p.name === name)?.value;
  const options = nodes.filter((node) => !node.ignored && node.role?.value === "option");
  const list = nodes.find((node) => node.role?.value === "listbox");
  const active = property(list, "activedescendant")?.relatedNodes?.[0];
  const activeNode = active && nodes.find((node) => node.backendDOMNodeId === active.backendDOMNodeId);
  return {
    selected: options.filter((node) => property(node, "selected")?.value === true).map((node) => node.name.value),
    active: activeNode?.name.value ?? null,
  };
}

test("the list as a reader gets it: after a walk, a click and Tab into it", async () => {
  const { context, page } = await browser.open();
  await search(page, "5");
  await page.waitForSelector("#lstPA-11");
  const name = (row) => page.locator(`#lstPA-${row}`).textContent();
  const read = async () => {
    const { selected, active } = await listAsRead(context, page);
    const focused = await page.evaluate(() => document.activeElement.id);
    const highlighted = await page.locator("#lstPA .selected").count() ? await page.locator("#lstPA .selected").textContent() : null;
    return { highlighted, selected, active, focused };
  };
  const [area, list] = ["txtDientich", "lstPA"];
  const steps = [];
  await page.press("#txtDientich", "ArrowDown");
  await page.press("#txtDientich", "ArrowDown");
  steps.push(["two Down in the field", await read()]);
  await page.keyboard.press("Tab");
  await page.keyboard.press("Tab");
  // Tab goes on past Nmax and the buttons to the list.
  for (let presses = 0; presses < 6 && await page.evaluate(() => document.activeElement.id) !== "lstPA"; ++presses) {
    await page.keyboard.press("Tab");
  }
  steps.push(["Tab into the list", await read()]);
  await page.keyboard.press("ArrowDown");
  steps.push(["Down in the list", await read()]);
  await page.focus("#txtDientich");
  await page.press("#txtDientich", "ArrowUp");
  steps.push(["Up in the field after the list", await read()]);
  // A click on a row: the list, as it takes the focus, already names that row.
  await recordActiveAtFocus(page);
  await page.click("#lstPA-4");
  steps.push(["a click on the fifth row", await read()]);
  const [row1, row2, row4] = [await name(1), await name(2), await name(4)];
  assert.deepEqual(steps, [
    ["two Down in the field", { highlighted: row1, selected: [], active: null, focused: area }],
    ["Tab into the list", { highlighted: row1, selected: [row1], active: row1, focused: list }],
    ["Down in the list", { highlighted: row2, selected: [row2], active: row2, focused: list }],
    ["Up in the field after the list", { highlighted: row1, selected: [], active: null, focused: area }],
    ["a click on the fifth row", { highlighted: row4, selected: [row4], active: row4, focused: list }],
  ]);
  assert.equal(await page.evaluate(() => window.activeAtFocus), "lstPA-4");
  await context.close();
});

test("a tap on a row selects it before the list takes the focus, as a click does", async () => {
  const { context, page } = await browser.open({ hasTouch: true, isMobile: true });
  await search(page, "5");
  await page.waitForSelector("#lstPA-11");
  await page.press("#txtDientich", "ArrowDown");
  await recordActiveAtFocus(page);
  await page.tap("#lstPA-4");
  await page.waitForFunction(() => document.activeElement.id === "lstPA");
  assert.equal(await page.evaluate(() => window.activeAtFocus), "lstPA-4");
  assert.deepEqual((await listAsRead(context, page)).selected, [await page.locator("#lstPA-4").textContent()]);
  assert.equal(await text(page, "txtF"), "5,686");
  await context.close();
});

test("Enter in the list that opens a message leaves it open, with its focus", async () => {
  const { context, page } = await browser.open();
  await search(page, "5");
  await page.waitForSelector("#lstPA-11");
  await page.fill("#txtNmax", "0");
  await page.focus("#lstPA");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#frmLoiNmax[open]");
  assert.equal(await page.evaluate(() => document.activeElement.id), "frmLoiNmax");
  const closed = await closeHandled(page, "frmLoiNmax");
  await page.keyboard.press("Enter");
  await closed();
  assert.deepEqual(await focusState(page), { id: "txtNmax", whole: true });
  await context.close();
});

test("the largest search: a screenful first, every option soon after, all reachable at once", async () => {
  const { context, page } = await browser.open();
  await search(page, "72", "255");
  await page.waitForSelector("#lstPA [role=option]");
  // Walking right away reaches past the first screenful.
  for (let i = 0; i < 120; ++i) await page.keyboard.press("PageDown");
  assert.equal(await page.locator("#lstPA [role=option]").count(), 736);
  assert.equal(await page.locator("#lstPA .selected").getAttribute("id"), "lstPA-735");
  assert.equal(await text(page, "txtStatus"), "Có 736 phương án.");
  // The last option, walked to, is drawn inside the list; a new search starts at the top again.
  const box = (id) => page.locator(`#${id}`).boundingBox();
  const [list, last] = [await box("lstPA"), await box("lstPA-735")];
  assert.ok(last.height > 0 && last.y >= list.y && last.y + last.height <= list.y + list.height + 1);
  await search(page, "70", "255");
  await page.waitForSelector("#lstPA-0");
  assert.equal(await page.$eval("#lstPA", (element) => element.scrollTop), 0);
  // A new search while rows are still to come never mixes the two lists.
  await search(page, "72", "255");
  await search(page, "5", "3");
  // Past the frames in which the first list's remaining rows were due.
  await page.evaluate(() => new Promise((resolve) =>
    requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(resolve)))));
  assert.equal(await page.locator("#lstPA [role=option]").count(), 12);
  await context.close();
});

test("Reset clears the options and gives the area field back; About returns to its button", async () => {
  const { context, page } = await browser.open();
  await search(page, "5");
  await page.waitForSelector("#lstPA [role=option]");
  await page.press("#txtDientich", "ArrowDown");
  await page.click("#cmdReset");
  assert.equal(await page.locator("#lstPA [role=option]").count(), 0);
  assert.equal(await text(page, "txtStatus"), "Chờ nhập số liệu...");
  assert.equal(await text(page, "txtF"), "");
  assert.deepEqual(await focusState(page), { id: "txtDientich", whole: true });
  assert.equal(await page.inputValue("#txtDientich"), "5");

  // About, named by its title and all its text, is told whole as it opens, and keeps the focus.
  await page.click("#cmdAbout");
  await page.waitForSelector("#frmAbout[open]");
  assert.equal(await page.evaluate(() => document.activeElement.id), "frmAbout");
  assert.match(await page.locator("#frmAbout").innerText(), /Phiên bản: 1\.0\.1/);
  const { nodes } = await (await context.newCDPSession(page)).send("Accessibility.getFullAXTree");
  const about = nodes.find((node) => node.role?.value === "dialog" && !node.ignored);
  const parts = [];
  for (const id of ["frmAbout-title", "lblTitle", "lblVersion", "lblMota", "lblAuthor", "lblChuy"]) {
    parts.push((await page.locator(`#${id}`).innerText()).replace(/\s+/g, " "));
  }
  assert.equal(about.name.value.replace(/\s+/g, " "), parts.join(" "));
  assert.match(about.name.value, /Tác giả không chịu trách nhiệm/);
  // However it closes, the About button has the focus again.
  for (const close of ["Escape", "Enter", " ", "click"]) {
    if (close !== "Escape") {
      await page.click("#cmdAbout");
      await page.waitForSelector("#frmAbout[open]");
    }
    const closed = await closeHandled(page, "frmAbout");
    if (close === "click") await page.click("#frmAbout-cmdOK");
    else await page.keyboard.press(close);
    await closed();
    assert.equal(await page.evaluate(() => document.activeElement.id), "cmdAbout", close);
  }
  await context.close();
});

test("the count is told once, through the live region", async () => {
  const { context, page } = await browser.open();
  await search(page, "5");
  await page.waitForSelector("#lstPA [role=option]");
  assert.equal((await text(page, "announcer")).trim(), "Có 12 phương án.");
  // The same count again is a change the region tells again.
  const first = await text(page, "announcer");
  await page.press("#txtDientich", "Enter");
  await page.waitForFunction((before) => document.getElementById("announcer").textContent !== before, first);
  assert.equal((await text(page, "announcer")).trim(), "Có 12 phương án.");
  // The boxes that show the count and the area do not tell their changes as well: as the browser
  // hands the page to a screen reader, the announcer is its only live region.
  await page.press("#txtDientich", "ArrowDown");
  const cdp = await context.newCDPSession(page);
  const { nodes } = await cdp.send("Accessibility.getFullAXTree");
  const live = nodes.filter((node) => !node.ignored && (node.properties ?? []).some(
    (property) => property.name === "live" && property.value.value !== "off"));
  const regions = [];
  for (const { backendDOMNodeId, properties } of live) {
    const { node } = await cdp.send("DOM.describeNode", { backendNodeId: backendDOMNodeId });
    const attributes = node.attributes ?? [];
    const politeness = properties.find((property) => property.name === "live").value.value;
    regions.push(`${attributes[attributes.indexOf("id") + 1]} ${politeness}`);
  }
  assert.deepEqual(regions, ["announcer polite"]);
  await context.close();
});

test("a phone: nothing wider than the screen, touch targets of 44 px", async () => {
  for (const width of [320, 360]) {
    const { context, page } = await browser.open({ viewport: { width, height: 640 } });
    await search(page, "72", "255");
    await page.waitForSelector("#lstPA [role=option]");
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), width);
    const small = await page.evaluate(() => [...document.querySelectorAll("button, input, #lstPA [role=option]")]
      .filter((e) => e.offsetParent !== null)
      .map((e) => [e.id || e.textContent, e.getBoundingClientRect()])
      .filter(([, r]) => r.height < 44 || r.width < 44)
      .map(([name]) => name));
    assert.deepEqual(small, [], `at ${width} px`);
    // The list scrolls on its own; the page stays put.
    assert.ok(await page.evaluate(() => {
      const list = document.getElementById("lstPA");
      return list.scrollHeight > list.clientHeight;
    }));
    await context.close();
  }
});

test("offline after one visit", async () => {
  const { context, page } = await browser.open();
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await context.setOffline(true);
  browser.server.closeAllConnections?.();
  await page.reload();
  await page.waitForFunction(() => document.activeElement?.id === "txtDientich");
  await search(page, "5");
  await page.waitForSelector("#lstPA [role=option]");
  assert.equal((await rows(page)).length, 12);
  // Nothing was kept but the page's own files.
  const kept = await page.evaluate(async () => {
    const names = await caches.keys();
    const urls = [];
    for (const name of names) for (const request of await (await caches.open(name)).keys()) urls.push(request.url);
    return { cookies: document.cookie, storage: localStorage.length + sessionStorage.length, urls };
  });
  assert.equal(kept.cookies, "");
  assert.equal(kept.storage, 0);
  assert.ok(kept.urls.every((url) => url.startsWith(browser.url)), kept.urls.join(" "));
  await context.close();
});

test("axe-core finds nothing, light and dark, in every state", async () => {
  const found = [];
  for (const colorScheme of ["light", "dark"]) {
    // axe-core goes in as an inline script, which the page's own policy forbids.
    const { context, page } = await browser.open({ colorScheme, bypassCSP: true });
    found.push(...await violations(page, `${colorScheme} empty`));
    await search(page, "5");
    await page.waitForSelector("#lstPA [role=option]");
    await page.press("#txtDientich", "ArrowDown");
    found.push(...await violations(page, `${colorScheme} after a search`));
    for (const [area, nmax, dialog] of [["abc", "3", "frmLoi"], ["5", "0", "frmLoiNmax"], ["7", "1", "frmKhongthayPA"]]) {
      await search(page, area, nmax);
      await page.waitForSelector(`#${dialog}[open]`);
      found.push(...await violations(page, `${colorScheme} ${dialog}`));
      await page.keyboard.press("Escape");
      await page.waitForFunction((id) => !document.getElementById(id).open, dialog);
    }
    await page.click("#cmdAbout");
    await page.waitForSelector("#frmAbout[open]");
    found.push(...await violations(page, `${colorScheme} frmAbout`));
    await context.close();
  }
  assert.deepEqual(found, []);
});
