// The launcher's New, Edit, Copy, Print and Delete reach the real program.
#include "db/database.h"
#include "db/table.h"
#include "launcherroad.h"
#include "vztatable.h"

#include <QDate>

namespace {

const QString entryTitle = QStringLiteral("^Verbindliche Zolltarifauskunft$");
const QString printTitle = QStringLiteral("^VZTA - Druck$");

class VztaRoadTest : public dvltest::LauncherRoadFixture {
protected:
    void SetUp() override {
        LauncherRoadFixture::SetUp();
        installModule(QStringLiteral("tariffruling"), QStringLiteral("tariffruling.png"));
    }
    QVariantMap document(int nr) { return storedDocument(QStringLiteral("VZTA.abs"), dvl::tariffruling::vztaTable(), nr); }
};

TEST_F(VztaRoadTest, newEditCopyPrintAndDeleteFromTheLauncher) {
    launcher();
    EXPECT_EQ(listColumn(0), QStringList());

    // New: the program makes its database; the clerk types the applicant's first line.
    newDocument("5", typeAndClose(entryTitle, {}, QStringLiteral("Muster GmbH")));
    QVariantMap five = document(5);
    EXPECT_EQ(five.value("VZTA1_1").toString(), QStringLiteral("Muster GmbH"));
    EXPECT_EQ(five.value("Datum").toDate(), QDate::currentDate());
    EXPECT_TRUE(five.value("VZTA0_7").isNull());
    EXPECT_EQ(listColumn(0), QStringList{"5"});
    EXPECT_EQ(listColumn(2), QStringList{"Muster GmbH"});

    // Edit: down box 1 and the office's box to "Ja" of "Als Bild erfassen", ticked by the space bar.
    QStringList keys(12, QStringLiteral("Tab"));
    keys << QStringLiteral("space");
    editListed("5", typeAndClose(entryTitle, keys, QString()));
    five = document(5);
    EXPECT_EQ(five.value("VZTA0_7"), QVariant(true));
    EXPECT_TRUE(five.value("VZTA0_9").isNull());

    // Copy 5 to 6: the program opens on the copy.
    copyListed("5", "6", typeAndClose(entryTitle, {}, QString()));
    expectCopyOf(five, document(6), QStringLiteral("BelegNr"), 6);
    EXPECT_EQ(listColumn(0), (QStringList{"5", "6"}));

    // Print: only the print window shows; closing it ends the program. Delete 6.
    printListed("6", printTitle);
    deleteListed("6");
    EXPECT_TRUE(document(6).isEmpty());
    EXPECT_FALSE(document(5).isEmpty());
    EXPECT_EQ(listColumn(0), QStringList{"5"});
    expectOnlyTheDeleteQuestion();
}

} // namespace
