/*
 * Maps raw key codes to the window actions they trigger, and tests key events for modifiers other
 * than the keypad flag.
 */
#include "ui/window_keys.h"

#include <QKeyEvent>

namespace vesmarot::ui {

WindowKey WindowKeyFor(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return WindowKey::Default;
        case Qt::Key_Escape:
            return WindowKey::Cancel;
        default:
            return WindowKey::None;
    }
}

bool IsPlain(const QKeyEvent& event) {
    return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace vesmarot::ui
