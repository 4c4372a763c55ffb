// The road a clerk takes with the ATA carnet: the launcher lists the module
// and runs New, Edit, Copy, Print and Delete, each starting the real program
// on a private X display, where xdotool types as the clerk would.
#include "atatable.h"
#include "db/database.h"
#include "launcherroad.h"

#include <QDate>
#include <QDir>
#include <QSqlQuery>
#include <QTest>

namespace {

const QString entryTitle = QStringLiteral("^A\\. T\\. A\\. Carnet$");
const QString itemTitle = QStringLiteral("^A\\.T\\.A\\. Carnet - Position$");
const QString printTitle = QStringLiteral("^ATA-CARNET - DRUCK$");
const QString messageTitle = QStringLiteral("^Dovaris Light - A\\.T\\.A - Carnet$");

// From the holder's first line over the main page and the five vouchers into the goods grid.
constexpr int tabsToTheGoods = 14 + 27 + 29 + 34 + 33 + 29;

class AtaRoadTest : public dvltest::LauncherRoadFixture {
protected:
    void SetUp() override {
        LauncherRoadFixture::SetUp();
        installModule(QStringLiteral("tempadmission"), QStringLiteral("tempadmission.png"));
    }
    QString databaseFile() const { return dataPath() + QStringLiteral("ATA.abs"); }
    QVariantMap document(int nr) {
        return storedDocument(QStringLiteral("ATA.abs"), dvl::ata::ataTable(), nr);
    }
    /// "nr:bez:AMS" of the stored rows.
    QStringList rows(int nr) {
        dvl::db::Database db;
        QStringList list;
        QSqlQuery q;
        if (db.open(databaseFile(), dvl::db::Database::Mode::OpenExisting) &&
            db.exec("SELECT nr, bez, AMS FROM B_ATA1 WHERE belegnr = ? ORDER BY nr", {nr}, &q))
            while (q.next())
                list << QStringLiteral("%1:%2:%3")
                            .arg(q.value(0).toInt())
                            .arg(q.value(1).toString(), q.value(2).toString());
        return list;
    }
    /// The holder's name, then over every page into the goods grid: Enter on the
    /// empty list opens a new row, whose window takes pieces and description.
    void typeHolderAndARow(const QString &holder, const QString &goods) {
        ASSERT_TRUE(m_display.waitForWindow(entryTitle, 20000));
        ASSERT_TRUE(m_display.typeText(entryTitle, holder));
        screenshotWhenAsked();
        ASSERT_TRUE(
            m_display.xdotool({"key", "--delay", "25", "--repeat", QString::number(tabsToTheGoods), "Tab"}));
        ASSERT_TRUE(m_display.pressKey(entryTitle, "Return"));
        ASSERT_TRUE(m_display.waitForWindow(itemTitle, 20000));
        // Pieces, value, quantity, origin, description: the window's order.
        for (const QString &text :
             {QStringLiteral("3"), QStringLiteral("100"), QStringLiteral("5"), QStringLiteral("DE"), goods}) {
            ASSERT_TRUE(m_display.typeText(itemTitle, text));
            if (text != goods) ASSERT_TRUE(m_display.pressKey(itemTitle, "Tab"));
        }
        ASSERT_TRUE(m_display.closeWindow(itemTitle));
        screenshotWhenAsked();
        ASSERT_TRUE(m_display.pressKey(entryTitle, "alt+s"));
    }
};

TEST_F(AtaRoadTest, newEditCopyPrintAndDeleteFromTheLauncher) {
    launcher();
    EXPECT_EQ(listColumn(0), QStringList());
    ASSERT_FALSE(QFile::exists(databaseFile()));

    // New on a fresh data folder: the module makes its database; a box and a row are stored.
    newDocument("5", [&] { typeHolderAndARow("Musterfirma", "Kisten"); });
    EXPECT_TRUE(QFile::exists(databaseFile()));
    EXPECT_EQ(document(5).value("A1").toString(), "Musterfirma");
    EXPECT_EQ(rows(5), QStringList{"1:Kisten:M"});
    EXPECT_EQ(listColumn(0), QStringList{"5"});
    EXPECT_EQ(listColumn(1), QStringList{QDate::currentDate().toString("dd.MM.yyyy")});

    // Edit: the holder's second line.
    editListed("5", typeAndClose(entryTitle, {QStringLiteral("Tab")}, QStringLiteral("Hafenstr. 3")));
    EXPECT_EQ(document(5).value("A2").toString(), "Hafenstr. 3");

    // Copy 5 to 6, rows too.
    copyListed("5", "6", typeAndClose(entryTitle, {}, QString()));
    EXPECT_EQ(rows(6), rows(5));
    EXPECT_EQ(document(6).value("A2").toString(), "Hafenstr. 3");
    EXPECT_EQ(listColumn(0), (QStringList{"5", "6"}));

    // Print 6 onto the PDF target: twelve prompts, twelve files.
    m_main->selectRow(rowOf("6"));
    command([&] { m_main->btnPrintClick(); },
            [this] {
                ASSERT_TRUE(m_display.waitForWindow(printTitle, 20000));
                screenshotWhenAsked();
                ASSERT_TRUE(m_display.pressKey(printTitle, "Return", 20000));
                QTest::qWait(500);
                screenshotWhenAsked();
                for (int i = 0; i < 12; ++i)
                    ASSERT_TRUE(m_display.pressKey(messageTitle, "Return", 20000));
            });
    const QStringList pdfs = QDir(pdfFolder()).entryList({"*.pdf"}, QDir::Files);
    EXPECT_EQ(pdfs.size(), 12) << pdfs.join(", ").toStdString();

    // Delete 6 after the launcher's question: its rows go too.
    deleteListed("6");
    EXPECT_TRUE(document(6).isEmpty());
    EXPECT_TRUE(rows(6).isEmpty());
    EXPECT_EQ(rows(5), QStringList{"1:Kisten:M"});
    EXPECT_EQ(listColumn(0), QStringList{"5"});
}

} // namespace
