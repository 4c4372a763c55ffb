// The launcher's New, Edit, Copy, Print and Delete reach the real KVO program.
#include "kvotable.h"
#include "launcherroad.h"

#include <QDate>
#include <QLabel>

namespace {

// The window titles are written as anchored patterns, so only a whole title matches and not a
// longer one that contains it.
const QString entryTitle = QStringLiteral("^KVO - Frachtbrief$");
const QString printTitle = QStringLiteral("^KVO - Druck$");
const QString appTitle = QStringLiteral("^Dovaris Light - KVO-Frachtbrief$");

class KvoRoadTest : public dvltest::LauncherRoadFixture {
protected:
    void SetUp() override {
        LauncherRoadFixture::SetUp();
        installModule(QStringLiteral("roadwaybill"), QStringLiteral("roadwaybill.png"));
    }
    // Reads the record from the database file itself and not from the launcher's list. An empty
    // map stands for a record that isn't there.
    QVariantMap document(int nr) {
        return storedDocument(QStringLiteral("KVO.abs"), dvl::roadwaybill::kvoTable(), nr);
    }
};

// One long test on purpose, since each step works on what the last one left: 5 is made and edited,
// copied to 6, and then 6 is printed and deleted.
TEST_F(KvoRoadTest, newEditCopyPrintAndDeleteFromTheLauncher) {
    TfrmMain &main = launcher();
    EXPECT_EQ(main.m_headings[0]->text(), QStringLiteral("Versand"));
    EXPECT_FALSE(main.m_headings[0]->isHidden());
    EXPECT_EQ(listColumn(0), QStringList());
    // The file must be missing at the start, or its existence after New would prove nothing.
    ASSERT_FALSE(QFile::exists(dataPath() + "KVO.abs"));

    // New: the program makes its database; the clerk types the sender's first two lines.
    newDocument("5", typeAndClose(entryTitle, {}, QStringLiteral("Spedition Sued\tHafenweg 2")));
    EXPECT_TRUE(QFile::exists(dataPath() + "KVO.abs"));
    QVariantMap five = document(5);
    // The tab inside the typed text moved the focus on, so one string filled both A1 and A2.
    EXPECT_EQ(five.value("A1").toString(), QStringLiteral("Spedition Sued"));
    EXPECT_EQ(five.value("A2").toString(), QStringLiteral("Hafenweg 2"));
    EXPECT_EQ(five.value("Datum").toDate(), QDate::currentDate());
    EXPECT_EQ(listColumn(0), QStringList{"5"});
    EXPECT_EQ(listColumn(2), QStringList{"Spedition Sued"});

    // Edit: the third line.
    editListed("5", typeAndClose(entryTitle, {QStringLiteral("Tab"), QStringLiteral("Tab")},
                                 QStringLiteral("80331 Muenchen")));
    // Read again after the edit, because this map is also what the copy is compared with below.
    // The two Tabs led from A1 to A3.
    five = document(5);
    EXPECT_EQ(five.value("A3").toString(), QStringLiteral("80331 Muenchen"));

    // Copy 5 to 6: the program opens on the copy.
    copyListed("5", "6", typeAndClose(entryTitle, {}, QString()));
    expectCopyOf(five, document(6), QStringLiteral("BelegNr"), 6);
    EXPECT_EQ(listColumn(0), (QStringList{"5", "6"}));

    // Print 6 onto the PDF target; one file.
    printListedToPdf("6", dvl::roadwaybill::names::settingsRow, printTitle, appTitle, {40, 75});
    EXPECT_EQ(QDir(pdfFolder()).entryList({"*.pdf"}, QDir::Files).size(), 1);

    deleteListed("6");
    EXPECT_TRUE(document(6).isEmpty());
    // Deleting the copy must leave its source alone.
    EXPECT_FALSE(document(5).isEmpty());
    EXPECT_EQ(listColumn(0), QStringList{"5"});
    // The whole run raised just these two messages, in this order: the paper prompt from Print and
    // the question from Delete. New, Edit and Copy added none.
    EXPECT_EQ(dvltest::readLines(m_trace),
              (QStringList{QStringLiteral("information\tBitte Formular KVO in den Drucker einlegen !"),
                           QStringLiteral("information\tDatensatz Löschen?")}));
}

} // namespace
