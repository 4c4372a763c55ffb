// The road a clerk takes with the CMR consignment note: the launcher lists the
// module under "Versand" and runs New, Edit, Copy, Print and Delete, each
// starting the real program on a private X display.
#include "cmrtables.h"
#include "db/database.h"
#include "descriptorcheck.h"
#include "launcherroad.h"

#include <QDir>
#include <QLabel>
#include <QSqlQuery>

namespace {

const QString entryTitle = QStringLiteral("^CMR - Frachtbrief$");
const QString itemTitle = QStringLiteral("^CMR - Frachtbrief Positionen$");
const QString printTitle = QStringLiteral("^CMR - Druck$");
const QString appTitle = QStringLiteral("^Dovaris Light . CMR$");

class CmrRoadTest : public dvltest::LauncherRoadFixture {
protected:
    void SetUp() override {
        LauncherRoadFixture::SetUp();
        installModule(QStringLiteral("Rcn1"), QStringLiteral("Rcn1.png"));
    }
    QString databaseFile() const { return dataPath() + QStringLiteral("CMR.abs"); }
    QVariantMap document(int nr) {
        return storedDocument(QStringLiteral("CMR.abs"), dvl::rcn1::rcn1Table(), nr);
    }
    /// "Pos:C6:C11" of the stored positions.
    QStringList positions(int nr) {
        return storedItemValues(QStringLiteral("CMR.abs"), dvl::rcn1::rcn1FolgTable(), QStringList{"C6", "C11"}, nr);
    }
    /// In the item window that Insert opened: box 6, Tab twice, box 11; closed by its menu.
    void typePosition(const QString &goods, const QString &weight) {
        ASSERT_TRUE(m_display.waitForWindow(itemTitle, 20000));
        ASSERT_TRUE(m_display.typeText(itemTitle, goods));
        ASSERT_TRUE(m_display.pressKey(itemTitle, "Tab"));
        ASSERT_TRUE(m_display.pressKey(itemTitle, "Tab"));
        ASSERT_TRUE(m_display.typeText(itemTitle, weight));
        ASSERT_TRUE(m_display.closeWindow(itemTitle));
    }
};

TEST_F(CmrRoadTest, newEditCopyPrintAndDeleteFromTheLauncher) {
    dvltest::expectDescriptor({.program = "Rcn1",
                               .database = "CMR",
                               .table = "Rcn1",
                               .group = dvl::launcher::ModulGroup::Versand,
                               .listed = {"BELEGNR:INT", "DATUM:DATE", "C2_1:STR"}});
    TfrmMain &main = launcher();
    EXPECT_EQ(main.m_headings[0]->text(), QStringLiteral("Versand"));
    EXPECT_FALSE(main.m_headings[0]->isHidden());
    EXPECT_EQ(listColumn(0), QStringList());
    ASSERT_FALSE(QFile::exists(databaseFile()));

    // New on a fresh data folder: the sender's first line, then over the
    // boxes into the goods grid, where Insert adds each of two positions.
    newDocument("5", [&] {
        ASSERT_TRUE(m_display.waitForWindow(entryTitle, 20000));
        ASSERT_TRUE(m_display.typeText(entryTitle, "Spedition Sued"));
        ASSERT_TRUE(m_display.xdotool({"key", "--delay", "15", "--repeat", "33", "Tab"}));
        ASSERT_TRUE(m_display.pressKey(entryTitle, "Insert"));
        typePosition("12 Kisten Schrauben", "1.250,5");
        ASSERT_TRUE(m_display.pressKey(entryTitle, "Insert"));
        typePosition("3 Paletten Muttern", "0,125");
        screenshotWhenAsked();
        ASSERT_TRUE(m_display.pressKey(entryTitle, "alt+s"));
    });
    EXPECT_TRUE(QFile::exists(databaseFile()));
    QVariantMap five = document(5);
    EXPECT_EQ(five.value("C1_1").toString(), QStringLiteral("Spedition Sued"));
    EXPECT_EQ(five.value("DATUM").toDate(), QDate::currentDate());
    EXPECT_EQ(positions(5), (QStringList{"1:12 Kisten Schrauben:1.250,5", "2:3 Paletten Muttern:0,125"}));
    EXPECT_EQ(listColumn(0), QStringList{"5"});

    // Edit: over box 1 into the consignee's name, which the list shows.
    editListed("5",
               typeAndClose(entryTitle, QStringList(5, QStringLiteral("Tab")), QStringLiteral("Kunde Lyon")));
    five = document(5);
    EXPECT_EQ(five.value("C2_1").toString(), QStringLiteral("Kunde Lyon"));
    EXPECT_EQ(listColumn(2), QStringList{"Kunde Lyon"});

    // Copy 5 to 6, positions too.
    copyListed("5", "6", typeAndClose(entryTitle, {}, QString()));
    expectCopyOf(five, document(6), QStringLiteral("BELEGNR"), 6, QStringLiteral("DATUM"));
    EXPECT_EQ(positions(6), positions(5));
    EXPECT_EQ(listColumn(0), (QStringList{"5", "6"}));

    // Print 6 onto the PDF target: two positions, one sheet, one file.
    printListedToPdf("6", dvl::rcn1::names::settingsRow, printTitle, appTitle, {40, 75});
    EXPECT_EQ(QDir(pdfFolder()).entryList({"*.pdf"}, QDir::Files).size(), 1);

    // Delete 6 after the launcher's question: its positions go too.
    deleteListed("6");
    EXPECT_TRUE(document(6).isEmpty());
    EXPECT_TRUE(positions(6).isEmpty());
    EXPECT_EQ(positions(5).size(), 2);
    EXPECT_EQ(listColumn(0), QStringList{"5"});
    EXPECT_EQ(dvltest::readLines(m_trace),
              (QStringList{QStringLiteral("information\tBitte Formular Cmr in den Drucker einlegen !"),
                           QStringLiteral("information\tDatensatz Löschen?")}));
}

} // namespace
