/*
 * Tests the program's modal message dialogs, driven through the helpers of test::WindowTest. Each
 * test runs a search or clicks About, waits for the named dialog to become the active window,
 * checks it, and leaves by OK so the main window is active again. The checks cover which dialog a
 * bad or fruitless request opens and where focus lands on leaving it. They also cover that the
 * main window takes no input while a dialog is up, that Escape does not dismiss a dialog, and each
 * dialog's title, message, size and placement. Titles and tooltips must be plain ASCII.
 */
#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QSet>
#include <algorithm>

#include "tests/ui/window_test.h"

using namespace vesmarot;

namespace {

// The ways of leaving a dialog; every case of reportsAndLeadsBack runs once with each of them.
enum class Leave { OkClick, Enter, CloseBox };

}  // namespace
// Registered as a metatype so that a QTest data column can hold it.
Q_DECLARE_METATYPE(Leave)

class DialogsTest : public test::WindowTest {
    Q_OBJECT
  private slots:
    // Nine cases times three ways make 27 rows.
    void reportsAndLeadsBack_data() {
        QTest::addColumn<QString>("nmax");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("returnField");
        QTest::addColumn<int>("listAfter");
        QTest::addColumn<QString>("areaAfter");
        // listAfter is the list's count once the dialog is up, and areaAfter the area field's text
        // then.
        QTest::addColumn<Leave>("leave");
        // The list holds the 12 options of 5 cm², Nmax 3 before each bad request.
        const struct {
            const char* name;
            const char* nmax;
            const char* area;
            const char* dialog;
            const char* returnField;
            int listAfter;
            const char* areaAfter;
        } cases[] = {
            {"bad Nmax keeps the list", "0.5", "7", "frmLoiNmax", "txtNmax", 12, "7"},
            {"word as Nmax", "ba", "7", "frmLoiNmax", "txtNmax", 12, "7"},
            {"both bad: Nmax first", "", "abc", "frmLoiNmax", "txtNmax", 12, "abc"},
            {"Nmax over 255", "300", "7", "frmLoiNmax", "txtNmax", 12, "7"},
            {"bad area empties the list", "3", "100", "frmLoi", "txtDientich", 0, "100"},
            {"word as area", "3", "thep", "frmLoi", "txtDientich", 0, "thep"},
            {"empty area", "3", "", "frmLoi", "txtDientich", 0, ""},
            {"no option", "3", "40", "frmKhongthayPA", "txtNmax", 0, "40"},
            {"30 mm never alone", "1", "7.0", "frmKhongthayPA", "txtNmax", 0, "7"},
        };
        // The cases show that Nmax is checked first, so "both bad" opens frmLoiNmax and keeps the
        // 12 options. A bad Nmax keeps the list, while a bad area or no option empties it. An area
        // typed as "7.0" is found in the field as "7".
        for (const auto& c : cases) {
            for (const auto& [leaveName, leave] :
                 {std::pair{"OK", Leave::OkClick}, std::pair{"Enter", Leave::Enter},
                  std::pair{"close box", Leave::CloseBox}}) {
                // Rows are named by case, then way, such as "word as area, Enter".
                QTest::addRow("%s, %s", c.name, leaveName)
                    << c.nmax << c.area << c.dialog << c.returnField << c.listAfter << c.areaAfter
                    << leave;
            }
        }
    }
    void reportsAndLeadsBack() {
        QFETCH(QString, nmax);
        QFETCH(QString, area);
        QFETCH(QString, dialog);
        QFETCH(QString, returnField);
        QFETCH(int, listAfter);
        QFETCH(QString, areaAfter);
        QFETCH(Leave, leave);

        // A good search first fills the list, so the count afterwards tells whether the bad
        // request kept or cleared it.
        search("5", "3");
        QCOMPARE(list()->count(), 12);
        search(area, nmax);

        QWidget* shown = window(dialog);
        QVERIFY(shown);
        QTRY_COMPARE(QApplication::activeWindow(), shown);
        QCOMPARE(QApplication::activeModalWidget(), shown);
        QCOMPARE(list()->count(), listAfter);
        QCOMPARE(field("txtDientich")->text(), areaAfter);
        // The status line still reports the earlier 12 options even where the list was emptied.
        QCOMPARE(field("txtStatus")->text(), QStringLiteral("Có 12 phương án."));
        // Only the expected dialog is up; each of the others must be absent.
        for (const char* other : {"frmLoi", "frmLoiNmax", "frmKhongthayPA", "frmAbout"}) {
            if (dialog != QLatin1String(other)) QVERIFY(!window(other));
        }

        switch (leave) {
            case Leave::OkClick:
                QVERIFY(click(control("cmdOK", shown)));
                break;
            case Leave::Enter:
                // The key goes to the dialog's window handle, the path a real key press takes.
                QTest::keyClick(shown->windowHandle(), Qt::Key_Return);
                break;
            case Leave::CloseBox:
                shown->close();
                break;
        }

        // Once the dialog is gone, no modal widget may remain before the main window is active
        // again.
        QTRY_VERIFY(!window(dialog));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QTRY_COMPARE(QApplication::activeWindow(), mainWindow());
        // Focus returns to the field the case names, the one to correct. An empty field has no
        // selection, so selectionStart is -1; otherwise the whole text is selected with the caret
        // at its end.
        QLineEdit* back = field(returnField);
        QCOMPARE(QApplication::focusWidget(), back);
        // Selected as the window turns active again, so that a screen reader hears it once.
        QTRY_COMPARE(back->selectionStart(), back->text().isEmpty() ? -1 : 0);
        QTRY_COMPARE(back->selectedText(), back->text());
        QCOMPARE(back->cursorPosition(), back->text().size());
    }

    // Title bars and widget tooltips are drawn by the window system in its own font, which may
    // have no Vietnamese letters: every one that any window shows is plain ASCII.
    void titlesAndTooltipsArePlainAscii() {
        // A set, so a title shared by two dialogs counts once toward the expected six.
        QSet<QString> drawn;
        const auto collect = [&drawn](QWidget* shown) {
            drawn << shown->windowTitle();
            for (const QWidget* widget : shown->findChildren<QWidget*>())
                if (!widget->toolTip().isEmpty()) drawn << widget->toolTip();
        };
        collect(mainWindow());
        const struct {
            const char* area;
            const char* nmax;
            const char* opens;
        } ways[] = {{"abc", "3", "frmLoi"},
                    {"5", "0", "frmLoiNmax"},
                    {"40", "3", "frmKhongthayPA"},
                    {nullptr, nullptr, "frmAbout"}};
        // A way with no area opens its dialog by clicking About instead of searching.
        for (const auto& way : ways) {
            if (way.area)
                search(way.area, way.nmax);
            else
                QVERIFY(click(control("cmdAbout")));
            QWidget* shown = window(way.opens);
            QVERIFY2(shown, way.opens);
            QTRY_COMPARE(QApplication::activeWindow(), shown);
            collect(shown);
            QVERIFY(click(control("cmdOK", shown)));
            QTRY_COMPARE(QApplication::activeWindow(), mainWindow());
        }
        // The program's title, the two fields' tooltips, and the titles of the error, no-option
        // and About boxes; the two error boxes share theirs.
        QCOMPARE(drawn.size(), 6);
        // Each character's code must be below 0x80.
        for (const QString& text : drawn) {
            const bool ascii =
                std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
            QVERIFY2(ascii, qPrintable(text));
        }
    }

    // Escape must do nothing: after events settle the dialog is still up and no end request was
    // counted, so only OK closes it.
    void escapeDoesNotLeaveAMessage() {
        search("abc", "3");
        QWidget* shown = window("frmLoi");
        QVERIFY(shown);
        QTest::keyClick(shown->windowHandle(), Qt::Key_Escape);
        QVERIFY(settled());
        QVERIFY(window("frmLoi"));
        QCOMPARE(endRequests(), 0);
        QVERIFY(click(control("cmdOK", shown)));
        QTRY_VERIFY(!window("frmLoi"));
    }

    void blocksTheMainWindowWhileUp() {
        search("5", "3");
        // Clicking the third option fills txtF; its text is kept to prove that blocked input
        // leaves it unchanged.
        QVERIFY(click(list()->viewport(), list()->visualItemRect(list()->item(2)).center()));
        const QString shownArea = field("txtF")->text();
        search("40", "3");
        QWidget* shown = window("frmKhongthayPA");
        QVERIFY(shown);
        QTRY_COMPARE(QApplication::activeWindow(), shown);

        // Window-level input goes through the window system's modal blocking.
        QWindow* mainHandle = mainWindow()->windowHandle();
        const QPoint reset = control("cmdReset")->geometry().center();
        // The click at Reset's centre and the Escape both go to the main window's handle while the
        // dialog is modal.
        QTest::mouseClick(mainHandle, Qt::LeftButton, {}, reset);
        QTest::keyClick(mainHandle, Qt::Key_Escape);
        QVERIFY(settled());
        QVERIFY(window("frmKhongthayPA"));
        QCOMPARE(endRequests(), 0);
        // Neither input got through: the status, the selected option's area and the typed "40" are
        // as before.
        QCOMPARE(field("txtStatus")->text(), QStringLiteral("Có 12 phương án."));
        QCOMPARE(field("txtF")->text(), shownArea);
        QCOMPARE(field("txtDientich")->text(), QStringLiteral("40"));
        QVERIFY(mainWindow()->isVisible());

        QVERIFY(click(control("cmdOK", shown)));
        QTRY_VERIFY(!window("frmKhongthayPA"));
        QTRY_COMPARE(QApplication::activeWindow(), mainWindow());
        // The same click now reaches the window: Reset runs.
        QTest::mouseClick(mainHandle, Qt::LeftButton, {}, reset);
        // With the dialog gone, the same click runs Reset and the status returns to its waiting
        // text.
        QTRY_COMPARE(field("txtStatus")->text(), QStringLiteral("Chờ nhập số liệu..."));
    }

    void showsTheDesignedMessage_data() {
        QTest::addColumn<QString>("nmax");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("heightTwips");
        // Heights are given in twips, at 15 twips per pixel, and are checked against the dialog's
        // pixel height.
        QTest::newRow("frmLoi") << "3"
                                << "0"
                                << "frmLoi"
                                << "Thong bao loi"
                                << "Làm ơn kiểm tra lại số liệu. Chương trình chỉ chấp nhận các "
                                   "giá trị diện tích thép là số dương và nhỏ hơn 100. Cảm ơn."
                                << 1815;
        QTest::newRow("frmLoiNmax") << "-2"
                                    << "5"
                                    << "frmLoiNmax"
                                    << "Thong bao loi"
                                    << "Làm ơn kiểm tra lại số liệu. Chương trình chỉ chấp nhận "
                                       "các giá trị Nmax là số dương. Cảm ơn."
                                    << 1815;
        QTest::newRow("frmKhongthayPA")
            << "16"
            << "99.9"
            << "frmKhongthayPA"
            << "Khong tim thay phuong an nao"
            << "Không tìm thấy phương án nào. Cần tăng số thanh thép trên một tiết diện (Nmax). "
               "Cảm ơn."
            << 1455;
    }
    void showsTheDesignedMessage() {
        QFETCH(QString, nmax);
        QFETCH(QString, area);
        QFETCH(QString, dialog);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(int, heightTwips);
        search(area, nmax);
        QWidget* shown = window(dialog);
        QVERIFY(shown);
        QTRY_COMPARE(QApplication::activeWindow(), shown);
        QCOMPARE(shown->windowTitle(), title);
        auto* label = control<QLabel>("Label1", shown);
        QVERIFY(label);
        QCOMPARE(label->text(), message);
        QVERIFY(label->wordWrap());
        // The width is always 216 pixels. A height of 1815 twips gives 121 pixels, and 1455 gives
        // 97.
        QCOMPARE(shown->size(), QSize(216, heightTwips / 15));
        auto* ok = control<QPushButton>("cmdOK", shown);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        // The OK button has the focus as the dialog opens.
        QCOMPARE(QApplication::focusWidget(), ok);
        // The dialog may not be minimised or maximised.
        QVERIFY(!(shown->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(shown->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    // Shown twice, and centred within a pixel on the main window's screen each time. Because the
    // first showing is moved before it closes, the second proves the position is not remembered.
    void reopensCentredAndFresh() {
        const QRect screen = mainWindow()->screen()->geometry();
        for (int showing = 0; showing < 2; ++showing) {
            search("abc", "3");
            QWidget* shown = window("frmLoi");
            QVERIFY(shown);
            const QRect frame = shown->frameGeometry();
            QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= 1);
            QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= 1);
            shown->move(5, 5);  // the user drags it away
            QVERIFY(click(control("cmdOK", shown)));
            QTRY_VERIFY(!window("frmLoi"));
        }
    }
};

VESMAROT_WINDOW_TEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
