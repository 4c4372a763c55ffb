#pragma once

#include "atamodule.h"
#include "atatable.h"
#include "modulesuite.h"
#include "print/printjob.h"
#include "tfrmata.h"
#include "tfrmata_d.h"

#include <functional>
#include <memory>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

/// The carnet's tests: a program folder as the launcher leaves it, carnets
/// written through the test's own connection, the entry window started on a
/// command line, and its print window over the recording sink with every
/// question noted in order.
class AtaFixture : public dvltest::ModuleSuiteFixture<dvl::ata::Tfrmata> {
protected:
    using RowValues = std::function<QVariantMap(int nr)>;

    const dvl::module::ModuleDef &moduleDef() const override { return dvl::ata::ataModule(); }

    void SetUp() override {
        ModuleSuiteFixture::SetUp();
        dvl::print::PrintWindowBase::printDialog = [this](dvl::print::PrintWindowBase &, int current) {
            questions << QStringLiteral("dialog");
            return dialogCancelled ? std::nullopt : std::optional<int>(current);
        };
        dvl::setMessageHandler([this](dvl::MsgKind, const QString &text, dvl::MsgButtons) {
            questions << shortName(text);
            return answers.isEmpty() ? dvl::MsgButton::Ok : answers.takeFirst();
        });
    }
    void TearDown() override {
        dvl::setMessageHandler({});
        m_print.reset();
        ModuleSuiteFixture::TearDown();
    }

    /// Stores carnet nr with that many goods rows (nr 1, 2 ..., `bez` "Ware <nr>",
    /// `AMS` "M", one piece of 1 kg worth 10 unless `row` says otherwise).
    void addCarnet(int nr, int rows, const QVariantMap &values = {}, const RowValues &row = {}) {
        QVariantMap doc = values;
        if (!doc.contains("datum")) doc.insert("datum", "01.03.2024");
        addDocument(nr, doc);
        dvl::db::Transaction work(moduleDb());
        ASSERT_TRUE(work.isActive());
        for (int n = 1; n <= rows; ++n)
            addRow(nr, n, row ? row(n) : QVariantMap());
        ASSERT_TRUE(work.commit());
    }
    void addRow(int nr, int n, const QVariantMap &values) {
        QVariantMap r{
            {"belegnr", nr}, {"nr", n},     {"AMS", "M"},  {"bez", QStringLiteral("Ware %1").arg(n)},
            {"zahl", "1"},   {"meng", "1"}, {"wert", "10"}};
        for (auto it = values.begin(); it != values.end(); ++it)
            r.insert(it.key(), it.value());
        ASSERT_TRUE(moduleDb().insertOrIgnore(dvl::ata::ata1Table(), r));
    }
    /// "nr:bez:AMS" of the stored rows in row-number order.
    QStringList storedRows(int nr) {
        QSqlQuery q;
        QStringList rows;
        if (moduleDb().exec("SELECT nr, bez, AMS FROM B_ATA1 WHERE belegnr = ? ORDER BY nr", {nr}, &q))
            while (q.next())
                rows << QStringLiteral("%1:%2:%3")
                            .arg(q.value(0).toInt())
                            .arg(q.value(1).toString(), q.value(2).toString());
        return rows;
    }

    // --- The print window -------------------------------------------------------

    static QString shortName(const QString &text) {
        static const QHash<QString, QString> names = {
            {"Bitte die Vorderseite des Deckblattes\rin den Drucker einlegen !", "F1"},
            {"Bitte die Vorderseite der Ausfuhrseite\rin den Drucker einlegen !", "F2"},
            {"Bitte die Vorderseite der Einfuhrseite\rin den Drucker einlegen !", "F3"},
            {"Bitte die Vorderseite der Wiederausfuhrseite\rin den Drucker einlegen !", "F4"},
            {"Bitte die Vorderseite der Wiedereinfuhrseite\rin den Drucker einlegen !", "F5"},
            {"Bitte die Vorderseite der Transitseite\rin den Drucker einlegen !", "F6"},
            {"Bitte die Rückseite des ATA - CARNET \rin den Drucker einlegen! ", "R"},
            {"Bitte berücksichtigen Sie, dass für den Druck der Rückseite eine weitere Ergänzungsseite "
             "benötigt wird!",
             "further"}};
        return names.value(text, text);
    }
    /// The print window on carnet nr, shown.
    dvl::ata::Tfrmata_d &openPrint(int nr) {
        m_print.reset(); // a child of the entry window that start() replaces
        EXPECT_EQ(start({}), Result::OpenWindow);
        m_print = std::make_unique<dvl::ata::Tfrmata_d>(context(), &window());
        m_print->setJobSink(&sink);
        EXPECT_TRUE(m_print->findDocument(nr));
        m_print->show();
        return *m_print;
    }
    void clickOk() { QTest::mouseClick(m_print->findChild<QPushButton *>("BtnOK"), Qt::LeftButton); }
    /// The recorded job of a sheet kind in the first copy: front n (1 to 6) or its reverse.
    const dvl::print::RecordedJob &front(int page) const { return sink.job(2 * (page - 1)); }

    dvl::print::RecordingJobSink sink;
    QStringList questions;
    QList<dvl::MsgButton> answers;
    bool dialogCancelled = false;
    std::unique_ptr<dvl::ata::Tfrmata_d> m_print;
};
