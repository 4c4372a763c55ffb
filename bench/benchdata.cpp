#include "benchdata.h"

#include <QDate>
#include <map>
#include <memory>

using namespace dvl::db;

namespace dvlbench {

const TableDef &documentTable() {
    static const TableDef def{
        .name = QStringLiteral("Beleg"),
        .fields = {intField("Belegnr"), dateField("Datum"), strField("Empfaenger", 35), strField("Ort", 35),
                   strField("Zeichen", 20), memoField("Text")},
        .indexes = {primaryKey({"Belegnr"})},
    };
    return def;
}

const TableDef &positionTable() {
    static const TableDef def{
        .name = QStringLiteral("BelegPos"),
        .fields = {intField("Belegnr"), intField("Pos"), strField("Ware", 60), floatField("Menge")},
        .indexes = {primaryKey({"Belegnr", "Pos"})},
    };
    return def;
}

const GeneratedData &generated(int documents, int positionsPerDocument) {
    static std::map<std::pair<int, int>, std::unique_ptr<GeneratedData>> cache;
    auto &slot = cache[{documents, positionsPerDocument}];
    if (slot)
        return *slot;
    slot = std::make_unique<GeneratedData>();
    slot->file = slot->dir.path() + QStringLiteral("/Beleg.abs");
    Database db;
    db.open(slot->file, Database::Mode::CreateIfMissing);
    db.ensureTable(documentTable());
    db.ensureTable(positionTable());
    Transaction t(db);
    const QDate start(2020, 1, 1);
    for (int n = 1; n <= documents; ++n) {
        db.exec(QStringLiteral("INSERT INTO \"Beleg\" VALUES (?, ?, ?, ?, ?, ?)"),
                {n, start.addDays(n % 2000).toString(Qt::ISODate), QStringLiteral("Empfänger %1 GmbH").arg(n),
                 QStringLiteral("Ort %1").arg(n % 97), QStringLiteral("Z-%1").arg(n), QStringLiteral("Text")});
        for (int p = 1; p <= positionsPerDocument; ++p)
            db.exec(QStringLiteral("INSERT INTO \"BelegPos\" VALUES (?, ?, ?, ?)"),
                    {n, p, QStringLiteral("Ware %1").arg(p), double(p)});
    }
    t.commit();
    return *slot;
}

} // namespace dvlbench
