// The air waybill's windows in the test's process: the face of the form, the
// charge boxes' labels, the print flow on a recording sink, "&Justieren" on a
// fake printer list, one real PDF, and the descriptor the launcher reads.
#include "formulare.h"
#include "lfbfixture.h"
#include "lfbpages.h"
#include "pdfwords.h"
#include "print/printers.h"
#include "print/printjob.h"
#include "print/tfrmdrucker.h"
#include "printtesthelpers.h"
#include "tfrmlfb_d.h"
#include "ui/focusmark.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace dvl;
using namespace dvl::lfb;
using print::RecordedJob;
using print::RecordingJobSink;

namespace {

// Shared helpers for the tests that drive the entry form and the print window. Printing goes to
// the recording sink unless a test takes it out again, so the print flow can be checked job by job
// without a printer.
class LfbWindowTest : public LfbFixture {
protected:
    QWidget *focused() const { return QApplication::focusWidget(); }
    /// Starts the module on waybill 1 and opens its print window on it.
    std::unique_ptr<TfrmLfb_d> openPrint(const QVariantMap &values = {{"LfbNo", "020-1234 5675"}}) {
        // The row has to exist before the module starts, because "EDIT 1" opens a stored waybill.
        // findDocument(1) further down then loads the same number into the print window.
        addDocument(1, values);
        // EXPECT and not ASSERT here and below: a failing ASSERT returns without a value, which
        // does not compile in a function that returns the window.
        EXPECT_EQ(start({"EDIT", "1"}), Result::OpenWindow);
        auto w = std::make_unique<TfrmLfb_d>(context());
        w->setJobSink(&sink);
        EXPECT_TRUE(w->findDocument(1));
        w->show();
        return w;
    }
    // The click is delivered before mouseClick returns, and the button's handler runs inside it.
    // Callers can therefore look at the sink, the messages and the window's visibility on the very
    // next line.
    static void ok(TfrmLfb_d &w) { QTest::mouseClick(w.findChild<QPushButton *>("BtnOK"), Qt::LeftButton); }
    void setCopies(int copies) { setRow(names::settingsRow, {{"Anzahl_Kopien", copies}}); }

    // A member of the fixture, so it outlives the print windows that the tests hold in local
    // variables and that were given its address. Jobs add up over several prints in one test;
    // clear() starts again at zero.
    RecordingJobSink sink;
};

// Reads the colour from the widget's palette, not from painted pixels, so the check does not
// depend on the platform's drawing.
QColor background(QWidget *w) {
    return w->palette().color(QPalette::Window);
}
QColor foreground(QWidget *w) {
    return w->palette().color(QPalette::WindowText);
}

} // namespace

TEST_F(LfbWindowTest, formHoldsAnEditForEveryTextFieldAndTheFourChargeBoxes) {
    ASSERT_EQ(start({"NEW", "1"}), Result::OpenWindow);
    EXPECT_EQ(window().windowTitle(), "Air Waybill");
    // Counted because the loop alone would also pass on a table with too few text fields. The
    // total is compared below.
    int edits = 0;
    for (const db::Field &f : lfbTable().fields) {
        if (f.type != db::FieldType::String) continue;
        SCOPED_TRACE(f.name.toStdString());
        QLineEdit *e = window().edit(f.name);
        ASSERT_NE(e, nullptr);
        // The edit's own limit is what cuts typed text to the column. An edit with a larger limit
        // would accept characters the field has no room for.
        EXPECT_EQ(e->maxLength(), f.size);
        EXPECT_EQ(e->font().family(), "Courier New");
        ++edits;
    }
    EXPECT_EQ(edits, 189);
    // Fields that are not text have no line edit, and edit() answers null for them. The number and
    // the date are the two checked here.
    EXPECT_EQ(window().edit("BelegNr"), nullptr);
    EXPECT_EQ(window().edit("Datum"), nullptr);
    const QList<QCheckBox *> boxes{window().DBCheckBox1, window().DBCheckBox2, window().DBCheckBox3,
                                   window().DBCheckBox4};
    // Compared by pointer: the n-th name in booleanFields() must be bound to the n-th box. Two
    // names swapped in that list would store a tick under the wrong field.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(window().binder().control(booleanFields()[i]), boxes[i]);
    // Fixed texts keep their wording, typos and grave accents.
    QStringList labels;
    for (QLabel *l : window().findChildren<QLabel *>())
        labels << l->text();
    for (const char *text : {"(accept as noted) for carriage SUIBJECT TO THE CONDITIONS OF CONTRACT ON",
                             "Shipper`s account Number", "Air Waybill*", "Regulations.",
                             "condition for carriage by air according to the international Ait Transport "
                             "Association`s Dangerous Goods"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    // Exact matches are counted, not substrings. Each text stands on the form twice, once for the
    // weight/valuation pair of boxes and once for the other charges.
    EXPECT_EQ(labels.count("PPD"), 2);
    EXPECT_EQ(labels.count("Coll"), 2);
}

TEST_F(LfbWindowTest, tabOrderFollowsTheFormAndEnterMovesOnFromEveryControl) {
    ASSERT_EQ(start({"NEW", "1"}), Result::OpenWindow);
    showActive();
    const QList<QWidget *> order = window().tabOrder();
    // The 189 text edits and the four check boxes. A control left out of the tab order, or listed
    // twice, changes the sum.
    ASSERT_EQ(order.size(), 189 + 4);
    QStringList firsts;
    for (int i = 0; i < 6; ++i)
        firsts << order[i]->objectName();
    EXPECT_EQ(firsts, (QStringList{"LfbNo1", "LfbNo2", "LfbNo3", "LfbNo", "F1_1", "F1_2"}));
    // Tab and Enter both walk the whole form in that order.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
        // Both rounds start from the first control, since the first round leaves the focus on the
        // last one.
        order.first()->setFocus();
        for (int i = 1; i < order.size(); ++i) {
            // The key goes to whichever widget has the focus, not to order[i - 1], so the walk is
            // the one a user would make. The ASSERT after it stops at the first wrong hop, because
            // the later ones would be out of step too.
            QTest::keyClick(focused(), key);
            ASSERT_EQ(focused(), order[i]) << i << " " << order[i - 1]->objectName().toStdString();
        }
    }
    // The goods go line by line, the nine columns in stored order.
    const int first = int(order.indexOf(window().edit("F28_1")));
    QStringList line1;
    for (int i = first; i < first + 10; ++i)
        line1 << order[i]->objectName();
    EXPECT_EQ(line1, (QStringList{"F28_1", "F29_1", "F29_1_1", "F30_1_1", "F30_1", "F31_1", "F32_1", "F33_1",
                                  "F34_1", "F28_2"}));
}

TEST_F(LfbWindowTest, eachChargeBoxMarksItsTwoLabelsWhileFocused) {
    ASSERT_EQ(start({"NEW", "1"}), Result::OpenWindow);
    showActive();
    TfrmLfb_Form &w = window();
    // Every label that a charge box can mark. Each round checks the whole list, so a box that also
    // colours a label of its neighbour is caught.
    const QList<QLabel *> all{w.lblWtVal, w.lblOther, w.lblPpd1, w.lblColl1, w.lblPpd2, w.lblColl2};
    const QColor navy(0, 0, 128), white(255, 255, 255), face = ui::buttonFaceBlue().background,
                                                        blue(0, 0, 255);
    // Boxes 1 and 2 share the heading lblWtVal, boxes 3 and 4 share lblOther. The second label in
    // each row belongs to that box alone.
    const struct {
        QCheckBox *box;
        QList<QLabel *> marked;
    } cases[] = {{w.DBCheckBox1, {w.lblWtVal, w.lblPpd1}},
                 {w.DBCheckBox2, {w.lblWtVal, w.lblColl1}},
                 {w.DBCheckBox3, {w.lblOther, w.lblPpd2}},
                 {w.DBCheckBox4, {w.lblOther, w.lblColl2}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        // Taken anew in each round, because a label that has been marked once does not go back to
        // its first colour but to the button face. In the round of box 2, lblPpd1 already has the
        // colour that box 1 left behind.
        QMap<QLabel *, QColor> before;
        for (QLabel *l : all)
            before.insert(l, background(l));
        // Parks the focus on a plain edit, so that the box really gains it in the next step.
        // Setting the focus on a widget that already has it sends no focus event, and nothing
        // would be marked.
        w.edit("F7")->setFocus();
        c.box->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(focused(), c.box);
        for (QLabel *l : all) {
            if (c.marked.contains(l)) {
                EXPECT_EQ(background(l), navy) << l->text().toStdString();
                EXPECT_EQ(foreground(l), white) << l->text().toStdString();
            } else {
                EXPECT_EQ(background(l), before.value(l)) << l->text().toStdString();
            }
        }
        w.edit("F7")->setFocus();
        for (QLabel *l : c.marked) {
            // Leaving a box sets fixed colours, button face with blue text, and not the colours
            // noted in the snapshot.
            EXPECT_EQ(background(l), face) << l->text().toStdString();
            EXPECT_EQ(foreground(l), blue) << l->text().toStdString();
        }
    }
    // As the clerk goes: Tab from the charges code into the first box, then on.
    w.edit("F16")->setFocus();
    QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), w.DBCheckBox1);
    EXPECT_EQ(background(w.lblWtVal), navy);
    EXPECT_EQ(background(w.lblPpd1), navy);
    EXPECT_EQ(background(w.lblColl1), face); // left by the loop above
    QTest::keyClick(focused(), Qt::Key_Tab);
    // The step from box 1 to box 2 has no edit in between. The label of the box just left must be
    // unmarked although another charge box takes the focus at once.
    ASSERT_EQ(focused(), w.DBCheckBox2);
    EXPECT_EQ(background(w.lblPpd1), face);
    EXPECT_EQ(foreground(w.lblPpd1), blue);
}

TEST_F(LfbWindowTest, typedBoxesAndGoodsAreStoredAsTypedAndCutToTheFieldSize) {
    ASSERT_EQ(start({"NEW", "1"}), Result::OpenWindow);
    showActive();
    // The stored text is the typed text up to the field's size: "1234,567" has eight characters
    // and loses the last, "kg" keeps one. The amount with a dot, a comma and a currency and the
    // one with leading blanks come back unchanged, so nothing is read as a number or trimmed.
    const struct {
        const char *field, *typed, *stored;
    } cases[] = {{"F29_1", "1234,567", "1234,56"},
                 {"F29_1_1", "kg", "k"},
                 {"F33_1", "1.234,50 EUR", "1.234,50 EUR"},
                 {"F37_2", "  99,999999", "  99,999999"},
                 {"F12", "LHXX", "LHX"}};
    for (const auto &c : cases) {
        window().edit(c.field)->setFocus();
        // Typed key by key, so the edit's length limit applies as it does for a user.
        QTest::keyClicks(window().edit(c.field), c.typed);
    }
    QTest::mouseClick(window().DBCheckBox3, Qt::LeftButton);
    // Called directly, this stores the document without closing the window. The row is read back
    // only afterwards.
    ASSERT_TRUE(window().FormCloseQuery());
    const QVariantMap stored = document(1);
    for (const auto &c : cases)
        EXPECT_EQ(stored.value(c.field).toString(), c.stored) << c.field;
    // The third box writes F19. F18 is read as well, to show that the tick did not land in another
    // field.
    EXPECT_TRUE(stored.value("F19").toBool());
    EXPECT_FALSE(stored.value("F18").toBool());
}

// The number in the settings row and the number of jobs the sink should then hold.
struct CopiesCase {
    int copies;
    int jobs;
};

// Googletest finds this by the type of its argument, so it must stay in the namespace of
// CopiesCase. Without it a failure message would show the struct as raw bytes.
void PrintTo(const CopiesCase &c, std::ostream *os) {
    *os << "copies " << c.copies;
}

class LfbCopiesTest : public LfbWindowTest, public ::testing::WithParamInterface<CopiesCase> {};

TEST_P(LfbCopiesTest, everyCopyIsOneCompleteJobAfterOnePrompt) {
    // Has to come before openPrint(), because the window shows the number in DBTextKopien as soon
    // as it is open.
    setCopies(GetParam().copies);
    dvltest::MessageRecorder messages;
    auto w = openPrint();
    EXPECT_EQ(w->windowTitle(), "Air Waybill - Druck");
    EXPECT_EQ(w->pageBox(0), nullptr);
    EXPECT_EQ(w->findChild<QLabel *>("DBTextKopien")->text(), QString::number(GetParam().copies));
    ok(*w);
    // One prompt however many copies are set, even with zero.
    EXPECT_EQ(messages.texts(), QStringList{names::prompt});
    ASSERT_EQ(sink.count(), GetParam().jobs);
    // Copies are separate jobs and not a count handed to the printer: with two copies there are
    // two jobs, each with spec.copies 1 and one sheet. With zero copies the loop has nothing to
    // check, and the lines after it show that the run still finishes and closes the window.
    for (const RecordedJob &job : sink.jobs()) {
        EXPECT_EQ(job.spec.title, "Air Way Bill");
        EXPECT_EQ(job.spec.copies, 1);
        EXPECT_TRUE(job.ended);
        EXPECT_EQ(job.canvas.sheetCount(), 1);
        ASSERT_NE(job.canvas.findText("020-1234 5675"), nullptr);
    }
    EXPECT_EQ(w->progressBar()->maximum(), progressMaximum);
    EXPECT_FALSE(w->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Table, LfbCopiesTest,
                         ::testing::Values(CopiesCase{2, 2}, CopiesCase{0, 0}, CopiesCase{1, 1}),
                         [](const auto &info) { return "copies" + std::to_string(info.param.copies); });

TEST_F(LfbWindowTest, cancelAtThePromptOrAMissingRowPrintsNothingAndCloses) {
    for (const bool missingRow : {false, true}) {
        SCOPED_TRACE(missingRow ? "missing row" : "cancel");
        // The sink belongs to the fixture and serves both rounds.
        sink.clear();
        auto w = openPrint();
        // Deleted after the window is open, since starting the module creates the row if it is
        // missing. An earlier DELETE would be undone by the start.
        if (missingRow)
            ASSERT_TRUE(sharedDb().exec(QStringLiteral("DELETE FROM \"S_benutz\" WHERE \"name\" = ?"),
                                        {names::settingsRow}));
        dvltest::MessageRecorder messages;
        // Used up only in the cancel round. Without the settings row the print stops before the
        // prompt, so no message is recorded.
        messages.answerNext(MsgButton::Cancel);
        ok(*w);
        EXPECT_EQ(messages.texts(), missingRow ? QStringList{} : QStringList{names::prompt});
        EXPECT_EQ(sink.count(), 0);
        EXPECT_FALSE(w->isVisible());
    }
}

// typed is the number entered for the printer, printer the name that must be selected afterwards.
struct JustierenCase {
    const char *name;
    bool withDefault;
    int typed;
    const char *printer;
};

void PrintTo(const JustierenCase &c, std::ostream *os) {
    *os << c.name;
}

class LfbJustierenTest : public LfbWindowTest, public ::testing::WithParamInterface<JustierenCase> {};

TEST_P(LfbJustierenTest, calibrationSelectsThePrinterOfTheRowAgain) {
    const JustierenCase &c = GetParam();
    // With this list, 0 is "Drucker A", 1 is "Drucker B" and 2 is the PDF target that follows the
    // system printers.
    print::Printers::setSystemPrintersForTest(QStringList{"Drucker A", "Drucker B"},
                                              c.withDefault ? "Drucker B" : QString());
    setRow(names::settingsRow, {{"schnittst", 2}}); // the PDF target, last of the list
    auto w = openPrint();
    ASSERT_EQ(w->statusText(), "Drucker: PDF-Datei");
    // The calibration window: the clerk types a number into the "Drucker"
    // column of the row and closes the window.
    print::PrintWindowBase::justieren = &print::PrintWindowBase::defaultJustieren;
    bool shown = false;
    // Armed before the click below, because the callback has to run while the calibration window
    // is open.
    dvltest::onNextWindow<TfrmDrucker>(&shown, [&c](TfrmDrucker *d) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        ASSERT_EQ(d->CellText(0, 0), names::settingsRow);
        QLineEdit *cell = dvltest::typeIntoCell(d->DBGridPlus1, 0, 4, QString::number(c.typed));
        ASSERT_NE(cell, nullptr);
        // Return commits the cell. The window is closed only after that, so the typed number is in
        // the row when the print window reads it again.
        QTest::keyClick(cell, Qt::Key_Return);
        d->Schliessen1->trigger();
    });
    w->DruckerJustieren1Click();
    // An ASSERT that fails in the callback leaves only the callback, and a window that never came
    // would run nothing at all. The flag catches the second case.
    ASSERT_TRUE(shown);
    EXPECT_EQ(w->statusText(), QStringLiteral("Drucker: ") + c.printer);
    // The row keeps what was typed even if no printer has that number. With 7 the window selects
    // "Drucker B", yet the row still says 7, and printing does not correct it either.
    EXPECT_EQ(rowValue(names::settingsRow, "schnittst").toInt(), c.typed);
    dvltest::MessageRecorder messages;
    ok(*w);
    ASSERT_EQ(sink.count(), 1);
    EXPECT_EQ(sink.job(0).printerName, c.printer);
    EXPECT_EQ(rowValue(names::settingsRow, "schnittst").toInt(), c.typed);
}

// Numbers 0 to 2 are on the list. 7, 3 and -1 are not and lead to the default printer, or to the
// first of the list where the system names no default. 3 is the first number past the end.
INSTANTIATE_TEST_SUITE_P(Table, LfbJustierenTest,
                         ::testing::Values(JustierenCase{"listed", true, 0, "Drucker A"},
                                           JustierenCase{"pastTheList", true, 7, "Drucker B"},
                                           JustierenCase{"defaultPrinter", true, -1, "Drucker B"},
                                           JustierenCase{"noDefault", false, -1, "Drucker A"},
                                           JustierenCase{"pastTheListNoDefault", false, 3, "Drucker A"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(LfbWindowTest, aWaybillOnThePdfTargetHasItsAnchorsInPlace) {
    dvltest::MessageRecorder messages;
    // The three values cover different paths to the paper: a plain text, a unit in the tenth goods
    // line and a ticked box, which prints as "X".
    auto w = openPrint({{"F3_5", "ISSUER-5"}, {"F29_1_10", "K"}, {"F20", true}});
    ASSERT_EQ(w->statusText(), "Drucker: PDF-Datei");
    // Without a sink of the test's own the job goes the normal way and writes a file into
    // pdfFolder.
    w->setJobSink(nullptr);
    ok(*w);
    const QStringList files = QDir(pdfFolder).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 1) << files.join(", ").toStdString();
    const QString pdf = pdfFolder + files.first();
    if (const QString keep = qEnvironmentVariable("DVL_KEEP_PDF"); !keep.isEmpty()) {
        QDir().mkpath(keep);
        // QFile::copy does not overwrite, so the copy of an earlier run has to go first.
        QFile::remove(keep + "/lfb.pdf");
        QFile::copy(pdf, keep + "/lfb.pdf");
    }
    QVector<dvltest::PdfWord> words;
    QVector<dvltest::PdfPage> pages;
    dvltest::readPdfWords(pdf, words, pages);
    ASSERT_EQ(pages.size(), 1) << "pdftotext (poppler-utils) missing?";
    // Upper left corners of the words in millimetres, measured from the upper left corner of the
    // sheet.
    const struct {
        const char *text;
        double x, y;
    } anchors[] = {{"ISSUER-5", 135.0, 27.0}, {"K", 46.0, 174.0}, {"X", 141.0, 100.0}};
    for (const auto &a : anchors) {
        SCOPED_TRACE(a.text);
        const dvltest::PdfWord *word = dvltest::findPdfWord(words, a.text);
        ASSERT_NE(word, nullptr);
        EXPECT_NEAR(word->xMin, a.x, 0.3);
        EXPECT_NEAR(word->yMin, a.y, 0.3);
    }
}

TEST_F(LfbWindowTest, startedByHandItSaysSoAndStillMakesItsSettingsRow) {
    expectManualStartRefused("einen Luftfrachtbrief zu erfassen.", {names::settingsRow});
    // 0 stands for the first printer of the list. The row is made even though the start is
    // refused.
    EXPECT_EQ(rowValue(names::settingsRow, "schnittst").toInt(), 0);
}

TEST_F(LfbWindowTest, descriptorListsTheModuleUnderVersand) {
    // The descriptor is read out of the bytes of the module's PNG, so this test needs the suite to
    // be built and not just this test program.
    QFile file(dvltest::builtSuiteDir() + QStringLiteral("/PlugIn/Lfb.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const std::optional<TFormulare> f = launcher::parseDescriptor(file.readAll());
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->ExeName, QStringLiteral("Lfb"));
    EXPECT_TRUE(QFileInfo(dvltest::builtSuiteDir() + QStringLiteral("/PlugIn/Lfb")).isExecutable());
    EXPECT_EQ(f->DBFileName, QStringLiteral("Lfb"));
    EXPECT_EQ(f->TableName, QStringLiteral("Lfb"));
    EXPECT_EQ(launcher::groupOf(f->GroupIndex), launcher::ModulGroup::Versand);
    QStringList listed;
    for (const TFelder &field : launcher::listFields(*f))
        listed << field.Namen + ":" + field.Typ;
    EXPECT_EQ(listed, (QStringList{"BelegNr:INT", "Datum:DATE", "LfbNo:STR"}));
}
