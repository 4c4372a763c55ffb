// The consignment note's windows in the test's process: the face of the
// sheet, the two click boxes, COPY, the print flow on a recording sink, one
// real PDF, and the descriptor the launcher reads.
#include "descriptorcheck.h"
#include "kvomodule.h"
#include "kvopages.h"
#include "kvotable.h"
#include "modulesuite.h"
#include "pdfwords.h"
#include "sheetprintfixture.h"
#include "print/printjob.h"
#include "tfrmkvo.h"
#include "tfrmkvo_d.h"
#include "ui/clickbox.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace dvl;
using namespace dvl::roadwaybill;

namespace {

// Names the entry window and the print window of the module, so that the shared fixture can open
// both and run the print checks on them.
class KvoWindowTest : public dvltest::SheetPrintFixture<TfrmKVO, TfrmKVO_D> {
protected:
    const module::ModuleDef &moduleDef() const override { return kvoModule(); }
    // The job test below looks for this same text on the printed sheets, so the two have to be
    // changed together.
    QVariantMap defaultDocument() const override { return {{"A1", "Spedition Süd"}}; }
};

// Reads the colour from the palette and not from painted pixels, so nothing has to be drawn for
// the check.
QColor background(QWidget *w) {
    return w->palette().color(QPalette::Window);
}
QColor foreground(QWidget *w) {
    return w->palette().color(QPalette::WindowText);
}

} // namespace

TEST_F(KvoWindowTest, sheetHoldsAnEditForEveryTextFieldAndTheCarriersBoxesAsCaptions) {
    ASSERT_EQ(start({"NEW", "1"}), Result::OpenWindow);
    showActive();
    EXPECT_EQ(window().windowTitle(), "KVO - Frachtbrief");
    EXPECT_EQ(window().width(), 749);
    // The menu bar is taken off because its height depends on the style and font; 580 is what
    // remains for the sheet.
    EXPECT_EQ(window().height() - window().menuBar()->height(), 580);
    int edits = 0;
    for (const db::Field &f : kvoTable().fields) {
        // The number, the date and the two click boxes are not text fields and have no line edit.
        if (f.type != db::FieldType::String) continue;
        SCOPED_TRACE(f.name.toStdString());
        QLineEdit *e = window().edit(f.name);
        ASSERT_NE(e, nullptr);
        // The edit stops at the size of the field, so no longer text can be typed than the table
        // has room for.
        EXPECT_EQ(e->maxLength(), f.size);
        EXPECT_EQ(e->font().family(), "Courier New");
        EXPECT_EQ(e->font().pixelSize(), 13);
        EXPECT_EQ(e->palette().color(QPalette::Text), QColor(Qt::black));
        ++edits;
    }
    // Keeps the loop honest: if fields vanished from the table, it would simply run less often and
    // still pass.
    EXPECT_EQ(edits, 94);
    EXPECT_EQ(window().edit("BelegNr"), nullptr);
    EXPECT_EQ(window().edit("Datum"), nullptr);
    // Keyed by the caption text, so of several labels with the same text the last one found stays
    // in the map.
    QMap<QString, QLabel *> labels;
    for (QLabel *l : window().findChildren<QLabel *>())
        labels.insert(l->text(), l);
    // The lettered headings of the boxes are bold, the small captions inside them are not. The
    // texts hold umlauts and are therefore read as UTF-8 below.
    const struct {
        const char *text;
        bool bold;
    } captions[] = {{"A) Absender - Name und Postanschrift", true},
                    {"H) Bezeichnung der Sendung", true},
                    {"M) Empfang der Sendung bescheinigt", true},
                    {"Meldeadresse", false},
                    {"Amtl. Kennz. LKW", false},
                    {"N) Entfer-       nung km", true},
                    {"Beladung Fahzg. bereitge.", false},
                    {"O) Gut und Frachtbrief übernommen", true},
                    {"Bestätigung des Empfägers / Datum / Unterschrift", false}};
    for (const auto &c : captions) {
        SCOPED_TRACE(c.text);
        QLabel *l = labels.value(QString::fromUtf8(c.text));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->font().family(), "Arial");
        EXPECT_EQ(l->font().bold(), c.bold);
    }
    EXPECT_EQ(window().DBCheckBox1->text(), "ja");
    EXPECT_EQ(window().DBCheckBox2->text(), "nein");
}

// The first box has the focus and the sheet is still unscrolled, so the clerk starts typing at the
// top.
TEST_F(KvoWindowTest, theWindowOpensAtTheTopOfTheSheet) {
    addDocument(3, {});
    ASSERT_EQ(start({"EDIT", "3"}), Result::OpenWindow);
    showActive();
    EXPECT_EQ(window().ScrollBox1->verticalScrollBar()->value(), 0);
    EXPECT_EQ(QApplication::focusWidget(), window().edit("A1"));
}

TEST_F(KvoWindowTest, clickBoxesStartGreyAndAClickTicksOnlyTheBoxClicked) {
    ASSERT_EQ(start({"NEW", "1"}), Result::OpenWindow);
    showActive();
    ui::ClickBox *ja = window().DBCheckBox1, *nein = window().DBCheckBox2;
    EXPECT_EQ(window().binder().control("E5"), ja);
    EXPECT_EQ(window().binder().control("E6"), nein);
    // Grey stands for a field without a value: a new note has neither yes nor no.
    EXPECT_EQ(ja->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(nein->checkState(), Qt::PartiallyChecked);
    QTest::mouseClick(nein, Qt::LeftButton);
    EXPECT_EQ(nein->checkState(), Qt::Checked);
    EXPECT_EQ(ja->checkState(), Qt::PartiallyChecked);
    // Stores the record but leaves the window usable, so the test can read the database and go on
    // clicking.
    ASSERT_TRUE(window().FormCloseQuery());
    QVariantMap stored = document(1);
    EXPECT_EQ(stored.value("E6"), QVariant(true));
    // A box never clicked stays null and is not written as false.
    EXPECT_TRUE(stored.value("E5").isNull());
    // Then clicks toggle; both may be ticked.
    QTest::mouseClick(nein, Qt::LeftButton);
    // The two clicks take "nein" from ticked to clear and back to ticked, while the one click on
    // "ja" takes it from grey to ticked. Neither click clears the other box, so both end up true.
    QTest::mouseClick(nein, Qt::LeftButton);
    QTest::mouseClick(ja, Qt::LeftButton);
    ASSERT_TRUE(window().FormCloseQuery());
    stored = document(1);
    EXPECT_EQ(stored.value("E5"), QVariant(true));
    EXPECT_EQ(stored.value("E6"), QVariant(true));
}

TEST_F(KvoWindowTest, theFocusedClickBoxIsMarkedAndGetsButtonFaceAfter) {
    ASSERT_EQ(start({"NEW", "1"}), Result::OpenWindow);
    showActive();
    for (ui::ClickBox *box : {window().DBCheckBox1, window().DBCheckBox2}) {
        SCOPED_TRACE(box->text().toStdString());
        box->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(background(box), QColor(0, 0, 128));
        EXPECT_EQ(foreground(box), QColor(255, 255, 255));
        // The mark is removed when the focus leaves, so it has to go to another control; this also
        // leaves the first box unmarked before the second is tried.
        window().edit("E4")->setFocus();
        EXPECT_EQ(background(box), QColor(240, 240, 240));
        EXPECT_EQ(foreground(box), QColor(0, 0, 0));
    }
}

TEST_F(KvoWindowTest, copyLeavesTheWindowOnTheCopyAndTypingChangesTheCopy) {
    // A2 is left out on purpose: it is null in note 7, so text found there later could only have
    // come from typing into the wrong record.
    addDocument(7, {{"A1", "Absender Sieben"}, {"E5", true}, {"H3_1", "Maschinenteile"}});
    ASSERT_EQ(start({"COPY", "7", "12"}), Result::OpenWindow);
    showActive();
    EXPECT_EQ(window().statusText(0), QStringLiteral("Beleg-Nr. : 12"));
    EXPECT_EQ(window().edit("A1")->text(), "Absender Sieben");
    window().edit("A2")->setFocus();
    QTest::keyClicks(window().edit("A2"), "Neue Zeile");
    ASSERT_TRUE(window().FormCloseQuery());
    const QVariantMap seven = document(7), twelve = document(12);
    // Proves that the window moved on to note 12; had it stayed on the source, the typed line
    // would be stored here.
    EXPECT_TRUE(seven.value("A2").isNull());
    EXPECT_EQ(twelve.value("A2").toString(), "Neue Zeile");
    EXPECT_EQ(twelve.value("H3_1").toString(), "Maschinenteile");
    EXPECT_EQ(twelve.value("E5"), QVariant(true));
    // The source was given no date here; the copy carries today's.
    EXPECT_EQ(twelve.value("Datum").toDate(), QDate::currentDate());
}

TEST_F(KvoWindowTest, everyCopyIsOneJobAfterOnePromptAndCancelPrintsNothing) {
    // Read from the static definition, so no window has to be opened for size and placement.
    EXPECT_EQ(TfrmKVO_D::printDef().clientSize, QSize(268, 118));
    EXPECT_TRUE(TfrmKVO_D::printDef().centredOnScreen);
    // The shared check does the printing; the job title, the prompt and the progress maximum are
    // what differs for this module.
    expectOneJobPerCopyAfterOnePrompt({.settingsRow = names::settingsRow,
                                       .caption = "KVO - Druck",
                                       .prompt = names::prompt,
                                       .jobTitle = "Dovaris Light: KVO - Frachtbrief",
                                       .text = "Spedition Süd",
                                       .progressMaximum = progressMaximum});
}

TEST_F(KvoWindowTest, aNoteOnThePdfTargetHasItsAnchorsInPlace) {
    dvltest::MessageRecorder messages;
    auto w = openPrint({{"D3", "Lager-3"}, {"H6", "1203"}, {"PE4_2", "Fahrer-M"}});
    // The status line confirms the PDF target before the sink is removed, so the test does not go
    // on to a real printer.
    ASSERT_EQ(w->statusText(), "Drucker: PDF-Datei");
    // Takes away the recording sink that openPrint() had set. With none, the job goes to the
    // chosen target and a file is written.
    w->setJobSink(nullptr);
    ok(*w);
    const QString pdf = dvltest::onlyPdf(pdfFolder, "kvo.pdf");
    // Without a file there is nothing to measure, so the test stops here.
    ASSERT_FALSE(pdf.isEmpty());
    // One text each from the upper, middle and lower part of the sheet: an error in scale would
    // grow from the first to the last, a shifted origin would move all three alike.
    dvltest::expectOnePageWithAnchors(
        pdf, {{"Lager-3", 105.0, 51.0}, {"1203", 80.0, 156.0}, {"Fahrer-M", 80.0, 286.5}});
}

TEST_F(KvoWindowTest, descriptorListsTheModuleUnderVersand) {
    // The listed columns are given as name and type, in the order the launcher shows them.
    dvltest::expectDescriptor({.program = "roadwaybill",
                               .database = "KVO",
                               .table = "KVO",
                               .group = launcher::ModulGroup::Versand,
                               .listed = {"BelegNr:INT", "Datum:DATE", "A1:STR"}});
}

// A start without the launcher's arguments ends in a message, yet the settings row has to be there
// afterwards.
TEST_F(KvoWindowTest, startedByHandItSaysSoAndStillMakesItsSettingsRow) {
    expectManualStartRefused("einen Frachtbrief zu erfassen.", {names::settingsRow});
}
