#pragma once

#include "db/table.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace dvl::db {

/// Keeps an item table on the items of the master's current document: whenever
/// the master moves, the item table shows (and appends) only the rows whose link
/// fields equal the master's key. The link fields are the item table's
/// `linkFields`, pairwise with the master's key fields; without them the first
/// fields of the item table's key.
class MasterDetailLink : public QObject {
    Q_OBJECT
public:
    MasterDetailLink(Table &master, Table &detail, QObject *parent = nullptr);

    /// The item fields that name the document.
    QStringList detailFields() const { return m_detailFields; }
    /// The item table's filter for the master's current row.
    QVariantMap linkValues() const;
    /// Puts the item table on the master's current document (opening it when
    /// needed); a pending item edit is stored first.
    bool sync();

private:
    Table &m_master;
    Table &m_detail;
    QStringList m_masterFields;
    QStringList m_detailFields;
};

} // namespace dvl::db
