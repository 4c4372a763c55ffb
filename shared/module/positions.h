#pragma once

#include "db/table.h"

#include <QObject>
#include <QString>
#include <QVariant>

namespace dvl::module {

/// Names of the two key fields of an item table: the owning document's number
/// and the position number. Item tables are keyed (document, position).
struct PositionFields {
    QString document = QStringLiteral("BelegNr");
    QString position = QStringLiteral("Pos");
};

/// The positions of the current document over an item table: the table shows
/// only the document's rows (its filter on the document field, usually kept by
/// a db::MasterDetailLink) in position order, new positions go to the end with
/// the highest stored number + 1, and a deletion renumbers the rest 1, 2, 3 ...
/// in one transaction. Every row posted through the table gets both key fields
/// filled, whatever path stored it.
class PositionList : public QObject {
    Q_OBJECT
public:
    PositionList(db::Table &table, PositionFields fields = {}, QObject *parent = nullptr);

    db::Table &table() { return m_table; }
    const PositionFields &fields() const { return m_fields; }

    /// Shows the positions of that document (a null number shows none), for
    /// tables without a master link.
    bool setDocument(const QVariant &documentNo);
    /// The document whose positions the table shows (its filter); null for none.
    QVariant document() const;

    /// Stored positions of the current document.
    int count() const;
    /// The highest stored position number of the current document, 0 without any.
    int highestNumber() const;

    /// Adds a position at the end (highest number + 1), stores it at once and
    /// makes it the current row.
    bool insert();
    /// Deletes the current position and renumbers the rest 1, 2, 3 ... in their
    /// order, all in one transaction; on failure nothing changes.
    bool removeCurrent();
    /// Renumbers the document's positions 1, 2, 3 ... in key order, in one
    /// transaction (or inside the caller's running one).
    bool renumber();

    /// German text of the last failure.
    QString lastError() const { return m_lastError; }

private:
    bool renumberRows();
    void fillKeyFields();
    QString where(QVariantList *binds) const;

    db::Table &m_table;
    PositionFields m_fields;
    QString m_lastError;
};

} // namespace dvl::module
