// Text made safe to write into the page's markup, by the page as it writes its rows and by the
// build as it fills in the fixed texts: one escaper for both.
const VesmarotMarkup = (() => {
  const escapeHtml = (text) => text.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);
  return { escapeHtml };
})();

if (typeof module === "object") module.exports = VesmarotMarkup;
