#pragma once

#include "db/fieldnames.h"
#include "db/tabledef.h"

#include <QString>
#include <QStringList>

namespace dvl::db {
class Table;
}

namespace dvl::medmovecert {

/// Fixed texts and names of the EUR-MED module.
namespace names {
inline const QString appTitle = QStringLiteral("Dovaris Light - EUR MED");
inline const QString database = QStringLiteral("medmovecert.abs");
inline const QString alias = QStringLiteral("medmovecert");
inline const QString frontRow = QStringLiteral("MEDMOVECERT");
inline const QString backRow = QStringLiteral("MEDMOVECERT RUECKSEITE");
inline const QString frontJobTitle = QStringLiteral("Dovaris Light: EUR-MED");
inline const QString backJobTitle = QStringLiteral("Dovaris Light: EUR-MED Rückseite");
inline const QString frontPrompt = QStringLiteral("Bitte Formular EUR-MED in den Drucker einlegen !");
inline const QString backPrompt = QStringLiteral("Bitte die Rückseite des EUR-MED in den Drucker einlegen !");
/// Registry value of the print window's "Felder Fett andrucken." (Boolean, default False).
inline const QString printBoldValue = QStringLiteral("medmovecert_PrintBold");
/// The lock mark the table carries for other programs; this module neither
/// reads nor writes it, and a copy leaves it empty.
inline const QString lockField = QStringLiteral("IsLockedByUser");
} // namespace names

/// First and last goods line that has three columns (boxes 8, 9 and 10).
constexpr int firstGoodsLine = 3;
constexpr int lastGoodsLine = 25;

/// Field name of column 1, 2 or 3 of a goods line ("Eintrag7_2").
QString goodsField(int line, int column);
using db::fieldRun;

/// The document table `medmovecert`: 133 fields in stored order.
const db::TableDef &medmovecertTable();

/// The 23 back-page fields, in the order the back-page test looks at them.
const QStringList &backPageFields();
/// Whether the back page holds data: one of the back-page fields has text.
bool rueckseiteBelegt(const db::Table &doc);

} // namespace dvl::medmovecert
