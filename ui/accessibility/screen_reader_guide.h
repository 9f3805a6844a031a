#pragma once

#include <QObject>
#include <QPointer>
#include <initializer_list>
#include <vector>

class QWidget;

namespace vesmarot::ui {

class InputField;
class OptionList;

// What the keyboard does in a window's fields beyond what QLineEdit does, and what the window
// tells a screen reader beyond what Qt tells by itself, in one place. The walking keys
// (OptionList::Walks), plain, in a field walk the options without leaving it. While the keyboard
// focus stays in a field, a reader is told a control read as if it had the focus (the count a
// search ends with), each option the list's current row moves to, and the field again at the
// next key that acts in it. It alone selects a field whole when the field takes the focus by Tab,
// is clicked or is given it back (focusWhole), and times that so that a reader speaks the field
// and its selection once: selected before Qt has told a reader of the field, the reader would
// speak the selection on its own and then the field with it again. That timing holds only for
// an InputField, which leaves the selecting on Tab to the guide rather than doing it itself as
// QLineEdit does, hence the type of its fields.
//
// Qt's own list tells a reader of its new current option while the list has the focus; while the
// focus is in a field, Qt 6.4 tells it too and 6.8 and later do not, so then it is told from
// here: one option told once a step on every Qt.
class ScreenReaderGuide : public QObject {
    Q_OBJECT
  public:
    ScreenReaderGuide(QWidget* window, std::initializer_list<InputField*> fields,
                      OptionList* options);

    // Has a reader read `control` now, as if it had the focus; the keyboard focus stays.
    void readNow(QWidget* control);

    // Gives `field` the keyboard focus and selects its whole text once Qt has told a reader of
    // it: at once if the window is active, else just after the window turns active, before any
    // key can reach it.
    void focusWhole(InputField* field);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void tellCurrentOption(int row);
    void selectWholeSoon(InputField* field);

    QWidget* window_;
    std::vector<InputField*> fields_;
    OptionList* options_;
    // The reader was last pointed away from the control that has the keyboard focus.
    bool readerAway_ = false;
    // The field to select whole once the window is active again.
    QPointer<InputField> selectOnActivation_;
};

}  // namespace vesmarot::ui
