// The option list (`lstPA`) and the area box (`txtF`) that shows what the selected option
// provides. Rows are selected by the list's own keys, by a pointer, or walked to from a field.
//
// What a screen reader is given always matches what is shown: the row marked selected
// (aria-selected) and the list's active row (aria-activedescendant) are the row highlighted, or
// none while a field walks the options. A reader that sees the list's state change moves its point
// of regard into the list and tells the row itself, so a walk from a field leaves the list without
// a marked row and the announcer alone tells the option; the list marks the highlighted row again
// as soon as it has the focus itself.
const VesmarotOptionList = (({ announce }) => {
  const list = document.getElementById("lstPA");
  const providedAreaBox = document.getElementById("txtF");

  let options = [];
  let selectedRow = -1;

  // Rows are written as markup, a screenful at once and the rest just after that frame is
  // painted: the largest search (736 options) shows as fast as a small one. The list shows at most
  // eight rows; twice that leaves room to scroll before the rest are in.
  const FIRST_ROWS = 16;
  let pendingFrom = 0;

  function rowsMarkup(from, to) {
    const { escapeHtml } = VesmarotMarkup;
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
    list.insertAdjacentHTML("beforeend", rowsMarkup(pendingFrom, to));
    pendingFrom = to;
  }

  // Writes the rows still to come; anything that reads or walks the rows calls it first.
  const finishRows = () => writeRows(options.length);

  function clear() {
    options = [];
    pendingFrom = 0;
    selectedRow = -1;
    list.replaceChildren();
    // Scrolled back while the list is empty, so that the reset lays out no rows before the frame.
    list.scrollTop = 0;
    list.removeAttribute("aria-activedescendant");
  }

  // Reset: the list emptied and the area box blanked; a new search leaves the box as it was.
  function reset() {
    clear();
    providedAreaBox.value = "";
  }

  // Fills the list that clear() emptied.
  function show(found) {
    options = found;
    writeRows(Math.min(found.length, FIRST_ROWS));
    if (pendingFrom < found.length) {
      const shown = options;
      requestAnimationFrame(() => setTimeout(() => { if (options === shown) finishRows(); }));
    }
  }

  // The list's state for a screen reader: the highlighted row, or none (`row` -1).
  function mark(row) {
    const item = list.children[row] ?? null;
    const marked = list.querySelector("[aria-selected=true]");
    if (marked !== item) {
      marked?.setAttribute("aria-selected", "false");
      item?.setAttribute("aria-selected", "true");
    }
    if (item) list.setAttribute("aria-activedescendant", item.id);
    else list.removeAttribute("aria-activedescendant");
  }

  // Selects an option: the list highlights it and the area box shows the area it provides.
  // Walked to from a field (`fromField`), the announcer tells it and the list marks no row.
  function select(row, { fromField = false } = {}) {
    if (row < 0 || row >= options.length) return;
    finishRows();
    list.children[selectedRow]?.classList.remove("selected");
    selectedRow = row;
    const item = list.children[row];
    item.classList.add("selected");
    item.scrollIntoView({ block: "nearest" });
    providedAreaBox.value = options[row].area;
    if (fromField) {
      mark(-1);
      announce(`${options[row].entry}. ${options[row].detail}`);
    } else {
      mark(row);
    }
  }

  function rowsPerPage() {
    finishRows();
    const first = list.children[0];
    const height = first ? first.getBoundingClientRect().height : 0;
    return height > 0 ? Math.max(1, Math.floor(list.clientHeight / height)) : 1;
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

  function walk(step, fromField) {
    if (options.length === 0) return;
    const to = selectedRow < 0 ? 0 : Math.min(Math.max(selectedRow + step, 0), options.length - 1);
    if (to !== selectedRow) select(to, { fromField });
  }

  // A key pressed in a field: walks the options if it is one of the list's walking keys, and says
  // whether it was.
  function walkFromField(key) {
    const step = stepFor(key);
    if (step === 0) return false;
    walk(step, true);
    return true;
  }

  // The list's own keys, plain: Home and End go to the first and the last option, whether or not
  // one is selected yet; the walking keys as in a field. Says whether the key was taken.
  function takeKey(key) {
    if (key === "Home" || key === "End") {
      const to = key === "Home" ? 0 : options.length - 1;
      if (to !== selectedRow) select(to);
      return true;
    }
    const step = stepFor(key);
    if (step === 0) return false;
    walk(step, false);
    return true;
  }

  // The list taking the focus brings its state up to the row shown.
  list.addEventListener("focus", () => mark(selectedRow));

  // A row pressed is selected as the button goes down, before the list takes the focus, so that a
  // reader is pointed at that row only. A tap sends its mouse events only once it is a tap, not a
  // scroll. An activation without a press (a reader's click) selects it too.
  const rowAt = (event) => {
    const item = event.target.closest("li[role=option]");
    return item ? [...list.children].indexOf(item) : -1;
  };
  list.addEventListener("mousedown", (event) => {
    if (event.button === 0) select(rowAt(event));
  });
  list.addEventListener("click", (event) => {
    const row = rowAt(event);
    if (row !== selectedRow) select(row);
  });

  return { clear, reset, show, walkFromField, takeKey };
})(VesmarotAnnouncer);
