#pragma once

class QKeyEvent;

namespace vesmarot::ui {

// The keys a window acts on wherever the focus is, as a dialog box does: Return and Enter press
// the default button (or the button that holds the focus), Escape the cancel button. The one list
// of them: the window takes these, and a field's guide knows from it that they act on the window,
// not in the field.
enum class WindowKey { None, Default, Cancel };

// What `key` does to the window, whatever modifiers are held with it.
WindowKey WindowKeyFor(int key);

// A key pressed with no modifier held; the keypad's own flag does not count, so the keypad's
// Enter and arrows are plain.
bool IsPlain(const QKeyEvent& event);

}  // namespace vesmarot::ui
