// The road a clerk takes: the launcher selects the supplementary declaration
// and runs New, Edit, Copy, Print and Delete; each starts the real program
// in its own process on a private X display, where xdotool types and closes
// as the clerk would.
#include "launcherroad.h"
#include "supplementdecltables.h"

#include <QTest>

namespace {

const QString entryTitle = QStringLiteral("^Ergänzende Zollanmeldung$");
// The navigator's Insert button in the entry window's client area.
constexpr int InsertX = 167;
constexpr int InsertY = 466;
const QString printTitle = QStringLiteral("^Ergänzende Zollanmeldung - Druck$");

class SupplementRoadTest : public dvltest::LauncherRoadFixture {
protected:
    void SetUp() override {
        LauncherRoadFixture::SetUp();
        installModule(QStringLiteral("supplementdecl"), QStringLiteral("supplementdecl.png"));
    }
    /// A click on the navigator's Insert button (its buttons take no focus)
    /// opens the item window on a new item; the statistical value is typed
    /// and the window closed. The item window has the entry window's caption,
    /// so the keys go to the focused window.
    void addItem(const QString &value) {
        clickAt(entryTitle, InsertX, InsertY);
        // Both windows carry the caption: the item window is open when two show.
        ASSERT_TRUE(m_display.waitForVisibleWindows(entryTitle, 2));
        ASSERT_TRUE(m_display.xdotool({"sleep", "1"}));
        screenshotWhenAsked();
        pressKeys(QStringList(32, QStringLiteral("Tab")));
        ASSERT_TRUE(m_display.xdotool({"type", "--delay", "30", value}));
        pressKeys({QStringLiteral("alt+s")});
        ASSERT_TRUE(m_display.waitForVisibleWindows(entryTitle, 1));
    }
    QVariantMap document(int nr) {
        return storedDocument(QStringLiteral("B_Zoll.abs"), dvl::supplementdecl::headerTable(), nr);
    }
    QStringList items(int nr) {
        return storedItemValues(QStringLiteral("B_Zoll.abs"), dvl::supplementdecl::itemTable(), QStringLiteral("S32_1"), nr);
    }
};

TEST_F(SupplementRoadTest, newEditCopyPrintAndDeleteFromTheLauncher) {
    launcher();
    EXPECT_EQ(listColumn(0), QStringList());

    // New on a fresh data folder: the module makes its database; the clerk
    // types the declarant and one item.
    newDocument(QStringLiteral("5"), [this] {
        ASSERT_TRUE(m_display.waitForWindow(entryTitle, 20000));
        ASSERT_TRUE(m_display.typeText(entryTitle, QStringLiteral("Muster GmbH")));
        addItem(QStringLiteral("1234,5"));
        screenshotWhenAsked();
        ASSERT_TRUE(m_display.pressKey(entryTitle, QStringLiteral("alt+s")));
    });
    EXPECT_TRUE(QFile::exists(dataPath() + QStringLiteral("B_Zoll.abs")));
    QVariantMap five = document(5);
    EXPECT_EQ(five.value("S1_1").toString(), QStringLiteral("Muster GmbH"));
    EXPECT_EQ(five.value("Summe").toString(), QStringLiteral("1.234,50 €"));
    EXPECT_EQ(items(5), QStringList{"1:1234,5"});
    EXPECT_EQ(listColumn(0), QStringList{"5"});

    // Edit: a second item.
    editListed(QStringLiteral("5"), [this] {
        ASSERT_TRUE(m_display.waitForWindow(entryTitle, 20000));
        addItem(QStringLiteral("0,5"));
        ASSERT_TRUE(m_display.pressKey(entryTitle, QStringLiteral("alt+s")));
    });
    EXPECT_EQ(items(5), (QStringList{"1:1234,5", "2:0,5"}));
    EXPECT_EQ(document(5).value("Summe").toString(), QStringLiteral("1.235,00 €"));

    // Copy 5 to 6, items too.
    copyListed(QStringLiteral("5"), QStringLiteral("6"), typeAndClose(entryTitle, {}, QString()));
    expectCopyOf(document(5), document(6), QStringLiteral("Belegnr"), 6);
    EXPECT_EQ(items(6), (QStringList{"1:1234,5", "2:0,5"}));
    EXPECT_EQ(listColumn(0), (QStringList{"5", "6"}));

    // Print: only the print window shows; closing it ends the module.
    printListed(QStringLiteral("6"), printTitle);

    // Delete 6 with its items.
    deleteListed(QStringLiteral("6"));
    EXPECT_TRUE(document(6).isEmpty());
    EXPECT_TRUE(items(6).isEmpty());
    EXPECT_EQ(items(5).size(), 2);
    EXPECT_EQ(listColumn(0), QStringList{"5"});
    expectOnlyTheDeleteQuestion();
}

} // namespace
