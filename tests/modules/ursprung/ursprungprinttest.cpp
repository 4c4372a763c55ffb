/*
 * Runs the certificate's print window from the OK button down to the print jobs. openPrint()
 * stores a certificate, opens the module on it and shows the print window above the entry window,
 * with a recording sink in place of the printer and a queue that answers the print dialog. A click
 * on OK then takes each ticked page through dialog, prompt and jobs, and the tests read the
 * outcome from `offered`, the message recorder and the sink. The recorder has to be created before
 * the click, because the prompts appear during it.
 */
#include "print/printers.h"
#include "print/printjob.h"
#include "settings/registry.h"
#include "tfrmursprung_d.h"
#include "ursprungfixture.h"

#include <QCheckBox>
#include <QPrintDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

using dvl::print::PrintWindowBase;
using dvl::print::RecordedJob;
using dvl::print::RecordingJobSink;
using dvl::ursprung::TfrmUrsprung_d;
using dvltest::MessageRecorder;

namespace {

const QString frontPrompt = QStringLiteral("Bitte Formular Ursprungszeugnis in den Drucker einlegen !");
const QString backPrompt = QStringLiteral("Bitte Rückseite des Ursprungszeugnisses in Drucker einlegen !");
const QString frontTitle = QStringLiteral("Ursprungszeugnis");
const QString backTitle = QStringLiteral("Ursprungszeugnis - Rückseite");

class UrsprungPrintTest : public UrsprungModuleFixture {
protected:
    void SetUp() override {
        UrsprungModuleFixture::SetUp();
        // The dialog answers below are indexes into this list: 0 is Alpha, the default, and 1 is
        // Beta.
        dvl::print::Printers::setSystemPrintersForTest(QStringList{"Alpha", "Beta"}, "Alpha");
        // The system print dialog: answered from the queue, else OK on the printer offered.
        PrintWindowBase::printDialog = [this](PrintWindowBase &, int current) -> std::optional<int> {
            // The offer is noted before the answer is chosen, so a cancelled dialog counts as
            // well.
            offered << current;
            if (dialogAnswers.isEmpty()) return current;
            return dialogAnswers.takeFirst();
        };
    }
    void TearDown() override {
        // The print window was given the session's context and the entry window, so it has to go
        // before the fixture's own teardown.
        m_print.reset();
        UrsprungModuleFixture::TearDown();
    }
    /// The entry window on the certificate and its print window shown over it.
    TfrmUrsprung_d &openPrint(const QVariantMap &values, int nr = 3) {
        // A test may call this repeatedly. The previous print window goes before the module is
        // started again, which leaves the reference returned earlier dangling; callers must use
        // the new one.
        m_print.reset();
        addDocument(nr, values);
        EXPECT_EQ(start({QStringLiteral("EDIT"), QString::number(nr)}), Result::OpenWindow);
        m_print = std::make_unique<TfrmUrsprung_d>(m_session->context(), m_window.get());
        m_print->setJobSink(&sink);
        EXPECT_TRUE(m_print->findDocument(nr));
        m_print->show();
        return *m_print;
    }
    /// Sets the copies of both rows (the module made them at its start).
    void setCopies(int front, int back) {
        setSettingsRow(QStringLiteral("URSPRUNGSZEUGNIS"), {{"Anzahl_Kopien", front}});
        setSettingsRow(QStringLiteral("URSPRUNG RUECKSEITE"), {{"Anzahl_Kopien", back}});
    }
    static QVariantMap withMemo(const QString &memo) {
        return {{"Nummer", "A 4711"}, {"We1_1", "Absender GmbH"}, {"Eintrag30_2", "12 kg"}, {"We9", memo}};
    }
    static void clickOk(TfrmUrsprung_d &w) {
        QTest::mouseClick(w.findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
    }
    // Page 0 is the front and page 1 the back.
    QCheckBox *box(TfrmUrsprung_d &w, int page) { return w.pageBox(page); }

    // Declared before m_print, which is given its address, so the sink is destroyed after the
    // window.
    RecordingJobSink sink;
    // One entry per dialog, in order: a number picks that printer, nullopt cancels. Once the queue
    // is empty, the dialog accepts what it is offered.
    QList<std::optional<int>> dialogAnswers;
    QList<int> offered;
    std::unique_ptr<TfrmUrsprung_d> m_print;
};

TEST_F(UrsprungPrintTest, windowHasItsCaptionSizeAndPageBoxes) {
    TfrmUrsprung_d &w = openPrint(withMemo("Text"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Ursprungszeugnis - DRUCK"));
    EXPECT_EQ(w.size(), QSize(290, 138));
    const QPoint centre = w.screen()->availableGeometry().center();
    // A window cannot always be centred to the exact pixel, so the deviations in x and y may add
    // up to 2.
    EXPECT_LE((w.frameGeometry().center() - centre).manhattanLength(), 2);
    EXPECT_EQ(box(w, 0)->text(), QStringLiteral("Ursprungszeugnis"));
    EXPECT_EQ(box(w, 1)->text(), QStringLiteral("Rückseite"));
    EXPECT_EQ(w.statusText(), QStringLiteral("Drucker: Alpha"));
}

TEST_F(UrsprungPrintTest, backPageBoxFollowsWhetherTheMemoHoldsText) {
    struct Case {
        QString memo;
        bool back;
    };
    int nr = 10;
    // Only the empty memo switches the back page off. A lone line break already counts as text,
    // although nothing would be visible on paper.
    for (const Case &c : {Case{QString(), false}, Case{"eine Zeile", true}, Case{"\n", true}}) {
        SCOPED_TRACE(c.memo.toStdString());
        TfrmUrsprung_d &w = openPrint(withMemo(c.memo), ++nr);
        EXPECT_TRUE(box(w, 0)->isChecked());
        EXPECT_TRUE(box(w, 0)->isEnabled());
        EXPECT_EQ(box(w, 1)->isChecked(), c.back);
        EXPECT_EQ(box(w, 1)->isEnabled(), c.back);
    }
}

TEST_F(UrsprungPrintTest, emptyMemoPrintsOnlyTheFrontPage) {
    TfrmUrsprung_d &w = openPrint(withMemo(QString()));
    MessageRecorder messages;
    clickOk(w);
    EXPECT_EQ(messages.texts(), QStringList{frontPrompt});
    EXPECT_EQ(sink.titles(), QStringList{frontTitle});
    EXPECT_EQ(offered.size(), 1);
    // With the back page left out, the bar keeps the front page's scale of 100; the back page
    // would set it to its number of lines.
    EXPECT_EQ(w.progressBar()->maximum(), 100);
    EXPECT_EQ(w.progressBar()->value(), 100);
}

TEST_F(UrsprungPrintTest, eachPageHasItsDialogPromptJobTitleAndLayout) {
    TfrmUrsprung_d &w = openPrint(withMemo("Erste Zeile\nZweite Zeile\nDritte Zeile"));
    MessageRecorder messages;
    clickOk(w);
    EXPECT_EQ(offered.size(), 2);
    ASSERT_EQ(messages.messages().size(), 2);
    for (const dvltest::ShownMessage &m : messages.messages()) {
        EXPECT_EQ(m.kind, dvl::MsgKind::Information);
        EXPECT_EQ(m.buttons, dvl::MsgButton::Ok | dvl::MsgButton::Cancel);
    }
    EXPECT_EQ(messages.texts(), (QStringList{frontPrompt, backPrompt}));
    ASSERT_EQ(sink.titles(), (QStringList{frontTitle, backTitle}));
    const dvl::print::CanvasItem *nummer = sink.job(0).canvas.findText("A 4711");
    ASSERT_NE(nummer, nullptr);
    EXPECT_EQ(QPoint(nummer->x, nummer->y), QPoint(1150, 235));
    const dvl::print::CanvasItem *quantity = sink.job(0).canvas.findText("12 kg");
    ASSERT_NE(quantity, nullptr);
    EXPECT_EQ(QPoint(quantity->x, quantity->y), QPoint(1660, 2195));
    const QVector<dvl::print::CanvasItem> back = sink.job(1).canvas.texts();
    ASSERT_EQ(back.size(), 3);
    // The third memo line lies two steps of 40 below the first, 200 + 80 = 280.
    EXPECT_EQ(QPoint(back[2].x, back[2].y), QPoint(120, 280));
    // The back page's bar counts its lines.
    EXPECT_EQ(w.progressBar()->maximum(), 3);
    EXPECT_EQ(w.progressBar()->value(), 3);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(UrsprungPrintTest, cancellingTheFrontPrintDialogStillOffersTheBackPage) {
    TfrmUrsprung_d &w = openPrint(withMemo("Rückseite"));
    // Cancelling the dialog also drops the front page's prompt, so the only message is the one for
    // the back. A cancelled prompt, in contrast, comes after its dialog and leaves both messages
    // in the list.
    dialogAnswers = {std::nullopt};
    MessageRecorder messages;
    clickOk(w);
    EXPECT_EQ(offered.size(), 2);
    EXPECT_EQ(messages.texts(), QStringList{backPrompt});
    EXPECT_EQ(sink.titles(), QStringList{backTitle});
}

TEST_F(UrsprungPrintTest, cancellingAPromptSkipsOnlyThatPage) {
    TfrmUrsprung_d &w = openPrint(withMemo("Rückseite"));
    MessageRecorder messages;
    // Answers just the next message, the front prompt; the back prompt gets the recorder's usual
    // answer and its page prints.
    messages.answerNext(dvl::MsgButton::Cancel);
    clickOk(w);
    EXPECT_EQ(messages.texts(), (QStringList{frontPrompt, backPrompt}));
    EXPECT_EQ(sink.titles(), QStringList{backTitle});
}

TEST_F(UrsprungPrintTest, copiesOfEachRowGiveThatManyJobs) {
    struct Case {
        int front, back, frontJobs, backJobs;
    };
    int nr = 20;
    for (const Case &c : {Case{1, 1, 1, 1}, Case{2, 3, 2, 3}, Case{0, 2, 0, 2}, Case{3, 0, 3, 0}}) {
        SCOPED_TRACE(testing::Message() << c.front << "/" << c.back);
        // The sink lives as long as the test, so jobs of the previous round have to be removed
        // before counting.
        sink.clear();
        TfrmUrsprung_d &w = openPrint(withMemo("Rückseite"), ++nr);
        // The counts change while the window is already open, so the run must use the values valid
        // at the click.
        setCopies(c.front, c.back);
        MessageRecorder messages;
        clickOk(w);
        QStringList expected;
        // All front jobs come before the first back job: 2 and 3 copies give two front titles
        // followed by three back titles. Copies are made as separate jobs, which is why each job
        // itself asks for one copy.
        for (int i = 0; i < c.frontJobs; ++i)
            expected << frontTitle;
        for (int i = 0; i < c.backJobs; ++i)
            expected << backTitle;
        EXPECT_EQ(sink.titles(), expected);
        for (const RecordedJob &job : sink.jobs())
            EXPECT_EQ(job.spec.copies, 1);
        // The prompt comes once per page, also for no copies.
        EXPECT_EQ(messages.texts(), (QStringList{frontPrompt, backPrompt}));
    }
}

TEST_F(UrsprungPrintTest, thePrinterChosenInTheDialogServesTheRestOfTheRunAndIsNotStored) {
    TfrmUrsprung_d &w = openPrint(withMemo("Rückseite"));
    // Only the front dialog has a queued answer. The back dialog accepts its offer, so the 1 in
    // second place of `offered` shows that the choice was carried over.
    dialogAnswers = {1};
    MessageRecorder messages;
    clickOk(w);
    EXPECT_EQ(offered, (QList<int>{0, 1}));
    ASSERT_EQ(sink.count(), 2);
    EXPECT_EQ(sink.job(0).printerName, QStringLiteral("Beta"));
    EXPECT_EQ(sink.job(1).printerName, QStringLiteral("Beta"));
    // Reads the table again so that a stored choice would show. findKey() has to come before
    // value(), which reads the row found; 0 is still the printer offered first.
    m_session->tbbenutz().refresh();
    ASSERT_TRUE(m_session->tbbenutz().findKey({QStringLiteral("URSPRUNGSZEUGNIS")}));
    EXPECT_EQ(m_session->tbbenutz().value("schnittst").toInt(), 0);
}

TEST_F(UrsprungPrintTest, eachPagePrintsWithTheOffsetsOfItsOwnRow) {
    TfrmUrsprung_d &w = openPrint(withMemo("Rückseite"));
    // The two rows use different values with opposite signs, so a mixed-up page or axis shows.
    // Expected are 60 and -55 for the front, 30 and -20 for the back.
    setSettingsRow(QStringLiteral("URSPRUNGSZEUGNIS"), {{"spalte", 10}, {"zeile", -5}});
    setSettingsRow(QStringLiteral("URSPRUNG RUECKSEITE"), {{"spalte", -20}, {"zeile", 30}});
    MessageRecorder messages;
    clickOk(w);
    ASSERT_EQ(sink.count(), 2);
    // A printable area of 200 x 287 mm centres with 50 and -50.
    EXPECT_EQ(sink.job(0).frame.xOffset, 50 + 10);
    EXPECT_EQ(sink.job(0).frame.yOffset, -50 - 5);
    EXPECT_EQ(sink.job(1).frame.xOffset, 50 - 20);
    EXPECT_EQ(sink.job(1).frame.yOffset, -50 + 30);
}

TEST_F(UrsprungPrintTest, theSystemDialogsCopyCountIsNotUsed) {
    // Removes the answer installed in SetUp, so that the window opens the real print dialog.
    PrintWindowBase::printDialog = nullptr;
    TfrmUrsprung_d &w = openPrint(withMemo(QString()));
    bool answered = false;
    // Has to be registered before the click, because the modal dialog blocks until it is answered.
    // A failed ASSERT leaves only the lambda; `answered` shows that the callback got past its
    // checks.
    dvltest::onNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QPrintDialog *>(modal);
        ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
        // "copies" is the object name Qt gives the spin box in its own print dialog, so this
        // depends on Qt's widget dialog being used.
        auto *copies = dialog->findChild<QSpinBox *>(QStringLiteral("copies"));
        ASSERT_NE(copies, nullptr);
        copies->setValue(4);
        answered = true;
        dialog->accept();
    });
    MessageRecorder messages;
    clickOk(w);
    EXPECT_TRUE(answered);
    ASSERT_EQ(sink.count(), 1);
    // The 4 entered in the dialog has no effect: the number of jobs comes from the settings row,
    // and each job is a single copy.
    EXPECT_EQ(sink.job(0).spec.copies, 1);
    EXPECT_EQ(sink.titles(), QStringList{frontTitle});
}

} // namespace
