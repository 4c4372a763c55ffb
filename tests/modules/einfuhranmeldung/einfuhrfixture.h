#pragma once

#include "einfuhrmodule.h"
#include "einfuhrtable.h"
#include "modulesuite.h"
#include "print/printjob.h"
#include "tfrmeinfuhr.h"
#include "tfrmeinfuhr_d.h"

#include <functional>
#include <memory>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>

/// The import declaration's tests: a program folder as the launcher leaves it,
/// declarations written through the test's own connection, the entry window
/// started on a command line, and its print window over the recording sink
/// with every question (prompts, the set-up dialog) noted in order.
class EinfuhrFixture : public dvltest::ModuleSuiteFixture<dvl::einfuhr::TfrmEinfuhr> {
public:
    using Choice = dvl::declaration::SheetChoice::Choice;

protected:
    using ItemValues = std::function<QVariantMap(int pos)>;

    const dvl::module::ModuleDef &moduleDef() const override { return dvl::einfuhr::einfuhrModule(); }

    void SetUp() override {
        ModuleSuiteFixture::SetUp();
        dvl::print::PrintWindowBase::printDialog = [this](dvl::print::PrintWindowBase &, int current) {
            questions << "dialog";
            return std::optional<int>(current);
        };
        dvl::setMessageHandler([this](dvl::MsgKind kind, const QString &text, dvl::MsgButtons) {
            questions << shortName(text);
            kinds << kind;
            return answers.isEmpty() ? dvl::MsgButton::Ok : answers.takeFirst();
        });
    }
    void TearDown() override {
        dvl::setMessageHandler({});
        m_print.reset();
        ModuleSuiteFixture::TearDown();
    }

    /// Stores declaration nr with that many items (POS 1, 2 ..., `F31_1` "Ware <pos>"
    /// unless `item` says otherwise), all in one transaction.
    void addDeclaration(int nr, int items, const QVariantMap &values = {}, const ItemValues &item = {}) {
        addDocument(nr, values);
        dvl::db::Transaction work(moduleDb());
        ASSERT_TRUE(work.isActive());
        for (int pos = 1; pos <= items; ++pos) {
            QVariantMap row = item ? item(pos) : QVariantMap();
            row.insert("BELEGNR", nr);
            row.insert("POS", pos);
            if (!row.contains("F31_1")) row.insert("F31_1", QStringLiteral("Ware %1").arg(pos));
            ASSERT_TRUE(moduleDb().insertOrIgnore(dvl::einfuhr::einfuhrAnlTable(), row));
        }
        ASSERT_TRUE(work.commit());
    }
    /// Boxes 3 (this sheet, sheets) and 5 of the stored declaration.
    QStringList storedBoxes(int nr) {
        const QVariantMap doc = document(nr);
        return {doc.value("F3_1").toString(), doc.value("F3_2").toString(), doc.value("F5").toString()};
    }
    /// "POS:F31_1" of the stored items in position order.
    QStringList storedItems(int nr) {
        QSqlQuery q;
        QStringList rows;
        if (moduleDb().exec("SELECT POS, F31_1 FROM EinfuhrAnl WHERE BELEGNR = ? ORDER BY POS", {nr}, &q))
            while (q.next())
                rows << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toString());
        return rows;
    }

    static QString shortName(const QString &text) {
        if (text == "Bitte Formular Einheitspapier (0747) in den Drucker einlegen !") return "P1";
        if (text == "Bitte Ergänzungsblatt (0748) in Drucker einlegen !") return "P2";
        return text;
    }
    /// The print window on declaration nr, shown.
    dvl::einfuhr::TfrmEinfuhr_d &openPrint(int nr) {
        m_print.reset(); // a child of the entry window that start() replaces
        EXPECT_EQ(start({}), Result::OpenWindow);
        m_print = std::make_unique<dvl::einfuhr::TfrmEinfuhr_d>(context(), &window());
        m_print->setJobSink(&sink);
        EXPECT_TRUE(m_print->findDocument(nr));
        m_print->show();
        return *m_print;
    }
    void choose(Choice choice, const QString &first = {}, const QString &last = {}) {
        auto *group = m_print->RadioGroup1;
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

    /// A job as "S<sheet>:<items>": the sheet number it printed (1 for the main
    /// sheet) and the goods on it.
    static QString describe(const dvl::print::RecordedJob &job) {
        const auto number = job.canvas.textsAt(1120, 230);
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
    std::unique_ptr<dvl::einfuhr::TfrmEinfuhr_d> m_print;
};
