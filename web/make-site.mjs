// Makes the web page's folder: the page with the engine's fixed texts filled in and its style,
// script and engine module inside it, the icons, the app manifest, IIS's types, and the service
// worker's list of what to keep.
//   node web/make-site.mjs --wasm engine.wasm --icons ICON_FOLDER --version VERSION --out FOLDER
import { createHash } from "node:crypto";
import { createRequire } from "node:module";
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";

const here = dirname(fileURLToPath(import.meta.url));
const { values: args } = parseArgs({
  options: {
    wasm: { type: "string" },
    icons: { type: "string" },
    version: { type: "string" },
    out: { type: "string" },
  },
});
for (const name of ["wasm", "icons", "version", "out"]) {
  if (!args[name]) throw new Error(`make-site: --${name} is missing`);
}

const require = createRequire(import.meta.url);
const { Engine } = require("./engine.js");
const { escapeHtml } = require("./markup.js");
const wasm = readFileSync(args.wasm);
const texts = (await Engine.load(wasm)).texts();
const source = (name) => readFileSync(join(here, name), "utf8");

const escapeJson = (text) => JSON.stringify(text).slice(1, -1);

// {{name}} becomes the text of that name, written as the file needs it; an unknown name stops
// the build rather than leave a placeholder on the page.
function fill(template, escape, extra = {}) {
  return template.replace(/\{\{(\w+)\}\}/g, (_, name) => {
    if (name in extra) return extra[name];
    if (!texts.has(name)) throw new Error(`make-site: no text named ${name}`);
    return escape(texts.get(name));
  });
}

rmSync(args.out, { recursive: true, force: true });
mkdirSync(args.out, { recursive: true });
const write = (name, content) => writeFileSync(join(args.out, name), content);

// What goes inline must not end its element early, nor open a comment the parser would follow.
function inline(text, element) {
  if (new RegExp(`</${element}|<!--`, "i").test(text)) throw new Error(`make-site: the ${element} cannot go inline`);
  return text;
}
const hash = (text) => `'sha256-${createHash("sha256").update(text, "utf8").digest("base64")}'`;
// The scripts in one, in a scope of their own with no globals: each module is a constant there that
// the ones after it use, the main window (app.js) last.
const modules = ["engine.js", "markup.js", "announcer.js", "dialogs.js", "option_list.js", "app.js"];
const scripts = modules.map(source).join("\n");
const script = inline(`(() => {\n"use strict";\n${scripts}})();\n`, "script");
const styleSheet = inline(source("style.css"), "style");
write("index.html", fill(source("index.html"), escapeHtml, {
  styleSheet,
  styleHash: hash(styleSheet),
  script,
  scriptHash: hash(script),
  engineBytes: wasm.toString("base64"),
}));
write("manifest.webmanifest", fill(source("manifest.webmanifest"), escapeJson));
for (const name of readdirSync(args.icons).filter((name) => name.endsWith(".png")).sort()) {
  copyFileSync(join(args.icons, name), join(args.out, name));
}

// IIS serves no file of a type it has not been told; it never serves web.config itself, so the
// offline copy leaves it out.
copyFileSync(join(here, "web.config"), join(args.out, "web.config"));
const names = readdirSync(args.out).filter((name) => name !== "web.config").sort();
const files = ["./", ...names];
// The kept copy is named after what the files hold, not only the version: a page changed under
// the same version still reaches those who have opened it before, as their browser then finds a
// new service worker and drops the old copy.
const content = createHash("sha256");
for (const name of names) content.update(`${name}\0`).update(readFileSync(join(args.out, name))).update("\0");
// Every copy the page keeps is named with the prefix (and, by the worker, with its scope), so that
// a new one deletes only its own earlier copies: no other tool's on the same server, and no other
// copy's of the page.
const cachePrefix = "vesmarot-";
write("sw.js", fill(source("sw.js"), escapeJson, {
  cachePrefix: escapeJson(cachePrefix),
  cache: escapeJson(`${cachePrefix}${args.version}-${content.digest("hex").slice(0, 16)}`),
  files: JSON.stringify(files),
}));
console.log(`make-site: ${files.length} files in ${args.out}`);
