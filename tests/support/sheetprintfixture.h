#pragma once

// Tests of a form printed on one sheet a copy: the entry window started on a
// document, its print window over the recording sink, and the print flow every
// such form shares (one prompt, then a job a copy; Cancel prints nothing).

#include "modulesuite.h"
#include "print/printjob.h"
#include "testenv.h"

#include <memory>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace dvltest {

/// What a one-sheet form's print flow shows and prints.
struct SheetPrintFlow {
    QString settingsRow;
    QString caption;  ///< of the print window
    QString prompt;
    QString jobTitle;
    QString text;     ///< a text of the document that every job prints
    int progressMaximum = 100;
};

template <class Window, class PrintWindow>
class SheetPrintFixture : public ModuleSuiteFixture<Window> {
protected:
    /// The document 1 the print window is opened on when a test gives none.
    virtual QVariantMap defaultDocument() const = 0;

    /// Starts the module on document 1 and opens its print window on it.
    std::unique_ptr<PrintWindow> openPrint(QVariantMap values = {}) {
        if (values.isEmpty()) values = defaultDocument();
        this->addDocument(1, values);
        EXPECT_EQ(this->start({"EDIT", "1"}), ModuleSuiteFixture<Window>::Result::OpenWindow);
        auto w = std::make_unique<PrintWindow>(this->context());
        w->setJobSink(&sink);
        EXPECT_TRUE(w->findDocument(1));
        w->show();
        return w;
    }
    static void ok(PrintWindow &w) {
        QTest::mouseClick(w.template findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
    }

    /// Copies 3 and 1 give that many jobs of one sheet after one prompt,
    /// Cancel at the prompt none; the window closes each time.
    void expectOneJobPerCopyAfterOnePrompt(const SheetPrintFlow &flow) {
        const struct {
            int copies;
            dvl::MsgButton answer;
            int jobs;
        } cases[] = {{3, dvl::MsgButton::Ok, 3}, {1, dvl::MsgButton::Ok, 1}, {3, dvl::MsgButton::Cancel, 0}};
        for (const auto &c : cases) {
            SCOPED_TRACE(std::to_string(c.copies) + (c.answer == dvl::MsgButton::Ok ? " ok" : " cancel"));
            this->setRow(flow.settingsRow, {{"Anzahl_Kopien", c.copies}});
            sink.clear();
            auto w = openPrint();
            EXPECT_EQ(w->windowTitle(), flow.caption);
            EXPECT_EQ(w->template findChild<QLabel *>("DBTextKopien")->text(), QString::number(c.copies));
            MessageRecorder messages;
            messages.answerNext(c.answer);
            ok(*w);
            EXPECT_EQ(messages.texts(), QStringList{flow.prompt});
            ASSERT_EQ(sink.count(), c.jobs);
            for (const dvl::print::RecordedJob &job : sink.jobs()) {
                EXPECT_EQ(job.spec.title, flow.jobTitle);
                EXPECT_TRUE(job.ended);
                EXPECT_EQ(job.canvas.sheetCount(), 1);
                EXPECT_NE(job.canvas.findText(flow.text), nullptr);
            }
            EXPECT_EQ(w->progressBar()->minimum(), 0);
            EXPECT_EQ(w->progressBar()->maximum(), flow.progressMaximum);
            EXPECT_FALSE(w->isVisible());
        }
    }

    dvl::print::RecordingJobSink sink;
};

} // namespace dvltest
