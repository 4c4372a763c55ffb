// The launcher's New, Edit, Copy, Print and Delete reach the real program.
#include "db/database.h"
#include "db/table.h"
#include "launcherroad.h"
#include "vztatable.h"

#include <QDate>

using dvltest::MessageRecorder;

namespace {

const QString entryTitle = QStringLiteral("^Verbindliche Zolltarifauskunft$");
const QString printTitle = QStringLiteral("^VZTA - Druck$");

class VztaRoadTest : public dvltest::LauncherRoadFixture {
protected:
    void SetUp() override {
        LauncherRoadFixture::SetUp();
        installModule(QStringLiteral("tariffruling"), QStringLiteral("tariffruling.png"));
    }
    QVariantMap document(int nr) {
        dvl::db::Database db;
        if (!db.open(dataPath() + QStringLiteral("VZTA.abs"), dvl::db::Database::Mode::OpenExisting))
            return {};
        dvl::db::Table t(db, dvl::tariffruling::vztaTable());
        if (!t.open() || !t.findKey({nr})) return {};
        return t.record();
    }
};

TEST_F(VztaRoadTest, newEditCopyPrintAndDeleteFromTheLauncher) {
    TfrmMain &main = launcher();
    EXPECT_EQ(listColumn(0), QStringList());

    // New: the program makes its database; the clerk types the applicant's first line.
    m_answers = {QStringLiteral("5")};
    command([&] { main.BtnNewClick(); }, typeAndClose(entryTitle, {}, QStringLiteral("Muster GmbH")));
    m_answers.clear();
    QVariantMap five = document(5);
    EXPECT_EQ(five.value("VZTA1_1").toString(), QStringLiteral("Muster GmbH"));
    EXPECT_EQ(five.value("Datum").toDate(), QDate::currentDate());
    EXPECT_TRUE(five.value("VZTA0_7").isNull());
    EXPECT_EQ(listColumn(0), QStringList{"5"});
    EXPECT_EQ(listColumn(2), QStringList{"Muster GmbH"});

    // Edit: down box 1 and the office's box to "Ja" of "Als Bild erfassen", ticked by the space bar.
    main.selectRow(rowOf("5"));
    QStringList keys(12, QStringLiteral("Tab"));
    keys << QStringLiteral("space");
    command([&] { main.btnEditClick(); }, typeAndClose(entryTitle, keys, QString()));
    five = document(5);
    EXPECT_EQ(five.value("VZTA0_7"), QVariant(true));
    EXPECT_TRUE(five.value("VZTA0_9").isNull());

    // Copy 5 to 6: the program opens on the copy.
    main.selectRow(rowOf("5"));
    m_answers = {QStringLiteral("6")};
    command([&] { main.btnCopyClick(); }, typeAndClose(entryTitle, {}, QString()));
    m_answers.clear();
    QVariantMap six = document(6);
    ASSERT_FALSE(six.isEmpty());
    EXPECT_EQ(six.value("Datum").toDate(), QDate::currentDate());
    for (const char *field : {"BelegNr", "Datum"}) {
        five.remove(field);
        six.remove(field);
    }
    EXPECT_EQ(six, five);
    EXPECT_EQ(listColumn(0), (QStringList{"5", "6"}));

    // Print: only the print window shows; closing it ends the program.
    main.selectRow(rowOf("6"));
    command([&] { main.btnPrintClick(); },
            [this] {
                ASSERT_TRUE(m_display.waitForWindow(printTitle, 20000));
                screenshotWhenAsked();
                ASSERT_TRUE(m_display.pressKey(printTitle, QStringLiteral("Escape")));
            });

    // Delete 6 after the launcher's question.
    main.selectRow(rowOf("6"));
    {
        MessageRecorder messages(dvl::MsgButton::Yes);
        command([&] { main.btnDeleteClick(); }, [] {});
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Datensatz Löschen?")});
    }
    EXPECT_TRUE(document(6).isEmpty());
    EXPECT_FALSE(document(5).isEmpty());
    EXPECT_EQ(listColumn(0), QStringList{"5"});
    // The program showed no message on the whole road; the launcher asked once.
    EXPECT_EQ(dvltest::readLines(m_trace), QStringList{QStringLiteral("information\tDatensatz Löschen?")});
}

} // namespace
