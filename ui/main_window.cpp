/*
 * Builds the main window, wires its buttons and list to handlers, and reports through signals
 * whatever needs another window. Widgets are created in tab order. The two input fields are
 * handed, with the option list, to a ScreenReaderGuide, which then owns their walking keys, their
 * whole-text selection and what a screen reader hears. OK passes both fields' UTF-8 text to the
 * engine search. The search either fills the list and status line or emits a message, and how far
 * it got decides what is cleared and rewritten. Selecting an option shows the area it provides in
 * the box beside the status line.
 */
#include "ui/main_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "engine/option_entry.h"
#include "engine/option_search.h"
#include "ui/accessibility/accessible_factory.h"
#include "ui/accessibility/screen_reader_guide.h"
#include "ui/input_field.h"
#include "ui/option_list.h"
#include "ui/placement.h"
#include "ui/program_icon.h"
#include "ui/regional_numbers.h"
#include "ui/text_room.h"
#include "ui/texts.h"
#include "ui/twips.h"
#include "ui/utf8_text.h"
#include "ui/window_keys.h"

namespace vesmarot::ui {
namespace {

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect rect) {
    auto* button = Place(new QPushButton(caption, parent), name, rect);
    // Reached by a click, never by Tab.
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
}

// Read-only boxes the program writes: the user may still click in and copy from them.
OutputBox* MakeOutputBox(QWidget* parent, const char* name, const QString& text,
                         const QString& accessibleName, Qt::Alignment alignment, QRect rect) {
    // The box is made read-only and aligned before its text is shown, because showText fits the
    // text to the box as it then stands. It narrows the letter spacing until the text fits and
    // puts the cursor at 0.
    auto* box = Place(new OutputBox(parent), name, rect);
    box->setAccessibleName(accessibleName);
    box->setReadOnly(true);
    box->setAlignment(alignment);
    box->setFocusPolicy(Qt::ClickFocus);
    box->showText(text);
    return box;
}

// The plain-ASCII tooltip is for the eye; a screen reader gets the spoken description instead.
InputField* MakeInputField(QWidget* parent, const char* name, const QString& text,
                           const QString& accessibleName, const QString& spokenDescription,
                           const QString& tooltip, QRect rect) {
    // An InputField rather than a QLineEdit, so that taking the focus by Tab leaves the selecting
    // to the guide.
    auto* field = Place(new InputField(text, parent), name, rect);
    field->setAlignment(Qt::AlignCenter);
    field->setAccessibleName(accessibleName);
    field->setAccessibleDescription(spokenDescription);
    field->setToolTip(tooltip);
    // The buttons, the list and the output boxes take only ClickFocus and the labels take none, so
    // Tab moves between these two fields alone.
    field->setFocusPolicy(Qt::StrongFocus);
    // Takes back any style padding beyond the designed 2-pixel frame. It applies this again on
    // each polish or style change.
    KeepDesignedTextRoom(field);
    return field;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent, FixedFrame(Qt::Window)) {
    SetWindowRole(this, QAccessible::Window);
    DesignWindow(this, "frmVesmarot", text::kProgramName, text::kProgramName,
                 TwipsSize(2520, 3900));

    // Created in tab order, so that the focus chain follows the design.
    areaCaption_ =
        Place(new QLabel(text::kAreaCaption, this), "Label1", TwipsRect(0, 210, 855, 225));
    areaField_ = MakeInputField(this, "txtDientich", QString(), text::kAreaFieldName, QString(),
                                text::kAreaTooltip, TwipsRect(0, 525, 750, 330));
    nmaxField_ = MakeInputField(this, "txtNmax", text::kNmaxInitial, text::kNmaxFieldName,
                                text::kNmaxFieldDescription, text::kNmaxTooltip,
                                TwipsRect(945, 525, 540, 330));
    okButton_ = MakeButton(this, "cdmOK", text::kOk, TwipsRect(1575, 525, 855, 330));
    // keyPressEvent clicks OK itself for the default key; this flag marks OK as the default
    // button.
    okButton_->setDefault(true);
    resetButton_ = MakeButton(this, "cmdReset", text::kReset, TwipsRect(1575, 945, 855, 330));
    cancelButton_ = MakeButton(this, "cmdExit", text::kCancel, TwipsRect(1575, 1365, 855, 330));
    aboutButton_ =
        MakeButton(this, "cmdAbout", text::kAboutButton, TwipsRect(1575, 1785, 855, 330));
    optionsCaption_ =
        Place(new QLabel(text::kOptionsCaption, this), "Label2", TwipsRect(0, 1050, 1380, 330));
    optionList_ = Place(new OptionList(this), "lstPA", TwipsRect(0, 1365, 1485, 2220));
    // Click focus only: the walking keys reach the list from a field through the guide, so the
    // keyboard focus can stay in the field.
    optionList_->setFocusPolicy(Qt::ClickFocus);
    optionList_->setAccessibleName(text::kOptionListName);
    statusBox_ = MakeOutputBox(this, "txtStatus", text::kWaitingForInput, text::kStatusBoxName,
                               Qt::AlignLeft | Qt::AlignVCenter, TwipsRect(0, 3570, 1695, 330));
    picture_ = Place(new QLabel(this), "Picture1", TwipsRect(1680, 2415, 750, 750));
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setAccessibleName(text::kPictureName);
    picture_->setPixmap(ProgramPixmap(Twips(720), devicePixelRatioF()));
    providedAreaBox_ = MakeOutputBox(this, "txtF", QString(), text::kProvidedAreaBoxName,
                                     Qt::AlignCenter, TwipsRect(1680, 3570, 855, 330));
    nmaxCaption_ =
        Place(new QLabel(text::kNmaxCaption, this), "lblNmax", TwipsRect(945, 210, 540, 225));
    // A caption whose text outgrows its designed rect is widened, or made taller when it wraps,
    // rather than cut.
    for (QLabel* label : {areaCaption_, optionsCaption_, nmaxCaption_}) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        LetTextRunOn(label);
    }

    connect(okButton_, &QPushButton::clicked, this, &MainWindow::onOkClicked);
    connect(resetButton_, &QPushButton::clicked, this, &MainWindow::onResetClicked);
    connect(cancelButton_, &QPushButton::clicked, this, &MainWindow::onCancelClicked);
    connect(aboutButton_, &QPushButton::clicked, this, &MainWindow::onAboutClicked);
    // The guide listens to currentRowChanged on the same list; this handler needs only the
    // selection.
    connect(optionList_, &QListWidget::itemSelectionChanged, this, &MainWindow::onOptionSelected);

    // The fields' walking keys and what a screen reader is told of them: one owner.
    screenReader_ = new ScreenReaderGuide(this, {areaField_, nmaxField_}, optionList_);

    // OtherFocusReason, so the guide's focus-in handling does not select the field at start.
    areaField_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::onLoad() { providedAreaBox_->clear(); }

void MainWindow::focusAndSelectAll(ReturnField field) {
    // Goes through the guide, so that after a dialog the selection waits until the window is
    // active again.
    screenReader_->focusWhole(fieldFor(field));
}

InputField* MainWindow::fieldFor(ReturnField field) const {
    // Any value other than Area gives the Nmax field.
    return field == ReturnField::Area ? areaField_ : nmaxField_;
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // A key with modifiers counts as None and goes to QWidget's own handling.
    switch (IsPlain(*event) ? WindowKeyFor(event->key()) : WindowKey::None) {
        case WindowKey::Default: {
            // OK is the default button; a button that holds the focus presses itself instead.
            auto* focusedButton = qobject_cast<QPushButton*>(focusWidget());
            (focusedButton ? focusedButton : okButton_)->click();
            return;
        }
        case WindowKey::Cancel:
            cancelButton_->click();  // Cancel is the cancel button
            return;
        case WindowKey::None:
            QWidget::keyPressEvent(event);
            return;
    }
}

void MainWindow::onOkClicked() {
    const QByteArray nmax = nmaxField_->text().toUtf8();
    const QByteArray area = areaField_->text().toUtf8();
    const engine::SearchOutcome outcome =
        engine::SearchOptions(ByteView(nmax), ByteView(area), RegionalNumberSettings());

    // A bad Nmax returns before the list is cleared, so the previous options stay shown. A bad
    // area clears them first.
    if (outcome.kind == engine::SearchKind::BadNmax) {
        emit messageRequested(Message::BadNmax);
        return;
    }
    optionList_->clear();
    if (outcome.kind == engine::SearchKind::BadArea) {
        emit messageRequested(Message::BadArea);
        return;
    }
    // The rounded area is written back before the no-option check, so the field shows it even when
    // no option is found.
    areaField_->setText(ToQString(outcome.roundedAreaText));
    if (outcome.kind == engine::SearchKind::NoOption) {
        emit messageRequested(Message::NoOption);
        return;
    }

    // The list gets the unrounded area, from which each item's excess is worked out.
    optionList_->showOptions(outcome.entries, outcome.area);
    // Nothing is drawn while the handler runs, so writing the count once shows exactly what
    // counting up entry by entry would.
    statusBox_->showText(text::OptionCountText(optionList_->count()));
    // The count is what the search answers: a screen reader reads it while the keyboard focus
    // stays in the field.
    screenReader_->readNow(statusBox_);
}

void MainWindow::onResetClicked() {
    optionList_->clear();
    // The focus goes back to the area field before the status line is rewritten.
    focusAndSelectAll(ReturnField::Area);
    statusBox_->showText(text::kWaitingForInput);
    providedAreaBox_->clear();
}

void MainWindow::onCancelClicked() { emit exitRequested(); }

void MainWindow::onAboutClicked() { emit aboutRequested(); }

void MainWindow::onOptionSelected() {
    const QList<QListWidgetItem*> selected = optionList_->selectedItems();
    // Clearing or refilling the list can report a selection change with nothing selected.
    if (selected.isEmpty()) return;
    // Only the first selected item is read; the list allows one selection.
    const QByteArray entry = selected.front()->text().toUtf8();
    const std::optional<std::string> shown =
        engine::OptionEntryAreaText(ByteView(entry), RegionalNumberSettings());
    // An entry with no readable area leaves the box's previous text in place.
    if (shown) providedAreaBox_->showText(ToQString(*shown));
}

}  // namespace vesmarot::ui
