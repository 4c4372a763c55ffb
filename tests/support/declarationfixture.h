#pragma once

// Tests of the declarations on the single administrative document: stored
// declarations with their items, and the print window over the recording sink
// with every question (prompts, the form number, the set-up dialog) noted in
// order. The declarations differ only in their field names and prompts.

#include "declaration/sheetchoice.h"
#include "module/positioneditor.h"
#include "modulesuite.h"
#include "print/printjob.h"

#include <functional>
#include <memory>
#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

namespace dvltest {

/// The field names of a declaration's items and of its boxes 3 and 5.
struct DeclarationFields {
    QString document; ///< of the items: the document's number
    QString position;
    QString goods;     ///< box 31's first line, "Ware <pos>" unless told otherwise
    QStringList boxes; ///< this sheet, sheets, items
};

template <class Window> class DeclarationFixture : public ModuleSuiteFixture<Window> {
protected:
    using ItemValues = std::function<QVariantMap(int pos)>;

    virtual DeclarationFields fields() const = 0;

    /// Stores declaration nr with that many items (positions 1, 2 ..., goods
    /// "Ware <pos>" unless `item` says otherwise), all in one transaction.
    void addDeclaration(int nr, int items, const QVariantMap &values = {}, const ItemValues &item = {}) {
        this->addDocument(nr, values);
        const DeclarationFields f = fields();
        dvl::db::Transaction work(this->moduleDb());
        ASSERT_TRUE(work.isActive());
        for (int pos = 1; pos <= items; ++pos) {
            QVariantMap row = item ? item(pos) : QVariantMap();
            row.insert(f.document, nr);
            row.insert(f.position, pos);
            if (!row.contains(f.goods)) row.insert(f.goods, QStringLiteral("Ware %1").arg(pos));
            ASSERT_TRUE(this->moduleDb().insertOrIgnore(*this->moduleDef().positions, row));
        }
        ASSERT_TRUE(work.commit());
    }
    /// Boxes 3 (this sheet, sheets) and 5 of the stored declaration.
    QStringList storedBoxes(int nr) {
        const QVariantMap doc = this->document(nr);
        QStringList boxes;
        for (const QString &field : fields().boxes)
            boxes << doc.value(field).toString();
        return boxes;
    }
    /// "pos:goods" of the stored items in position order.
    QStringList storedItems(int nr) {
        const DeclarationFields f = fields();
        QSqlQuery q;
        QStringList rows;
        const QString sql = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? ORDER BY %1")
                                .arg(f.position, f.goods, this->moduleDef().positions->name, f.document);
        if (this->moduleDb().exec(sql, {nr}, &q))
            while (q.next())
                rows << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toString());
        return rows;
    }
    int storedItemCount(int nr) { return storedItems(nr).size(); }

    /// Opens declaration nr with the form scrolled down to its goods and the
    /// focus left at the top, as a clerk does, and adds two items through the
    /// navigator: after each the form is where it was and the grid has the focus.
    void expectItemsAddedWithTheFormKept(int nr) {
        addDeclaration(nr, 1);
        ASSERT_EQ(this->start({"EDIT", QString::number(nr)}), ModuleSuiteFixture<Window>::Result::OpenWindow);
        this->showActive();
        Window &w = this->window();
        QWidget *top = QApplication::focusWidget();
        ASSERT_NE(top, nullptr);
        QScrollBar *bar = w.ScrollBox1->verticalScrollBar();
        bar->setValue(w.DBGrid1->mapTo(w.ScrollBox1->widget(), QPoint(0, 0)).y() - 50);
        const int kept = bar->value();
        ASSERT_GT(kept, 0);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            onNextModal([](QWidget *modal) { modal->close(); });
            QTest::mouseClick(static_cast<QWidget *>(w.DBNavigator1->button(dvl::module::NavButton::Insert)),
                              Qt::LeftButton);
            // The entry window becomes the active window again, as the desktop makes it.
            w.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            EXPECT_EQ(QApplication::focusWidget(), w.DBGrid1);
            EXPECT_EQ(bar->value(), kept);
        }
        EXPECT_EQ(storedItemCount(nr), 3);
    }
};

/// `Base` is the declaration's DeclarationFixture, `PrintWindow` its print window.
template <class Base, class PrintWindow> class DeclarationPrintFixture : public Base {
public:
    using Choice = dvl::declaration::SheetChoice::Choice;

protected:
    /// Short names of the prompts ("P1", "P2" ...) by their texts.
    virtual QMap<QString, QString> promptNames() const = 0;
    /// Where a continuation sheet prints its number.
    virtual QPoint sheetNumberPlace() const = 0;

    void SetUp() override {
        Base::SetUp();
        dvl::print::PrintWindowBase::printDialog = [this](dvl::print::PrintWindowBase &, int current) {
            questions << "dialog";
            return std::optional<int>(current);
        };
        dvl::setMessageHandler([this](dvl::MsgKind kind, const QString &text, dvl::MsgButtons) {
            questions << promptNames().value(text, text);
            kinds << kind;
            return answers.isEmpty() ? dvl::MsgButton::Ok : answers.takeFirst();
        });
    }
    void TearDown() override {
        dvl::setMessageHandler({});
        m_print.reset();
        Base::TearDown();
    }

    /// The print window on declaration nr, shown.
    PrintWindow &openPrint(int nr) {
        m_print.reset(); // a child of the entry window that start() replaces
        EXPECT_EQ(this->start({}), Base::Result::OpenWindow);
        m_print = std::make_unique<PrintWindow>(this->context(), &this->window());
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
    void clickOk() { QTest::mouseClick(m_print->template findChild<QPushButton *>("BtnOK"), Qt::LeftButton); }

    /// A job as "S<sheet>:<items>": the sheet number it printed (1 for the
    /// first sheet) and the goods on it.
    QString describe(const dvl::print::RecordedJob &job) const {
        const QPoint place = sheetNumberPlace();
        const auto number = job.canvas.textsAt(place.x(), place.y());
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

    /// OK with a sheet number that is no sheet (of an eight-item declaration):
    /// the warning alone, nothing printed, the window open.
    void expectSheetNumberRefused(Choice choice, const QString &first, const QString &last) {
        this->addDeclaration(5, 8);
        openPrint(5);
        choose(choice, first, last);
        clickOk();
        EXPECT_EQ(questions, QStringList{"Bitte geben Sie eine gültige Seitenzahl ein!"});
        EXPECT_EQ(kinds, QList<dvl::MsgKind>{dvl::MsgKind::Warning});
        EXPECT_EQ(sink.count(), 0);
        EXPECT_TRUE(m_print->isVisible());
    }

    dvl::print::RecordingJobSink sink;
    QStringList questions;
    QList<dvl::MsgKind> kinds;
    QList<dvl::MsgButton> answers;
    std::unique_ptr<PrintWindow> m_print;
};

} // namespace dvltest
