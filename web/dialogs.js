// The page's dialogs: the three messages and About. Each is a plain modal dialog named by its
// title and its text, and it keeps the focus itself from the moment it opens (`autofocus` on the
// dialog): a screen reader tells its name once, as one focus change, with nothing after it to cut
// it short. Tab reaches OK; Enter and Space in the dialog press OK, and Esc closes it as OK does.
// Closing gives the focus back to what the dialog belongs to.
const VesmarotDialogs = (({ clear: clearAnnouncer }) => {
  const okOf = (dialog) => dialog.querySelector(".dialog-buttons button");
  const plain = (event) => !event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey;

  // What closing each open dialog gives the focus back to.
  const giveBack = new Map();

  function open(dialog, back) {
    giveBack.set(dialog, back);
    clearAnnouncer();
    // Chromium gives a modal dialog's focus to its first button even where the dialog asks for
    // it (autofocus). The buttons are inert while it opens, so that the browser focuses the dialog
    // itself, as it does one with nothing to focus, and nothing before it.
    const buttons = dialog.querySelector(".dialog-buttons");
    buttons.inert = true;
    try {
      dialog.showModal();
    } finally {
      buttons.inert = false;
    }
  }

  for (const dialog of document.querySelectorAll("dialog")) {
    const ok = okOf(dialog);
    ok.addEventListener("click", () => dialog.close());
    // However it closed (OK, Enter, Space or Esc), the browser has given the focus back to where
    // it was before the dialog by now; the dialog's owner then takes it.
    dialog.addEventListener("close", () => {
      // Opened again before this event came: the new opening's owner is for its own closing.
      if (dialog.open) return;
      const back = giveBack.get(dialog);
      giveBack.delete(dialog);
      back?.();
    });
  }

  // Enter and Space press OK as they come up, anywhere in the open dialog but on a button (which
  // does so itself) and on the document, where Firefox may leave the focus while a screen reader's
  // browse-mode caret moves through the dialog's text (seen with Orca 48). As they come up: the
  // key's release is the dialog's and never reaches what has the focus after it, and a screen
  // reader has taken the key's press before the focus leaves. Orca 43 and 48, on a key pressed
  // while a dialog is their focus, look the focus up again; where it was already on the field
  // given back, they took it as known, never told it, and stayed in browse mode. Not a key that
  // opened the dialog from the page behind it (Enter in the list searches), nor a held key's
  // repeats.
  const openDialog = () => document.querySelector("dialog[open]");
  const inside = (dialog, target) =>
    (dialog.contains(target) && !target.closest("button")) ||
    target === document.body || target === document.documentElement;
  let pressed = null;
  document.addEventListener("keydown", (event) => {
    const dialog = openDialog();
    if (!dialog || !plain(event) || event.repeat || event.isComposing) return;
    if (!inside(dialog, event.target)) return;
    if (event.key !== "Enter" && event.key !== " ") return;
    event.preventDefault();
    pressed = { dialog, key: event.key };
  });
  document.addEventListener("keyup", (event) => {
    if (!pressed || event.key !== pressed.key) return;
    const { dialog } = pressed;
    pressed = null;
    if (dialog !== openDialog()) return;
    event.preventDefault();
    okOf(dialog).click();
  });

  // A message; closing it gives `field` back, focused with its whole text selected.
  function showMessage(id, field) {
    open(document.getElementById(id), () => {
      field.focus();
      field.select();
    });
  }

  // About; closing it gives the focus back to the button that opened it.
  function showAbout(button) {
    open(document.getElementById("frmAbout"), () => button.focus());
  }

  return { showMessage, showAbout };
})(VesmarotAnnouncer);
