// Lighthouse's four scores for the page as a phone gets it (its default, mobile, throttled) from a
// web server that compresses text as common servers do, in Debian's Chromium: each must be 100.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";
import { promisify } from "node:util";
import { chromiumArgs } from "./browser.mjs";
import { chromiumPath, serverModule, site } from "./paths.mjs";

const lighthouse = join(createRequire(import.meta.url).resolve("lighthouse/package.json"), "../cli/index.js");
const CATEGORIES = ["performance", "accessibility", "best-practices", "seo"];

test("Lighthouse scores the page 100 in every category", { timeout: 180_000 }, async () => {
  const { startServer } = await import(pathToFileURL(serverModule));
  const { server, url } = await startServer(site);
  const work = mkdtempSync(join(tmpdir(), "vesmarot-lighthouse-"));
  try {
    const report = join(work, "report.json");
    await promisify(execFile)(process.execPath, [
      lighthouse, url, "--quiet", "--output=json", `--output-path=${report}`,
      `--only-categories=${CATEGORIES.join(",")}`,
      `--chrome-flags=--headless=new ${chromiumArgs.join(" ")} --user-data-dir=${join(work, "profile")}`,
    ], { env: { ...process.env, CHROME_PATH: chromiumPath } });
    const { categories, audits } = JSON.parse(readFileSync(report, "utf8"));
    const scores = Object.fromEntries(CATEGORIES.map((name) => [name, Math.round(categories[name].score * 100)]));
    // What cost a point, so that a failure says what to mend.
    const lost = Object.values(audits)
      .filter((audit) => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== "informative" &&
        audit.scoreDisplayMode !== "manual" && audit.scoreDisplayMode !== "notApplicable")
      .map((audit) => `${audit.id} (${audit.score})`);
    assert.deepEqual(scores, Object.fromEntries(CATEGORIES.map((name) => [name, 100])), lost.join(", "));
  } finally {
    server.close();
    rmSync(work, { recursive: true, force: true });
  }
});
