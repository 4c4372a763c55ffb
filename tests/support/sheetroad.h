#pragma once

// The road a clerk takes with a form of one sheet and no positions: the
// launcher lists the module under its group and runs New, Edit, Copy, Print
// (onto the PDF target) and Delete, each starting the real program on a
// private X display. The forms differ only in their names and first lines,
// given as data.

#include "db/tabledef.h"
#include "launcherroad.h"

#include <QDate>
#include <QDir>
#include <QLabel>
#include <QStringList>

namespace dvltest {

struct SheetRoad {
    QString program;      ///< the module program, its descriptor "<program>.png"
    QString group;        ///< the launcher's heading it is listed under
    QString databaseFile; ///< in Data/
    const dvl::db::TableDef *table = nullptr;
    QString numberField;
    QString dateField;
    QString entryTitle; ///< window titles as patterns
    QString printTitle;
    QString appTitle;
    QString settingsRow;
    QString prompt;       ///< the insert prompt the print answers
    QStringList lines;    ///< the first three lines of the first box, typed in turn
    QStringList fields;   ///< their fields
    bool listsFirstLine = false; ///< the launcher's third column shows the first line
};

class SheetRoadFixture : public LauncherRoadFixture {
protected:
    void walk(const SheetRoad &r) {
        installModule(r.program, r.program + QStringLiteral(".png"));
        auto document = [&](int nr) { return storedDocument(r.databaseFile, *r.table, nr); };
        TfrmMain &main = launcher();
        EXPECT_EQ(main.m_headings[0]->text(), r.group);
        EXPECT_FALSE(main.m_headings[0]->isHidden());
        EXPECT_EQ(listColumn(0), QStringList());
        ASSERT_FALSE(QFile::exists(dataPath() + r.databaseFile));

        // New: the program makes its database; the clerk types the first two lines.
        newDocument("5", typeAndClose(r.entryTitle, {}, r.lines[0] + QLatin1Char('\t') + r.lines[1]));
        EXPECT_TRUE(QFile::exists(dataPath() + r.databaseFile));
        QVariantMap five = document(5);
        EXPECT_EQ(five.value(r.fields[0]).toString(), r.lines[0]);
        EXPECT_EQ(five.value(r.fields[1]).toString(), r.lines[1]);
        EXPECT_EQ(five.value(r.dateField).toDate(), QDate::currentDate());
        EXPECT_EQ(listColumn(0), QStringList{"5"});
        if (r.listsFirstLine) EXPECT_EQ(listColumn(2), QStringList{r.lines[0]});

        // Edit: the third line.
        editListed("5", typeAndClose(r.entryTitle, {QStringLiteral("Tab"), QStringLiteral("Tab")}, r.lines[2]));
        five = document(5);
        EXPECT_EQ(five.value(r.fields[2]).toString(), r.lines[2]);

        // Copy 5 to 6: the program opens on the copy.
        copyListed("5", "6", typeAndClose(r.entryTitle, {}, QString()));
        expectCopyOf(five, document(6), r.numberField, 6, r.dateField);
        EXPECT_EQ(listColumn(0), (QStringList{"5", "6"}));

        // Print 6 onto the PDF target; one file.
        printListedToPdf("6", r.settingsRow, r.printTitle, r.appTitle, {40, 75});
        EXPECT_EQ(QDir(pdfFolder()).entryList({"*.pdf"}, QDir::Files).size(), 1);

        deleteListed("6");
        EXPECT_TRUE(document(6).isEmpty());
        EXPECT_FALSE(document(5).isEmpty());
        EXPECT_EQ(listColumn(0), QStringList{"5"});
        EXPECT_EQ(readLines(m_trace), (QStringList{QStringLiteral("information\t") + r.prompt,
                                                   QStringLiteral("information\tDatensatz Löschen?")}));
    }
};

} // namespace dvltest
