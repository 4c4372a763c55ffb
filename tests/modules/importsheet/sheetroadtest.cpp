// The launcher's New, Edit, Copy, Print and Delete reach the real programs.
#include "anschform.h"
#include "launcherroad.h"
#include "rueckform.h"

#include <QDate>

namespace {

/// What the road differs in from one program to the other.
struct Road {
    const char *program;
    const char *descriptor;
    const char *database;
    const dvl::db::TableDef &(*table)();
    const char *entryTitle;
    const char *printTitle;
    const char *listField; ///< seven Tabs from the first edit
    QStringList tickKeys;  ///< from the first edit onto a check box, ticked by the space bar
    const char *tickedField;
};

void PrintTo(const Road &r, std::ostream *os) {
    *os << r.program;
}

const Road roads[] = {
    {"Retourw", "Retourw.png", "Rueck.abs", dvl::retourw::rueckTable,
     "^Angaben zum Nachweis der Rückwareneigenschaft$", "^Rückwareneigenschaft - Druck$", "NaRue1",
     QStringList(10, QStringLiteral("Tab")) << QStringLiteral("space"), "NaRue4_1"},
    {"localclearance",
     "localclearance.png",
     "Anschreibe.abs",
     dvl::localclearance::anschTable,
     "^Anschreibungsmitteilung beim Anschreibeverfahren$",
     "^Anschreibeverfahren - Druck$",
     "AnschMit2_1",
     {QStringLiteral("shift+Tab"), QStringLiteral("space")},
     "Ersatz"},
};

class SheetRoadTest : public dvltest::LauncherRoadFixture, public ::testing::WithParamInterface<Road> {
protected:
    void SetUp() override {
        LauncherRoadFixture::SetUp();
        installModule(QString::fromLatin1(GetParam().program), QString::fromLatin1(GetParam().descriptor));
    }
    QVariantMap document(int nr) {
        return storedDocument(QString::fromLatin1(GetParam().database), GetParam().table(), nr);
    }
};

TEST_P(SheetRoadTest, newEditCopyPrintAndDeleteFromTheLauncher) {
    const Road &r = GetParam();
    const QString entry = QString::fromUtf8(r.entryTitle);
    launcher();
    EXPECT_EQ(listColumn(0), QStringList());

    // New: the program makes its database; the clerk types the listed field.
    newDocument("5",
                typeAndClose(entry, QStringList(7, QStringLiteral("Tab")), QStringLiteral("Muster GmbH")));
    QVariantMap five = document(5);
    EXPECT_EQ(five.value(r.listField).toString(), QStringLiteral("Muster GmbH"));
    EXPECT_EQ(five.value("Datum").toDate(), QDate::currentDate());
    EXPECT_TRUE(five.value(r.tickedField).isNull());
    EXPECT_EQ(listColumn(0), QStringList{"5"});
    EXPECT_EQ(listColumn(2), QStringList{"Muster GmbH"});

    // Edit: a check box ticked by the space bar.
    editListed("5", typeAndClose(entry, r.tickKeys, QString()));
    five = document(5);
    EXPECT_EQ(five.value(r.tickedField).toString(), QStringLiteral("X"));

    // Copy 5 to 6: the program opens on the copy.
    copyListed("5", "6", typeAndClose(entry, {}, QString()));
    expectCopyOf(five, document(6), QStringLiteral("BelegNr"), 6);
    EXPECT_EQ(listColumn(0), (QStringList{"5", "6"}));

    // Print: only the print window shows; closing it ends the program. Delete 6.
    printListed("6", QString::fromUtf8(r.printTitle));
    deleteListed("6");
    EXPECT_TRUE(document(6).isEmpty());
    EXPECT_FALSE(document(5).isEmpty());
    EXPECT_EQ(listColumn(0), QStringList{"5"});
    expectOnlyTheDeleteQuestion();
}

INSTANTIATE_TEST_SUITE_P(Programs, SheetRoadTest, ::testing::ValuesIn(roads),
                         [](const auto &info) { return std::string(info.param.program); });

} // namespace
