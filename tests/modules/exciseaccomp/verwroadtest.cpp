// The road a clerk takes with the accompanying administrative document: the
// launcher lists the module and runs New, Edit, Copy, Print and Delete, each
// starting the real program on a private X display.
#include "db/database.h"
#include "db/table.h"
#include "launcherroad.h"
#include "verwfixture.h"
#include "verwtables.h"

#include <QSqlQuery>
#include <QTest>

using dvltest::MessageRecorder;

/// Readable failure output for Qt strings.
inline void PrintTo(const QString &text, std::ostream *os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

const QString entryTitle = QStringLiteral("^Begleitendes Verwaltungsdokument$");
const QString itemTitle = QStringLiteral("^Verwaltungsdokument - Positionen$");
const QString printTitle = QStringLiteral("^Verwaltungsdokument - Druck$");
const QString boxTitle = QStringLiteral("^Dovaris Light - Begl. Verwaltungsdokument$");

class VerwRoadTest : public dvltest::LauncherRoadFixture {
protected:
    void SetUp() override {
        LauncherRoadFixture::SetUp();
        installModule(QStringLiteral("exciseaccomp"), QStringLiteral("exciseaccomp.png"));
    }

    /// Tab from the sender's first line over boxes 1 to 17 into the item grid,
    /// then a double click there: a new item's window.
    void openNewItem() {
        ASSERT_TRUE(
            m_display.xdotool({"search", "--sync", "--onlyvisible", "--name", entryTitle, "windowfocus",
                               "--sync", "key", "--clearmodifiers", "--repeat", "38", "Tab"}));
        QTest::qWait(300);
        screenshotWhenAsked();
        ASSERT_TRUE(m_display.xdotool({"search", "--sync", "--onlyvisible", "--name", entryTitle, "mousemove",
                                       "--window", "%1", "400", QString::number(gridY), "click", "--repeat",
                                       "2", "--delay", "80", "1"}));
        ASSERT_TRUE(m_display.waitForWindow(itemTitle, 20000));
    }
    /// The clerk types into the window with that title and closes it with "&Schließen".
    void typeAndClose(const QString &title, const QString &text) {
        ASSERT_TRUE(m_display.waitForWindow(title, 20000));
        if (!text.isEmpty()) ASSERT_TRUE(m_display.typeText(title, text));
        ASSERT_TRUE(m_display.closeWindow(title));
    }

    dvl::db::Database &moduleDb() {
        if (!m_db.isOpen())
            EXPECT_TRUE(m_db.open(dataPath() + QStringLiteral("Verwaltung.abs"),
                                  dvl::db::Database::Mode::OpenExisting));
        return m_db;
    }
    void TearDown() override {
        m_db.close();
        LauncherRoadFixture::TearDown();
    }
    QVariantMap document(int nr) {
        dvl::db::Table t(moduleDb(), dvl::exciseaccomp::verDokuTable());
        if (!t.open() || !t.findKey({nr})) return {};
        return t.record();
    }
    QStringList itemsOf(int nr) { return storedItems(moduleDb(), nr); }

    int gridY = 470;
    dvl::db::Database m_db;
};

TEST_F(VerwRoadTest, newEditCopyPrintAndDeleteFromTheLauncher) {
    TfrmMain &main = launcher();
    EXPECT_EQ(listColumn(0), QStringList());
    ASSERT_FALSE(QFile::exists(dataPath() + QStringLiteral("Verwaltung.abs")));

    // New: the module makes its database; the clerk types the sender and an item.
    m_answers = {QStringLiteral("5")};
    command([&] { main.BtnNewClick(); },
            [this] {
                ASSERT_TRUE(m_display.waitForWindow(entryTitle, 20000));
                ASSERT_TRUE(m_display.typeText(entryTitle, QStringLiteral("Versender-GmbH")));
                screenshotWhenAsked();
                openNewItem();
                typeAndClose(itemTitle, QStringLiteral("Fass-Wein"));
                screenshotWhenAsked();
                ASSERT_TRUE(m_display.pressKey(entryTitle, QStringLiteral("alt+s")));
            });
    m_answers.clear();
    EXPECT_TRUE(QFile::exists(dataPath() + QStringLiteral("Verwaltung.abs")));
    QVariantMap five = document(5);
    EXPECT_EQ(five.value("BV1_1").toString(), QStringLiteral("Versender-GmbH"));
    EXPECT_EQ(five.value("Datum").toDate(), QDate::currentDate());
    EXPECT_EQ(itemsOf(5), QStringList{"1:Fass-Wein"});
    EXPECT_EQ(listColumn(0), QStringList{"5"});

    // Edit: Tab down boxes 1 to 6 into the consignee's first line, the list's third column.
    main.selectRow(rowOf("5"));
    command([&] { main.btnEditClick(); },
            [this] {
                ASSERT_TRUE(m_display.waitForWindow(entryTitle, 20000));
                ASSERT_TRUE(m_display.xdotool({"search", "--sync", "--onlyvisible", "--name", entryTitle,
                                               "windowfocus", "--sync", "key", "--clearmodifiers", "--repeat",
                                               "10", "Tab"}));
                typeAndClose(entryTitle, QStringLiteral("Kunde-Lyon"));
            });
    five = document(5);
    EXPECT_EQ(five.value("BV1_1").toString(), QStringLiteral("Versender-GmbH"));
    EXPECT_EQ(five.value("BV7_1").toString(), QStringLiteral("Kunde-Lyon"));
    EXPECT_EQ(listColumn(2), QStringList{"Kunde-Lyon"});

    // Copy 5 to 6, the item too; the module opens on the copy.
    main.selectRow(rowOf("5"));
    m_answers = {QStringLiteral("6")};
    command([&] { main.btnCopyClick(); }, [this] { typeAndClose(entryTitle, QString()); });
    m_answers.clear();
    EXPECT_EQ(document(6).value("BV7_1").toString(), QStringLiteral("Kunde-Lyon"));
    EXPECT_EQ(itemsOf(6), QStringList{"1:Fass-Wein"});
    EXPECT_EQ(listColumn(0), (QStringList{"5", "6"}));

    // Print 6: OK in the print window, OK at the prompt, one sheet to the PDF target.
    main.selectRow(rowOf("6"));
    command([&] { main.btnPrintClick(); },
            [this] {
                // "OK" takes no focus: the clerk clicks it.
                ASSERT_TRUE(m_display.waitForWindow(printTitle, 20000));
                screenshotWhenAsked();
                ASSERT_TRUE(m_display.xdotool({"search", "--sync", "--onlyvisible", "--name", printTitle,
                                               "windowfocus", "--sync", "mousemove", "--window", "%1", "50",
                                               "67", "click", "1"}));
                ASSERT_TRUE(m_display.pressKey(boxTitle, QStringLiteral("Return"), 20000));
            });
    const QStringList pdfs = QDir(pdfFolder()).entryList({"*.pdf"}, QDir::Files);
    EXPECT_EQ(pdfs.size(), 1) << pdfs.join(", ").toStdString();

    // Delete 6 after the launcher's question: its item goes with it.
    main.selectRow(rowOf("6"));
    {
        MessageRecorder messages(dvl::MsgButton::Yes);
        command([&] { main.btnDeleteClick(); }, [] {});
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Datensatz Löschen?")});
    }
    EXPECT_TRUE(document(6).isEmpty());
    EXPECT_TRUE(itemsOf(6).isEmpty());
    EXPECT_EQ(itemsOf(5), QStringList{"1:Fass-Wein"});
    EXPECT_EQ(listColumn(0), QStringList{"5"});
    // The module asked only for the form; the launcher asked once.
    EXPECT_EQ(
        dvltest::readLines(m_trace),
        (QStringList{QStringLiteral("information\tBitte Formular Belgeitendes Verwaltungsdokument in den "
                                    "Drucker einlegen !"),
                     QStringLiteral("information\tDatensatz Löschen?")}));
}

} // namespace
