#pragma once

// The road a clerk takes with a declaration on the single administrative
// document: the launcher lists the module and runs New, Edit, Copy, Print and
// Delete, each starting the real program on a private X display, where xdotool
// types as the clerk would. The declarations differ only in their names, their
// tables and how many boxes Tab passes, given as data.

#include "db/database.h"
#include "db/tabledef.h"
#include "launcherroad.h"

#include <QDir>
#include <QStringList>

namespace dvltest {

struct DeclarationRoad {
    QString program;      ///< the module program, its descriptor "<program>.png"
    QString databaseFile; ///< in Data/
    const dvl::db::TableDef *master = nullptr;
    const dvl::db::TableDef *items = nullptr;
    QString goodsField;   ///< box 31's first line of an item
    QString entryTitle;   ///< window titles as patterns
    QString itemTitle;
    QString printTitle;
    QString senderField;  ///< box 2's first edit, focused on New
    int tabsToGoods = 0;  ///< from there over the boxes into the goods grid
    QString itemCountField; ///< box 5
    int tabsToConsignee = 0; ///< from the first edit to box 8's name
    QString consigneeField;  ///< listed third
    /// The windows Return answers after the print window's, in order.
    QStringList printAnswers;
};

class DeclarationRoadFixture : public LauncherRoadFixture {
protected:
    QString databaseFile(const DeclarationRoad &r) const { return dataPath() + r.databaseFile; }
    /// "pos:goods" of the stored items.
    QStringList items(const DeclarationRoad &r, int nr) {
        return storedItemValues(r.databaseFile, *r.items, r.goodsField, nr);
    }

    void walk(const DeclarationRoad &r) {
        installModule(r.program, r.program + QStringLiteral(".png"));
        auto document = [&](int nr) { return storedDocument(r.databaseFile, *r.master, nr); };
        launcher();
        EXPECT_EQ(listColumn(0), QStringList());
        ASSERT_FALSE(QFile::exists(databaseFile(r)));

        // New on a fresh data folder: the module makes its database; box 2 and
        // an item are stored (Insert in the goods grid opens the item window).
        newDocument("5", [&] {
            ASSERT_TRUE(m_display.waitForWindow(r.entryTitle, 20000));
            ASSERT_TRUE(m_display.typeText(r.entryTitle, "DE1234567"));
            ASSERT_TRUE(m_display.xdotool(
                {"key", "--delay", "15", "--repeat", QString::number(r.tabsToGoods), "Tab"}));
            ASSERT_TRUE(m_display.pressKey(r.entryTitle, "Insert"));
            ASSERT_TRUE(m_display.waitForWindow(r.itemTitle, 20000));
            ASSERT_TRUE(m_display.typeText(r.itemTitle, "Kisten"));
            ASSERT_TRUE(m_display.closeWindow(r.itemTitle));
            ASSERT_TRUE(m_display.pressKey(r.entryTitle, "alt+s"));
        });
        EXPECT_TRUE(QFile::exists(databaseFile(r)));
        const QVariantMap five = document(5);
        EXPECT_EQ(five.value(r.senderField).toString(), "DE1234567");
        EXPECT_EQ(items(r, 5), QStringList{"1:Kisten"});
        EXPECT_EQ(five.value(r.itemCountField).toString(), "1");
        EXPECT_EQ(listColumn(0), QStringList{"5"});

        // Edit: over the boxes before it into the consignee's name.
        editListed("5", typeAndClose(r.entryTitle, QStringList(r.tabsToConsignee, QStringLiteral("Tab")),
                                     QStringLiteral("Kunde Lyon")));
        EXPECT_EQ(document(5).value(r.consigneeField).toString(), "Kunde Lyon");
        EXPECT_EQ(listColumn(2), QStringList{"Kunde Lyon"});

        // Copy 5 to 6, items too.
        copyListed("5", "6", typeAndClose(r.entryTitle, {}, QString()));
        EXPECT_EQ(items(r, 6), items(r, 5));
        EXPECT_EQ(document(6).value(r.consigneeField).toString(), "Kunde Lyon");
        EXPECT_EQ(listColumn(0), (QStringList{"5", "6"}));

        // Print 6: Enter prints; the prompts and the printer set-up dialog are answered.
        m_main->selectRow(rowOf("6"));
        command([&] { m_main->btnPrintClick(); },
                [&] {
                    ASSERT_TRUE(m_display.waitForWindow(r.printTitle, 20000));
                    screenshotWhenAsked();
                    ASSERT_TRUE(m_display.pressKey(r.printTitle, "Return", 20000));
                    for (const QString &answer : r.printAnswers)
                        ASSERT_TRUE(m_display.pressKey(answer, "Return", 20000));
                });
        const QStringList pdfs = QDir(pdfFolder()).entryList({"*.pdf"}, QDir::Files);
        EXPECT_EQ(pdfs.size(), 1) << pdfs.join(", ").toStdString();

        // Delete 6 after the launcher's question: its items go too.
        deleteListed("6");
        EXPECT_TRUE(document(6).isEmpty());
        EXPECT_TRUE(items(r, 6).isEmpty());
        EXPECT_EQ(items(r, 5), QStringList{"1:Kisten"});
        EXPECT_EQ(listColumn(0), QStringList{"5"});
    }
};

} // namespace dvltest
