#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace dvl::db {

/// Kinds of field a table can hold.
enum class FieldType { Integer, SmallInt, String, Memo, Date, DateTime, Boolean, Float, Currency };

/// One field of a table: its name, kind and, for strings, its size in characters.
struct Field {
    QString name;
    FieldType type = FieldType::String;
    int size = 0;
};

/// An index over one or more fields.
struct Index {
    QString name;
    QStringList fields;
    bool unique = false;
    bool caseInsensitive = false;
};

/// A table declared once: fields in stored order, the primary key (the first
/// unique index), further indexes, and for item tables the master it belongs to.
struct TableDef {
    QString name;
    QVector<Field> fields;
    QVector<Index> indexes;
    /// For an item table: the master table and the fields that link to it
    /// (the item's fields named in masterFields, pairwise with the master's key).
    QString masterTable;
    QStringList linkFields;

    /// Fields of the primary key: the first unique index.
    QStringList keyFields() const;
    /// The field of that name (names compare without regard to case), or nullptr.
    const Field *field(const QString &name) const;
    int fieldIndex(const QString &name) const;
    QStringList fieldNames() const;
};

/// Shorthands for declaring fields in tables of data.
inline Field intField(const QString &name) { return {name, FieldType::Integer, 0}; }
inline Field smallIntField(const QString &name) { return {name, FieldType::SmallInt, 0}; }
inline Field strField(const QString &name, int size) { return {name, FieldType::String, size}; }
inline Field memoField(const QString &name) { return {name, FieldType::Memo, 0}; }
inline Field dateField(const QString &name) { return {name, FieldType::Date, 0}; }
inline Field dateTimeField(const QString &name) { return {name, FieldType::DateTime, 0}; }
inline Field boolField(const QString &name) { return {name, FieldType::Boolean, 0}; }
inline Field floatField(const QString &name) { return {name, FieldType::Float, 0}; }
inline Field currencyField(const QString &name) { return {name, FieldType::Currency, 0}; }

/// The primary key index named as the suite names it.
inline Index primaryKey(const QStringList &fields) { return {QStringLiteral("idxPrimaryKey"), fields, true, false}; }

} // namespace dvl::db
