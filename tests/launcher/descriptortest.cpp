/*
 * Checks how descriptor files in the plug-in folder become the launcher's module list, and from
 * there its buttons, headings, menus and list columns. Most tests write descriptors through the
 * fixture, start the launcher and then inspect TfrmMain, so the files have to be in place before
 * startLauncher(). The broken and refused cases damage one part of an otherwise loadable
 * descriptor and put good ones beside it, which shows that a bad file costs only itself. The last
 * test leaves the launcher out and parses the descriptors of the built suite directly.
 */
#include "formulare.h"
#include "launchertestutil.h"
#include "tdoclistmodel.h"
#include "tfrmmain.h"
#include "tprivat_speedbutton.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStringDecoder>
#include <QStringEncoder>

using namespace dvl;
using namespace dvl::launcher;
using dvltest::DescriptorText;

namespace {

// loadedNames() and menuEntries() dereference m_main, so they may be called only between
// startLauncher() and m_main.reset().
class DescriptorTest : public dvltest::LauncherFixture {
protected:
    // Sets only what the tests compare or sort by; everything else keeps the defaults of
    // DescriptorText, so a test can damage one part and know that nothing else caused the result.
    // The index goes in as text, which lets other tests replace it with something that is no
    // number.
    DescriptorText module(const QString &namen, int groupIndex) {
        DescriptorText d;
        d.namen = namen;
        d.anzeige = QStringLiteral("Anzeige ") + namen;
        d.hint = QStringLiteral("Hinweis ") + namen;
        d.groupIndex = QString::number(groupIndex);
        return d;
    }
    QStringList loadedNames() const {
        QStringList names;
        // Keeps the order of Formulare, so comparing the result checks the sorting as well as
        // which modules were loaded.
        for (const TFormulare &f : m_main->Formulare)
            names << f.Namen;
        return names;
    }
    QStringList menuEntries(int group) const {
        QStringList names;
        // Takes the object names, which carry the prefix "mnu" before the module's Namen; group is
        // an index into m_groupMenus, 0 to 2 here.
        for (QAction *a : m_main->m_groupMenus[group]->actions())
            names << a->objectName();
        return names;
    }
};

TEST_F(DescriptorTest, noDescriptorLeavesTheScrollBoxHeadingsAndMenusEmpty) {
    TfrmMain &main = startLauncher();
    EXPECT_EQ(main.AnzahlFormulare, 0);
    EXPECT_TRUE(main.m_modulButtons.isEmpty());
    EXPECT_TRUE(main.m_scrollContent->findChildren<TPrivat_SpeedButton *>().isEmpty());
    for (int g = 0; g < 3; ++g) {
        EXPECT_TRUE(main.m_headings[g]->isHidden());
        EXPECT_TRUE(main.m_groupMenus[g]->actions().isEmpty());
    }
    // With no module the background must not be white; the next test expects white as soon as
    // modules are loaded.
    EXPECT_NE(main.centralWidget()->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(DescriptorTest, modulesAppearUnderTheirGroupHeadingsInGroupOrder) {
    // The file names run against the group indexes: a, b, c carry 2000, 5, 1000. Sorted by index
    // this gives Versand, Ausfuhr, Einfuhr, so an order taken from the files would fail.
    writeDescriptor(QStringLiteral("a.png"), module(QStringLiteral("Einfuhr"), 2000));
    writeDescriptor(QStringLiteral("b.png"), module(QStringLiteral("Versand"), 5));
    writeDescriptor(QStringLiteral("c.png"), module(QStringLiteral("Ausfuhr"), 1000));
    TfrmMain &main = startLauncher();
    ASSERT_EQ(main.AnzahlFormulare, 3);
    EXPECT_EQ(loadedNames(),
              (QStringList{QStringLiteral("Versand"), QStringLiteral("Ausfuhr"), QStringLiteral("Einfuhr")}));

    // Heading at y + 5, its first button at y + 23, then y := button top + 20.
    const int headingTops[] = {5, 48, 91};
    // Starting from y = 0: heading 5, button 23, y becomes 43; heading 48, button 66, y becomes
    // 86; heading 91, button 109.
    const int buttonTops[] = {23, 66, 109};
    const char *captions[] = {"Versand", "Export", "Import"};
    // Has to stop the test on a mismatch, because the loop indexes m_modulButtons up to 2.
    ASSERT_EQ(main.m_modulButtons.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // isVisibleTo() asks whether the heading would show if main were shown, so the result does
        // not depend on the window being on screen.
        EXPECT_TRUE(main.m_headings[i]->isVisibleTo(&main));
        EXPECT_EQ(main.m_headings[i]->text(), QString::fromUtf8(captions[i]));
        EXPECT_EQ(main.m_headings[i]->y(), headingTops[i]);
        const TPrivat_SpeedButton *button = main.m_modulButtons[i];
        EXPECT_EQ(button->geometry(), QRect(10, buttonTops[i], 249 - 20, 15)) << i;
        EXPECT_EQ(button->text(), main.Formulare[i].Anzeige);
        EXPECT_EQ(button->toolTip(), main.Formulare[i].Hint);
        EXPECT_EQ(button->objectName(), main.Formulare[i].Namen);
        // Tag holds the module's index in Formulare; the menu entry below carries the same number,
        // so button and entry lead to the same module.
        EXPECT_EQ(button->property("Tag").toInt(), i);
        EXPECT_FALSE(button->DefaultDrawing());
        ASSERT_EQ(main.m_groupMenus[i]->actions().size(), 1);
        QAction *entry = main.m_groupMenus[i]->actions().first();
        EXPECT_EQ(entry->text(), main.Formulare[i].Anzeige);
        EXPECT_EQ(entry->toolTip(), main.Formulare[i].Hint);
        EXPECT_EQ(entry->objectName(), QStringLiteral("mnu") + main.Formulare[i].Namen);
        EXPECT_EQ(entry->property("Tag").toInt(), i);
    }
    EXPECT_EQ(main.m_groupMenus[0]->title(), QStringLiteral("Versand"));
    EXPECT_EQ(main.centralWidget()->palette().color(QPalette::Window), QColor(Qt::white));
    // The white background belongs to the central widget alone; the top panel must not take it
    // over.
    EXPECT_NE(main.m_topPanel->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(DescriptorTest, furtherModulesOfAGroupFollowFiveBelowThePreviousButton) {
    // Indexes 10, 11 and 12 differ but fall into the same group, so they share one heading and one
    // menu.
    for (int i = 0; i < 3; ++i)
        writeDescriptor(QStringLiteral("m%1.png").arg(i), module(QStringLiteral("M%1").arg(i), 10 + i));
    TfrmMain &main = startLauncher();
    ASSERT_EQ(main.m_modulButtons.size(), 3);
    EXPECT_EQ(main.m_headings[0]->y(), 5);
    EXPECT_EQ(main.m_modulButtons[0]->y(), 23);
    // The first button ends its step at 23 + 20 = 43, and 5 more gives 48; the third follows at 48
    // + 20 + 5 = 73. No second heading adds to the distance.
    EXPECT_EQ(main.m_modulButtons[1]->y(), 48);
    EXPECT_EQ(main.m_modulButtons[2]->y(), 73);
    EXPECT_TRUE(main.m_headings[1]->isHidden());
    EXPECT_EQ(menuEntries(0),
              (QStringList{QStringLiteral("mnuM0"), QStringLiteral("mnuM1"), QStringLiteral("mnuM2")}));
}

TEST_F(DescriptorTest, equalGroupIndexesKeepTheOrderOfTheFileNames) {
    // File names compare as text, so m10 comes before m2: Eins, Zehn, Zwei. The files are written
    // in another order to rule out creation order, and index 3 puts Vorne ahead of the three
    // sevens.
    writeDescriptor(QStringLiteral("m2.png"), module(QStringLiteral("Zwei"), 7));
    writeDescriptor(QStringLiteral("m10.png"), module(QStringLiteral("Zehn"), 7));
    writeDescriptor(QStringLiteral("m1.png"), module(QStringLiteral("Eins"), 7));
    writeDescriptor(QStringLiteral("a.png"), module(QStringLiteral("Vorne"), 3));
    TfrmMain &main = startLauncher();
    EXPECT_EQ(loadedNames(), (QStringList{QStringLiteral("Vorne"), QStringLiteral("Eins"),
                                          QStringLiteral("Zehn"), QStringLiteral("Zwei")}));
}

TEST_F(DescriptorTest, negativeGroupIndexGetsNoHeadingNoMenuAndKeepsThePlaceOfTheNext) {
    writeDescriptor(QStringLiteral("a.png"), module(QStringLiteral("Versteckt"), -1));
    writeDescriptor(QStringLiteral("b.png"), module(QStringLiteral("Sichtbar"), 1));
    TfrmMain &main = startLauncher();
    ASSERT_EQ(main.m_modulButtons.size(), 2);
    EXPECT_EQ(main.m_modulButtons[0]->objectName(), QStringLiteral("Versteckt"));
    // The module still gets a button and sorts first, as -1 is below 1, but its button at 0 does
    // not advance y. The next module therefore gets heading 5 and button 23, just as if it were
    // the first.
    EXPECT_EQ(main.m_modulButtons[0]->y(), 0);
    EXPECT_EQ(main.m_modulButtons[1]->y(), 23);
    EXPECT_EQ(main.m_headings[0]->y(), 5);
    EXPECT_EQ(menuEntries(0), QStringList{QStringLiteral("mnuSichtbar")});
}

TEST_F(DescriptorTest, longTextsAreCutToTheirFieldWidths) {
    DescriptorText d;
    d.dbFileName = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"); // 25 characters
    d.tableName = QStringLiteral("Tabelle_mit_langem_Namen");
    d.exeName = QString(300, QLatin1Char('x'));
    d.anzeige = QString(300, QLatin1Char('y'));
    writeDescriptor(QStringLiteral("a.png"), d);
    TfrmMain &main = startLauncher();
    ASSERT_EQ(main.AnzahlFormulare, 1);
    // Names of database and table keep 20 characters: the 25 letters end at T, and the table name
    // ends after the N of "Namen". Program and caption keep 255 of 300. Overlong text is shortened
    // and the module still loads.
    EXPECT_EQ(main.Formulare[0].DBFileName, QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(main.Formulare[0].TableName, QStringLiteral("Tabelle_mit_langem_N"));
    EXPECT_EQ(main.Formulare[0].ExeName.size(), 255);
    EXPECT_EQ(main.Formulare[0].Anzeige.size(), 255);
}

TEST_F(DescriptorTest, fieldLinesAreSplitAtTheirFirstThreeColons) {
    DescriptorText d;
    d.anzahlFelder = QStringLiteral("3");
    // Each line reads name:type:caption:size. The blank before 20 in the third line is deliberate,
    // since the size must still be read as 20.
    d.fields = {QStringLiteral("Belegnr:int:Beleg-Nr.:0"), QStringLiteral("Datum:Date:Datum:0"),
                QStringLiteral("Ort:STR:Ort: 20"), QStringLiteral("Bild:BLOB:Bild:0")};
    writeDescriptor(QStringLiteral("a.png"), d);
    TfrmMain &main = startLauncher();
    ASSERT_EQ(main.AnzahlFormulare, 1);
    const TFormulare &f = main.Formulare[0];
    // All four lines are kept although the descriptor announces three; the announced count appears
    // separately in AnzahlFelder.
    ASSERT_EQ(f.Felder.size(), 4);
    EXPECT_EQ(f.Felder[2].Namen, QStringLiteral("Ort"));
    EXPECT_EQ(f.Felder[2].Typ, QStringLiteral("STR"));
    EXPECT_EQ(f.Felder[2].Display, QStringLiteral("Ort"));
    EXPECT_EQ(f.Felder[2].Size, 20);
    EXPECT_EQ(f.AnzahlFelder, 3);
    EXPECT_EQ(f.lfdNr, 1);
    // Types compare in upper case; other types give no list field.
    EXPECT_EQ(listFields(f).size(), 3);
}

TEST_F(DescriptorTest, aBrokenDescriptorIsSkippedWhileTheOthersLoad) {
    struct Case {
        const char *what;
        std::function<void(DescriptorText &)> breakIt;
    };
    const Case cases[] = {
        {"field count no integer", [](DescriptorText &d) { d.anzahlFelder = QStringLiteral("vier"); }},
        {"group index empty", [](DescriptorText &d) { d.groupIndex.clear(); }},
        {"module number no integer", [](DescriptorText &d) { d.lfdNr = QStringLiteral("1a"); }},
        {"field size no integer",
         [](DescriptorText &d) { d.fields[2] = QStringLiteral("Empfaenger:STR:Empf:breit"); }},
        {"field line without colon", [](DescriptorText &d) { d.fields[1] = QStringLiteral("Datum"); }},
        {"header cut short",
         [](DescriptorText &d) {
             d.fields.clear();
             d.lfdNr.clear();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the descriptors of the previous round, so that only this case's three files are
        // found.
        QDir(plugInPath()).removeRecursively();
        DescriptorText broken = module(QStringLiteral("Kaputt"), 1);
        c.breakIt(broken);
        // The good modules stand on both sides of the broken one in file order and share its group
        // index. Seeing "Dritter" proves that loading goes on after the failure.
        writeDescriptor(QStringLiteral("a.png"), module(QStringLiteral("Erster"), 1));
        writeDescriptor(QStringLiteral("b.png"), broken);
        writeDescriptor(QStringLiteral("c.png"), module(QStringLiteral("Dritter"), 1));
        TfrmMain &main = startLauncher();
        EXPECT_EQ(loadedNames(), (QStringList{QStringLiteral("Erster"), QStringLiteral("Dritter")}));
        EXPECT_EQ(main.m_modulButtons.size(), 2);
        // Destroys this round's launcher before the next one starts; the reference main must not
        // be used after this.
        m_main.reset();
    }
}

TEST_F(DescriptorTest, namesThatWouldLeaveTheirFolderOrBreakTheQueryRefuseTheDescriptor) {
    struct Case {
        const char *what;
        std::function<void(DescriptorText &)> set;
    };
    // Unlike overlong text, which is cut, a name that fails here drops the whole descriptor.
    // Program and database have to be plain file names, with neither slash nor backslash; table
    // and field names must hold no quote, blank or semicolon.
    const Case cases[] = {
        {"program in a parent folder", [](DescriptorText &d) { d.exeName = QStringLiteral("../../bin/sh"); }},
        {"program in a sub-folder", [](DescriptorText &d) { d.exeName = QStringLiteral("sub/fakemodule"); }},
        {"program with a Windows path",
         [](DescriptorText &d) { d.exeName = QStringLiteral("..\\Wandler.exe"); }},
        {"program name ..", [](DescriptorText &d) { d.exeName = QStringLiteral(".."); }},
        {"program name empty", [](DescriptorText &d) { d.exeName.clear(); }},
        {"database in another folder",
         [](DescriptorText &d) { d.dbFileName = QStringLiteral("../DovarisLight"); }},
        {"database name empty", [](DescriptorText &d) { d.dbFileName.clear(); }},
        {"table with SQL", [](DescriptorText &d) { d.tableName = QStringLiteral("Belege; DROP"); }},
        {"table with a quote", [](DescriptorText &d) { d.tableName = QStringLiteral("Bel\"ege"); }},
        {"field with a quote", [](DescriptorText &d) { d.fields[0] = QStringLiteral("Belegnr\":INT:Nr:0"); }},
        {"field with a blank", [](DescriptorText &d) { d.fields[3] = QStringLiteral("Ort x:STR:Ort:20"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(plugInPath()).removeRecursively();
        DescriptorText bad = module(QStringLiteral("Boese"), 1);
        c.set(bad);
        // The refused file sorts before the good one, so "Gut" loads only if the scan carries on
        // after a refusal.
        writeDescriptor(QStringLiteral("a.png"), bad);
        writeDescriptor(QStringLiteral("b.png"), module(QStringLiteral("Gut"), 1));
        startLauncher();
        EXPECT_EQ(loadedNames(), QStringList{QStringLiteral("Gut")});
        m_main.reset();
    }
}

TEST_F(DescriptorTest, moreFieldsAnnouncedThanListedAreCappedAtTheListedOnes) {
    DescriptorText d;
    d.anzahlFelder = QStringLiteral("9");
    writeDescriptor(QStringLiteral("a.png"), d);
    // Creates the table without rows, so ModulClick(0) has something to open: the list then has 0
    // rows but still 4 columns, not the 9 announced.
    createModuleDb(QStringLiteral("Belege"), {});
    TfrmMain &main = startLauncher();
    ASSERT_EQ(main.AnzahlFormulare, 1);
    EXPECT_EQ(main.Formulare[0].AnzahlFelder, 4);
    main.ModulClick(0);
    EXPECT_EQ(main.ActiveModul, 0);
    EXPECT_EQ(column(0).size(), 0);
    EXPECT_EQ(main.m_listModel->columnCount(), 4);
}

TEST_F(DescriptorTest, umlautsSurviveDescriptorsWrittenOnEitherPlatform) {
    DescriptorText d;
    d.anzeige = QStringLiteral("Ursprungszeugnis für Ägypten");
    // The dash exists in Windows-1252 but not in Latin-1, so decoding the second file as Latin-1
    // would fail here even though the umlauts came out right.
    d.hint = QStringLiteral("Warenverkehrsbescheinigung – Überblick");
    writeDescriptorBytes(QStringLiteral("utf8.png"), d.toUtf8());
    d.namen = QStringLiteral("Ansi");
    QStringEncoder ansi("Windows-1252");
    // Whether Qt offers this encoding depends on how it was built, so its absence is reported here
    // rather than as wrong text later.
    ASSERT_TRUE(ansi.isValid());
    QStringList lines = QString::fromUtf8(d.toUtf8()).split(QStringLiteral("\r\n"));
    const QByteArray ansiBytes = ansi(lines.join(QStringLiteral("\r\n")));
    // Makes sure the two files really differ in their bytes; otherwise the second would prove
    // nothing new.
    ASSERT_NE(ansiBytes, d.toUtf8());
    writeDescriptorBytes(QStringLiteral("v.png"), ansiBytes);
    TfrmMain &main = startLauncher();
    ASSERT_EQ(main.AnzahlFormulare, 2);
    for (const TFormulare &f : main.Formulare) {
        EXPECT_EQ(f.Anzeige, QStringLiteral("Ursprungszeugnis für Ägypten")) << f.Namen.toStdString();
        EXPECT_EQ(f.Hint, QStringLiteral("Warenverkehrsbescheinigung – Überblick")) << f.Namen.toStdString();
        EXPECT_EQ(f.Felder[2].Display, QStringLiteral("Empfänger"));
    }
}

TEST_F(DescriptorTest, onlyDescriptorFilesOfThePlugInFolderAreRead) {
    // Three decoys surround the one real file: a wrong ending, a folder whose own name ends in
    // .png with a descriptor inside, and a .png in a different folder. Reading must neither
    // descend into folders nor take a folder for a file.
    writeDescriptor(QStringLiteral("modul.txt"), module(QStringLiteral("Text"), 1));
    writeDescriptor(QStringLiteral("ordner.png/inner.png"), module(QStringLiteral("Innen"), 1));
    dvltest::writeFile(appPath() + QStringLiteral("Plugin/klein.png"),
                       module(QStringLiteral("Klein"), 1).toUtf8());
    writeDescriptor(QStringLiteral("modul.png"), module(QStringLiteral("Echt"), 1));
    startLauncher();
    EXPECT_EQ(loadedNames(), QStringList{QStringLiteral("Echt")});
}

TEST_F(DescriptorTest, everyInstalledModuleDescriptorLoads) {
    const QString suite = dvltest::builtSuiteDir();
    const QStringList files = suite.isEmpty()
                                  ? QStringList()
                                  : QDir(plugInDir(suite)).entryList({descriptorPattern()}, QDir::Files);
    // Ends the test as skipped, not failed, when no suite has been built or it holds no
    // descriptors.
    if (files.isEmpty()) GTEST_SKIP() << "no module is installed in the built suite yet";
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(plugInDir(suite) + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::optional<TFormulare> f = parseDescriptor(file.readAll());
        ASSERT_TRUE(f.has_value());
        EXPECT_TRUE(QFile::exists(plugInDir(suite) + f->ExeName));
        const QVector<TFelder> fields = listFields(*f);
        // Guards the two index accesses below. An installed module must list an integer first and
        // a date second, in any letter case.
        ASSERT_GE(fields.size(), 2);
        EXPECT_EQ(fields[0].Typ.toUpper(), QStringLiteral("INT"));
        EXPECT_EQ(fields[1].Typ.toUpper(), QStringLiteral("DATE"));
        EXPECT_NE(groupOf(f->GroupIndex), ModulGroup::None);
    }
}

} // namespace
