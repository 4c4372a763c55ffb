// The carnet's print run over the recording sink: the number check first,
// per copy six fronts each followed by its reverse, every sheet behind its
// own prompt, the copies always those of the fronts' row.
#include "atafixture.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

using namespace dvl;
using namespace dvl::ata;

namespace {

// Tail of the bad-number messages; the tests put the position and the field's caption before it.
const QString bad = QStringLiteral(" ist ein ungültiger Wert eingetragen!\r\nDer Druck wird abgebrochen!");
const QString badDate = QStringLiteral(
    "Im Feld 'Datum' ist kein gültiges Datum (tt.mm.jjjj) eingetragen!\r\nDer Druck wird abgebrochen!");

class AtaPrintTest : public AtaFixture {
protected:
    /// A job by the sheet it printed: "R" for a reverse side (it draws the
    /// lines), else the front's page number, told by its own box F field.
    static QString describe(const print::RecordedJob &job) {
        // The closing lines are drawn even for a list without printed rows, so they tell a reverse
        // from a front whatever the rows hold.
        for (const auto &item : job.canvas.items())
            if (item.kind == print::CanvasItem::Kind::Line) return QStringLiteral("R");
        // In page order from page 2 on: index 0 (Fa_31) gives "2", index 4 (Fa_51) gives "6". The
        // cover prints none of them and falls through to "1", as would any front of a carnet with
        // these fields empty.
        const char *marks[] = {"Fa_31", "Fa_11", "Fa_21", "Fa_41", "Fa_51"};
        for (int i = 0; i < 5; ++i)
            if (job.canvas.findText(QString::fromLatin1(marks[i]))) return QString::number(i + 2);
        return QStringLiteral("1");
    }
    QStringList jobs() const {
        QStringList list;
        for (const auto &job : sink.jobs())
            list << describe(job);
        return list;
    }
    /// A carnet whose box F fields hold their own names, so a job shows its sheet.
    void addMarkedCarnet(int nr, int rows) {
        // The date has to be a real one, or the check before printing would stop the run without a
        // job.
        addCarnet(nr, rows,
                  {{"Fa_31", "Fa_31"},
                   {"Fa_11", "Fa_11"},
                   {"Fa_21", "Fa_21"},
                   {"Fa_41", "Fa_41"},
                   {"Fa_51", "Fa_51"},
                   {"dat", "1.2.2021"}});
    }
};

// The jobs of one copy: "1", "R", "2", "R" and so on to "6", "R", or the six fronts alone when the
// reverses are cancelled.
QStringList oneCopy(bool reverses) {
    QStringList list;
    for (int page = 1; page <= 6; ++page) {
        list << QString::number(page);
        if (reverses) list << "R";
    }
    return list;
}

// All twelve prompts come even when the reverses are cancelled, so this list needs no flag.
QStringList promptsOfOneCopy() {
    QStringList list;
    for (int page = 1; page <= 6; ++page)
        list << QStringLiteral("F%1").arg(page) << "R";
    return list;
}

enum class Menu { None, Setup, Calibration };

struct FlowCase {
    const char *name;
    // Each side's settings row holds a count of its own. The cases set the two apart to show which
    // one is used.
    int frontCopies;
    int reverseCopies;
    Menu menu;
    bool cancelReverses;
    int copies; // copies expected
};

class PrintFlow : public AtaPrintTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(PrintFlow, printsFrontAndReversePerPageAndCopy) {
    const FlowCase &c = GetParam();
    setRow(frontRow(), {{"Anzahl_Kopien", c.frontCopies}});
    setRow(reverseRow(), {{"Anzahl_Kopien", c.reverseCopies}});
    addMarkedCarnet(5, 2);
    Tfrmata_d &print = openPrint(5);
    if (c.menu == Menu::Setup) print.Druckereinrichten1Click();
    if (c.menu == Menu::Calibration) {
        // The calibration window leaves the reverse side's row current.
        print::PrintWindowBase::justieren = [](db::Table &tb, QWidget *) { tb.findKey({reverseRow()}); };
        print.DruckerJustieren1Click();
    }
    // The label must still show the front's count after the calibration case has moved the table
    // to the reverse's row.
    EXPECT_EQ(print.findChild<QLabel *>("DBTextKopien")->text(), QString::number(c.frontCopies));
    questions.clear();
    // Logs each prompt by its short name, "F1" or "R", and in the cancelling case refuses the
    // reverses while the fronts get Ok. A Cancel skips that one sheet and the run goes on.
    dvl::setMessageHandler([this, &c](dvl::MsgKind, const QString &text, dvl::MsgButtons) {
        questions << shortName(text);
        return c.cancelReverses && shortName(text) == "R" ? MsgButton::Cancel : MsgButton::Ok;
    });
    clickOk();

    QStringList expectedJobs, expectedPrompts;
    // With a count of 0 both lists stay empty: no prompt and no job, yet the window closes as
    // after a full run.
    for (int copy = 0; copy < c.copies; ++copy) {
        expectedJobs += oneCopy(!c.cancelReverses);
        expectedPrompts += promptsOfOneCopy();
    }
    EXPECT_EQ(questions, expectedPrompts);
    EXPECT_EQ(jobs(), expectedJobs);
    for (const auto &job : sink.jobs())
        EXPECT_EQ(job.spec.title, "Export / Versand: ATA - Carnet");
    EXPECT_FALSE(print.isVisible());
}

// With 2 against 5, using the wrong row would show as 60 jobs instead of 24. With 0 against 1 it
// would print a copy where none is wanted.
INSTANTIATE_TEST_SUITE_P(Ata, PrintFlow,
                         ::testing::Values(FlowCase{"twoCopies", 2, 2, Menu::None, false, 2},
                                           FlowCase{"cancelEveryReverse", 2, 2, Menu::None, true, 2},
                                           FlowCase{"noCopies", 0, 1, Menu::None, false, 0},
                                           FlowCase{"frontRowCounts", 2, 5, Menu::None, false, 2},
                                           FlowCase{"frontRowCountsAfterSetup", 2, 5, Menu::Setup, false, 2},
                                           FlowCase{"frontRowCountsAfterCalibration", 2, 5, Menu::Calibration,
                                                    false, 2}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AtaPrintTest, theReverseSidePrintsWithItsOwnRowsCalibration) {
    // Offsets come from the settings row of the side being printed: job 0, a front, keeps 0 while
    // job 1, its reverse, gets 30 and -20.
    setRow(reverseRow(), {{"zeile", 30}, {"spalte", -20}});
    addMarkedCarnet(5, 1);
    openPrint(5);
    clickOk();
    ASSERT_EQ(sink.jobs().size(), 12u);
    EXPECT_EQ(sink.job(0).spec.zeile, 0);
    EXPECT_EQ(sink.job(1).spec.zeile, 30);
    EXPECT_EQ(sink.job(1).spec.spalte, -20);
}

TEST_F(AtaPrintTest, aCancelledSetUpStoresNothingAndAChosenPrinterGoesIntoBothRows) {
    // Both rows start from -1 so that a write shows. The cancelled dialog must leave them alone;
    // the accepted one puts the same printer index into both.
    setRow(frontRow(), {{"schnittst", -1}});
    setRow(reverseRow(), {{"schnittst", -1}});
    addMarkedCarnet(5, 0);
    Tfrmata_d &print = openPrint(5);
    dialogCancelled = true;
    print.Druckereinrichten1Click();
    EXPECT_EQ(rowValue(frontRow(), "schnittst").toInt(), -1);
    EXPECT_EQ(rowValue(reverseRow(), "schnittst").toInt(), -1);
    dialogCancelled = false;
    print.Druckereinrichten1Click();
    EXPECT_EQ(rowValue(frontRow(), "schnittst").toInt(), print.printerIndex());
    EXPECT_EQ(rowValue(reverseRow(), "schnittst").toInt(), print.printerIndex());
}

struct BadCase {
    const char *name;
    const char *field;
    const char *value;
    // Goes into AMS: "M" puts the row on the goods list, an empty text leaves it off.
    const char *mark;
};

class BadNumbers : public AtaPrintTest, public ::testing::WithParamInterface<BadCase> {};

// Rows 2 and 4 of four hold the bad value; rows without "M" are checked too.
TEST_P(BadNumbers, giveOneMessagePerRowAndPrintNothing) {
    const BadCase &c = GetParam();
    // The caption the message uses for the field; what is neither zahl nor meng is taken as wert.
    const QString caption = QString::fromLatin1(c.field) == "zahl"   ? "Stückzahl"
                            : QString::fromLatin1(c.field) == "meng" ? "Gewicht oder Menge"
                                                                     : "Wert";
    addCarnet(5, 4, {}, [&c](int nr) {
        QVariantMap row{{"AMS", c.mark}};
        if (nr % 2 == 0) row.insert(c.field, QString::fromUtf8(c.value));
        return row;
    });
    Tfrmata_d &print = openPrint(5);
    clickOk();
    // The check goes on after a bad row, so positions 2 and 4 both report, in row order. After
    // that no sheet prints and the window stays open.
    EXPECT_EQ(questions, (QStringList{QStringLiteral("In Position: 2 im Feld: '%1'").arg(caption) + bad,
                                      QStringLiteral("In Position: 4 im Feld: '%1'").arg(caption) + bad}));
    EXPECT_TRUE(sink.jobs().empty());
    EXPECT_TRUE(print.isVisible());
}

// Numbers need a decimal comma and no grouping: "12.5" fails for its point, "1.234,50" for its
// thousands point, and an empty field fails too. The last two cases show that a row left off the
// list is not spared the check.
INSTANTIATE_TEST_SUITE_P(Ata, BadNumbers,
                         ::testing::Values(BadCase{"emptyPieces", "zahl", "", "M"},
                                           BadCase{"lettersInQuantity", "meng", "abc", "M"},
                                           BadCase{"pointInValue", "wert", "12.5", "M"},
                                           BadCase{"groupedValue", "wert", "1.234,50", "M"},
                                           BadCase{"emptyPiecesUnmarked", "zahl", "", ""},
                                           BadCase{"pointInQuantityUnmarked", "meng", "12.5", ""}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AtaPrintTest, aRowFailsOnItsFirstBadFieldOnly) {
    // Pieces are checked before the value, and the first failure ends the row: "x" in zahl is
    // reported, "y" in wert is not.
    addCarnet(5, 1, {}, [](int) { return QVariantMap{{"zahl", "x"}, {"wert", "y"}}; });
    openPrint(5);
    clickOk();
    EXPECT_EQ(questions, QStringList{QStringLiteral("In Position: 1 im Feld: 'Stückzahl'") + bad});
}

TEST_F(AtaPrintTest, aVoucherDateThatIsNoDateStopsThePrint) {
    // A two-digit year, a day that does not exist, slashes, and a word. The row's own numbers
    // pass, so the date's message is the one that comes.
    for (const char *date : {"1.2.21", "32.1.2021", "1/2/2021", "morgen"}) {
        SCOPED_TRACE(date);
        addCarnet(5, 1, {{"dat", date}});
        Tfrmata_d &print = openPrint(5);
        questions.clear();
        clickOk();
        EXPECT_EQ(questions, QStringList{badDate});
        EXPECT_TRUE(sink.jobs().empty());
        EXPECT_TRUE(print.isVisible());
        // The window goes first, then the goods rows and the carnet, so that the next pass can
        // store number 5 again.
        m_print.reset();
        ASSERT_TRUE(moduleDb().exec("DELETE FROM B_ATA1"));
        ASSERT_TRUE(moduleDb().exec("DELETE FROM B_ATA"));
    }
}

TEST_F(AtaPrintTest, theMenuCaptionsThePrintWindowWithTheNumberAndPrintKeepsItsOwn) {
    addCarnet(5, 0);
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    QString caption;
    questions.clear();
    // Stands in for the message box, so the print window is still the active modal widget and its
    // title can be read here.
    dvl::setMessageHandler([&](dvl::MsgKind, const QString &text, dvl::MsgButtons) {
        // The first prompt: the print window is open and captioned.
        if (auto *w = qobject_cast<QDialog *>(QApplication::activeModalWidget())) caption = w->windowTitle();
        questions << text;
        return MsgButton::Cancel;
    });
    print::PrintWindowBase::setDefaultJobSinkForTest(&sink);
    // Drucken1Click() does not return until the modal print window closes, so the click on BtnOK
    // must be queued beforehand. The timer fires once the window's event loop runs.
    QTimer::singleShot(0, [] {
        if (auto *w = QApplication::activeModalWidget())
            QTest::mouseClick(w->findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
    });
    window().Drucken1Click();
    EXPECT_EQ(caption, "Druck A.T.A. Carnet - Belegnummer: 5");
    // A window made without the menu keeps its own title, which shows that the number comes from
    // the menu's path.
    EXPECT_EQ(Tfrmata_d(context()).windowTitle(), "ATA-CARNET - DRUCK");
}

} // namespace
