/*
 * Answers a screen reader's questions about a QLineEdit from the box's own state: its text, caret,
 * selection and geometry. The plain accessible calls decide what the reader is told, and
 * interface_cast hands out this same object as the text and editable-text interfaces, through
 * which the offset-based methods are reached. Offsets are indexes into edit()->text(). Edits asked
 * for by assistive technology go through setText or replaceText, and both leave a read-only box
 * untouched.
 */
#include "ui/accessibility/line_edit_interface.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QTextLayout>
#include <QValidator>

#include "ui/text_room.h"

namespace vesmarot::ui {

LineEditInterface::LineEditInterface(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* LineEditInterface::edit() const { return static_cast<QLineEdit*>(widget()); }

QString LineEditInterface::text(QAccessible::Text kind) const {
    switch (kind) {
        case QAccessible::Value:
            return edit()->text();
        // Only the description set on the box itself, with no fallback from the base class.
        case QAccessible::Description:
            return edit()->accessibleDescription();
        default:
            return QAccessibleWidget::text(kind);
    }
}

void LineEditInterface::setText(QAccessible::Text kind, const QString& text) {
    if (kind != QAccessible::Value) {
        QAccessibleWidget::setText(kind, text);
        return;
    }
    // A read-only box ignores a new value; otherwise the value must pass the box's validator as
    // Acceptable, so an Intermediate result such as a half-typed number is refused too, and
    // whatever validate() left in the candidate is what gets set.
    if (edit()->isReadOnly()) return;
    QString candidate = text;
    int position = 0;
    if (edit()->validator() &&
        edit()->validator()->validate(candidate, position) != QValidator::Acceptable)
        return;
    edit()->setText(candidate);
}

QAccessible::State LineEditInterface::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // Editable stays set even on a read-only box; readOnly is the flag that tells the two apart.
    state.editable = true;
    state.readOnly = edit()->isReadOnly();
    state.selectableText = true;
    return state;
}

void* LineEditInterface::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void LineEditInterface::addSelection(int startOffset, int endOffset) {
    // A line edit has one selection, so adding one replaces whatever was selected.
    setSelection(0, startOffset, endOffset);
}

QString LineEditInterface::attributes(int, int* startOffset, int* endOffset) const {
    // A line edit has no formatting: the whole text is one run.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

int LineEditInterface::cursorPosition() const { return edit()->cursorPosition(); }

QRect LineEditInterface::characterRect(int offset) const {
    const QString shown = edit()->text();
    // Offsets past the end get an empty rect: for the text "12", offset 2 has none.
    if (offset < 0 || offset >= shown.size()) return {};
    // Where QLineEdit draws its text (only boxes that show it get this interface): its line rect,
    // laid out as its line control lays it out, in the box's own font (an output box's letter
    // spacing included), aligned as the box says, or scrolled so that the cursor is in view when
    // it does not fit.
    const QRect line = TextLineRect(edit());
    QTextLayout layout(shown, edit()->font());
    QTextOption textOption;
    textOption.setFlags(QTextOption::IncludeTrailingSpaces);
    textOption.setTextDirection(edit()->layoutDirection());
    layout.setTextOption(textOption);
    layout.beginLayout();
    const QTextLine textLine = layout.createLine();
    layout.endLayout();

    const int lineHeight = QFontMetrics(edit()->font()).height();
    const Qt::Alignment alignment =
        QStyle::visualAlignment(edit()->layoutDirection(), edit()->alignment());
    // Centred as QLineEdit centres it, in the room of the line and its vertical margins.
    int top = line.top() - 1 + (line.height() + 2 - lineHeight + 1) / 2;
    if (alignment & Qt::AlignTop) top = line.top();
    if (alignment & Qt::AlignBottom) top = line.bottom() + 1 - lineHeight;
    // The extra pixel leaves room for the caret after the last character.
    const int used = qRound(textLine.naturalTextWidth()) + 1;
    int scroll = 0;
    if (used <= line.width()) {
        // When the text fits, a negative scroll moves it right: width 100 and used 41 give -58 for
        // right alignment and (41 - 100) / 2 = -29 for centred.
        if (alignment & Qt::AlignRight) scroll = used - line.width() + 1;
        if (alignment & Qt::AlignHCenter) scroll = (used - line.width()) / 2;
    } else {
        // When the text does not fit, it scrolls just far enough to keep the caret at the right
        // edge: a caret x of 150 in a 100-wide line gives 51.
        scroll = qMax(0, qRound(textLine.cursorToX(edit()->cursorPosition())) - line.width() + 1);
    }
    const int left = line.left() - scroll;
    const int x = left + qRound(textLine.cursorToX(offset));
    const int right = left + qRound(textLine.cursorToX(offset + 1));
    // In right-to-left text the next character's edge can lie left of this one, so the rect spans
    // from the smaller x and is at least 1 wide.
    const QRect local(qMin(x, right), top, qMax(1, qAbs(right - x)), lineHeight);
    return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
}

int LineEditInterface::selectionCount() const { return edit()->hasSelectedText() ? 1 : 0; }

int LineEditInterface::offsetAtPoint(const QPoint& point) const {
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void LineEditInterface::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // Both offsets are zeroed first, so a caller always gets 0, 0 when there is no selection.
    if (selectionIndex != 0 || !edit()->hasSelectedText()) return;
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
}

QString LineEditInterface::text(int startOffset, int endOffset) const {
    // A reversed range gives empty text; mid() clips a range that runs past the end.
    if (startOffset > endOffset) return {};
    return edit()->text().mid(startOffset, endOffset - startOffset);
}

int LineEditInterface::offsetOrCaret(int offset) const {
    return offset == -2 ? cursorPosition() : offset;
}

QString LineEditInterface::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    // The base implementation finds the boundary on this object's own text() and characterCount().
    return QAccessibleTextInterface::textBeforeOffset(offsetOrCaret(offset), boundaryType,
                                                      startOffset, endOffset);
}

QString LineEditInterface::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
    return QAccessibleTextInterface::textAfterOffset(offsetOrCaret(offset), boundaryType,
                                                     startOffset, endOffset);
}

QString LineEditInterface::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    return QAccessibleTextInterface::textAtOffset(offsetOrCaret(offset), boundaryType, startOffset,
                                                  endOffset);
}

void LineEditInterface::removeSelection(int selectionIndex) {
    // Index 0 is the only selection a line edit has.
    if (selectionIndex == 0) edit()->deselect();
}

void LineEditInterface::setCursorPosition(int position) { edit()->setCursorPosition(position); }

void LineEditInterface::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // QLineEdit takes a start and a length, hence endOffset - startOffset.
    if (selectionIndex == 0) edit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditInterface::characterCount() const { return static_cast<int>(edit()->text().size()); }

void LineEditInterface::scrollToSubstring(int startIndex, int endIndex) {
    // Moving the caret to the end first and then to the start scrolls the box to bring the end
    // into view, then back so that the start is shown and the caret rests there.
    edit()->setCursorPosition(endIndex);
    edit()->setCursorPosition(startIndex);
}

// A read-only box is written by the program alone: assistive technology may read it, not edit.
void LineEditInterface::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void LineEditInterface::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void LineEditInterface::replaceText(int startOffset, int endOffset, const QString& text) {
    if (edit()->isReadOnly()) return;
    edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
}

}  // namespace vesmarot::ui
