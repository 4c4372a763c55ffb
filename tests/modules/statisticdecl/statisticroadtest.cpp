// The road a clerk takes: the launcher selects the statistical declaration
// and runs New, Edit, Copy, Print and Delete; each starts the real program
// in its own process on a private X display, where xdotool types and closes
// as the clerk would.
#include "descriptorcheck.h"
#include "launcherroad.h"
#include "statisticdecltables.h"

#include <QTest>

namespace {

const QString entryTitle = QStringLiteral("^Sammel Zoll-Anmeldung \\( 0415 / 0416 \\)$");
const QString itemTitle = QStringLiteral("^Sammel Zoll-Anmeldung \\(0415 / 0416\\)$");
const QString printTitle = QStringLiteral("^Zollanmeldung - Druck$");
// The navigator's Insert button in the entry window's client area.
constexpr int InsertX = 167;
constexpr int InsertY = 355;
// From the item window's first edit (box 9) to box 32.
constexpr int TabsToBox32 = 33;

class StatisticRoadTest : public dvltest::LauncherRoadFixture {
protected:
    void SetUp() override {
        LauncherRoadFixture::SetUp();
        installModule(QStringLiteral("statisticdecl"), QStringLiteral("statisticdecl.png"));
    }
    /// A click on the navigator's Insert button (its buttons take no focus)
    /// opens the item window on a new item; box 9 and the statistical value
    /// are typed and the window closed.
    void addItem(const QString &box9, const QString &value) {
        screenshotWhenAsked();
        clickAt(entryTitle, InsertX, InsertY);
        ASSERT_TRUE(m_display.waitForWindow(itemTitle, 20000));
        ASSERT_TRUE(m_display.typeText(itemTitle, box9));
        pressKeys(QStringList(TabsToBox32, QStringLiteral("Tab")));
        ASSERT_TRUE(m_display.typeText(itemTitle, value));
        screenshotWhenAsked();
        ASSERT_TRUE(m_display.closeWindow(itemTitle));
        ASSERT_TRUE(m_display.xdotool({"sleep", "1"}));
    }
    QVariantMap document(int nr) {
        return storedDocument(QStringLiteral("0415.abs"), dvl::statisticdecl::headerTable(), nr);
    }
    QStringList items(int nr) {
        return storedItemValues(QStringLiteral("0415.abs"), dvl::statisticdecl::itemTable(),
                                QStringLiteral("Z33_1"), nr);
    }
};

TEST_F(StatisticRoadTest, newEditCopyPrintAndDeleteFromTheLauncher) {
    launcher();
    EXPECT_EQ(listColumn(0), QStringList());

    // New on a fresh data folder: the module makes its database; the clerk
    // types the warehouse keeper and two items.
    newDocument(QStringLiteral("5"), [this] {
        ASSERT_TRUE(m_display.waitForWindow(entryTitle, 20000));
        ASSERT_TRUE(m_display.typeText(entryTitle, QStringLiteral("Lager GmbH")));
        addItem(QStringLiteral("A-1"), QStringLiteral("1234,5"));
        addItem(QStringLiteral("A-2"), QStringLiteral("0,5"));
        screenshotWhenAsked();
        ASSERT_TRUE(m_display.pressKey(entryTitle, QStringLiteral("alt+s")));
    });
    EXPECT_TRUE(QFile::exists(dataPath() + QStringLiteral("0415.abs")));
    QVariantMap five = document(5);
    EXPECT_EQ(five.value("Z1_1").toString(), QStringLiteral("Lager GmbH"));
    EXPECT_EQ(five.value("Z4_1").toString(), QStringLiteral("2"));
    EXPECT_EQ(items(5), (QStringList{"1:1234,5", "2:0,5"}));
    EXPECT_EQ(listColumn(0), QStringList{"5"});
    EXPECT_EQ(listColumn(2), QStringList{"Lager GmbH"});

    // Edit: a third item.
    editListed(QStringLiteral("5"), [this] {
        ASSERT_TRUE(m_display.waitForWindow(entryTitle, 20000));
        addItem(QStringLiteral("A-3"), QStringLiteral("3"));
        ASSERT_TRUE(m_display.pressKey(entryTitle, QStringLiteral("alt+s")));
    });
    EXPECT_EQ(items(5), (QStringList{"1:1234,5", "2:0,5", "3:3"}));
    EXPECT_EQ(document(5).value("Z4_1").toString(), QStringLiteral("3"));

    // Copy 5 to 6, every item too.
    copyListed(QStringLiteral("5"), QStringLiteral("6"), typeAndClose(entryTitle, {}, QString()));
    expectCopyOf(document(5), document(6), QStringLiteral("Belegnr"), 6);
    EXPECT_EQ(items(6), items(5));
    EXPECT_EQ(listColumn(0), (QStringList{"5", "6"}));

    // Print: only the print window shows; closing it ends the module.
    printListed(QStringLiteral("6"), printTitle);

    // Delete 6 with its items.
    deleteListed(QStringLiteral("6"));
    EXPECT_TRUE(document(6).isEmpty());
    EXPECT_TRUE(items(6).isEmpty());
    EXPECT_EQ(items(5).size(), 3);
    EXPECT_EQ(listColumn(0), QStringList{"5"});
    expectOnlyTheDeleteQuestion();
}

} // namespace

namespace {

TEST(StatisticDescriptorTest, theLauncherListsTheModuleUnderImport) {
    dvltest::expectDescriptor({.program = QStringLiteral("statisticdecl"),
                               .database = QStringLiteral("0415"),
                               .table = QStringLiteral("H_0415"),
                               .group = dvl::launcher::ModulGroup::Import,
                               .listed = {"Belegnr:INT", "Datum:DATE", "Z1_1:STR"}});
}

} // namespace
