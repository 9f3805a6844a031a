// The page's main window over the engine: the two fields, OK, Reset and About, the status box, and
// where a search goes. Every option, area and text shown comes from the engine (engine.js, inline
// before this script); the list is option_list.js's, the dialogs dialogs.js's, and what a screen
// reader is told without moving it announcer.js's.
const { Engine, decodeBase64, numberSeparators } = VesmarotEngine;
const { announce } = VesmarotAnnouncer;
const { showMessage, showAbout } = VesmarotDialogs;
const optionList = VesmarotOptionList;

const byId = (id) => document.getElementById(id);
const form = byId("searchForm");
const areaField = byId("txtDientich");
const nmaxField = byId("txtNmax");
const okButton = byId("cdmOK");
const resetButton = byId("cmdReset");
const aboutButton = byId("cmdAbout");
const listElement = byId("lstPA");
const statusBox = byId("txtStatus");
const waitingText = statusBox.textContent;

// Numbers are read and written as the browser's language writes them, as the desktop program
// follows the system's region.
const numbers = numberSeparators(navigator.languages?.[0] ?? navigator.language);

// The engine, once its module has started; until then OK stays disabled.
let engine = null;

// The engine could not start (a browser without WebAssembly, a policy that forbids it, a damaged
// copy of the page): the status box says so and OK stays disabled, rather than a page that
// silently does nothing.
function engineFailed(error) {
  console.error("Vesmarot: the engine did not start:", error);
  engine = null;
  okButton.disabled = true;
  statusBox.value = statusBox.dataset.engineFailed;
  announce(statusBox.dataset.engineFailed);
}

// A few large searches while the page is idle, their answers dropped: the browser compiles the
// module's functions and this file's only once they have run a while, and the user's first search
// should not pay for that. One a time, so that none holds up a tap.
const WARM_SEARCHES = 6;
function warmUp() {
  let left = WARM_SEARCHES;
  const later = (fn) => ("requestIdleCallback" in window
    ? requestIdleCallback(fn, { timeout: 2000 })
    : setTimeout(fn, 200));
  const warm = () => {
    if (!engine) return;
    try {
      engine.search("255", "72", { decimal: ".", group: "," });
    } catch (error) {
      engineFailed(error);
      return;
    }
    if (--left > 0) later(warm);
  };
  later(warm);
}

// The module's bytes travel inside the page, so that it starts however the page is opened: from
// a folder, where a browser may fetch nothing, or from a server that sends .wasm files as
// anything but WebAssembly.
Promise.resolve()
  .then(() => Engine.load(decodeBase64(byId("engineBytes").textContent)))
  .then((loaded) => {
    engine = loaded;
    okButton.disabled = false;
    warmUp();
  })
  .catch(engineFailed);

// A field given back: focused with its whole text selected, so that typing replaces it.
function focusWhole(field) {
  field.focus();
  field.select();
}

function search() {
  // Until the engine has started there is nothing to search with; OK is disabled till then.
  if (!engine) return;
  let outcome;
  try {
    outcome = engine.search(nmaxField.value, areaField.value, numbers);
  } catch (error) {
    engineFailed(error);
    return;
  }
  if (outcome.kind === "BadNmax") {
    showMessage("frmLoiNmax", nmaxField);
    return;
  }
  optionList.clear();
  if (outcome.kind === "BadArea") {
    showMessage("frmLoi", areaField);
    return;
  }
  areaField.value = outcome.roundedArea;
  if (outcome.kind === "NoOption") {
    showMessage("frmKhongthayPA", nmaxField);
    return;
  }
  // The count is told before the rows are written: a reader works through the events of a long
  // list (hundreds of rows) in order, and Orca 43 in Firefox took seconds to reach a count that
  // came after them.
  statusBox.value = outcome.status;
  announce(outcome.status);
  optionList.show(outcome.options);
}

const plainKey = (event) => !event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey;

form.addEventListener("submit", (event) => {
  event.preventDefault();
  search();
});

// Up, Down, Page Up and Page Down in either field walk the options; the field keeps the focus.
for (const field of [areaField, nmaxField]) {
  field.addEventListener("keydown", (event) => {
    if (plainKey(event) && optionList.walkFromField(event.key)) event.preventDefault();
  });
}

// Enter in the list searches again, as OK does; its other keys are the list's.
listElement.addEventListener("keydown", (event) => {
  if (!plainKey(event)) return;
  if (event.key === "Enter") {
    event.preventDefault();
    search();
  } else if (optionList.takeKey(event.key)) {
    event.preventDefault();
  }
});

resetButton.addEventListener("click", () => {
  optionList.reset();
  focusWhole(areaField);
  statusBox.value = waitingText;
});

aboutButton.addEventListener("click", () => showAbout(aboutButton));

areaField.focus();

// Kept for use offline once opened from a web server, and offered as an app there; a page opened
// from a folder works without either. Nothing else is stored.
if (/^https?:$/.test(location.protocol)) {
  const manifest = document.createElement("link");
  manifest.rel = "manifest";
  manifest.href = "manifest.webmanifest";
  document.head.append(manifest);
  if ("serviceWorker" in navigator && window.isSecureContext) {
    navigator.serviceWorker.register("sw.js").catch((error) => {
      console.warn("Vesmarot: the page is not kept for use offline:", error);
    });
  }
}
