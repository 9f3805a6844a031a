// The three browser engines a page meets, each Debian's own build, behind one small driver, so
// that one test runs unchanged in all of them:
//   chromium  Debian's Chromium through playwright-core
//   firefox   Debian's firefox-esr through puppeteer-core, over WebDriver BiDi
//   webkit    WebKitGTK's MiniBrowser through WebKitWebDriver, over classic WebDriver (needs an
//             X display: scripts/web-test runs the tests under Xvfb)
// A tab: goto(url), evaluate(fn, arg), waitFor(fn, arg), fill(id, text), press(key), click(id),
// close(). Keys are named as in the DOM's KeyboardEvent.key ("Enter", "ArrowDown").
import { spawn } from "node:child_process";
import { createServer } from "node:net";
import { setTimeout as delay } from "node:timers/promises";
import puppeteer from "puppeteer-core";
import { launchChromium } from "./browser.mjs";

const WAIT_MS = 15000;
export const engineNames = (process.env.VESMAROT_WEB_ENGINES ?? "chromium,firefox,webkit").split(",");
const firefoxPath = process.env.VESMAROT_FIREFOX ?? "/usr/bin/firefox-esr";
const webkitDriverPath = process.env.VESMAROT_WEBKIT_DRIVER ?? "/usr/bin/WebKitWebDriver";
const miniBrowserPath = process.env.VESMAROT_MINIBROWSER ?? "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

// The POSIX locale each language's WebKit runs under: WebKitGTK takes navigator.language from it.
const posixLocale = { "vi-VN": "vi_VN.UTF-8", "en-US": "en_US.UTF-8" };

// Polls `fn` in the page until it returns a true value: the one way of waiting every engine has.
async function poll(tab, fn, arg, what) {
  const until = Date.now() + WAIT_MS;
  for (;;) {
    const value = await tab.evaluate(fn, arg);
    if (value) return value;
    if (Date.now() > until) throw new Error(`timed out waiting for ${what ?? fn.toString()}`);
    await delay(20);
  }
}

// A field filled as a user's typing leaves it: focused, its text replaced.
function fillField([id, text]) {
  const field = document.getElementById(id);
  field.focus();
  field.value = text;
  field.dispatchEvent(new Event("input", { bubbles: true }));
}

// A tab over a Playwright or Puppeteer page, whose calls are alike; `close` ends its profile.
function pageTab(page, close) {
  const problems = [];
  page.on("pageerror", (error) => problems.push(error.message));
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(message.text());
  });
  const tab = {
    problems,
    page,
    goto: (url) => page.goto(url),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    waitFor: (fn, arg, what) => poll(tab, fn, arg, what),
    fill: (id, text) => page.evaluate(fillField, [id, text]),
    press: (key) => page.keyboard.press(key),
    click: (id) => page.click(`#${id}`),
    close,
  };
  return tab;
}

// Chromium: a context (a fresh profile) per tab, in the tab's language.
async function chromiumEngine() {
  const browser = await launchChromium();
  return {
    async open({ locale = "vi-VN", width = 800, height = 800 } = {}) {
      const context = await browser.newContext({ locale, viewport: { width, height } });
      return pageTab(await context.newPage(), () => context.close());
    },
    close: () => browser.close(),
  };
}

// Firefox: one browser per language and colour scheme (both are preferences of the whole
// profile), a fresh browser context per tab.
async function firefoxEngine() {
  const browsers = new Map();
  const browserFor = async (locale, colorScheme) => {
    const key = `${locale} ${colorScheme}`;
    if (!browsers.has(key)) {
      browsers.set(key, await puppeteer.launch({
        browser: "firefox",
        executablePath: firefoxPath,
        headless: true,
        extraPrefsFirefox: {
          "intl.accept_languages": locale,
          "intl.locale.requested": locale,
          "layout.css.prefers-color-scheme.content-override": colorScheme === "dark" ? 0 : 1,
        },
      }));
    }
    return browsers.get(key);
  };
  return {
    async open({ locale = "vi-VN", width = 800, height = 800, colorScheme = "light" } = {}) {
      const context = await (await browserFor(locale, colorScheme)).createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width, height });
      return pageTab(page, () => context.close());
    },
    close: async () => {
      for (const browser of browsers.values()) await browser.close();
    },
  };
}

// WebDriver's code points for the keys the tests press.
const WEBDRIVER_KEYS = {
  Enter: "\uE007", Escape: "\uE00C", Tab: "\uE004", ArrowUp: "\uE013", ArrowDown: "\uE015",
  PageUp: "\uE00E", PageDown: "\uE00F", Home: "\uE011", End: "\uE010",
};

const freePort = () => new Promise((resolve, reject) => {
  const server = createServer();
  server.once("error", reject);
  server.listen(0, "127.0.0.1", () => {
    const { port } = server.address();
    server.close(() => resolve(port));
  });
});

// WebKit: one driver per language (WebKitGTK reads it from the process's locale), a session, and
// so a new MiniBrowser, per tab.
async function webkitEngine() {
  const drivers = new Map();
  const driverFor = async (locale) => {
    if (!drivers.has(locale)) {
      const port = await freePort();
      const process_ = spawn(webkitDriverPath, [`--port=${port}`, "--host=127.0.0.1"], {
        env: { ...process.env, LANG: posixLocale[locale], LC_ALL: posixLocale[locale], LANGUAGE: "" },
        stdio: process.env.VESMAROT_WEBKIT_LOG ? "inherit" : "ignore",
      });
      const base = `http://127.0.0.1:${port}`;
      for (let tries = 0; ; ++tries) {
        try {
          if ((await fetch(`${base}/status`)).ok) break;
        } catch (error) {
          if (tries > 200) throw new Error(`WebKitWebDriver did not start: ${error.message}`);
        }
        await delay(25);
      }
      drivers.set(locale, { process: process_, base });
    }
    return drivers.get(locale);
  };
  return {
    async open({ locale = "vi-VN", width = 800, height = 800 } = {}) {
      const { base } = await driverFor(locale);
      const call = async (method, path, body) => {
        const response = await fetch(`${base}${path}`, {
          method, headers: { "content-type": "application/json" },
          body: body === undefined ? undefined : JSON.stringify(body),
        });
        const { value } = await response.json();
        if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${value?.error} ${value?.message}`);
        return value;
      };
      const { sessionId } = await call("POST", "/session", {
        capabilities: {
          alwaysMatch: {
            "webkitgtk:browserOptions": {
              // An automated MiniBrowser keeps nothing between sessions: each is a fresh profile.
              binary: miniBrowserPath, args: ["--automation"],
            },
          },
        },
      });
      const session = `/session/${sessionId}`;
      // MiniBrowser's window is no narrower than about 447 px.
      await call("POST", `${session}/window/rect`, { width, height });
      const element = async (id) =>
        Object.values(await call("POST", `${session}/element`, { using: "css selector", value: `#${id}` }))[0];
      const tab = {
        problems: [],
        goto: (url) => call("POST", `${session}/url`, { url }),
        evaluate: (fn, arg) => call("POST", `${session}/execute/sync`, {
          script: `return (${fn.toString()})(arguments[0]);`, args: [arg ?? null],
        }),
        waitFor: (fn, arg, what) => poll(tab, fn, arg, what),
        fill: (id, text) => tab.evaluate(fillField, [id, text]),
        press: (key) => call("POST", `${session}/actions`, {
          actions: [{
            type: "key", id: "keyboard",
            actions: [{ type: "keyDown", value: WEBDRIVER_KEYS[key] ?? key }, { type: "keyUp", value: WEBDRIVER_KEYS[key] ?? key }],
          }],
        }),
        click: async (id) => call("POST", `${session}/element/${await element(id)}/click`, {}),
        close: () => call("DELETE", session),
      };
      return tab;
    },
    close: async () => {
      for (const { process: driver } of drivers.values()) driver.kill();
    },
  };
}

const makers = { chromium: chromiumEngine, firefox: firefoxEngine, webkit: webkitEngine };

export function launchEngine(name) {
  if (!makers[name]) throw new Error(`no browser engine named ${name}`);
  return makers[name]();
}
