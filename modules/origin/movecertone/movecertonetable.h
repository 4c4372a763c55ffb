#pragma once

#include "db/fieldnames.h"
#include "db/tabledef.h"

#include <QString>
#include <QStringList>

namespace dvl::db {
class Table;
}

namespace dvl::movecertone {

/// Fixed texts and names of the EUR.1 module.
namespace names {
inline const QString appTitle = QStringLiteral("Dovaris Light - EUR 1");
inline const QString manualStartLine = QStringLiteral("eine Warenverkehrsbescheinigung EUR.1 zu erfassen.");
inline const QString database = QStringLiteral("movecertone.abs");
inline const QString alias = QStringLiteral("movecertone");
inline const QString table = QStringLiteral("Movecertone");
/// Settings row of the front page; it also selects the printer.
inline const QString frontRow = QStringLiteral("movecertone");
/// Settings row of the back page.
inline const QString backRow = QStringLiteral("movecertone RUECKSEITE");
/// Job title of both pages.
inline const QString jobTitle = QStringLiteral("Export / Versand: EUR 1");
inline const QString frontPrompt = QStringLiteral("Bitte Formular EUR. 1 in Drucker einlegen !");
inline const QString backPrompt = QStringLiteral("Bitte Formular EUR.1 Rückseite in Drucker einlegen !");
} // namespace names

/// Goods lines 3 to 28 have three columns (boxes 8, 9 and 10).
constexpr int firstGoodsLine = 3;
constexpr int lastGoodsLine = 28;

/// Field name of column 1, 2 or 3 of a goods line ("Eintrag7_2").
QString goodsField(int line, int column);
using db::fieldRun;

/// Box 6 (`we6_1`..`we6_6`, `We6_7`) and box 7 (`we7_1`..`we7_6`, `We7_7`), in print order.
QStringList box6Fields();
QStringList box7Fields();
/// The back page's boxes in print order: the two declaration lines
/// (`We14_5`, `We14_6`), the ten facts (`we13_1`..`We13_10`) and the nine
/// supporting documents (`we14_1`..`we14_4`, `We14_7`..`We14_11`).
QStringList declarationFields();
QStringList factFields();
QStringList documentFields();

/// The document table `Movecertone`: 143 fields in stored order.
const db::TableDef &movecertoneTable();

/// Every field the back page prints (23), in print order.
const QStringList &backPageFields();
/// Whether the print window offers the back page: any field the back page
/// prints holds text, so a back page filled only in its later boxes still prints.
bool backPageOffered(const db::Table &doc);

} // namespace dvl::movecertone
