// What a screen reader is told: roles, names and descriptions through Qt's accessibility layer.
#include <QAccessible>
#include <QAccessibleTableCellInterface>

#include "tests/ui/window_test.h"

using namespace vesmarot;

namespace {

// A null object gives null without asking Qt, so a control that is not found fails the QVERIFY
// that follows instead of reaching the accessibility layer.
QAccessibleInterface* Accessible(QObject* object) {
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

}  // namespace

// Each private slot runs as one Qt Test case, and a slot with a _data twin runs once for each row
// the twin adds, reading that row's columns through QFETCH.
class AccessibilityTest : public test::WindowTest {
    Q_OBJECT
  private slots:
    // The main window must present itself as a plain window named after the program, with the
    // program name as its spoken name.
    void mainWindowIsAWindowWithItsTitle() {
        QAccessibleInterface* main = Accessible(mainWindow());
        QVERIFY(main);
        QCOMPARE(main->role(), QAccessible::Window);
        QCOMPARE(main->text(QAccessible::Name), QStringLiteral("Vesmarot"));
    }

    // Each row names a control by its object name as it stands, the name a reader speaks, and the
    // description it speaks; an empty description means the reader says nothing beyond the name.
    void everyControlHasAName_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("area field") << "txtDientich"
                                    << "Diện tích cốt thép cần (cm²)"
                                    << "";
        // The only row with a description: the Vietnamese sentence with diacritics, not the
        // plain-ASCII tooltip the field shows with the mouse.
        QTest::newRow("Nmax field") << "txtNmax"
                                    << "Số thanh thép tối đa (Nmax)"
                                    << "Số thanh thép tối đa trong một tiết diện";
        QTest::newRow("option list") << "lstPA"
                                     << "Các phương án"
                                     << "";
        QTest::newRow("status box") << "txtStatus"
                                    << "Trạng thái"
                                    << "";
        QTest::newRow("area box") << "txtF"
                                  << "Diện tích của phương án đã chọn (cm²)"
                                  << "";
        QTest::newRow("OK") << "cdmOK"
                            << "OK"
                            << "";
        QTest::newRow("Reset") << "cmdReset"
                               << "Reset"
                               << "";
        QTest::newRow("Cancel") << "cmdExit"
                                << "Cancel"
                                << "";
        QTest::newRow("About") << "cmdAbout"
                               << "About..."
                               << "";
        QTest::newRow("picture") << "Picture1"
                                 << "Biểu tượng Vesmarot"
                                 << "";
    }
    void everyControlHasAName() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QAccessibleInterface* iface = Accessible(this->control(control));
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), name);
        // Normalizing to NFC must leave the spoken name unchanged. A name typed with combining
        // marks looks the same on screen but would fail this check.
        QCOMPARE(iface->text(QAccessible::Name).normalized(QString::NormalizationForm_C), name);
        // Spoken: never the plain-ASCII tooltip, and nothing where the name says it all.
        QCOMPARE(iface->text(QAccessible::Description), description);
    }

    // A 5 cm2 search with Nmax 3 gives 12 options; the first three rows are checked by name and
    // must carry the φ sign, and each must also have a spoken description.
    void optionsAreReadWithTheDiameterSign() {
        search("5", "3");
        QAccessibleInterface* listIface = Accessible(list());
        QVERIFY(listIface && listIface->tableInterface());
        QAccessibleTableInterface* table = listIface->tableInterface();
        QCOMPARE(table->rowCount(), 12);
        const QStringList expected{"3φ16", "2φ16+1φ18", "1φ16+2φ18"};
        for (int row = 0; row < expected.size(); ++row) {
            QAccessibleInterface* cell = table->cellAt(row, 0);
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Name), expected.at(row));
            QVERIFY(!cell->text(QAccessible::Description).isEmpty());
        }
        // The item itself keeps the letter its area is read back from.
        QCOMPARE(list()->item(1)->text(), QStringLiteral("2f16+1f18"));
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A reader that counts only the rows in view is told every option all the same, and the
    // counts follow each new search rather than the interfaces made for the last one.
    void optionsTellTheirPositionAndNumber_data() {
        // Each row sets the area and Nmax of the second search and the number of options that
        // search must give.
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("nmax");
        QTest::addColumn<int>("count");
        QTest::newRow("5 cm2, Nmax 3") << "5"
                                       << "3" << 12;
        QTest::newRow("2 cm2, Nmax 2") << "2"
                                       << "2" << 5;
        // 72 cm2 with Nmax 255 gives 736 rows, the largest list, so rows deep below the visible
        // part are checked too.
        QTest::newRow("the most options") << "72"
                                          << "255" << 736;
    }
    void optionsTellTheirPositionAndNumber() {
        QFETCH(QString, area);
        QFETCH(QString, nmax);
        QFETCH(int, count);
        // A first search whose items a reader has already asked for.
        search("5", "3");
        QAccessibleInterface* listIface = Accessible(list());
        // child(11) is the twelfth and last row of the 5 cm2 search. Asking for it makes its
        // interface exist before the list is refilled, so a count or child kept from that search
        // would show below, most plainly in the 2 cm2 row where only 5 remain.
        QVERIFY(listIface->child(11));
        search(area, nmax);
        QCOMPARE(listIface->childCount(), count);
        // With no attributes interface this gives an empty hash, so the value looked up is an
        // empty string and the comparison fails instead of crashing.
        const auto custom = [](QAccessibleInterface* iface) {
            QAccessibleAttributesInterface* attributes = iface->attributesInterface();
            return attributes ? attributes->attributeValue(QAccessible::Attribute::Custom)
                                    .value<QHash<QString, QString>>()
                              : QHash<QString, QString>{};
        };
        QCOMPARE(custom(listIface).value("setsize"), QString::number(count));
        // The first, middle and last rows: for 736 options these are rows 0, 368 and 735. posinset
        // counts from one, so row 0 must read 1 and row 735 must read 736.
        for (int row : {0, count / 2, count - 1}) {
            QAccessibleInterface* item = listIface->child(row);
            QVERIFY(item);
            QCOMPARE(listIface->indexOfChild(item), row);
            QCOMPARE(item->role(), QAccessible::ListItem);
            QCOMPARE(custom(item).value("posinset"), QString::number(row + 1));
            QCOMPARE(custom(item).value("setsize"), QString::number(count));
        }
        // One past the last row there must be no child at all, not an interface left over from an
        // earlier, longer list.
        QVERIFY(!listIface->child(count));
    }

    // What the option list tells is its own: any other list (a file dialog's, say) keeps Qt's.
    void onlyTheOptionListTellsPositionAndNumber() {
        // A separate list widget outside the program's window, shown so that Qt gives it an
        // accessible interface like any other list.
        QListWidget other;
        other.addItems({"a", "b"});
        other.show();
        using Custom = QHash<QString, QString>;
        const auto setSize = [](QAccessibleInterface* iface) {
            QAccessibleAttributesInterface* attributes = iface->attributesInterface();
            return attributes ? attributes->attributeValue(QAccessible::Attribute::Custom)
                                    .value<Custom>()
                                    .value("setsize")
                              : QString();
        };
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&other);
        QVERIFY(iface);
        // The other list must report no setsize of its own, whether it lacks an attributes
        // interface or only that key.
        QCOMPARE(setSize(iface), QString());
        search("5", "3");
        // The program's own list still reports its count after that, so the attribute is tied to
        // the option list alone.
        QCOMPARE(setSize(Accessible(list())), QStringLiteral("12"));
    }

    // Choosing an option through the reader does what a click does: the area it provides shows.
    void anOptionChosenByAReaderShowsItsArea() {
        search("5", "3");
        QAccessibleInterface* listIface = Accessible(list());
        QAccessibleSelectionInterface* selection = listIface->selectionInterface();
        QVERIFY(selection);
        // Row 1 is the second option of the 5 cm2 search, chosen through the selection interface
        // alone, with no click.
        QVERIFY(selection->select(listIface->child(1)));
        QCOMPARE(selection->selectedItemCount(), 1);
        QVERIFY(selection->isSelected(listIface->child(1)));
        QVERIFY(listIface->child(1)->state().selected);
        // Only the last digits are compared, which keeps the user's decimal separator out of the
        // check.
        QVERIFY(field("txtF")->text().endsWith(QStringLiteral("566")));
    }
#endif

    // A magnifier or a reader's highlight finds each character where the box draws it: the box
    // that a character's rect names, taken from a quarter in from either side, is the one
    // before it and the one after it, by Qt's own layout of the box.
    void characterRectsAreWhereTheBoxDrawsThem_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("area field") << "txtDientich";
        QTest::newRow("Nmax field") << "txtNmax";
        QTest::newRow("status line (read-only, fitted)") << "txtStatus";
        QTest::newRow("selected area (read-only)") << "txtF";
    }
    void characterRectsAreWhereTheBoxDrawsThem() {
        QFETCH(QString, box);
        search("72", "255");
        // Clicking the second option of the largest search fills every box named in the rows
        // above, including the selected area and the status line, so each has text to measure.
        QVERIFY(click(list()->viewport(), list()->visualItemRect(list()->item(1)).center()));
        QLineEdit* edit = field(box);
        QVERIFY(!edit->text().isEmpty());
        // Drawn as it stands now: QLineEdit places its text as it paints.
        edit->repaint();
        QAccessibleTextInterface* text = Accessible(edit)->textInterface();
        QVERIFY(text);
        // The box in screen coordinates, the same coordinates characterRect reports in, so every
        // character rect must lie within it.
        const QRect inBox(edit->mapToGlobal(QPoint(0, 0)), edit->size());
        for (int offset = 0; offset < edit->text().size(); ++offset) {
            const QRect rect = text->characterRect(offset);
            QVERIFY2(inBox.contains(rect), qPrintable(QString::number(offset)));
            const int y = rect.center().y();
            // For a character 8 pixels wide the two points are 2 and 6 pixels in from its left
            // edge. The first must give the character's own offset and the second the next one;
            // the +3 rounds the second point up so it never lands short of three quarters.
            QCOMPARE(text->offsetAtPoint(QPoint(rect.left() + rect.width() / 4, y)), offset);
            QCOMPARE(text->offsetAtPoint(QPoint(rect.left() + (3 * rect.width() + 3) / 4, y)),
                     offset + 1);
        }
        // The offset just past the last character has no rect, so it must give an empty one.
        QCOMPARE(text->characterRect(edit->text().size()), QRect());
    }

    // A text that is not a number fails the area check, an Nmax of 0 fails the Nmax check, and 40
    // cm2 with only 3 bars gives no option; each case opens its own dialog.
    void messagesAreAlertsCarryingTheirText_data() {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("nmax");
        QTest::addColumn<QString>("dialog");
        // The title as spoken, with diacritics; the window title the dialog shows is in plain
        // ASCII.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("bad area") << "abc"
                                  << "3"
                                  << "frmLoi"
                                  << "Thông báo lỗi"
                                  << "Làm ơn kiểm tra lại số liệu. Chương trình chỉ chấp nhận các "
                                     "giá trị diện tích thép là số dương và nhỏ hơn 100. Cảm ơn.";
        QTest::newRow("bad Nmax") << "5"
                                  << "0"
                                  << "frmLoiNmax"
                                  << "Thông báo lỗi"
                                  << "Làm ơn kiểm tra lại số liệu. Chương trình chỉ chấp nhận các "
                                     "giá trị Nmax là số dương. Cảm ơn.";
        QTest::newRow("no option") << "40"
                                   << "3"
                                   << "frmKhongthayPA"
                                   << "Không tìm thấy phương án nào"
                                   << "Không tìm thấy phương án nào. Cần tăng số thanh thép trên "
                                      "một tiết diện (Nmax). Cảm ơn.";
    }
    void messagesAreAlertsCarryingTheirText() {
        QFETCH(QString, area);
        QFETCH(QString, nmax);
        QFETCH(QString, dialog);
        QFETCH(QString, title);
        QFETCH(QString, message);
        search(area, nmax);
        QWidget* shown = window(dialog);
        QVERIFY(shown);
        QAccessibleInterface* iface = Accessible(shown);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::AlertMessage);
        QCOMPARE(iface->text(QAccessible::Name), title);
        // The message is read once, from the dialog's label, and nowhere else.
        QStringList read;
        for (int i = 0; i < iface->childCount(); ++i)
            read << iface->child(i)->text(QAccessible::Name);
        // The message must be among the children exactly once, and the dialog's own description
        // and value must be empty, so a reader does not say it a second time.
        QCOMPARE(read.count(message), 1);
        QVERIFY(iface->text(QAccessible::Description).isEmpty());
        QVERIFY(iface->text(QAccessible::Value).isEmpty());
        // The dialog is closed through its own OK button, and QTRY_VERIFY waits until the window
        // is gone, so no dialog is left open when the next case starts.
        QVERIFY(click(control("cmdOK", shown)));
        QTRY_VERIFY(!window(dialog));
    }

    // About opens as an ordinary dialog, not an alert. It is spoken with diacritics, while its
    // window title stays plain ASCII.
    void aboutStaysADialog() {
        QVERIFY(click(control("cmdAbout")));
        QWidget* about = window("frmAbout");
        QVERIFY(about);
        QAccessibleInterface* iface = Accessible(about);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Dialog);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Giới thiệu chương trình"));
        QCOMPARE(about->windowTitle(), QStringLiteral("Gioi thieu chuong trinh"));
        QVERIFY(click(control("cmdOK", about)));
        QTRY_VERIFY(!window("frmAbout"));
    }
};

VESMAROT_WINDOW_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
