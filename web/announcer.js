// What a screen reader is told without moving it: the count a search ends with, the option a
// field walks to, and an engine that could not start. One plain polite live region (index.html).
const VesmarotAnnouncer = (() => {
  const region = document.getElementById("announcer");

  // The text ends in one no-break space or two, in turn: the same text twice in a row still
  // changes the region, so it is told twice; and it never equals the status box's text, which
  // Orca would take for a copy of that box's change and drop.
  let toggle = false;
  function announce(text) {
    toggle = !toggle;
    region.textContent = `${text}\u00a0${toggle ? "" : "\u00a0"}`;
  }

  // Emptied as a dialog opens: the page behind a modal dialog leaves the screen reader's view and
  // comes back when it closes, and Orca then read the region's last text again, an option that a
  // failed search had already cleared.
  function clear() {
    region.textContent = "";
  }

  return { announce, clear };
})();
