// The road a clerk takes with the air waybill: the launcher lists the module
// under "Versand" and runs New, Edit, Copy, Print and Delete; each starts the
// real Lfb program in its own process on a private X display, where xdotool
// types and clicks as the clerk would. The launcher's windows run in this
// process, holding the launcher's sign.
#include "db/database.h"
#include "db/shareddb.h"
#include "db/table.h"
#include "launcherroad.h"
#include "lfbtable.h"
#include "print/printers.h"
#include "tdoclistmodel.h"
#include "tfrmmain.h"

#include <functional>
#include <QLabel>

using dvltest::MessageRecorder;

namespace {

const QString entryTitle = QStringLiteral("^Air Waybill$");
const QString printTitle = QStringLiteral("^Air Waybill - Druck$");

class LfbRoadTest : public dvltest::LauncherRoadFixture {
protected:
    void SetUp() override {
        LauncherRoadFixture::SetUp();
        installModule(QStringLiteral("Lfb"), QStringLiteral("Lfb.png"));
    }
    /// The clerk types into the entry window (tabs move on) and closes it with "&Schließen".
    std::function<void()> typeAndClose(const QString &text) {
        return [this, text] {
            ASSERT_TRUE(m_display.waitForWindow(entryTitle, 20000));
            if (!text.isEmpty()) ASSERT_TRUE(m_display.typeText(entryTitle, text, 30000));
            ASSERT_TRUE(m_display.pressKey(entryTitle, QStringLiteral("alt+s")));
        };
    }
    QVariantMap document(int nr) { return storedDocument(QStringLiteral("Lfb.abs"), dvl::lfb::lfbTable(), nr); }
    QStringList numbers() const { return listColumn(0); }
};

TEST_F(LfbRoadTest, newEditCopyPrintAndDeleteFromTheLauncher) {
    TfrmMain &main = launcher();
    EXPECT_EQ(main.m_headings[0]->text(), QStringLiteral("Versand"));
    EXPECT_FALSE(main.m_headings[0]->isHidden());
    EXPECT_TRUE(main.m_headings[1]->isHidden());
    EXPECT_EQ(numbers(), QStringList());
    ASSERT_FALSE(QFile::exists(dataPath() + "Lfb.abs"));

    // New on a fresh data folder: the module makes "Lfb.abs". The clerk types
    // the waybill number, the shipper and, 48 boxes on, the first goods line.
    m_answers = {QStringLiteral("5")};
    const QString goods =
        QString(48, QLatin1Char('\t')) + "3\t125,5\tK\tQ\t\t125,5\t4,25\t531,25\tMaschinenteile";
    command([&] { main.BtnNewClick(); },
                        typeAndClose("020\t176\t12345675\t020-1234 5675\tACC-1\tMuster GmbH" + goods));
    m_answers.clear();
    QVariantMap five = document(5);
    const QList<QPair<const char *, const char *>> typed = {
        {"LfbNo1", "020"},   {"LfbNo2", "176"},          {"LfbNo3", "12345675"}, {"LfbNo", "020-1234 5675"},
        {"F1_1", "ACC-1"},   {"F1_2", "Muster GmbH"},    {"F28_1", "3"},         {"F29_1", "125,5"},
        {"F29_1_1", "K"},    {"F30_1_1", "Q"},           {"F31_1", "125,5"},     {"F32_1", "4,25"},
        {"F33_1", "531,25"}, {"F34_1", "Maschinenteile"}};
    for (const auto &[field, text] : typed)
        EXPECT_EQ(five.value(field).toString(), QString::fromUtf8(text)) << field;
    EXPECT_EQ(five.value("Datum").toDate(), QDate::currentDate());
    EXPECT_EQ(numbers(), QStringList{"5"});

    // Edit: six boxes on from the first, the shipper's second address line.
    main.selectRow(rowOf("5"));
    command([&] { main.btnEditClick(); }, typeAndClose("\t\t\t\t\t\tLuftweg 1"));
    five = document(5);
    EXPECT_EQ(five.value("F1_3").toString(), QStringLiteral("Luftweg 1"));
    EXPECT_EQ(five.value("F1_2").toString(), QStringLiteral("Muster GmbH"));

    // Copy 5 to 6: the module opens on the copy.
    main.selectRow(rowOf("5"));
    m_answers = {QStringLiteral("6")};
    command([&] { main.btnCopyClick(); }, typeAndClose(QString()));
    m_answers.clear();
    QVariantMap six = document(6);
    ASSERT_FALSE(six.isEmpty());
    EXPECT_EQ(six.value("Datum").toDate(), QDate::currentDate());
    for (const char *field : {"BelegNr", "Datum"}) {
        five.remove(field);
        six.remove(field);
    }
    EXPECT_EQ(six, five);
    EXPECT_EQ(numbers(), (QStringList{"5", "6"}));

    // Print 6 on the PDF target (whatever printers the system has): OK, then
    // the prompt; one file, and the module ends.
    {
        dvl::db::Database shared;
        ASSERT_TRUE(dvl::db::openSharedDatabase(shared, dataPath(), dvl::db::Database::Mode::OpenExisting));
        dvl::db::Table row(shared, dvl::db::sBenutzTable());
        ASSERT_TRUE(row.open());
        ASSERT_TRUE(row.findKey({dvl::lfb::names::settingsRow}));
        ASSERT_TRUE(row.edit());
        row.setValue("schnittst", dvl::print::Printers::pdfTargetIndex());
        ASSERT_TRUE(row.post());
    }
    main.selectRow(rowOf("6"));
    command([&] { main.btnPrintClick(); },
                        [this] {
                            ASSERT_TRUE(m_display.waitForWindow(printTitle, 20000));
                            ASSERT_TRUE(m_display.xdotool({"search", "--sync", "--onlyvisible", "--name",
                                                           printTitle, "windowfocus", "--sync", "mousemove",
                                                           "--window", "%1", "60", "75", "click", "1"}));
                            ASSERT_TRUE(
                                m_display.pressKey(QStringLiteral("^Dovaris Light - Lfb$"), "Return", 20000));
                        });
    EXPECT_EQ(QDir(pdfFolder()).entryList({"*.pdf"}, QDir::Files).size(), 1);

    // Delete 6 after the launcher's question.
    main.selectRow(rowOf("6"));
    {
        MessageRecorder messages(dvl::MsgButton::Yes);
        command([&] { main.btnDeleteClick(); }, [] {});
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Datensatz Löschen?")});
    }
    EXPECT_TRUE(document(6).isEmpty());
    EXPECT_FALSE(document(5).isEmpty());
    EXPECT_EQ(numbers(), QStringList{"5"});
    // The module asked only to insert the stationery; the launcher asked once.
    EXPECT_EQ(dvltest::readLines(m_trace),
              (QStringList{QStringLiteral("information\tBitte Formular Air Waybill in Drucker einlegen !"),
                           QStringLiteral("information\tDatensatz Löschen?")}));
}

} // namespace
