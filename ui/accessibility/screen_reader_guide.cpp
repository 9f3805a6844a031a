#include "ui/accessibility/screen_reader_guide.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <algorithm>

#include "ui/input_field.h"
#include "ui/option_list.h"
#include "ui/window_keys.h"

namespace vesmarot::ui {
namespace {

// Keys that do something in the field itself, rather than move the focus, act on the window,
// walk the options, or only modify another key.
bool ActsInField(const QKeyEvent& key) {
    if (OptionList::Walks(key.key()) || WindowKeyFor(key.key()) != WindowKey::None) return false;
    switch (key.key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_Insert:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        default:
            return true;
    }
}

// Whether Qt's list view tells a reader of its new current item while the keyboard focus is
// elsewhere. Qt 6.4 does; 6.8 and later tell it only while the list has the focus. Asked of Qt
// itself, once, on a list that never shows: no release between those two has been checked. The
// probe's events go to a handler of its own, none to a reader.
bool QtTellsUnfocusedCurrent() {
    static bool told = false;
    static const bool tells = [] {
        const QAccessible::UpdateHandler reader =
            QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
                if (event->type() == QAccessible::Focus && event->child() == 0) told = true;
            });
        {
            QListWidget probe;
            probe.addItem(QString());
            probe.setCurrentRow(0);
        }
        QAccessible::installUpdateHandler(reader);
        return told;
    }();
    return tells;
}

}  // namespace

ScreenReaderGuide::ScreenReaderGuide(QWidget* window, std::initializer_list<InputField*> fields,
                                     OptionList* options)
    : QObject(window), window_(window), fields_(fields), options_(options) {
    window_->installEventFilter(this);
    for (InputField* field : fields_) field->installEventFilter(this);
    connect(options_, &QListWidget::currentRowChanged, this, &ScreenReaderGuide::tellCurrentOption);
}

void ScreenReaderGuide::readNow(QWidget* control) {
    QAccessibleEvent focus(control, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    readerAway_ = control != window_->focusWidget();
}

void ScreenReaderGuide::tellCurrentOption(int row) {
    if (row < 0) return;  // the list was emptied
    // Qt tells the option itself while the list has the focus.
    readerAway_ = options_ != window_->focusWidget();
    if (!readerAway_ || !QAccessible::isActive() || QtTellsUnfocusedCurrent()) return;
    QAccessibleEvent focus(options_, QAccessible::Focus);
    focus.setChild(row);
    QAccessible::updateAccessibility(&focus);
}

void ScreenReaderGuide::focusWhole(InputField* field) {
    field->setFocus(Qt::OtherFocusReason);
    // Qt has told a reader of the field by now if the window is active. Coming back from a
    // dialog, it tells it only as the window turns active.
    if (window_->isActiveWindow()) {
        SelectWholeText(field);
        return;
    }
    selectOnActivation_ = field;
}

void ScreenReaderGuide::selectWholeSoon(InputField* field) {
    // Queued: Qt tells a reader of a field only after the event that brought the focus there (or
    // the window's activation), and QLineEdit finishes a click only after the release event; the
    // selection comes after them.
    QMetaObject::invokeMethod(
        this,
        [field = QPointer<InputField>(field)] {
            if (field && field->hasFocus()) SelectWholeText(field);
        },
        Qt::QueuedConnection);
}

bool ScreenReaderGuide::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::WindowActivate && selectOnActivation_) {
            selectWholeSoon(selectOnActivation_);
            selectOnActivation_ = nullptr;
        }
        return false;
    }
    // The field as kept, not `watched` cast: a field being destroyed still sends events, and is
    // no longer an InputField by then.
    const auto kept = std::find(fields_.begin(), fields_.end(), watched);
    if (kept == fields_.end()) return false;
    InputField* field = *kept;
    if (event->type() == QEvent::FocusIn) {
        // A field taking the focus is told by Qt itself; reached by Tab, it is selected whole.
        readerAway_ = false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            selectWholeSoon(field);
    }
    // Clicked, it is selected whole, so that typing replaces the value.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        selectWholeSoon(field);
    // The walking keys, plain, walk the options and go no further: the field stays as it is.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsPlain(*key) && options_->moveSelection(key->key())) return true;
    }
    // Typing goes on in the field, so the reader follows it again before the key lands.
    if (event->type() == QEvent::KeyPress && readerAway_ &&
        ActsInField(*static_cast<QKeyEvent*>(event)))
        readNow(field);
    return false;
}

}  // namespace vesmarot::ui
