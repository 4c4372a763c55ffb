// The program run as the launcher runs it, on a private X display where
// xdotool types as the clerk would.
#include "ausfuhrfixture.h"
#include "moduleprocess.h"

namespace {

const QString entryTitle = QStringLiteral("^Ausfuhranmeldung$");
const QString itemTitle = QStringLiteral("^Packstücke und Warenbezeichnung$");

class AusfuhrProcessTest : public dvltest::ModuleProcessFixture<AusfuhrFixture> {};

// Boxes 3 and 5 go in with the item: a program killed while the new item's
// window is open leaves them equal to the items stored.
TEST_F(AusfuhrProcessTest, killedWithTheItemWindowOpenLeavesTheBoxesEqualToTheStoredItems) {
    addDeclaration(5, 4, {{"F3_1", "1"}, {"F3_2", "2"}, {"F5_1", "4"}});
    ASSERT_TRUE(startProgram(dvltest::builtModule("Ausfuhranmeldung"), {"EDIT", "5"}));
    ASSERT_TRUE(m_display.focusWindow(entryTitle, 20000));
    screenshotWhenAsked();
    // From box 2 over the boxes up to 29 into the goods grid, where Insert adds an item.
    ASSERT_TRUE(m_display.xdotool({"key", "--delay", "15", "--repeat", "37", "Tab"}));
    ASSERT_TRUE(m_display.pressKey(entryTitle, "Insert"));
    ASSERT_TRUE(m_display.waitForWindow(itemTitle, 20000));
    ASSERT_TRUE(m_display.typeText(itemTitle, "Kisten"));
    m_process.process().kill();
    ASSERT_TRUE(m_process.process().waitForFinished(10000));
    EXPECT_EQ(storedItemCount(5), 5);
    EXPECT_EQ(storedBoxes(5), QStringList({"1", "3", "5"}));
}

} // namespace
