/*
 * Describes the certificate as data: its boxes in reading order, its table and the module
 * definition that joins the table to the entry and print windows. The column names are shared with
 * the sheet layout, which reads the record by them. Each description is a function-local static,
 * built on the first call and returned by reference.
 */
#include "gelangendata.h"

#include "tmainfrm.h"
#include "tprintfrm.h"

namespace dvl::gelangen {

const QStringList &entryFields() {
    // Datum1 comes near the end although its number is the lowest: on the sheet Datum2 stands at
    // 1290, Datum3 at 1550 and Datum1 at 2070. The record number and the two yes/no columns are
    // not boxes and stay out of this list.
    static const QStringList fields{
        QStringLiteral("NameAnschrift1"), QStringLiteral("NameAnschrift2"), QStringLiteral("Menge1"),
        QStringLiteral("Menge2"),         QStringLiteral("Bezeichnung1"),   QStringLiteral("Bezeichnung2"),
        QStringLiteral("Datum2"),         QStringLiteral("Datum3"),         QStringLiteral("StaatOrt1"),
        QStringLiteral("StaatOrt2"),      QStringLiteral("Datum1"),         QStringLiteral("Unterschrift"),
    };
    return fields;
}

const db::TableDef &gelangenTable() {
    // The dates are texts of 10 characters, exactly the length of "31.12.2024", so an index on
    // Datum1 orders by day first and not by time. The other text boxes hold 60 characters.
    static const db::TableDef def{
        .name = QStringLiteral("Gelangen"),
        .fields = {db::intField(QStringLiteral("BelegNr")),
                   db::strField(QStringLiteral("NameAnschrift1"), 60),
                   db::strField(QStringLiteral("NameAnschrift2"), 60),
                   db::strField(QStringLiteral("Menge1"), 60), db::strField(QStringLiteral("Menge2"), 60),
                   db::strField(QStringLiteral("Bezeichnung1"), 60),
                   db::strField(QStringLiteral("Bezeichnung2"), 60),
                   db::strField(QStringLiteral("Datum1"), 10), db::strField(QStringLiteral("Datum2"), 10),
                   db::strField(QStringLiteral("StaatOrt1"), 60),
                   db::strField(QStringLiteral("StaatOrt2"), 60), db::strField(QStringLiteral("Datum3"), 10),
                   db::strField(QStringLiteral("Unterschrift"), 60), db::boolField(QStringLiteral("InNach")),
                   db::boolField(QStringLiteral("ErhaltenGelangt"))},
        .indexes = {db::primaryKey({QStringLiteral("BelegNr")}),
                    db::Index{.name = QStringLiteral("iName"),
                              .fields = {QStringLiteral("NameAnschrift1")},
                              .caseInsensitive = true},
                    // The launcher's document list reads its columns from here alone.
                    db::Index{.name = QStringLiteral("iListe"),
                              .fields = {QStringLiteral("BelegNr"), QStringLiteral("Datum1"),
                                         QStringLiteral("NameAnschrift1")}}},
    };
    return def;
}

const module::ModuleDef &gelangenModule() {
    // No item table is named here, since a certificate is a single record. The number and date
    // fields must be columns of gelangenTable(), and the settings row must keep its exact spelling
    // to match the stored one.
    static const module::ModuleDef def{
        .appTitle = QStringLiteral("Dovaris Light - Gelangensbestätigung"),
        .caption = QStringLiteral("Gelangensbestätigung"),
        .manualStartLine = QStringLiteral("eine Gelangensbestätigung zu erfassen."),
        .database = DatabaseFile,
        .alias = QStringLiteral("Gelangen"),
        .master = gelangenTable(),
        .numberField = QStringLiteral("BelegNr"),
        // A text of ten characters: NEW and the copy put today in as "dd.MM.yyyy".
        .dateField = QStringLiteral("Datum1"),
        .settingsRows = {{SettingsRow}},
        .makeEntryWindow = [](module::ModuleContext &c) { return std::make_unique<TMainFrm>(c); },
        .makePrintWindow = [](module::ModuleContext &c, QWidget *parent)
            -> std::unique_ptr<print::PrintWindowBase> { return std::make_unique<TPrintFrm>(c, parent); },
    };
    return def;
}

} // namespace dvl::gelangen
