// The road a clerk takes with the transit declaration: the launcher lists the
// module and runs New, Edit, Copy, Print and Delete, each starting the real
// program on a private X display, where xdotool types as the clerk would.
#include "db/database.h"
#include "db/table.h"
#include "launcherroad.h"
#include "versandtable.h"

#include <QDir>
#include <QSqlQuery>
#include <QTest>

namespace {

const QString entryTitle = QStringLiteral("^Versandanmeldung$");
const QString itemTitle = QStringLiteral("^Packstücke und Warenbezeichnung$");
const QString printTitle = QStringLiteral("^EINHEITSPAPIER - DRUCK$");
const QString messageTitle = QStringLiteral("^Dovaris Light - Versandmeldung$");

class VersandRoadTest : public dvltest::LauncherRoadFixture {
protected:
    void SetUp() override {
        LauncherRoadFixture::SetUp();
        installModule(QStringLiteral("Versandanmeldung"), QStringLiteral("Versandanmeldung.png"));
    }
    QString databaseFile() const { return dataPath() + QStringLiteral("Ausfuhr.abs"); }
    QVariantMap document(int nr) {
        return storedDocument(QStringLiteral("Ausfuhr.abs"), dvl::versand::ausfuhrTable(), nr);
    }
    /// "pos:f31_1" of the stored items.
    QStringList items(int nr) {
        dvl::db::Database db;
        QStringList rows;
        QSqlQuery q;
        if (db.open(databaseFile(), dvl::db::Database::Mode::OpenExisting) &&
            db.exec("SELECT pos, f31_1 FROM Ausfolg WHERE belegnr = ? ORDER BY pos", {nr}, &q))
            while (q.next())
                rows << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toString());
        return rows;
    }
    /// Box 2's number, then over the boxes up to 28 into the goods grid: Insert adds
    /// an item whose window takes the goods text and closes.
    void typeSenderAndAnItem(const QString &sender, const QString &goods) {
        ASSERT_TRUE(m_display.waitForWindow(entryTitle, 20000));
        ASSERT_TRUE(m_display.typeText(entryTitle, sender));
        ASSERT_TRUE(m_display.xdotool({"key", "--delay", "15", "--repeat", "44", "Tab"}));
        ASSERT_TRUE(m_display.pressKey(entryTitle, "Insert"));
        ASSERT_TRUE(m_display.waitForWindow(itemTitle, 20000));
        ASSERT_TRUE(m_display.typeText(itemTitle, goods));
        ASSERT_TRUE(m_display.pressKey(itemTitle, "alt+s"));
        ASSERT_TRUE(m_display.pressKey(entryTitle, "alt+s"));
    }
};

TEST_F(VersandRoadTest, newEditCopyPrintAndDeleteFromTheLauncher) {
    launcher();
    EXPECT_EQ(listColumn(0), QStringList());
    ASSERT_FALSE(QFile::exists(databaseFile()));

    // New on a fresh data folder: the module makes its database; a box and an item are stored.
    newDocument("5", [&] { typeSenderAndAnItem("DE1234567", "Kisten"); });
    EXPECT_TRUE(QFile::exists(databaseFile()));
    const QVariantMap five = document(5);
    EXPECT_EQ(five.value("f2_0").toString(), "DE1234567");
    EXPECT_EQ(items(5), QStringList{"1:Kisten"});
    EXPECT_EQ(five.value("F5").toString(), "1");
    EXPECT_EQ(listColumn(0), QStringList{"5"});

    // Edit: over boxes 2, 1, 4 and A into the consignee's name.
    editListed(
        "5", typeAndClose(entryTitle, QStringList(15, QStringLiteral("Tab")), QStringLiteral("Kunde Lyon")));
    EXPECT_EQ(document(5).value("f8_1").toString(), "Kunde Lyon");
    EXPECT_EQ(listColumn(2), QStringList{"Kunde Lyon"});

    // Copy 5 to 6, items too.
    copyListed("5", "6", typeAndClose(entryTitle, {}, QString()));
    EXPECT_EQ(items(6), items(5));
    EXPECT_EQ(document(6).value("f8_1").toString(), "Kunde Lyon");
    EXPECT_EQ(listColumn(0), (QStringList{"5", "6"}));

    // Print 6: Enter prints; the prompt and the printer set-up dialog are answered.
    m_main->selectRow(rowOf("6"));
    command([&] { m_main->btnPrintClick(); },
            [this] {
                ASSERT_TRUE(m_display.waitForWindow(printTitle, 20000));
                screenshotWhenAsked();
                ASSERT_TRUE(m_display.pressKey(printTitle, "Return", 20000));
                ASSERT_TRUE(m_display.pressKey(messageTitle, "Return", 20000));
                ASSERT_TRUE(m_display.pressKey("^(Drucken|Print)$", "Return", 20000));
            });
    const QStringList pdfs = QDir(pdfFolder()).entryList({"*.pdf"}, QDir::Files);
    EXPECT_EQ(pdfs.size(), 1) << pdfs.join(", ").toStdString();

    // Delete 6 after the launcher's question: its items go too.
    deleteListed("6");
    EXPECT_TRUE(document(6).isEmpty());
    EXPECT_TRUE(items(6).isEmpty());
    EXPECT_EQ(items(5), QStringList{"1:Kisten"});
    EXPECT_EQ(listColumn(0), QStringList{"5"});
}

} // namespace
