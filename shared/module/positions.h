#pragma once

#include "db/table.h"
#include "print/itemsheets.h"

#include <functional>

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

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

    /// Adds a position at the end (highest number + 1) with the start values,
    /// stores it at once and makes it the current row.
    bool insert();
    /// Values every new position is stored with (a mark such as `AMS` "M").
    void setStartValues(QVariantMap values) { m_startValues = std::move(values); }
    /// Deletes the current position and renumbers the rest 1, 2, 3 ... in their
    /// order, all in one transaction; on failure nothing changes.
    bool removeCurrent();
    /// Stores the current row when it is being edited, together with the
    /// change hook's work, in one transaction (the item window's closing).
    /// On failure nothing of it is stored and the row stays in editing.
    bool store();
    /// Renumbers the document's positions 1, 2, 3 ... in key order, in one
    /// transaction (or inside the caller's running one).
    bool renumber();

    /// Work that belongs to a change of the positions and must be stored with
    /// it (count boxes, totals of the document): called inside the transaction
    /// of insert(), store() and removeCurrent(), after the row went in or the
    /// rest was renumbered. Returning false (with a German text in *error) rolls the
    /// whole change back.
    using ChangeHook = std::function<bool(PositionList &list, QString *error)>;
    void setChangeHook(ChangeHook hook) { m_changeHook = std::move(hook); }

    /// The stored rows of the current document at places first, first + 1 ...
    /// (counted from 1 in position order), at most `count` of them, read in one
    /// query; fewer or none past the last position. Values in their fields' kinds.
    QVector<QVariantMap> rowsAtPlaces(int first, int count) const;
    /// The stored rows a sheet (from 1) carries, by their places, in one query;
    /// none for a sheet below 1 or past the last position.
    QVector<QVariantMap> rowsOnSheet(const print::ItemSheets &sheets, qint64 sheet) const;
    /// The stored rows of the current document numbered above `position`, at
    /// most `count` of them in position order: one query along the key, as
    /// quick at the end of a long list as at its start.
    QVector<QVariantMap> rowsAfter(int position, int count) const;
    /// Whether the stored positions are exactly 1, 2 ... count(), so that
    /// a position's number is its place (rowsAfter() then walks them all).
    bool isNumberedInOrder() const;

    /// German text of the last failure.
    QString lastError() const { return m_lastError; }

private:
    bool renumberRows();
    /// After the deletion of number `removed` from numbers 1 .. n: the numbers
    /// above it move down by one (*closed). Other numbering is left to
    /// renumberRows(). False only when the database fails.
    bool closeGap(int removed, bool *closed);
    QVector<QVariantMap> readRows(const QString &sql, const QVariantList &binds) const;
    void fillKeyFields();
    QString where(QVariantList *binds) const;

    db::Table &m_table;
    PositionFields m_fields;
    bool runChangeHook();

    QString m_lastError;
    ChangeHook m_changeHook;
    QVariantMap m_startValues;
};

} // namespace dvl::module
