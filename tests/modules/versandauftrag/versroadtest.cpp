// The road a clerk takes with the shipping order: the launcher lists the
// module under "Versand" and runs New, Edit, Copy, Print and Delete, each
// starting the real program on a private X display, where xdotool types and
// clicks as the clerk would.
#include "db/database.h"
#include "launcherroad.h"
#include "versandtables.h"

#include <QDir>
#include <QLabel>
#include <QPoint>
#include <QSqlQuery>

namespace {

const QString entryTitle = QStringLiteral("^Versandauftrag$");
const QString itemTitle = QStringLiteral("^Positionen$");
const QString printTitle = QStringLiteral("^Versandauftrag - Druck$");
const QString appTitle = QStringLiteral("^Dovaris Light - Versandauftrag$");

// From the shipper's first line over the edits of the form's upper half into
// the positions' grid.
constexpr int TabsToTheGrid = 35;
// The second row of the grid in the entry window as it opens (the form at its
// top, the grid's first two rows in view), from the window's top-left.
constexpr QPoint SecondRowAtOpening{100, 605};

class VersRoadTest : public dvltest::LauncherRoadFixture {
protected:
    void SetUp() override {
        LauncherRoadFixture::SetUp();
        installModule(QStringLiteral("Versandauftrag"), QStringLiteral("Versandauftrag.png"));
    }
    QString databaseFile() const { return dataPath() + QStringLiteral("Versand.abs"); }
    QVariantMap document(int nr) {
        return storedDocument(QStringLiteral("Versand.abs"), dvl::versandauftrag::versanTable(), nr);
    }
    /// "POS:S18:S19:S24" of the stored positions, the amounts in ten-thousandths.
    QStringList positions(int nr) {
        return storedItemValues(QStringLiteral("Versand.abs"), dvl::versandauftrag::vposTable(),
                                QStringList{"S18", "S19", "S24"}, nr);
    }
    /// The stored totals S25_1, S27_1 and S28_1 in ten-thousandths.
    QList<qint64> totals(int nr) {
        dvl::db::Database db;
        QSqlQuery q;
        if (!db.open(databaseFile(), dvl::db::Database::Mode::OpenExisting) ||
            !db.exec("SELECT S25_1, S27_1, S28_1 FROM Versan WHERE BELEGNR = ?", {nr}, &q) || !q.next())
            return {};
        return {q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong()};
    }
    /// Into the grid by Tab, Insert: the position window takes the marks, the
    /// number of packages and the gross weight, and closes.
    void insertPosition(const QString &marks, const QString &count, const QString &gross) {
        ASSERT_TRUE(
            m_display.xdotool({"key", "--delay", "15", "--repeat", QString::number(TabsToTheGrid), "Tab"}));
        ASSERT_TRUE(m_display.pressKey(entryTitle, "Insert"));
        ASSERT_TRUE(m_display.waitForWindow(itemTitle, 20000));
        ASSERT_TRUE(m_display.typeText(itemTitle, marks));
        ASSERT_TRUE(m_display.pressKey(itemTitle, "Tab"));
        ASSERT_TRUE(m_display.typeText(itemTitle, count));
        for (int k = 0; k < 5; ++k)
            ASSERT_TRUE(m_display.pressKey(itemTitle, "Tab"));
        ASSERT_TRUE(m_display.typeText(itemTitle, gross));
        ASSERT_TRUE(m_display.closeWindow(itemTitle));
    }
};

TEST_F(VersRoadTest, newEditCopyPrintAndDeleteFromTheLauncher) {
    TfrmMain &main = launcher();
    EXPECT_EQ(main.m_headings[0]->text(), QStringLiteral("Versand"));
    EXPECT_FALSE(main.m_headings[0]->isHidden());
    EXPECT_EQ(listColumn(0), QStringList());
    ASSERT_FALSE(QFile::exists(databaseFile()));

    // New on a fresh data folder: the program makes its database; the shipper
    // and one position go in, the totals with the position.
    newDocument("5", [&] {
        ASSERT_TRUE(m_display.waitForWindow(entryTitle, 20000));
        ASSERT_TRUE(m_display.typeText(entryTitle, "Spedition Nord"));
        insertPosition("Kisten", "2", "7,25");
        screenshotWhenAsked();
        ASSERT_TRUE(m_display.pressKey(entryTitle, "alt+s"));
    });
    EXPECT_TRUE(QFile::exists(databaseFile()));
    EXPECT_EQ(document(5).value("S1_1").toString(), "Spedition Nord");
    EXPECT_EQ(positions(5), QStringList{"1:Kisten:20000:72500"});
    EXPECT_EQ(totals(5), (QList<qint64>{20000, 0, 72500}));
    EXPECT_EQ(listColumn(0), QStringList{"5"});

    // Edit: a second position; the totals follow.
    editListed("5", [&] {
        ASSERT_TRUE(m_display.waitForWindow(entryTitle, 20000));
        insertPosition("Paletten", "1", "0,1");
        ASSERT_TRUE(m_display.pressKey(entryTitle, "alt+s"));
    });
    EXPECT_EQ(positions(5), (QStringList{"1:Kisten:20000:72500", "2:Paletten:10000:1000"}));
    EXPECT_EQ(totals(5), (QList<qint64>{30000, 0, 73500}));

    // Edit again: as the form opens (the first position current, the typing
    // in the shipper's first line), a double click on the second row opens
    // that position, not the current one.
    editListed("5", [&] {
        ASSERT_TRUE(m_display.waitForWindow(entryTitle, 20000));
        ASSERT_TRUE(m_display.xdotool(
            {"search", "--sync", "--onlyvisible", "--name", entryTitle, "windowfocus", "--sync", "mousemove",
             "--window", "%1", QString::number(SecondRowAtOpening.x()),
             QString::number(SecondRowAtOpening.y()), "click", "--repeat", "2", "1"}));
        ASSERT_TRUE(m_display.waitForWindow(itemTitle, 20000));
        ASSERT_TRUE(m_display.pressKey(itemTitle, "End"));
        ASSERT_TRUE(m_display.typeText(itemTitle, " A"));
        ASSERT_TRUE(m_display.closeWindow(itemTitle));
        ASSERT_TRUE(m_display.pressKey(entryTitle, "alt+s"));
    });
    EXPECT_EQ(positions(5), (QStringList{"1:Kisten:20000:72500", "2:Paletten A:10000:1000"}));

    // Copy 5 to 6, the positions and the totals too.
    copyListed("5", "6", typeAndClose(entryTitle, {}, QString()));
    EXPECT_EQ(positions(6), positions(5));
    EXPECT_EQ(totals(6), totals(5));
    EXPECT_EQ(document(6).value("DATUM").toDate(), QDate::currentDate());
    EXPECT_EQ(listColumn(0), (QStringList{"5", "6"}));

    // Print 6 onto the PDF target: one job a sheet, one sheet for two positions.
    printListedToPdf("6", dvl::versandauftrag::settingsRow(), printTitle, appTitle, {40, 75});
    EXPECT_EQ(QDir(pdfFolder()).entryList({"*.pdf"}, QDir::Files).size(), 1);

    // Delete 6 after the launcher's question: its positions go too.
    deleteListed("6");
    EXPECT_TRUE(document(6).isEmpty());
    EXPECT_TRUE(positions(6).isEmpty());
    EXPECT_EQ(positions(5).size(), 2);
    EXPECT_EQ(listColumn(0), QStringList{"5"});
    EXPECT_EQ(
        dvltest::readLines(m_trace),
        (QStringList{QStringLiteral("information\tBitte Formular Versandauftrag in den Drucker einlegen !"),
                     QStringLiteral("information\tDatensatz Löschen?")}));
}

} // namespace
