/*
 * Drives the printer commands of the main window from end to end: menu actions are triggered, the
 * modal printer window is handled by a callback where one opens, and the result is checked in the
 * grid and in the database. The fixture replaces the system printers, creates the main window and
 * adds settings rows whose schnittst column holds an index into the printer list. A callback has
 * to be registered before its action is triggered, because the window comes and goes inside that
 * call.
 */
#include "db/shareddb.h"
#include "print/printers.h"
#include "print/tfrmdrucker.h"
#include "printtesthelpers.h"
#include "testenv.h"
#include "tfrmmain.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

using namespace dvl;
using dvltest::MessageRecorder;

namespace {

constexpr int cSpalte = 1;
constexpr int cDrucker = 4;

class DruckerMenuTest : public dvltest::SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        // The default differs from the second list entry only in case, so finding index 1 depends
        // on a comparison that ignores case.
        print::Printers::setSystemPrintersForTest(QStringList{"Brother HL", "Kyocera FS", "Zebra"},
                                                  "kyocera fs");
        main = std::make_unique<TfrmMain>(appPath());
        ASSERT_EQ(main->FormCreate(), TfrmMain::CreateResult::Ok);
        int n = 0;
        // The rows get schnittst 0, 1, 2 and 3 in this order. With three system printers, 3 is the
        // index just past them, which is the PDF target.
        for (const char *name : {"URSPRUNGSZEUGNIS", "URSPRUNG RUECKSEITE", "EUR.1", "CMR"})
            ASSERT_TRUE(
                main->ABSDatabase2().insertOrIgnore(db::sBenutzTable(), {{"name", QString::fromLatin1(name)},
                                                                         {"schnittst", n++},
                                                                         {"zeile", 0},
                                                                         {"spalte", 0},
                                                                         {"Anzahl_Kopien", 1},
                                                                         {"Orientation", "Hochformat"}}));
    }
    void TearDown() override {
        // The main window goes first, while the replaced printers and the base fixture's
        // environment still stand.
        main.reset();
        print::Printers::setSystemPrintersForTest(std::nullopt);
        SuiteFixture::TearDown();
    }
    // Reads the printer index of each row through a table of its own, so the result is what the
    // database holds and not what a window shows. A table that fails to open gives an empty list,
    // which no expectation here accepts.
    QList<int> storedPrinters() {
        db::Table t(main->ABSDatabase2(), db::sBenutzTable());
        QList<int> list;
        if (!t.open()) return list;
        for (t.first(); !t.eof(); t.next())
            list << t.value("schnittst").toInt();
        return list;
    }
    std::unique_ptr<TfrmMain> main;
};

TEST_F(DruckerMenuTest, allFormsOnTheDefaultPrinterThenEveryCellShowsItsName) {
    MessageRecorder messages;
    ASSERT_TRUE(main->m_actStandarddrucker->isEnabled());
    EXPECT_EQ(main->m_actStandarddrucker->text(),
              QStringLiteral("Alle Formulare auf Standarddrucker setzen"));
    main->m_actStandarddrucker->trigger();
    // The rows store -1, meaning the default printer, and not its present index 1.
    EXPECT_EQ(storedPrinters(), (QList<int>{-1, -1, -1, -1}));
    EXPECT_TRUE(messages.messages().isEmpty());

    ASSERT_TRUE(main->m_actJustierung->isEnabled());
    QStringList cells;
    bool shown = false;
    dvltest::onNextWindow<TfrmDrucker>(&shown, [&](TfrmDrucker *form) {
        EXPECT_TRUE(form->isLauncherVariant());
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Drucker - Justierung"));
        for (int row = 0; row < form->DBGridPlus1->gridModel()->rowCount(); ++row)
            cells << form->CellText(row, cDrucker);
        form->Schliessen1->trigger();
    });
    main->m_actJustierung->trigger();
    ASSERT_TRUE(shown);
    // The default printer's name as the system gives it.
    EXPECT_EQ(cells, (QStringList{"kyocera fs", "kyocera fs", "kyocera fs", "kyocera fs"}));
    EXPECT_EQ(TfrmDrucker::GetPrinterIndex(), QStringLiteral("1"));
}

TEST_F(DruckerMenuTest, justierungStoresTheOffsetsTypedIntoTheGrid) {
    MessageRecorder messages;
    bool shown = false;
    dvltest::onNextWindow<TfrmDrucker>(&shown, [&](TfrmDrucker *form) {
        EXPECT_EQ(form->CellText(2, cDrucker), QStringLiteral("Zebra"));
        EXPECT_EQ(form->CellText(3, cDrucker), QStringLiteral("PDF-Datei"));
        // Row 2 is EUR.1. The editor stays open, so the 15 reaches the table only if closing the
        // window posts it.
        ASSERT_NE(dvltest::typeIntoCell(form->DBGridPlus1, 2, cSpalte, QStringLiteral("15")), nullptr);
        form->close();
    });
    main->m_actJustierung->trigger();
    ASSERT_TRUE(shown);
    db::Table t(main->ABSDatabase2(), db::sBenutzTable());
    ASSERT_TRUE(t.open());
    ASSERT_TRUE(t.findKey({QStringLiteral("EUR.1")}));
    EXPECT_EQ(t.value("spalte").toInt(), 15);
    EXPECT_EQ(storedPrinters(), (QList<int>{0, 1, 2, 3}));
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
