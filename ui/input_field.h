#pragma once

#include <QLineEdit>

namespace vesmarot::ui {

// Selects the whole text: start 0, length = the number of characters; the caret ends after it.
void SelectWholeText(QLineEdit* field);

// An input box that does not select itself on taking the focus by Tab, as QLineEdit does: its
// window's guide (ScreenReaderGuide) selects it whole, once a reader has heard the field, as it
// does on a click. Returning to the window keeps the user's own selection.
class InputField : public QLineEdit {
    Q_OBJECT
  public:
    using QLineEdit::QLineEdit;

  protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace vesmarot::ui
