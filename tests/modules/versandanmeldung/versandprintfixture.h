/*
 * Opens the print window on a stored declaration and catches all it would ask or print. Prompts
 * and the set-up dialog go to `questions` in the order they appear, and finished sheets go to
 * `sink`. A test stores a declaration, calls openPrint(), then choose() if needed, fills `answers`
 * and calls clickOk(). Afterwards it compares the questions and the jobs.
 */
#pragma once

#include "print/printjob.h"
#include "tfrmeversand_d.h"
#include "versandfixture.h"

#include <memory>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

/// The print window of a stored declaration over the recording sink, with
/// every question (prompts, the form number, the set-up dialog) noted in order.
class VersandPrintFixture : public VersandFixture {
public:
    using Choice = dvl::declaration::SheetChoice::Choice;

protected:
    void SetUp() override {
        VersandFixture::SetUp();
        // Accepts the current selection unchanged, so a run goes on without a real dialog. It
        // takes nothing from `answers`.
        dvl::print::PrintWindowBase::printDialog = [this](dvl::print::PrintWindowBase &, int current) {
            questions << "dialog";
            return std::optional<int>(current);
        };
        dvl::setMessageHandler([this](dvl::MsgKind kind, const QString &text, dvl::MsgButtons) {
            questions << shortName(text);
            kinds << kind;
            // Answers are used up in order, one per message; once they run out each message gets
            // Ok.
            return answers.isEmpty() ? dvl::MsgButton::Ok : answers.takeFirst();
        });
    }
    void TearDown() override {
        dvl::setMessageHandler({});
        m_print.reset();
        VersandFixture::TearDown();
    }
    // P2 and P2r differ only by a second blank after "T1", which shows which of the two prompts
    // was used.
    static QString shortName(const QString &text) {
        if (text == "Bitte Formular T1 in den Drucker einlegen !") return "P1";
        if (text == "Bitte Formular T1 - Ergänzungsblätter in den Drucker einlegen !") return "P2";
        if (text == "Bitte Formular T1  - Ergänzungsblätter in den Drucker einlegen !") return "P2r";
        if (text == "Bitte Nummer - Einheitspapier - Versand eingeben :") return "number";
        return text;
    }

    /// The print window on declaration nr, shown.
    dvl::versand::TfrmEVersand_d &openPrint(int nr) {
        m_print.reset(); // a child of the entry window that start() replaces
        EXPECT_EQ(start({}), Result::OpenWindow);
        m_print = std::make_unique<dvl::versand::TfrmEVersand_d>(context(), &window());
        m_print->setJobSink(&sink);
        EXPECT_TRUE(m_print->findDocument(nr));
        m_print->show();
        return *m_print;
    }
    void choose(Choice choice, const QString &first = {}, const QString &last = {}) {
        auto *group = m_print->RadioGroup1;
        // The click lands at the left edge of the button, half way down, where the radio mark is.
        QTest::mouseClick(group->button(choice), Qt::LeftButton, {},
                          QPoint(4, group->button(choice)->height() / 2));
        if (choice == Choice::Range) {
            group->Edit2->setText(first);
            group->Edit3->setText(last);
        } else if (choice == Choice::Single) {
            group->Edit4->setText(first);
        }
    }
    void clickOk() { QTest::mouseClick(m_print->findChild<QPushButton *>("BtnOK"), Qt::LeftButton); }

    /// A job as "S<sheet>:<items>": the sheet number it printed and the numbers of the goods on it.
    static QString describe(const dvl::print::RecordedJob &job) {
        // The first sheet has no number at this place, so an empty result is written as 1. A sheet
        // without goods gives for example "S7:".
        const auto number = job.canvas.textsAt(1170, 220);
        QStringList goods;
        for (const auto &item : job.canvas.texts())
            if (item.text.startsWith("Ware ")) goods << item.text.mid(5);
        return QStringLiteral("S%1:%2").arg(number.isEmpty() ? QStringLiteral("1") : number.first().text,
                                            goods.join(','));
    }
    QStringList jobs() const {
        QStringList list;
        for (const auto &job : sink.jobs())
            list << describe(job);
        return list;
    }

    dvl::print::RecordingJobSink sink;
    QStringList questions;
    QList<dvl::MsgKind> kinds;
    QList<dvl::MsgButton> answers;
    // Declared after `sink`, so it is destroyed first and the sink outlives the window that points
    // to it.
    std::unique_ptr<dvl::versand::TfrmEVersand_d> m_print;
};
