#pragma once

#include "db/tabledef.h"
#include "module/positions.h"

#include <QString>

namespace dvl::rcn1 {

/// Fixed texts and names of the CMR consignment note module.
namespace names {
inline const QString appTitle = QStringLiteral("Dovaris Light . CMR");
inline const QString caption = QStringLiteral("CMR - Frachtbrief");
inline const QString itemCaption = QStringLiteral("CMR - Frachtbrief Positionen");
inline const QString printCaption = QStringLiteral("CMR - Druck");
inline const QString database = QStringLiteral("CMR.abs");
inline const QString alias = QStringLiteral("CMR");
inline const QString master = QStringLiteral("Rcn1");
inline const QString positions = QStringLiteral("Rcn1FOLG");
inline const QString settingsRow = QStringLiteral("Rcn1");
inline const QString jobTitle = QStringLiteral("Export / Versand: CMR - Frachtbrief");
inline const QString prompt = QStringLiteral("Bitte Formular Cmr in den Drucker einlegen !");
} // namespace names

/// The consignment notes: boxes 1 to 5, 13, 15 to 18, 20, 21, 27, the
/// dangerous-goods line and the permit line, in stored order.
const db::TableDef &rcn1Table();
/// The goods positions (boxes 6 to 12) of a note, keyed (BelegNr, Pos).
const db::TableDef &rcn1FolgTable();
/// The key fields of the positions.
inline module::PositionFields positionFields() {
    return {QStringLiteral("BelegNr"), QStringLiteral("Pos")};
}

/// The four kinds of transport permit, each "J" ticked and "N" not.
inline const QStringList &permitFields() {
    static const QStringList fields{QStringLiteral("NAT"), QStringLiteral("BILAT"), QStringLiteral("EG"),
                                    QStringLiteral("CEMT")};
    return fields;
}

} // namespace dvl::rcn1
