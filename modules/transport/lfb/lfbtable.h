#pragma once

#include "db/tabledef.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <initializer_list>

namespace dvl::lfb {

/// Fixed texts and names of the air waybill module.
namespace names {
inline const QString appTitle = QStringLiteral("Dovaris Light - Lfb");
inline const QString database = QStringLiteral("Lfb.abs");
inline const QString alias = QStringLiteral("Lfb");
inline const QString table = QStringLiteral("Lfb");
/// The one printer-settings row (spelt apart from the job title).
inline const QString settingsRow = QStringLiteral("Air Waybill");
inline const QString printCaption = QStringLiteral("Air Waybill - Druck");
inline const QString prompt = QStringLiteral("Bitte Formular Air Waybill in Drucker einlegen !");
inline const QString jobTitle = QStringLiteral("Air Way Bill");
} // namespace names

/// Goods lines of the waybill, all on the one sheet.
inline constexpr int goodsLines = 12;

/// One of the nine columns of the goods lines: the field of line n is
/// `prefix` + n, so line 1's gross weight is "F29_1" and its weight unit "F29_1_1".
struct GoodsColumn {
    QString prefix;
    int size;
    int x;               ///< sheet position of the column on paper
    QStringList caption; ///< caption lines over the column on screen
};

/// The goods columns in stored order.
const QVector<GoodsColumn> &goodsColumns();
/// Field of goods line `line` (1..12) in that column.
QString goodsField(const GoodsColumn &column, int line);

/// The Boolean fields: weight/valuation and other charges, prepaid and collect.
const QStringList &booleanFields();

/// Field names written as a list of literals.
QStringList fieldList(std::initializer_list<const char *> list);

/// The document table `Lfb`: 195 fields in stored order.
const db::TableDef &lfbTable();

} // namespace dvl::lfb
