/*
 * Tests the printer window against a real database in a fresh data folder. Rows go in through
 * addRow(), the window shows and edits them in its grid, and stored() reads them back through a
 * separate table, so a check sees what was saved and not what the window still holds. The window
 * comes in two variants: built on a database it opens its own table and keeps the printer column
 * locked, while Execute() works on the caller's table and lets that column be edited. Edits are
 * made with simulated keys, and closing the window has to store whatever is still open.
 */
#include "print/tfrmdrucker.h"
#include "db/shareddb.h"
#include "print/printers.h"
#include "printtesthelpers.h"
#include "testenv.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

using namespace dvl;
using dvltest::MessageRecorder;

namespace {

const QString infoText =
    QStringLiteral("Sollte ein Modul nicht angezeigt werden, müssen Sie dieses Modul einmal starten.\r\n"
                   "Anschließend sollte auch dies Angezeigt werden.");

// These values are used as grid column numbers, so their order must match the order of the
// window's columns. The first test pins that order through titles and field names.
enum Column { cName, cSpalte, cZeile, cKopien, cDrucker, cAusrichtung };

/// The shared database of a fresh data folder with settings rows, and two
/// printers of which "Kyocera FS" is the default.
class DruckerTest : public dvltest::SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        print::Printers::setSystemPrintersForTest(QStringList{"Brother HL", "Kyocera FS"}, "Kyocera FS");
        // The data folder has to exist before the database is opened, since the open call is asked
        // to create the database in it.
        QDir().mkpath(dataPath());
        ASSERT_TRUE(db::openSharedDatabase(database, dataPath(), db::Database::Mode::CreateIfMissing));
    }
    void TearDown() override {
        print::Printers::setSystemPrintersForTest(std::nullopt);
        SuiteFixture::TearDown();
    }
    // A failed insert ends only this helper, because a fatal assertion returns from the function
    // it stands in. The test goes on, but is marked as failed.
    void addRow(const QString &name, int schnittst, int zeile = 0, int spalte = 0) {
        ASSERT_TRUE(database.insertOrIgnore(db::sBenutzTable(), {{"name", name},
                                                                 {"schnittst", schnittst},
                                                                 {"zeile", zeile},
                                                                 {"spalte", spalte},
                                                                 {"Anzahl_Kopien", 1},
                                                                 {"Orientation", "Hochformat"}}));
    }
    /// A row as stored, read through a table of its own.
    QVariantMap stored(const QString &name) {
        db::Table t(database, db::sBenutzTable());
        // A missing row gives an empty map, whose values read as 0 or as an empty text. A check
        // that expects 0 therefore cannot tell a missing row from a stored zero.
        if (!t.open() || !t.findKey({name})) return {};
        return t.record();
    }
    db::Database database;
};

TEST_F(DruckerTest, windowShowsTheSixColumnsWholeInAtLeast708By429) {
    addRow("URSPRUNGSZEUGNIS", 0);
    TfrmDrucker form(database);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Drucker - Justierung"));
    EXPECT_EQ(form.DBGridPlus1->height(), 429);
    EXPECT_GE(form.DBGridPlus1->width(), 708);
    // Widened where the columns need it: the last one ends inside the grid.
    const QHeaderView *header = form.DBGridPlus1->horizontalHeader();
    // The last column's left edge plus its width must not pass the header's width, otherwise the
    // column would be cut off or need scrolling. This is why the grid's width above is only a
    // lower bound.
    EXPECT_LE(header->sectionPosition(cAusrichtung) + header->sectionSize(cAusrichtung), header->width());
    EXPECT_EQ(form.Schliessen1->text(), QStringLiteral("&Schließen"));
    EXPECT_EQ(form.Info1->text(), QStringLiteral("&Info"));
    EXPECT_EQ(form.MainMenu1->actions(), (QList<QAction *>{form.Schliessen1, form.Info1}));

    grid::TDBGridPlus *g = form.DBGridPlus1;
    QStringList titles;
    for (int c = 0; c < g->gridModel()->columnCount(); ++c)
        titles << g->gridModel()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titles, (QStringList{"Formular-Name", "Spalte in 10/mm", "Zeile in 10/mm", "Anzahl Kopien",
                                   "Drucker", "Ausrichtung"}));
    QStringList fields;
    for (const grid::TColumn &c : g->Columns())
        fields << c.FieldName;
    EXPECT_EQ(fields, (QStringList{"name", "spalte", "zeile", "Anzahl_Kopien", "schnittst", "Orientation"}));
    EXPECT_EQ(g->columnWidth(cDrucker), 233);
    EXPECT_EQ(g->columnWidth(cAusrichtung), 109);
    // Only the printer and orientation columns have fixed widths. The others follow the grid's own
    // default for their column, which this compares against instead of fixed pixel counts.
    for (int c : {cName, cSpalte, cZeile, cKopien})
        EXPECT_EQ(g->columnWidth(c), g->DefaultColumnWidth(c));
    EXPECT_EQ(g->rowHeight(0), 17);
    EXPECT_EQ(g->DefaultRowHeight(), 17);
    EXPECT_EQ(g->horizontalHeader()->height(), QFontMetrics(g->titleFont()).height() + 4);
}

TEST_F(DruckerTest, druckerCellShowsThePrinterNameAndNothingForAnUnknownIndex) {
    struct Case {
        const char *name;
        int schnittst;
        QString expected;
    };
    // With two system printers, -1 resolves to the default, 0 and 1 are list entries and 2 is the
    // PDF target. 7 and -3 fit none of these and show an empty cell. The names begin with A to F,
    // so insertion order and name order agree and a case's position is also its grid row.
    const Case cases[] = {
        {"A_STANDARD", -1, "Kyocera FS"}, {"B_ERSTER", 0, "Brother HL"}, {"C_ZWEITER", 1, "Kyocera FS"},
        {"D_PDF", 2, "PDF-Datei"},        {"E_ENTFERNT", 7, ""},         {"F_NEGATIV", -3, ""},
    };
    for (const Case &c : cases)
        addRow(QString::fromLatin1(c.name), c.schnittst);
    TfrmDrucker form(database);
    for (int row = 0; row < int(std::size(cases)); ++row) {
        EXPECT_EQ(form.CellText(row, cName), QString::fromLatin1(cases[row].name));
        EXPECT_EQ(form.CellText(row, cDrucker), cases[row].expected) << cases[row].name;
    }
    // Drawing every cell, the removed printer among them, is safe.
    form.show();
    form.DBGridPlus1->grab();
}

TEST_F(DruckerTest, defaultPrinterCellIsEmptyWhenThereIsNoDefaultPrinter) {
    // Replaces the list from SetUp(), so -1 has nothing to resolve to. It has to come before the
    // form is built and its cells are read.
    print::Printers::setSystemPrintersForTest(QStringList{"Brother HL"}, QString());
    addRow("URSPRUNGSZEUGNIS", -1);
    TfrmDrucker form(database);
    EXPECT_EQ(form.CellText(0, cDrucker), QString());
    form.show();
    form.DBGridPlus1->grab();
}

TEST_F(DruckerTest, cellsAreWrittenInBlueAndTheSelectedCellInTheHighlight) {
    addRow("URSPRUNGSZEUGNIS", 0, 12, 34);
    addRow("URSPRUNG RUECKSEITE", 1);
    TfrmDrucker form(database);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    grid::TDBGridPlus *g = form.DBGridPlus1;
    g->setFocus();
    // Selecting row 0's offset cell leaves the name cell of row 1 unselected, so one picture holds
    // both kinds of cell.
    g->setCurrentIndex(g->gridModel()->index(0, cSpalte));
    const QImage image = g->viewport()->grab().toImage();
    // Collects the different pixel colours inside a cell. Looking for pure blue in this set works
    // without knowing where the letters fall.
    auto colours = [&image](const QRect &r) {
        QSet<QRgb> set;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                set.insert(image.pixel(x, y));
        return set;
    };
    const QRect plain = g->visualRect(g->gridModel()->index(1, cName));
    const QSet<QRgb> plainColours = colours(plain);
    EXPECT_TRUE(plainColours.contains(QColor(Qt::blue).rgb()));
    // A pixel next to the right edge at half height lies beyond the text, so it shows the cell's
    // background.
    EXPECT_EQ(image.pixel(plain.right() - 1, plain.center().y()), g->palette().color(QPalette::Base).rgb());
    const QRect selected = g->visualRect(g->gridModel()->index(0, cSpalte));
    EXPECT_EQ(image.pixel(selected.right() - 1, selected.center().y()),
              g->palette().color(QPalette::Highlight).rgb());
    // The selected cell holds the text 34, so the absence of blue means that the text changes its
    // colour along with the background.
    EXPECT_FALSE(colours(selected).contains(QColor(Qt::blue).rgb()));
    // The text starts 1 pixel right of the cell's left edge.
    int firstInk = -1;
    // Scans column by column from the left and stops at the first pixel that is not background. If
    // the cell were blank, firstInk would stay -1 and fail the lower bound below.
    for (int x = plain.left(); x <= plain.right() && firstInk < 0; ++x)
        for (int y = plain.top(); y <= plain.bottom(); ++y)
            if (image.pixel(x, y) != g->palette().color(QPalette::Base).rgb()) {
                firstInk = x;
                break;
            }
    EXPECT_GE(firstInk, plain.left() + 1);
    // The upper bound leaves two pixels of play, because a letter may begin with a blank margin of
    // its own.
    EXPECT_LE(firstInk, plain.left() + 3);
}

TEST_F(DruckerTest, launcherWindowKeepsNameAndPrinterReadOnly) {
    addRow("URSPRUNGSZEUGNIS", 0);
    TfrmDrucker form(database);
    form.show();
    grid::DBGridModel *model = form.DBGridPlus1->gridModel();
    // The flags tell what the model permits. The key presses further down then check that the grid
    // respects them and that nothing reaches the table.
    EXPECT_FALSE(model->flags(model->index(0, cName)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(model->index(0, cDrucker)) & Qt::ItemIsEditable);
    for (int c : {cSpalte, cZeile, cKopien, cAusrichtung})
        EXPECT_TRUE(model->flags(model->index(0, c)) & Qt::ItemIsEditable) << c;
    dvltest::openCellEditor(form.DBGridPlus1, 0, cName);
    EXPECT_EQ(dvltest::openEditor<QLineEdit>(form.DBGridPlus1), nullptr);
    // No editor is open, so the key goes to the grid itself, where typing could start an edit. The
    // stored name shows that it does not.
    QTest::keyClicks(form.DBGridPlus1, QStringLiteral("X"));
    form.close();
    EXPECT_EQ(stored("URSPRUNGSZEUGNIS").value("name").toString(), QStringLiteral("URSPRUNGSZEUGNIS"));
    EXPECT_EQ(stored("URSPRUNGSZEUGNIS").value("schnittst").toInt(), 0);
}

TEST_F(DruckerTest, offsetsTypedIntoTheGridAreStoredOnClosingAndTakeWholeNumbersOnly) {
    addRow("URSPRUNGSZEUGNIS", 0);
    addRow("URSPRUNG RUECKSEITE", 0);
    TfrmDrucker form(database);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The letter is rejected while typing and the digits around it are kept, so "2a5" arrives as
    // 25.
    QLineEdit *edit = dvltest::typeIntoCell(form.DBGridPlus1, 0, cSpalte, QStringLiteral("2a5"));
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_Return);
    // Qt's item delegate can queue the commit that follows Return. Running the events finishes the
    // first edit before the second editor opens.
    QApplication::processEvents();
    // The second row's edit is still open in its cell when the window closes.
    ASSERT_NE(dvltest::typeIntoCell(form.DBGridPlus1, 1, cZeile, QStringLiteral("-7")), nullptr);
    form.Schliessen1->trigger();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(stored("URSPRUNGSZEUGNIS").value("spalte").toInt(), 25);
    EXPECT_EQ(stored("URSPRUNG RUECKSEITE").value("zeile").toInt(), -7);
    // Nothing may be left in edit state after closing, or the last value would exist only in the
    // window's table.
    EXPECT_FALSE(form.dsBenutz()->isEditing());
}

TEST_F(DruckerTest, ausrichtungIsADropDownOfHochformatAndQuerformat) {
    addRow("URSPRUNGSZEUGNIS", 0);
    TfrmDrucker form(database);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    dvltest::openCellEditor(form.DBGridPlus1, 0, cAusrichtung);
    QComboBox *combo = dvltest::openEditor<QComboBox>(form.DBGridPlus1);
    ASSERT_NE(combo, nullptr);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    EXPECT_EQ(items, (QStringList{"Hochformat", "Querformat"}));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Hochformat"));
    EXPECT_FALSE(combo->isEditable());
    // Changes the choice without confirming it. The combo box is still open at form.close(), so
    // the new value is stored only if closing commits the editor.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Querformat"));
    form.close();
    EXPECT_EQ(stored("URSPRUNGSZEUGNIS").value("Orientation").toString(), QStringLiteral("Querformat"));
}

TEST_F(DruckerTest, infoTellsThatRowsAppearAfterAModuleRanOnce) {
    MessageRecorder messages;
    TfrmDrucker form(database);
    form.Info1->trigger();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].kind, MsgKind::Information);
    EXPECT_EQ(messages.messages()[0].text, infoText);
}

TEST_F(DruckerTest, setDefaultPrintersPointsEveryRowAtTheDefaultPrinterQuietly) {
    addRow("URSPRUNGSZEUGNIS", 0, 5, 6);
    addRow("URSPRUNG RUECKSEITE", 1);
    addRow("EUR.1", 7);
    MessageRecorder messages;
    TfrmDrucker form(database);
    QList<Qt::CursorShape> cursors;
    // afterPost fires for each stored row, so the list records the cursor shape at every post.
    // Without an override cursor it notes an arrow, which makes a missing wait cursor show up as a
    // wrong entry.
    QObject::connect(form.dsBenutz(), &db::Table::afterPost, &form, [&cursors] {
        cursors << (QApplication::overrideCursor() ? QApplication::overrideCursor()->shape()
                                                   : Qt::ArrowCursor);
    });
    EXPECT_TRUE(form.SetDefaultPrinters());
    EXPECT_EQ(cursors, (QList<Qt::CursorShape>{Qt::WaitCursor, Qt::WaitCursor, Qt::WaitCursor}));
    // The wait cursor must be taken off again, as an override cursor applies to the whole
    // application and would outlast the window.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(messages.messages().isEmpty());
    for (const QString name : {"URSPRUNGSZEUGNIS", "URSPRUNG RUECKSEITE", "EUR.1"})
        EXPECT_EQ(stored(name).value("schnittst").toInt(), -1) << name.toStdString();
    // The row was added with zeile 5 and spalte 6. Setting the printer must not write defaults
    // over the offsets.
    EXPECT_EQ(stored("URSPRUNGSZEUGNIS").value("zeile").toInt(), 5) << "only the printer changes";
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(form.CellText(row, cDrucker), QStringLiteral("Kyocera FS"));
}

TEST_F(DruckerTest, setDefaultPrintersChangesNoRowWhenOneCannotBeStored) {
    addRow("A", 0);
    addRow("B", 1);
    addRow("C", 0);
    // A row that the database refuses to change, half-way through.
    ASSERT_TRUE(database.exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON \"S_benutz\" WHEN NEW.name = 'C' "
                       "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")));
    MessageRecorder messages;
    TfrmDrucker form(database);
    EXPECT_FALSE(form.SetDefaultPrinters());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].kind, MsgKind::Error);
    // Only the first line, up to the carriage return, is compared. What follows it is left open.
    EXPECT_TRUE(messages.messages()[0].text.startsWith(
        QStringLiteral("Die Formulare konnten nicht auf den Standarddrucker gesetzt werden.\r")));
    // A and B keep 0 and 1 although their updates are allowed, so the change is all or nothing.
    EXPECT_EQ(stored("A").value("schnittst").toInt(), 0);
    EXPECT_EQ(stored("B").value("schnittst").toInt(), 1);
    EXPECT_EQ(stored("C").value("schnittst").toInt(), 0);
    EXPECT_FALSE(form.dsBenutz()->isEditing());
    // The grid must return to the old state too: row A shows the printer at index 0 again and not
    // the default.
    EXPECT_EQ(form.CellText(0, cDrucker), QStringLiteral("Brother HL"));
}

TEST_F(DruckerTest, moduleWindowWorksOnTheCallersTableAndStoresItAfterwards) {
    addRow("URSPRUNGSZEUGNIS", 0);
    addRow("URSPRUNG RUECKSEITE", 0);
    db::Table tbbenutz(database, db::sBenutzTable());
    // Key order puts "URSPRUNG RUECKSEITE" before "URSPRUNGSZEUGNIS", because a space sorts before
    // the letter S. Insertion order would be the other way round, so the first row tells which
    // order the window uses.
    tbbenutz.setOrder(db::Table::Order::Key);
    ASSERT_TRUE(tbbenutz.open());
    bool checked = false;
    dvltest::onNextWindow<TfrmDrucker>(&checked, [&](TfrmDrucker *form) {
        EXPECT_FALSE(form->isLauncherVariant());
        // The window must use the very table object it was given, not a second one on the same
        // data, so that its edits and its position carry over to the caller.
        EXPECT_EQ(form->dsBenutz(), &tbbenutz);
        grid::DBGridModel *model = form->DBGridPlus1->gridModel();
        // Key order of the caller's table: "URSPRUNG RUECKSEITE" first.
        EXPECT_EQ(form->CellText(0, cName), QStringLiteral("URSPRUNG RUECKSEITE"));
        EXPECT_FALSE(model->flags(model->index(0, cName)) & Qt::ItemIsEditable);
        EXPECT_TRUE(model->flags(model->index(0, cDrucker)) & Qt::ItemIsEditable);
        // In key order row 1 is "URSPRUNGSZEUGNIS". The editor is still open when the close action
        // runs, so the 3 has to be committed by closing.
        ASSERT_NE(dvltest::typeIntoCell(form->DBGridPlus1, 1, cKopien, QStringLiteral("3")), nullptr);
        form->Schliessen1->trigger();
    });
    // Returns only after the modal window has closed, so the results can be checked directly
    // afterwards.
    TfrmDrucker::Execute(tbbenutz, nullptr);
    ASSERT_TRUE(checked);
    EXPECT_FALSE(tbbenutz.isEditing());
    EXPECT_EQ(stored("URSPRUNGSZEUGNIS").value("Anzahl_Kopien").toInt(), 3);
    // The caller's table is left standing on the row that was edited last.
    EXPECT_EQ(tbbenutz.value("name").toString(), QStringLiteral("URSPRUNGSZEUGNIS"));
}

} // namespace
