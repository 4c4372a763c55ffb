/*
 * Makes the generated data the benchmarks run on: two table definitions, a module over them with
 * its descriptor, and program folders filled with rows. suiteData builds a folder at the first
 * request for a module and shape and hands out the same one afterwards. It fills the tables
 * through insertGenerated, which takes key values from its own counters and the other values from
 * sampleValue. The definitions and the folders are function-local statics, so references to them
 * stay valid until the program ends. insertGenerated reports a failure to its caller, while
 * suiteData ends the run, since no figure would mean anything without the data.
 */
#include "benchdata.h"

#include "db/shareddb.h"
#include "settings/registry.h"
#include "ui/registryaccess.h"

#include <map>
#include <memory>
#include <QDate>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

using namespace dvl::db;

namespace dvlbench {

// iListe holds the same four fields that benchDescriptor lists, so SQLite can answer the list from
// the index without reading the rows and their Text. A field added to the list but not to the
// index would end that.
const TableDef &documentTable() {
    static const TableDef def{
        .name = QStringLiteral("Beleg"),
        .fields = {intField("Belegnr"), dateField("Datum"), strField("Empfaenger", 34), strField("Ort", 35),
                   strField("Nummer", 20), memoField("Text")},
        .indexes = {primaryKey({"Belegnr"}),
                    Index{.name = QStringLiteral("iListe"),
                          .fields = {"Belegnr", "Datum", "Empfaenger", "Nummer"}}},
    };
    return def;
}

// The order of the key matters: insertGenerated puts the document number into the first key field
// and the position into the second.
const TableDef &positionTable() {
    static const TableDef def{
        .name = QStringLiteral("BelegPos"),
        .fields = {intField("Belegnr"), intField("Pos"), strField("Ware", 60), floatField("Menge")},
        .indexes = {primaryKey({"Belegnr", "Pos"})},
        .masterTable = QStringLiteral("Beleg"),
        .linkFields = {QStringLiteral("Belegnr")},
    };
    return def;
}

const dvl::module::ModuleDef &benchModule() {
    static const dvl::module::ModuleDef def{
        .appTitle = QStringLiteral("Dovaris Light - Beleg"),
        .caption = QStringLiteral("Beleg"),
        .manualStartLine = QStringLiteral("einen Beleg zu erfassen."),
        .database = QStringLiteral("Beleg.abs"),
        .alias = QStringLiteral("Beleg"),
        .master = documentTable(),
        .numberField = QStringLiteral("Belegnr"),
        .dateField = QStringLiteral("Datum"),
        .positions = positionTable(),
    };
    return def;
}

// The field names must match the columns of documentTable, because the list is read by them; the
// 34 of Empfaenger is the size given there too. The umlaut in a label is why the text is encoded
// as UTF-8.
QByteArray benchDescriptor() {
    return QStringLiteral("Beleg\nBeleg\nBeleg\nBelege erfassen\nBeleg\nBeleg\n4\n1010\n1\n"
                          "Belegnr:INT:Beleg-Nr.:0\nDatum:DATE:Datum:0\nEmpfaenger:STR:Empfänger:34\n"
                          "Nummer:STR:Nummer:20\n")
        .toUtf8();
}

namespace {

// A value of the field's kind that differs from document to document.
QVariant sampleValue(const Field &field, int document, int position) {
    // Joins both numbers into one: document 2, position 47 gives 2047. Values stay distinct
    // between documents up to 999 positions; position 1001 of document 1 would equal position 1 of
    // document 2.
    const int n = position > 0 ? document * 1000 + position : document;
    switch (field.type) {
    case FieldType::Integer:
        return n % 100000;
    case FieldType::SmallInt:
        return n % 100;
    case FieldType::Boolean:
        return n % 2 == 0;
    case FieldType::Float:
    case FieldType::Currency:
        return n * 1.25;
    case FieldType::Date:
        // The dates run from 1 January 2020 to 22 June 2025 and then start again.
        return QDate(2020, 1, 1).addDays(n % 2000);
    case FieldType::DateTime:
        return QDateTime(QDate(2020, 1, 1).addDays(n % 2000), QTime(8, 30));
    case FieldType::Memo:
        return QStringLiteral("Erste Zeile %1\nZweite Zeile").arg(n);
    case FieldType::String:
        if (field.size <= 2) return QStringLiteral("X");
        return QStringLiteral("%1 %2 Müller GmbH & Co. KG").arg(field.name).arg(n);
    }
    // Reached for a field type without a case above; the value is then null.
    return {};
}

} // namespace

// Prepares one INSERT and runs it for each row. It opens no transaction, so the caller should hold
// one for large amounts. Rows written before a failure are left to that transaction. A range whose
// last document lies below the first writes nothing and succeeds.
bool insertGenerated(Database &db, const TableDef &def, int firstDocument, int lastDocument, int positions) {
    const QStringList key = def.keyFields();
    QStringList columns, marks;
    for (const Field &field : def.fields) {
        columns << quoteIdent(field.name);
        marks << QStringLiteral("?");
    }
    QSqlQuery insert(db.sql());
    if (!insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(quoteIdent(def.name), columns.join(QLatin1String(", ")),
                                 marks.join(QLatin1String(", ")))))
        return false;
    // Without positions one row per document (position 0 stands for none).
    const int firstPosition = positions > 0 ? 1 : 0;
    for (int document = firstDocument; document <= lastDocument; ++document) {
        for (int position = firstPosition; position <= positions; ++position) {
            for (int i = 0; i < def.fields.size(); ++i) {
                const Field &field = def.fields[i];
                QVariant value = sampleValue(field, document, position);
                // Key fields override the sample, which repeats: document 100000 would get 100000
                // % 100000 = 0 from sampleValue. Names are compared without regard to case, as
                // SQLite does.
                if (!key.isEmpty() && field.name.compare(key[0], Qt::CaseInsensitive) == 0)
                    value = document;
                else if (key.size() > 1 && field.name.compare(key[1], Qt::CaseInsensitive) == 0)
                    value = position;
                // Binding goes by index, so the columns above must be listed in the order of
                // def.fields.
                insert.bindValue(i, toStorage(field, value));
            }
            if (!insert.exec()) {
                qWarning("%s", qPrintable(insert.lastError().text()));
                return false;
            }
        }
    }
    return true;
}

void writeRegistryPaths(const QString &appPath, const QString &dataPath) {
    dvl::WriteValuestoRegistry(QStringLiteral("Programm-Pfad"), appPath);
    dvl::WriteValuestoRegistry(QStringLiteral("Datenbank-Pfad"), dataPath);
}

const SuiteData &suiteData(const dvl::module::ModuleDef &def, const DataShape &shape) {
    static std::map<std::pair<QString, DataShape>, std::unique_ptr<SuiteData>> cache;
    // The key holds the database name, not the definition itself: two modules with the same
    // database name and shape would share a folder. A new slot is a null pointer, which marks it
    // as not yet built.
    auto &slot = cache[{def.database, shape}];
    if (slot) return *slot;
    slot = std::make_unique<SuiteData>();
    SuiteData &data = *slot;
    data.appPath = data.dir.path() + QStringLiteral("/suite/");
    data.dataPath = data.appPath + QStringLiteral("Data/");
    data.moduleFile = data.dataPath + def.database;
    // The folders must exist before the databases are opened, because SQLite creates a file but
    // not its directory.
    QDir().mkpath(data.dataPath);
    QDir().mkpath(data.appPath + QStringLiteral("PlugIn"));

    Database shared;
    if (!openSharedDatabase(shared, data.dataPath, Database::Mode::CreateIfMissing))
        qFatal("shared database: %s", qPrintable(shared.lastError()));
    Database db;
    if (!db.open(data.moduleFile, Database::Mode::CreateIfMissing) || !db.ensureTable(def.master) ||
        (def.positions && !db.ensureTable(*def.positions)))
        qFatal("module database: %s", qPrintable(db.lastError()));
    // One transaction covers both tables, which keeps hundreds of thousands of inserts from being
    // committed one by one.
    Transaction t(db);
    bool ok = insertGenerated(db, def.master, 1, shape.documents);
    if (def.positions) {
        // Documents 1 and 2 may have positions of their own, the rest share one count.
        const int own[] = {shape.positionsOfFirst, shape.positionsOfSecond};
        // With positionShape(1000), document 1 gets 100 positions, document 2 gets 47 and the
        // other 998 get 3 each, 3141 rows in all. qMin keeps a shape of one document from getting
        // positions for a second.
        for (int document = 1; document <= qMin(2, shape.documents); ++document) {
            const int positions = own[document - 1] > 0 ? own[document - 1] : shape.positionsPerDocument;
            // A count of 0 must not be passed on: insertGenerated would take it as "no positions"
            // and write one row with position 0.
            if (positions > 0) ok = ok && insertGenerated(db, *def.positions, document, document, positions);
        }
        if (shape.positionsPerDocument > 0 && shape.documents > 2)
            ok = ok && insertGenerated(db, *def.positions, 3, shape.documents, shape.positionsPerDocument);
    }
    // The commit is tried only when every insert succeeded. Any failure ends the program, so a
    // half-filled folder is not handed out from the cache.
    if (!ok || !t.commit()) qFatal("generating %d documents failed", shape.documents);
    return data;
}

} // namespace dvlbench
