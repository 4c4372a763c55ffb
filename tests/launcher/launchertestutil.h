#pragma once

#include "db/tabledef.h"
#include "testenv.h"

#include <memory>
#include <QDate>
#include <QJsonObject>
#include <QStringList>
#include <QVariantList>

class TfrmMain;

/// Readable failure output for Qt strings.
inline void PrintTo(const QString &text, std::ostream *os) {
    *os << '"' << text.toStdString() << '"';
}

namespace dvltest {

/// The lines of a module descriptor file.
struct DescriptorText {
    QString exeName = QStringLiteral("fakemodule");
    QString namen = QStringLiteral("Belege");
    QString anzeige = QStringLiteral("Testbelege");
    QString hint = QStringLiteral("Belege zum Testen");
    QString dbFileName = QStringLiteral("Belege");
    QString tableName = QStringLiteral("Belege");
    QString anzahlFelder = QStringLiteral("4");
    QString groupIndex = QStringLiteral("5");
    QString lfdNr = QStringLiteral("1");
    QStringList fields = {QStringLiteral("Belegnr:INT:Beleg-Nr.:0"), QStringLiteral("Datum:DATE:Datum:0"),
                          QStringLiteral("Empfaenger:STR:Empfänger:30"), QStringLiteral("Ort:STR:Ort:20")};

    QByteArray toUtf8() const;
};

/// One document of the fixture table.
struct Beleg {
    QVariant number;
    QVariant date;
    QString empfaenger;
    QString ort;
};

/// The document table a fixture module keeps: "Belege" with Belegnr, Datum,
/// Empfaenger, Ort, keyed by Belegnr.
const dvl::db::TableDef &belegeTable();

/// A program folder with descriptors, module databases and the stand-in
/// module program, and a launcher main window over it.
class LauncherFixture : public SuiteFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void writeDescriptor(const QString &fileName, const DescriptorText &text);
    void writeDescriptorBytes(const QString &fileName, const QByteArray &bytes);
    /// A module database with the fixture table and these documents (in this order).
    void createModuleDb(const QString &dbFileName, const QList<Beleg> &rows,
                        const QString &tableName = QStringLiteral("Belege"));
    /// A module database with the fixture table "Belege", filled by one
    /// INSERT ... SELECT of SQLite's own (for big tables).
    void createBigModuleDb(const QString &dbFileName, const QString &insertSql);
    /// Numbers of the documents in the table's natural order.
    QStringList storedNumbers(const QString &dbFileName, const QString &tableName = QStringLiteral("Belege"));
    /// Copies the stand-in module program into PlugIn/ under this name.
    void installModule(const QString &exeName = QStringLiteral("fakemodule"));
    /// Every start of the stand-in module so far: working folder and arguments.
    QList<QJsonObject> moduleStarts() const;
    QList<QStringList> moduleArguments() const;

    /// Creates the main window and runs its start-up.
    TfrmMain &startLauncher();
    /// Texts of the list's rows in one column, top to bottom.
    QStringList column(int c) const;

    std::unique_ptr<TfrmMain> m_main;
    QString m_log;
};

} // namespace dvltest
