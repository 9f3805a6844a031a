/*
 * Drives the main window as a user would and checks what the user sees: the window as it starts,
 * the options a search lists and how they are drawn, picking one to show its area, Reset, Enter,
 * Escape, the exit button, and how Tab and clicks move focus and select text. Each slot sets its
 * own input through search() and typeInto() and reads the result back from named controls.
 * Data-driven slots take their rows from the matching _data function. Most slots build on the
 * twelve-option list that an area of 5 with Nmax 3 produces.
 */
#include <QLabel>
#include <QStyledItemDelegate>

#include "tests/ui/window_test.h"
#include "ui/twips.h"

using namespace vesmarot;

class MainWindowTest : public test::WindowTest {
    Q_OBJECT
  private slots:
    // The starting state: a window that cannot be resized, with only a close button, an icon and a
    // 48 by 48 mostly blue picture, no other visible window, the default field texts and tooltips,
    // read-only output boxes, and the keyboard in the area field.
    void startsWithTheDesignedWindow() {
        QWidget* main = window(QStringLiteral("frmVesmarot"));
        QVERIFY(main);
        QCOMPARE(main->windowTitle(), QStringLiteral("Vesmarot"));
        QCOMPARE(main->size(), ui::TwipsSize(2520, 3900));
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(main->minimumSize(), main->maximumSize());
        QVERIFY(!(main->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(main->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(main->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!main->windowIcon().availableSizes().isEmpty());
        const QPixmap picture = control<QLabel>("Picture1")->pixmap();
        // deviceIndependentSize divides out the pixmap's device pixel ratio, so the check also
        // holds on high-density screens.
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(48, 48));
        // The spanner's blue shows in the middle of the picture.
        const QColor centre =
            picture.toImage().pixelColor(picture.width() / 2, picture.height() / 2);
        // Blue must beat red by more than 60; if it does not, the colour's name is printed.
        QVERIFY2(centre.blue() > centre.red() + 60, qPrintable(centre.name()));
        // A bool adds as 0 or 1, so a count of exactly one means no dialog or other window is open
        // at start.
        int visibleWindows = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            visibleWindows += widget->isVisible();
        QCOMPARE(visibleWindows, 1);

        QCOMPARE(field("txtDientich")->text(), QString());
        // Nmax starts at 3 while the area field starts empty.
        QCOMPARE(field("txtNmax")->text(), QStringLiteral("3"));
        QCOMPARE(field("txtStatus")->text(), QStringLiteral("Chờ nhập số liệu..."));
        QCOMPARE(field("txtF")->text(), QString());
        QCOMPARE(list()->count(), 0);
        QCOMPARE(control<QLabel>("Label2")->text(), QStringLiteral("Các phương án:"));
        QCOMPARE(field("txtNmax")->toolTip(),
                 QStringLiteral("So thanh thep toi da trong mot tiet dien"));
        QCOMPARE(field("txtDientich")->toolTip(), QStringLiteral("Dien tich cot thep"));
        // The status box and the area box are output only.
        QVERIFY(field("txtStatus")->isReadOnly());
        QVERIFY(field("txtF")->isReadOnly());
        QCOMPARE(QApplication::focusWidget(), field("txtDientich"));
    }

    // The first option drawn selected leaves the keyboard where it was: the window stays active
    // and the field takes the next key. (Before any other test here draws a selected row, as the
    // style makes what it needs for one once per program.)
    void drawingASelectedOptionKeepsTheKeyboard() {
        // An area of 5 with Nmax 3 gives the twelve options used throughout these tests.
        search("5", "3");
        QLineEdit* area = field("txtDientich");
        area->setFocus(Qt::OtherFocusReason);
        // Down in the area field selects the first option while the field keeps focus.
        QTest::keyClick(area, Qt::Key_Down);
        QCOMPARE(list()->currentRow(), 0);
        // repaint draws at once, so the selected row is painted before the wait begins.
        list()->repaint();
        // Time for a deactivation to reach the program, were anything to take the keyboard.
        QTest::qWait(500);
        QCOMPARE(QApplication::activeWindow(), mainWindow());
        QCOMPARE(QApplication::focusWidget(), area);
        // A second Down that reaches row 1 shows that keys typed in the field still drive the
        // list.
        QTest::keyClick(area, Qt::Key_Down);
        QCOMPARE(list()->currentRow(), 1);
    }

    // Rows are written with '.', and listsTheOptions converts them to the system's decimal point.
    // Options run from the smallest diameter up and never use more than Nmax bars. The area is
    // written back rounded to three decimals, so 12.34567 becomes 12.346. Blanks around Nmax are
    // ignored.
    void listsTheOptions_data() {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("nmax");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("rewrittenArea");
        QTest::newRow("5 cm2, Nmax 3")
            << "5"
            << "3"
            << QStringList{"3f16",      "2f16+1f18", "1f16+2f18", "2f18", "1f18+1f20", "2f20",
                           "1f20+1f22", "2f22",      "1f22+1f25", "2f25", "1f25+1f28", "1f28"}
            << "5";
        QTest::newRow("rounded area")
            << "12.34567"
            << "4" << QStringList{"4f20",      "3f20+1f22", "2f20+2f22", "1f20+3f22", "4f22",
                                  "3f22+1f25", "2f22+2f25", "1f22+3f25", "3f25",      "2f25+1f28",
                                  "1f25+2f28", "3f28",      "2f28+1f30", "1f28+2f30"}
            << "12.346";
        // Diameter 6 is the smallest in these lists, and one bar of it covers 0.2, so the list has
        // a single entry.
        QTest::newRow("one bar") << "0.2"
                                 << "3" << QStringList{"1f6"} << "0.2";
        QTest::newRow("Nmax with blanks") << "0.3"
                                          << " 3 " << QStringList{"2f6", "1f6+1f8", "1f8"} << "0.3";
    }
    void listsTheOptions() {
        QFETCH(QString, area);
        QFETCH(QString, nmax);
        QFETCH(QStringList, expected);
        QFETCH(QString, rewrittenArea);
        // The rows are written with a decimal point; typed and read back as the region writes
        // them, so that the table runs under every locale the suite runs in.
        const QString decimal = QLocale::system().decimalPoint();
        area.replace(QLatin1Char('.'), decimal);
        nmax.replace(QLatin1Char('.'), decimal);
        rewrittenArea.replace(QLatin1Char('.'), decimal);
        search(area, nmax);
        QCOMPARE(entries(), expected);
        QCOMPARE(field("txtDientich")->text(), rewrittenArea);
        // The status counts the options, for example 12 for the first row.
        QCOMPARE(field("txtStatus")->text(),
                 QStringLiteral("Có %1 phương án.").arg(expected.size()));
        // Valid input opens none of the error or no-option windows.
        QVERIFY(!window("frmLoi") && !window("frmLoiNmax") && !window("frmKhongthayPA"));
    }

    // Items keep the letter f in their text; only the delegate's displayText turns it into φ.
    void showsThePhiSignButKeepsTheLetter() {
        search("5", "3");
        QListWidgetItem* item = list()->item(1);
        QCOMPARE(item->text(), QStringLiteral("2f16+1f18"));
        // The braces pass a default-constructed QLocale.
        const QString shown = static_cast<QStyledItemDelegate*>(list()->itemDelegate())
                                  ->displayText(item->text(), {});
        QCOMPARE(shown, QStringLiteral("2φ16+1φ18"));
    }

    void selectingAnOptionShowsItsArea_data() {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("mouse") << false;
        QTest::newRow("keyboard") << true;
    }
    // Whether the second option is reached by a click or by Down, the area box follows the current
    // row: 3f16 shows 6.032 (3 × 2.011) and 2f16+1f18 shows 6.566 (2 × 2.011 + 2.545).
    void selectingAnOptionShowsItsArea() {
        QFETCH(bool, byKeyboard);
        search("5", "3");
        const QRect first = list()->visualItemRect(list()->item(0));
        QVERIFY(click(list()->viewport(), first.center()));
        // txtF uses the system's decimal point, so both spellings are accepted.
        QCOMPARE(field("txtF")->text(), QLocale::system().decimalPoint() == "."
                                            ? QStringLiteral("6.032")
                                            : QStringLiteral("6,032"));
        if (byKeyboard) {
            QTest::keyClick(list(), Qt::Key_Down);
        } else {
            QVERIFY(click(list()->viewport(), list()->visualItemRect(list()->item(1)).center()));
        }
        QCOMPARE(list()->currentRow(), 1);
        // Commas are turned into points so the comparison holds under either locale.
        QCOMPARE(field("txtF")->text().replace(',', '.'), QStringLiteral("6.566"));
        QCOMPARE(field("txtStatus")->text(), QStringLiteral("Có 12 phương án."));
        QCOMPARE(field("txtDientich")->text(), QStringLiteral("5"));

        // A new search refills the list but leaves the shown area until the next selection.
        search("2", "2");
        QCOMPARE(list()->count(), 5);
        // The refilled list starts with no selection.
        QCOMPARE(list()->selectedItems().size(), 0);
        QCOMPARE(field("txtF")->text().replace(',', '.'), QStringLiteral("6.566"));
    }

    // Reset empties the list and the area box and puts the status back to the waiting text. It
    // keeps both inputs and puts focus in the area field with its text selected whole.
    void resetReturnsToWaiting() {
        search("5", "3");
        QVERIFY(click(list()->viewport(), list()->visualItemRect(list()->item(0)).center()));
        QVERIFY(click(control("cmdReset")));
        QCOMPARE(list()->count(), 0);
        QCOMPARE(field("txtF")->text(), QString());
        QCOMPARE(field("txtStatus")->text(), QStringLiteral("Chờ nhập số liệu..."));
        QCOMPARE(field("txtDientich")->text(), QStringLiteral("5"));
        QCOMPARE(field("txtNmax")->text(), QStringLiteral("3"));
        QCOMPARE(QApplication::focusWidget(), field("txtDientich"));
        QCOMPARE(field("txtDientich")->selectedText(), QStringLiteral("5"));
    }

    void enterRunsTheSearch_data() {
        QTest::addColumn<QString>("from");
        QTest::newRow("area field") << "txtDientich";
        QTest::newRow("Nmax field") << "txtNmax";
        QTest::newRow("option list") << "lstPA";
    }
    // Return pressed in either field or in the list runs the search on the new inputs: 2 and 2
    // give five options instead of the earlier twelve.
    void enterRunsTheSearch() {
        QFETCH(QString, from);
        search("5", "3");
        typeInto(field("txtDientich"), "2");
        typeInto(field("txtNmax"), "2");
        QWidget* target = control(from);
        target->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(list()->count(), 5);
        QCOMPARE(field("txtStatus")->text(), QStringLiteral("Có 5 phương án."));
    }

    void escapeEndsTheProgram_data() {
        QTest::addColumn<QString>("from");
        QTest::newRow("area field") << "txtDientich";
        QTest::newRow("Nmax field") << "txtNmax";
        QTest::newRow("option list") << "lstPA";
        QTest::newRow("Reset button") << "cmdReset";
    }
    // The key goes to the window handle, and Qt routes it through the window to whichever control
    // holds focus; endRequests goes from 0 to 1 in every case.
    void escapeEndsTheProgram() {
        QFETCH(QString, from);
        QWidget* target = control(from);
        target->setFocus(Qt::MouseFocusReason);
        QCOMPARE(endRequests(), 0);
        QTest::keyClick(mainWindow()->windowHandle(), Qt::Key_Escape);
        QCOMPARE(endRequests(), 1);
    }

    // cmdExit ends the program even with text typed in the area field, counting one end request.
    void cancelEndsTheProgram() {
        typeInto(field("txtDientich"), "5");
        QVERIFY(click(control("cmdExit")));
        QCOMPARE(endRequests(), 1);
    }

    // Tab moves only between the two input fields: area to Nmax, Nmax back to area, and cdmOK, the
    // list or the area box straight to the area field.
    void tabOnlyVisitsTheInputFields_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("area to Nmax") << "txtDientich"
                                      << "txtNmax";
        QTest::newRow("Nmax wraps to area") << "txtNmax"
                                            << "txtDientich";
        QTest::newRow("from OK") << "cdmOK"
                                 << "txtDientich";
        QTest::newRow("from the list") << "lstPA"
                                       << "txtDientich";
        QTest::newRow("from the area box") << "txtF"
                                           << "txtDientich";
    }
    void tabOnlyVisitsTheInputFields() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        // Both fields hold text, so that "selected whole" says something.
        typeInto(field("txtDientich"), "12");
        typeInto(field("txtNmax"), "4");
        control(from)->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), control(from));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(to));
        QVERIFY(!field(to)->text().isEmpty());
        // Selected once Qt has told a screen reader of the field, just after the focus moved.
        QTRY_COMPARE(field(to)->selectedText(), field(to)->text());
    }

    // A click a third of the way in would usually place the cursor there; here the field selects
    // all of 12.5 from position 0 instead.
    void clickingAFieldSelectsItsWholeText() {
        typeInto(field("txtDientich"), "12.5");
        QLineEdit* area = field("txtDientich");
        // The cursor sits at 1 with nothing selected, so any whole selection afterwards comes from
        // the click.
        area->setCursorPosition(1);
        QCOMPARE(area->selectedText(), QString());
        QVERIFY(click(area, QPoint(area->width() / 3, area->height() / 2)));
        // QTRY_COMPARE polls, since the selection may only appear after the click returns.
        QTRY_COMPARE(area->selectedText(), QStringLiteral("12.5"));
        QCOMPARE(area->selectionStart(), 0);

        QLineEdit* nmax = field("txtNmax");
        QVERIFY(click(nmax));
        QCOMPARE(QApplication::focusWidget(), nmax);
        // Nmax still holds its starting 3, now selected whole.
        QTRY_COMPARE(nmax->selectedText(), QStringLiteral("3"));
    }
};

VESMAROT_WINDOW_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
