#pragma once

// The tests of a declaration whose items fill main and continuation sheets
// with running totals: items written through the test's own connection, the
// print window on a recording sink, and the texts of a recorded sheet's line.

#include "declaration/carryoverprint.h"
#include "modulesuite.h"
#include "print/printjob.h"
#include "testenv.h"

#include <algorithm>
#include <memory>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>

namespace dvltest {

/// The texts drawn on one line of a recorded job between two x, left to right, joined.
inline QString recordedLine(const dvl::print::RecordedJob &job, int y, int fromX = 0, int toX = 100000) {
    QVector<dvl::print::CanvasItem> items;
    for (const auto &item : job.canvas.texts())
        if (item.y == y && item.x >= fromX && item.x <= toX) items << item;
    std::sort(items.begin(), items.end(), [](const auto &a, const auto &b) { return a.x < b.x; });
    QString text;
    for (const auto &item : items)
        text += item.text;
    return text;
}

template <class Window> class CarryOverFixture : public ModuleSuiteFixture<Window> {
protected:
    using Base = ModuleSuiteFixture<Window>;
    using Result = typename Base::Result;

    void TearDown() override {
        m_print.reset();
        Base::TearDown();
    }

    /// Stores items 1, 2, 3 ... of document nr with these values.
    void addItems(int nr, const QVector<QVariantMap> &items) {
        const dvl::db::TableDef &def = *this->moduleDef().positions;
        for (int i = 0; i < items.size(); ++i) {
            QVariantMap row = items[i];
            row.insert(def.fields.at(0).name, nr);
            row.insert(def.fields.at(1).name, i + 1);
            ASSERT_TRUE(this->moduleDb().insertOrIgnore(def, row))
                << this->moduleDb().lastError().toStdString();
        }
    }
    /// "position:value" of a text field of the stored items of a document.
    QStringList itemsOf(int nr, const QString &field) {
        const dvl::db::TableDef &def = *this->moduleDef().positions;
        const QString doc = def.fields.at(0).name, pos = def.fields.at(1).name;
        QSqlQuery q;
        QStringList rows;
        if (this->moduleDb().exec(
                QStringLiteral("SELECT \"%1\", \"%2\" FROM \"%3\" WHERE \"%4\" = ? ORDER BY \"%1\"")
                    .arg(pos, field, def.name, doc),
                {nr}, &q))
            while (q.next())
                rows << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toString());
        return rows;
    }
    /// Changes a settings row; the running module sees the change.
    void setSettingsRow(const QString &name, const QVariantMap &values) {
        this->setRow(name, values);
        if (this->m_session) this->m_session->tbbenutz().refresh();
    }
    /// Opens the entry window on document nr, shown and active.
    void open(int nr) {
        ASSERT_EQ(this->start({QStringLiteral("EDIT"), QString::number(nr)}), Result::OpenWindow);
        this->showActive();
    }

    /// The module's print window on document nr (the entry window open on it),
    /// printing into the recording sink.
    dvl::print::CarryOverPrintWindow &
    printWindow(int nr,
                const std::function<std::unique_ptr<dvl::print::PrintWindowBase>(dvl::module::ModuleContext &,
                                                                                 QWidget *)> &make) {
        if (!this->m_window)
            EXPECT_EQ(this->start({QStringLiteral("EDIT"), QString::number(nr)}), Result::OpenWindow);
        m_print.reset(static_cast<dvl::print::CarryOverPrintWindow *>(
            make(this->context(), this->m_window.get()).release()));
        m_print->setJobSink(&sink);
        EXPECT_TRUE(m_print->findDocument(nr));
        m_print->show();
        return *m_print;
    }
    /// Chooses format, form and sheets (-1: leaves the choice as it is) and clicks OK.
    void clickOk(int format, int form, int pages = -1) {
        if (format >= 0) m_print->formatButton(format)->setChecked(true);
        if (form >= 0) m_print->formButton(form)->setChecked(true);
        if (pages >= 0) m_print->pagesButton(pages)->setChecked(true);
        QTest::mouseClick(m_print->template findChild<QPushButton *>(QStringLiteral("BtnOK")),
                          Qt::LeftButton);
    }
    /// The PDF files the PDF target wrote, in the order they were printed:
    /// named by job title and a running number, the main sheets' title
    /// sorting before the continuation sheets' (no clock is fine enough).
    QStringList pdfFiles() const {
        QStringList files;
        for (const QFileInfo &info :
             QDir(this->pdfFolder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
            files << info.absoluteFilePath();
        return files;
    }

    dvl::print::RecordingJobSink sink;
    std::unique_ptr<dvl::print::CarryOverPrintWindow> m_print;
};

} // namespace dvltest
