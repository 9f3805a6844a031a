// The page: the main window's behaviour over the engine. Every option, area and text shown comes
// from the engine (engine.js, inline before this script); this file only places them and moves
// the focus.
const { Engine, decodeBase64, numberSeparators } = VesmarotEngine;
const { escapeHtml } = VesmarotMarkup;

const byId = (id) => document.getElementById(id);
const form = byId("searchForm");
const areaField = byId("txtDientich");
const nmaxField = byId("txtNmax");
const okButton = byId("cdmOK");
const resetButton = byId("cmdReset");
const aboutButton = byId("cmdAbout");
const optionList = byId("lstPA");
const statusBox = byId("txtStatus");
const providedAreaBox = byId("txtF");
const announcer = byId("announcer");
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

let options = [];
let selectedRow = -1;

// Tells a screen reader `text` without moving it. The text ends in one no-break space or two, in
// turn: the same text twice in a row still changes the region, so it is told twice; and it never
// equals the status box's text, which Orca would take for a copy of that box's change and drop.
let announceToggle = false;
function announce(text) {
  announceToggle = !announceToggle;
  announcer.textContent = `${text}\u00a0${announceToggle ? "" : "\u00a0"}`;
}

// A field given back: focused with its whole text selected, so that typing replaces it.
function focusWhole(field) {
  field.focus();
  field.select();
}

function clearOptions() {
  options = [];
  pendingFrom = 0;
  selectedRow = -1;
  optionList.replaceChildren();
  // Scrolled back while the list is empty, so that the reset lays out no rows before the frame.
  optionList.scrollTop = 0;
  optionList.removeAttribute("aria-activedescendant");
}

// Rows are written as markup, a screenful at once and the rest just after that frame is painted:
// the largest search (736 options) shows as fast as a small one. The list shows at most eight
// rows; twice that leaves room to scroll before the rest are in.
const FIRST_ROWS = 16;
let pendingFrom = 0;

function rowsMarkup(from, to) {
  let markup = "";
  for (let row = from; row < to; ++row) {
    const option = options[row];
    // The rows after the first screenful are laid out only once scrolled to (style.css).
    const later = row >= FIRST_ROWS ? ' class="later"' : "";
    markup += `<li id="lstPA-${row}" role="option" aria-selected="false"${later}><span class="entry">` +
      `${escapeHtml(option.entry)}</span> <span class="detail">${escapeHtml(option.detail)}</span></li>`;
  }
  return markup;
}

// Writes the rows not yet in the list, up to `to`.
function writeRows(to) {
  if (pendingFrom >= to) return;
  optionList.insertAdjacentHTML("beforeend", rowsMarkup(pendingFrom, to));
  pendingFrom = to;
}

// Writes the rows still to come; anything that reads or walks the rows calls it first.
const finishRows = () => writeRows(options.length);

// Fills the list that clearOptions emptied.
function showOptions(found) {
  options = found;
  writeRows(Math.min(found.length, FIRST_ROWS));
  if (pendingFrom < found.length) {
    const shown = options;
    requestAnimationFrame(() => setTimeout(() => { if (options === shown) finishRows(); }));
  }
}

// Selects an option: the list shows it, the area box shows the area it provides. Walked to from a
// field (`tell`), the option is told by the announcer alone, and the list's state for a screen
// reader (aria-selected, aria-activedescendant) stays as it was: a reader that sees that state
// change moves its point of regard into the list and tells the row itself, so the option was told
// twice, or cut short without its area, and the field stayed silent at the next key. The list's
// state catches up as soon as the list itself has the focus.
function selectRow(row, { tell = false } = {}) {
  if (row < 0 || row >= options.length) return;
  finishRows();
  optionList.children[selectedRow]?.classList.remove("selected");
  selectedRow = row;
  const item = optionList.children[row];
  item.classList.add("selected");
  item.scrollIntoView({ block: "nearest" });
  providedAreaBox.value = options[row].area;
  if (tell) announce(`${options[row].entry}. ${options[row].detail}`);
  else markSelected();
}

// Gives the list's state for a screen reader the option selected.
function markSelected() {
  const item = optionList.children[selectedRow];
  const marked = optionList.querySelector("[aria-selected=true]");
  if (marked === item) return;
  marked?.setAttribute("aria-selected", "false");
  if (!item) return;
  item.setAttribute("aria-selected", "true");
  optionList.setAttribute("aria-activedescendant", item.id);
}

function rowsPerPage() {
  finishRows();
  const first = optionList.children[0];
  const height = first ? first.getBoundingClientRect().height : 0;
  return height > 0 ? Math.max(1, Math.floor(optionList.clientHeight / height)) : 1;
}

// The step a key takes through the options, or 0 for a key that does not walk them.
function stepFor(key) {
  switch (key) {
    case "ArrowUp": return -1;
    case "ArrowDown": return 1;
    case "PageUp": return -rowsPerPage();
    case "PageDown": return rowsPerPage();
    default: return 0;
  }
}

function walk(step, tell) {
  if (options.length === 0) return;
  const to = selectedRow < 0 ? 0 : Math.min(Math.max(selectedRow + step, 0), options.length - 1);
  if (to !== selectedRow) selectRow(to, { tell });
}

function plainKey(event) {
  return !event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey;
}

// A message dialog; closing it, by OK or Esc, gives the field to correct back, selected whole.
function showMessage(id, field) {
  const dialog = byId(id);
  dialog.addEventListener("close", () => {
    focusWhole(field);
    // The browser may give the focus back to where it was before the dialog only after this
    // event; the field is taken again once it has.
    setTimeout(() => focusWhole(field));
  }, { once: true });
  openModal(dialog);
}

const okOf = (dialog) => dialog.querySelector(".dialog-buttons button");

// How long a dialog keeps the focus itself before its OK takes it. Orca 43 drops a focus event
// once a newer one has arrived, and it reaches the dialog's only after working through the page
// leaving its view (some 50 ms here); a shorter wait lost the message there.
const dialogFocusDelay = 150;

// Opens a dialog over the page. The announcer is emptied first: the page behind a modal dialog
// leaves the screen reader's view and comes back when it closes, and Orca then read the
// announcer's last text again, an option that a failed search had already cleared.
// The dialog itself takes the focus first, so that a screen reader tells its name (a message's
// title and text) once as it opens; then its OK, told alone as it is inside what was just told.
function openModal(dialog) {
  announcer.textContent = "";
  dialog.showModal();
  dialog.focus();
  setTimeout(() => {
    if (dialog.open && document.activeElement === dialog) okOf(dialog).focus();
  }, dialogFocusDelay);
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
  clearOptions();
  if (outcome.kind === "BadArea") {
    showMessage("frmLoi", areaField);
    return;
  }
  areaField.value = outcome.roundedArea;
  if (outcome.kind === "NoOption") {
    showMessage("frmKhongthayPA", nmaxField);
    return;
  }
  showOptions(outcome.options);
  statusBox.value = outcome.status;
  announce(outcome.status);
}

form.addEventListener("submit", (event) => {
  event.preventDefault();
  search();
});

for (const field of [areaField, nmaxField]) {
  field.addEventListener("keydown", (event) => {
    const step = plainKey(event) ? stepFor(event.key) : 0;
    if (step === 0) return;
    event.preventDefault();
    walk(step, true);
  });
}

optionList.addEventListener("keydown", (event) => {
  if (!plainKey(event)) return;
  if (event.key === "Enter") {
    event.preventDefault();
    search();
    return;
  }
  // Home and End go to the first and the last option, whether or not one is selected yet.
  if (event.key === "Home" || event.key === "End") {
    event.preventDefault();
    const to = event.key === "Home" ? 0 : options.length - 1;
    if (to !== selectedRow) selectRow(to);
    return;
  }
  const step = stepFor(event.key);
  if (step === 0) return;
  event.preventDefault();
  walk(step, false);
});

// A walk from a field left the list's state behind; the list taking the focus brings it up to date.
optionList.addEventListener("focus", markSelected);

optionList.addEventListener("click", (event) => {
  const item = event.target.closest("li[role=option]");
  if (item) selectRow([...optionList.children].indexOf(item));
});

resetButton.addEventListener("click", () => {
  clearOptions();
  focusWhole(areaField);
  statusBox.value = waitingText;
  providedAreaBox.value = "";
});

aboutButton.addEventListener("click", () => {
  const about = byId("frmAbout");
  about.addEventListener("close", () => aboutButton.focus(), { once: true });
  openModal(about);
});

// OK closes its dialog, as Esc does; so do Enter and Space while the dialog itself still has the
// focus, as they would on OK.
for (const dialog of document.querySelectorAll("dialog")) {
  okOf(dialog).addEventListener("click", () => dialog.close());
  dialog.addEventListener("keydown", (event) => {
    if (event.target !== dialog || !plainKey(event)) return;
    if (event.key !== "Enter" && event.key !== " ") return;
    event.preventDefault();
    dialog.close();
  });
}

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
