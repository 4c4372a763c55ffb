/*
 * Drives the launcher's main window over small databases written for each test and checks what its
 * document list shows. A test first writes module descriptors and their databases, then starts the
 * launcher, selects a module and reads the result back through the window, the view and the list
 * model. Selecting a module sets the columns, rows, header text and selected row together, and
 * column clicks then reorder the rows. The sort column and direction live in the window, so they
 * outlast a refill of the list. The cases run from missing and damaged databases to a table of a
 * hundred thousand rows.
 */
#include "db/database.h"
#include "launchertestutil.h"
#include "tdoclistmodel.h"
#include "tfrmmain.h"
#include "tprivat_speedbutton.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTest>

using namespace dvl;
using dvltest::Beleg;
using dvltest::DescriptorText;

namespace {

// Takes the parts in the order the list shows them: d(5, 1, 2024) appears as 05.01.2024.
QDate d(int day, int month, int year) {
    return QDate(year, month, day);
}

// Uses m_main of the base fixture, so a module must be shown before clickHeader() is called. Tests
// that need no real mouse event call ListView1ColumnClick() directly.
class DocListTest : public dvltest::LauncherFixture {
protected:
    /// One module "Belege" over these documents, selected.
    TfrmMain &showModule(const QList<Beleg> &rows) {
        writeDescriptor(QStringLiteral("belege.png"), DescriptorText());
        createModuleDb(QStringLiteral("Belege"), rows);
        TfrmMain &main = startLauncher();
        main.ModulClick(0);
        return main;
    }
    void clickHeader(int section) {
        // The window is shown first so that the header has been laid out when its positions are
        // read.
        m_main->show();
        QHeaderView *header = m_main->ListView1->horizontalHeader();
        // Aims at the middle of the section, because a press near its edge would grab the resize
        // handle instead of sorting. The viewport position already allows for horizontal
        // scrolling.
        const int x = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
        // The header is a scroll area, so its mouse events arrive at the viewport and not at the
        // header widget itself.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }
};

TEST_F(DocListTest, anEmptyTableGivesTheColumnsButNoRows) {
    TfrmMain &main = showModule({});
    EXPECT_EQ(main.ActiveModul, 0);
    EXPECT_EQ(main.m_headerPanel->text(), QStringLiteral("Testbelege"));
    const TDocListModel *model = main.listModel();
    ASSERT_EQ(model->columnCount(), 4);
    EXPECT_EQ(model->rowCount(), 0);
    const QStringList captions{QStringLiteral("Beleg-Nr."), QStringLiteral("Datum"),
                               QStringLiteral("Empfänger"), QStringLiteral("Ort")};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), captions[c]);
    // With no rows there is nothing to select, and the selected row is -1 rather than 0.
    EXPECT_EQ(main.selectedRow(), -1);
}

// A module that never ran has no database file yet, and so no documents:
// its list looks like that of an empty table, and the launcher makes no file.
TEST_F(DocListTest, aModuleWithoutItsDatabaseFileShowsItsColumnsWithoutRows) {
    writeDescriptor(QStringLiteral("belege.png"), DescriptorText());
    const QString file = dataPath() + QStringLiteral("Belege.abs");
    ASSERT_FALSE(QFile::exists(file));
    // Set up before the launcher starts, so that a message raised during the start would be
    // recorded as well.
    dvltest::MessageRecorder messages;
    TfrmMain &main = startLauncher();
    QTest::mouseClick(main.m_modulButtons[0], Qt::LeftButton);
    EXPECT_EQ(main.ActiveModul, 0);
    EXPECT_EQ(main.m_headerPanel->text(), QStringLiteral("Testbelege"));
    const TDocListModel *model = main.listModel();
    const QStringList captions{QStringLiteral("Beleg-Nr."), QStringLiteral("Datum"),
                               QStringLiteral("Empfänger"), QStringLiteral("Ort")};
    ASSERT_EQ(model->columnCount(), captions.size());
    // The unit of width is the letter A in the view's own font, so the expected widths follow
    // whatever font the test machine uses.
    const int a = main.ListView1->fontMetrics().horizontalAdvance(QLatin1Char('A'));
    const int letters[] = {10, 10, 30, 20};
    for (int c = 0; c < captions.size(); ++c) {
        EXPECT_EQ(model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), captions[c]);
        EXPECT_EQ(main.ListView1->columnWidth(c), letters[c] * a) << c;
    }
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(main.selectedRow(), -1);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_FALSE(QFile::exists(file));
    // The pattern also covers files SQLite might leave beside the database, such as a journal,
    // whose names begin with the database name.
    EXPECT_EQ(QDir(dataPath()).entryList({QStringLiteral("Belege*")}, QDir::Files), QStringList());
}

TEST_F(DocListTest, columnWidthsAreTheFieldSizeInLettersA) {
    TfrmMain &main = showModule({});
    const int a = main.ListView1->fontMetrics().horizontalAdvance(QLatin1Char('A'));
    // Integer and date fields have no size of their own: ten letters.
    const int letters[] = {10, 10, 30, 20};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(main.ListView1->columnWidth(c), letters[c] * a) << c;
}

// The numbers 3, 1, 2 are neither ascending nor descending, so a sort applied while loading would
// show. A missing date or text gives an empty cell, and the first row is selected at once.
TEST_F(DocListTest, oneRowPerDocumentInTheTablesOwnOrder) {
    TfrmMain &main = showModule({{3, d(5, 1, 2024), QStringLiteral("Müller GmbH"), QStringLiteral("Köln")},
                                 {1, QVariant(), QStringLiteral("Schmidt"), QString()},
                                 {2, d(31, 12, 2023), QString(), QStringLiteral("Bonn")}});
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(column(1),
              (QStringList{QStringLiteral("05.01.2024"), QString(), QStringLiteral("31.12.2023")}));
    EXPECT_EQ(column(2), (QStringList{QStringLiteral("Müller GmbH"), QStringLiteral("Schmidt"), QString()}));
    EXPECT_EQ(main.selectedRow(), 0);
    EXPECT_EQ(main.SelectedIndex, 0);
}

TEST_F(DocListTest, documentNumbersSortAsNumbersAndTheFirstClickOnColumnZeroIsDescending) {
    TfrmMain &main = showModule({{1, QVariant(), {}, {}}, {10, QVariant(), {}, {}}, {2, QVariant(), {}, {}}});
    // SecondColumnClick holds the direction, and true means descending. The first click on column
    // 0 switches it to true, the next one back to false. Compared as text, 2 would come before 10
    // in the descending order; compared as numbers, 10 leads.
    clickHeader(0);
    EXPECT_TRUE(main.SecondColumnClick);
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("1")}));
    clickHeader(0);
    EXPECT_FALSE(main.SecondColumnClick);
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10")}));
    clickHeader(0);
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("1")}));
}

TEST_F(DocListTest, theFirstClickOnAnotherColumnSortsAscendingByTextWithoutRegardToCase) {
    TfrmMain &main = showModule({{1, QVariant(), QStringLiteral("becker"), {}},
                                 {2, QVariant(), QStringLiteral("Ärzte-Bedarf"), {}},
                                 {3, QVariant(), QStringLiteral("Albers"), {}},
                                 {4, QVariant(), QStringLiteral("Zander"), {}}});
    clickHeader(2);
    // A click on another column makes it the sort column and leaves the direction ascending; only
    // the next click on the same column reverses it.
    EXPECT_EQ(main.ColumnToSort, 2);
    EXPECT_FALSE(main.SecondColumnClick);
    // "Ärzte-Bedarf" sorts among the A names, after "Albers" because r follows l. By plain
    // character codes both "becker" and "Ärzte-Bedarf" would land behind "Zander".
    EXPECT_EQ(column(2), (QStringList{QStringLiteral("Albers"), QStringLiteral("Ärzte-Bedarf"),
                                      QStringLiteral("becker"), QStringLiteral("Zander")}));
    clickHeader(2);
    EXPECT_EQ(column(2), (QStringList{QStringLiteral("Zander"), QStringLiteral("becker"),
                                      QStringLiteral("Ärzte-Bedarf"), QStringLiteral("Albers")}));
}

TEST_F(DocListTest, datesSortAsDatesAndEmptyDatesComeFirstInBothDirections) {
    TfrmMain &main = showModule({{1, d(5, 1, 2024), {}, {}},
                                 {2, QVariant(), {}, {}},
                                 {3, d(1, 2, 2023), {}, {}},
                                 {4, d(31, 12, 2023), {}, {}}});
    // As text, "05.01.2024" would come before "31.12.2023". As dates, document 4 precedes document
    // 1, and the undated document 2 leads.
    main.ListView1ColumnClick(1);
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                      QStringLiteral("1")}));
    main.ListView1ColumnClick(1);
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("4"),
                                      QStringLiteral("3")}));
    // The comparison itself agrees with the order shown.
    EXPECT_LT(main.ListView1Compare(0, 1), 0);
    // The arguments are rows as now shown, and the result already includes the direction: row 1
    // holds 05.01.2024 and row 2 holds 31.12.2023, yet row 1 compares as smaller because the sort
    // is descending.
    EXPECT_LT(main.ListView1Compare(1, 2), 0);
}

TEST_F(DocListTest, aRebuildShowsTableOrderAndKeepsTheSortState) {
    TfrmMain &main = showModule({{1, QVariant(), {}, {}}, {10, QVariant(), {}, {}}, {2, QVariant(), {}, {}}});
    main.ListView1ColumnClick(0); // descending
    main.FillListView();
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("2")}));
    // The earlier click left the direction at descending, so this one turns to ascending and gives
    // 1, 2, 10. Had the refill reset the state, the click would count as a first one and give 10,
    // 2, 1.
    main.ListView1ColumnClick(0); // continues from the remembered direction
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10")}));
}

TEST_F(DocListTest, evenRowsArePaintedOnFaFaFa) {
    TfrmMain &main = showModule({{1, QVariant(), {}, {}}, {2, QVariant(), {}, {}}, {3, QVariant(), {}, {}}});
    const TDocListModel *model = main.listModel();
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 4; ++c) {
            // Rows count from 0, so rows 0 and 2 carry the colour. Row 1 returns an invalid value,
            // which leaves the background to the view.
            const QVariant bg = model->index(row, c).data(Qt::BackgroundRole);
            if (row % 2 == 0)
                EXPECT_EQ(bg.value<QColor>(), QColor(0xFA, 0xFA, 0xFA));
            else
                EXPECT_FALSE(bg.isValid());
        }
}

TEST_F(DocListTest, theRowUnderTheMouseIsUnderlinedWithTheHandCursor) {
    TfrmMain &main = showModule({{1, QVariant(), {}, {}}, {2, QVariant(), {}, {}}});
    main.show();
    // The window must be on screen before the cell's rectangle is taken and the mouse is moved
    // over it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    EXPECT_EQ(main.ListView1->viewport()->cursor().shape(), Qt::PointingHandCursor);
    const QRect cell = main.ListView1->visualRect(main.listModel()->index(1, 2));
    QTest::mouseMove(main.ListView1->viewport(), cell.center());
    // The mouse move may reach the view only once events are processed, so the check is repeated
    // until the row turns hot or the time runs out.
    QTRY_COMPARE(main.listModel()->hotRow(), 1);
    // The mouse is over column 2, but column 0 is asked: the underline belongs to the whole row.
    // The font must keep the view's family, while rows that are not hot supply no font at all.
    const QFont hot = main.listModel()->index(1, 0).data(Qt::FontRole).value<QFont>();
    EXPECT_TRUE(hot.underline());
    EXPECT_EQ(hot.family(), main.ListView1->font().family());
    EXPECT_FALSE(main.listModel()->index(0, 0).data(Qt::FontRole).isValid());
    QEvent leave(QEvent::Leave);
    // sendEvent() delivers the event before it returns, so the hot row can be checked at once.
    QCoreApplication::sendEvent(main.ListView1->viewport(), &leave);
    EXPECT_EQ(main.listModel()->hotRow(), -1);
}

TEST_F(DocListTest, selectingAnotherModuleReplacesColumnsRowsAndHeader) {
    writeDescriptor(QStringLiteral("a.png"), DescriptorText());
    DescriptorText other;
    other.namen = QStringLiteral("Andere");
    other.anzeige = QStringLiteral("Andere Belege");
    other.dbFileName = QStringLiteral("Andere");
    other.tableName = QStringLiteral("Liste");
    // The table's name differs from that of its database file here, so the launcher has to take
    // each from its own descriptor entry.
    other.anzahlFelder = QStringLiteral("3");
    other.groupIndex = QStringLiteral("1500");
    // Each entry gives the field name, type, column caption and size, separated by colons.
    // "Empfaenger" is left out, so "Ort" becomes column 2.
    other.fields = {QStringLiteral("Belegnr:INT:Nummer:0"), QStringLiteral("Datum:DATE:Vom:0"),
                    QStringLiteral("Ort:STR:Bestimmungsort:20")};
    writeDescriptor(QStringLiteral("b.png"), other);
    createModuleDb(QStringLiteral("Belege"), {{1, QVariant(), {}, {}}, {2, QVariant(), {}, {}}});
    createModuleDb(
        QStringLiteral("Andere"),
        {{70, d(1, 3, 2024), {}, QStringLiteral("Rom")}, {71, QVariant(), {}, QStringLiteral("Oslo")}},
        QStringLiteral("Liste"));
    TfrmMain &main = startLauncher();
    // As a user would: the module button, then the other module's menu entry.
    QTest::mouseClick(main.m_modulButtons[0], Qt::LeftButton);
    EXPECT_EQ(main.ActiveModul, 0);
    // Moves the selection off row 0, so that the check for row 0 at the end proves that the change
    // of module reset it.
    main.selectRow(1);
    ASSERT_EQ(main.m_groupMenus[1]->actions().size(), 1);
    main.m_groupMenus[1]->actions().first()->trigger();
    EXPECT_EQ(main.ActiveModul, 1);
    EXPECT_EQ(main.m_headerPanel->text(), QStringLiteral("Andere Belege"));
    ASSERT_EQ(main.listModel()->columnCount(), 3);
    EXPECT_EQ(main.listModel()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Bestimmungsort"));
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("70"), QStringLiteral("71")}));
    EXPECT_EQ(column(2), (QStringList{QStringLiteral("Rom"), QStringLiteral("Oslo")}));
    EXPECT_EQ(main.selectedRow(), 0);
    EXPECT_EQ(main.SelectedIndex, 0);
}

TEST_F(DocListTest, aModuleThatCannotBeOpenedShowsNoDocumentsAndADamagedOneNoModule) {
    // One state of the "Belege" database. prepare() builds it, and selected tells whether the
    // launcher should still accept the module.
    struct Case {
        const char *what;
        std::function<void()> prepare;
        bool selected; // not made yet: selected with nothing to list, so New can start it
    };
    // The first two states count as a module not made yet: no file, or a file whose only table has
    // another name. The other two are damage: a table without "Empfaenger" and "Ort", and 4096
    // bytes that SQLite does not recognise as a database.
    const Case cases[] = {
        {"no database file", [] {}, true},
        {"no table", [this] { createModuleDb(QStringLiteral("Belege"), {}, QStringLiteral("Anders")); },
         true},
        {"a field the table lacks",
         [this] {
             db::Database database;
             ASSERT_TRUE(database.open(dataPath() + QStringLiteral("Belege.abs"),
                                       db::Database::Mode::CreateIfMissing));
             ASSERT_TRUE(database.exec(
                 QStringLiteral("CREATE TABLE \"Belege\" (\"Belegnr\" INTEGER, \"Datum\" TEXT)")));
         },
         false},
        {"no database inside",
         [this] { dvltest::writeFile(dataPath() + QStringLiteral("Belege.abs"), QByteArray(4096, 'x')); },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty data directory, so no database from the case before can
        // influence it.
        QDir(dataPath()).removeRecursively();
        QDir().mkpath(dataPath());
        writeDescriptor(QStringLiteral("a.png"), DescriptorText());
        DescriptorText good;
        good.namen = QStringLiteral("Gut");
        good.dbFileName = QStringLiteral("Gut");
        writeDescriptor(QStringLiteral("b.png"), good);
        createModuleDb(QStringLiteral("Gut"), {{5, QVariant(), {}, {}}});
        c.prepare();
        // Noted before the launcher runs and compared afterwards: selecting the module must
        // neither create nor remove its file.
        const bool existed = QFile::exists(dataPath() + QStringLiteral("Belege.abs"));
        dvltest::MessageRecorder messages;
        TfrmMain &main = startLauncher();
        // The intact module is selected first, so that there are columns, rows and a header to
        // clear. A refused module must end with -1, not with the previous module still active.
        main.ModulClick(1);
        ASSERT_EQ(main.ActiveModul, 1);
        main.ModulClick(0);
        EXPECT_EQ(main.ActiveModul, c.selected ? 0 : -1);
        // A module not made yet lists its columns, a damaged one nothing.
        EXPECT_EQ(main.listModel()->columnCount(), c.selected ? 4 : 0);
        EXPECT_EQ(main.listModel()->rowCount(), 0);
        EXPECT_EQ(main.m_headerPanel->text().isEmpty(), !c.selected);
        EXPECT_EQ(QFile::exists(dataPath() + QStringLiteral("Belege.abs")), existed);
        // A database that is there but cannot be read is named, with the reason.
        EXPECT_EQ(messages.texts().size(), c.selected ? 0 : 1)
            << messages.texts().join(QLatin1Char('|')).toStdString();
        // Ends this launcher before the next round deletes the data directory and starts another
        // one.
        m_main.reset();
    }
}

// The recursive query counts i from 1 to 100000 and derives the other fields with remainders, so
// dates, names and places repeat while the numbers stay unique.
TEST_F(DocListTest, hundredThousandDocumentsAreListedAndSorted) {
    writeDescriptor(QStringLiteral("belege.png"), DescriptorText());
    // Written by SQLite itself: the test needs the rows, not the time to bind them.
    createBigModuleDb(
        QStringLiteral("Belege"),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
                       "INSERT INTO \"Belege\" SELECT i, date('2020-01-01', '+' || (i % 1500) || ' days'), "
                       "'Empfänger ' || (i % 977), 'Ort ' || (i % 31) FROM n"));
    TfrmMain &main = startLauncher();
    main.show();
    main.ModulClick(0);
    // Asserted rather than expected, because the next line reads row 99999, which exists only if
    // all rows were loaded.
    ASSERT_EQ(main.listModel()->rowCount(), 100000);
    EXPECT_EQ(main.listModel()->text(99999, 0), QStringLiteral("100000"));
    // The first click on column 0 sorts descending. Compared as text, 99999 would come first, so
    // 100000 in row 0 also shows that numbers are compared.
    main.ListView1ColumnClick(0);
    EXPECT_EQ(main.listModel()->text(0, 0), QStringLiteral("100000"));
}

} // namespace
