/*
 * Prints stored documents of both supplier variants through the print window and checks what a
 * recording sink receives: sheets, text positions, copies, frame and messages. Most tests store a
 * document, let openPrint() start the module and select that document, then click BtnOK and read
 * the job from the sink. A settings row changed after the start needs a refresh of tbbenutz before
 * printing. The last test prints from the entry window, which makes the print window itself, so
 * there the sink is set as the default beforehand.
 */
#include "supplierfixture.h"
#include "tfrmlldrk.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace dvl;
using namespace dvl::supplier;
using dvl::print::CanvasItem;
using dvl::print::RecordedJob;
using dvltest::MessageRecorder;
using suppliertest::lt;
using suppliertest::ss;

namespace {

// The two texts differ only in the comma after "Hauptseite", so each variant is compared with its
// own constant. The line break inside the text is compared too.
const QString ltMessage =
    QStringLiteral("Bitte legen Sie die Hauptseite, gefolgt\r\nvon weißem Papier in den Drucker ein!");
const QString ssMessage =
    QStringLiteral("Bitte legen Sie die Hauptseite gefolgt\r\nvon weißem Papier in den Drucker ein!");

class SupplierPrintTest : public SupplierFixture {
protected:
    /// The module started (as by the launcher) and its print window on document nr.
    std::unique_ptr<TfrmLLDrk> openPrint(const SupplierVariant &v, int nr) {
        EXPECT_EQ(start(v, {}), Result::OpenWindow);
        auto w = std::make_unique<TfrmLLDrk>(m_session->context(), v, &window());
        // The sink has to be in place before BtnOK is clicked, as the job goes to it during that
        // click.
        w->setJobSink(&sink);
        EXPECT_TRUE(w->findDocument(nr));
        w->show();
        return w;
    }
    /// Prints document 5 of the variant with that many positions; the messages shown.
    QStringList print(const SupplierVariant &v, int positions, const QVariantMap &values = {}) {
        // The document is stored before the window opens, because openPrint() already looks it up
        // by its number.
        addDocument(v, 5, values, wares(positions));
        // Recording starts before the click, since the message appears while the job is being
        // made.
        MessageRecorder messages;
        auto w = openPrint(v, 5);
        QTest::mouseClick(w->findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
        EXPECT_FALSE(w->isVisible()) << "the window closes after printing";
        for (const auto &m : messages.messages()) {
            EXPECT_EQ(m.kind, MsgKind::Information);
            EXPECT_EQ(m.buttons, MsgButtons(MsgButton::Ok)) << "the message cannot stop the job";
        }
        return messages.texts();
    }
    // Null when no item on the canvas has this text, which tests also use to show that something
    // was not printed.
    static const CanvasItem *text(const RecordedJob &job, const QString &t) { return job.canvas.findText(t); }

    print::RecordingJobSink sink;
};

// The first sheet takes positions 1 and 2, the first appendix sheet the 44 positions from 3 to 46,
// so position 47 is the first one that needs a third sheet.
TEST_F(SupplierPrintTest, longTermWith47PositionsIsOneJobOfThreeSheets) {
    EXPECT_EQ(print(lt(), 47), QStringList{ltMessage});
    ASSERT_EQ(sink.count(), 1);
    const RecordedJob &job = sink.job(0);
    EXPECT_EQ(job.sheets(), 3);
    EXPECT_EQ(job.spec.title, QStringLiteral("Lieferantenerklärung BelegNr.: 5"));
    EXPECT_TRUE(job.ended);
    const CanvasItem *last = text(job, "Ware 47");
    ASSERT_NE(last, nullptr);
    // Sheets count from 0, so 2 is the third one. Coordinates are tenths of a millimetre: 23 mm
    // across and 60 mm down, the same height at which position 3 starts the first appendix sheet.
    EXPECT_EQ(std::tuple(last->sheet, last->x, last->y), std::tuple(2, 230, 600));
    EXPECT_EQ(text(job, "Ware 46")->sheet, 1);
    EXPECT_EQ(text(job, "Ware 2")->sheet, 0);
}

// One row of the table: the variant, how many positions its document has and what must come out.
// The variant is a function that is called only in the test body, not while the table is built.
struct SheetCase {
    const char *name;
    const SupplierVariant &(*variant)();
    int positions;
    int sheets;
    bool message;
    // 0 means there is no position to look for; sheet and y are then ignored.
    int probe; // a position and where it lands
    int sheet;
    int y;
};

class SheetsAndMessage : public SupplierPrintTest, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(SheetsAndMessage, appendixPagesComeWithTheMessage) {
    const SheetCase &c = GetParam();
    const SupplierVariant &v = c.variant();
    const QStringList messages = print(v, c.positions);
    // The variant is recognised by its address, so this relies on lt() returning the same object
    // on every call.
    EXPECT_EQ(messages, c.message ? QStringList{&v == &lt() ? ltMessage : ssMessage} : QStringList());
    ASSERT_EQ(sink.count(), 1);
    EXPECT_EQ(sink.job(0).sheets(), c.sheets);
    if (c.probe > 0) {
        const CanvasItem *item = text(sink.job(0), QStringLiteral("Ware %1").arg(c.probe));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->sheet, c.sheet);
        EXPECT_EQ(item->y, c.y);
    }
}

// The cases stand on both sides of each limit. The long form holds two positions and the third
// opens an appendix; the single form holds one and the second opens it. In single50 the first
// appendix sheet takes positions 2 to 49, so 50 starts the next sheet at y 460, just as position 2
// did.
INSTANTIATE_TEST_SUITE_P(Supplier, SheetsAndMessage,
                         ::testing::Values(SheetCase{"longNone", lt, 0, 1, false, 0, 0, 0},
                                           SheetCase{"longTwo", lt, 2, 1, false, 2, 0, 550},
                                           SheetCase{"longThree", lt, 3, 2, true, 3, 1, 600},
                                           SheetCase{"singleNone", ss, 0, 1, false, 0, 0, 0},
                                           SheetCase{"singleOne", ss, 1, 1, false, 1, 0, 670},
                                           SheetCase{"singleTwo", ss, 2, 2, true, 2, 1, 460},
                                           SheetCase{"single50", ss, 50, 3, true, 50, 2, 460}),
                         [](const auto &info) { return std::string(info.param.name); });

struct CopiesCase {
    const char *name;
    int copies;
    int jobs;
};

class Copies : public SupplierPrintTest, public ::testing::WithParamInterface<CopiesCase> {};

TEST_P(Copies, oneJobAsksThePrinterForTheCopiesAndNoneForZero) {
    const CopiesCase &c = GetParam();
    // Three positions need an appendix, so printing would bring up the message. That gives the
    // empty message list in the zero case its meaning.
    addDocument(lt(), 5, {}, wares(3));
    MessageRecorder messages;
    auto w = openPrint(lt(), 5);
    // The row is changed after the window is open, so the session's table must be refreshed to see
    // the new number when BtnOK is clicked.
    setRow("Langzeiterklärung10_15", {{"Anzahl_Kopien", c.copies}});
    m_session->tbbenutz().refresh();
    QTest::mouseClick(w->findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
    ASSERT_EQ(sink.count(), c.jobs);
    if (c.jobs > 0) {
        // Two copies are one job that carries the number 2. Its sheet count stays that of a single
        // copy, the main page and one appendix sheet.
        EXPECT_EQ(sink.job(0).spec.copies, c.copies);
        EXPECT_EQ(sink.job(0).sheets(), 2);
    } else {
        EXPECT_TRUE(messages.texts().isEmpty()) << "nothing prints, so nothing is asked";
    }
}

INSTANTIATE_TEST_SUITE_P(Supplier, Copies,
                         ::testing::Values(CopiesCase{"one", 1, 1}, CopiesCase{"two", 2, 1},
                                           CopiesCase{"zero", 0, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

struct CalibrationCase {
    const char *name;
    const SupplierVariant &(*variant)();
    QString row;
};

class Calibration : public SupplierPrintTest, public ::testing::WithParamInterface<CalibrationCase> {};

// Both programs move the print as every other form: spalte across, zeile down.
TEST_P(Calibration, spalteMovesAcrossAndZeileDownOnEverySheet) {
    const CalibrationCase &c = GetParam();
    // Sixty positions reach a third sheet in both variants: 2 + 44 leaves 14 over on the long
    // form, 1 + 48 leaves 11 on the single one. The frame belongs to the job and so holds for all
    // its sheets.
    addDocument(c.variant(), 5, {}, wares(60));
    MessageRecorder messages;
    auto w = openPrint(c.variant(), 5);
    setRow(c.row, {{"zeile", 20}, {"spalte", -10}});
    m_session->tbbenutz().refresh();
    QTest::mouseClick(w->findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
    ASSERT_EQ(sink.count(), 1);
    const RecordedJob &job = sink.job(0);
    EXPECT_EQ(job.spec.zeile, 20);
    EXPECT_EQ(job.spec.spalte, -10);
    // A printable area of 200 x 287 mm: 50 + (-10) across, -50 + 20 down, so
    // the print moves 1 mm to the right and 2 mm down.
    EXPECT_EQ(job.frame, (print::PageFrame{40, -30}));
    // The frame's first value is taken off and its second added: 230 - 40 = 190 and 460 - 30 =
    // 430. With zeile and spalte at 0 it would be 180 and 410, which is why a negative spalte
    // moves the print right and a positive zeile moves it down.
    EXPECT_EQ(job.frame.toPrintable(230, 460), QPointF(190, 430));
}

INSTANTIATE_TEST_SUITE_P(Supplier, Calibration,
                         ::testing::Values(CalibrationCase{"long", lt, "Langzeiterklärung10_15"},
                                           CalibrationCase{"single", ss, "Einzelerklärung10_15"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SupplierPrintTest, windowShowsItsCaptionsNumberCopiesAndPrinter) {
    addDocument(ss(), 5, {});
    MessageRecorder messages;
    auto w = openPrint(ss(), 5);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Druck Lieferantenerklärung"));
    EXPECT_EQ(w->findChild<QPushButton *>("BtnOK")->text(), QStringLiteral("&Drucken"));
    QStringList labels;
    // The captions are looked up by text among all labels, so the test doesn't depend on object
    // names or on their order.
    for (QLabel *l : w->findChildren<QLabel *>())
        labels << l->text();
    EXPECT_TRUE(labels.contains("Beleg-Nr.")) << labels.join('|').toStdString();
    EXPECT_TRUE(labels.contains("Anzahl Kopien")) << labels.join('|').toStdString();
    EXPECT_TRUE(labels.contains("5")) << labels.join('|').toStdString();
    EXPECT_EQ(w->statusText(), QStringLiteral("Drucker: PDF-Datei"));
    // No button is clicked here; the key goes to the window itself and must set off the same print
    // as BtnOK.
    QTest::keyClick(w.get(), Qt::Key_Return);
    EXPECT_EQ(sink.count(), 1) << "Enter prints";
    EXPECT_TRUE(!w->progressBar() || w->progressBar()->isHidden());
}

TEST_F(SupplierPrintTest, drucken1PrintsTheDocumentOnDisplayThroughThePrintWindow) {
    addDocument(lt(), 5, {{"Firma1", "Empfänger GmbH"}}, wares(2));
    // A second document with another recipient shows below that only the one on display is
    // printed.
    addDocument(lt(), 6, {{"Firma1", "Andere AG"}}, wares(1));
    // Drucken1 makes its own print window, so the test has no chance to call setJobSink() on it.
    print::PrintWindowBase::setDefaultJobSinkForTest(&sink);
    MessageRecorder messages;
    ASSERT_EQ(start(lt(), {"EDIT", "5"}), Result::OpenWindow);
    window().show();
    // A change not yet stored is printed as typed.
    QTest::keyClicks(window().findChild<QLineEdit *>("Firma1_1"), QStringLiteral("Abteilung Einkauf"));
    QString caption;
    // The handler must be set before trigger(), which runs the modal window. The caption is copied
    // inside it, while that window still exists.
    dvltest::onNextModal([&](QWidget *modal) {
        caption = modal->windowTitle();
        QTest::mouseClick(modal->findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
    });
    window().Drucken1->trigger();
    EXPECT_EQ(caption, QStringLiteral("Druck Lieferantenerklärung"));
    ASSERT_EQ(sink.count(), 1);
    EXPECT_NE(text(sink.job(0), "Empfänger GmbH"), nullptr);
    EXPECT_NE(text(sink.job(0), "Abteilung Einkauf"), nullptr);
    EXPECT_NE(text(sink.job(0), "Ware 2"), nullptr);
    EXPECT_EQ(text(sink.job(0), "Andere AG"), nullptr);
    // Two positions fit on the long form's main page, so there is no appendix and no message.
    EXPECT_TRUE(messages.texts().isEmpty());
}

} // namespace
