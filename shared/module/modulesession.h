#pragma once

#include "db/database.h"
#include "db/masterdetail.h"
#include "db/table.h"
#include "module/modulecontext.h"
#include "module/moduledef.h"

#include <memory>
#include <QVariant>

namespace dvl::module {

/// The data side of a running module: its two databases, the document table
/// (ordered by number), the position table following the document, the
/// printer-settings table, and the document operations the commands use.
/// Every failure leaves a German text in lastError().
class ModuleSession {
public:
    /// def must outlive the session (modules keep it in a static).
    explicit ModuleSession(const ModuleDef &def);
    ~ModuleSession();
    ModuleSession(const ModuleSession &) = delete;
    ModuleSession &operator=(const ModuleSession &) = delete;

    const ModuleDef &def() const { return m_def; }
    ModuleContext &context() { return m_context; }
    db::Database &ABSDatabase1() { return m_moduleDb; }
    db::Database &ABSDatabase2() { return m_sharedDb; }
    db::Table &master() { return *m_master; }
    db::Table *positions() { return m_positions.get(); }
    db::Table &tbbenutz() { return *m_tbbenutz; }
    QString numberField() const { return m_numberField; }
    /// The position field that holds the document number.
    QString positionLinkField() const;

    /// Reads the program and data folders from the registry, opens the module's
    /// database (created in the data folder when missing, with its tables) and
    /// the shared database (which must exist), then the tables. The data folder
    /// must exist: without it nothing is created anywhere.
    bool open();
    /// Creates every missing settings row of the module, each stored at once;
    /// a row another program created meanwhile is kept as it is.
    bool ensureSettingsRows();

    bool documentExists(int belegNr);
    /// Places the document table on the document; false when it is missing.
    bool findDocument(int belegNr);
    /// Stores a new document with the number and today's date; the table stands on it.
    bool createDocument(int belegNr);
    /// Copies document source (with its positions where the module copies them)
    /// to the new number dest in one transaction; the table stands on the copy.
    /// On failure nothing is stored.
    bool copyDocument(int source, int dest);
    /// Deletes the document and its positions in one transaction.
    bool deleteDocument(int belegNr);
    /// Stores pending edits of the document, then of the position table.
    bool postPending();
    /// Drops pending edits of the document and of the position table unstored.
    void cancelPending();

    QString lastError() const { return m_lastError; }

    /// Today as a value of the field: a date, or "dd.MM.yyyy" for a text field.
    static QVariant today(const db::Field &field);

private:
    bool fail(const QString &text);
    QVariantMap changesForCopy(int dest) const;

    const ModuleDef &m_def;
    QString m_numberField;
    db::Database m_moduleDb;
    db::Database m_sharedDb;
    std::unique_ptr<db::Table> m_master;
    std::unique_ptr<db::Table> m_positions;
    std::unique_ptr<db::Table> m_tbbenutz;
    std::unique_ptr<db::MasterDetailLink> m_link;
    ModuleContext m_context;
    QString m_lastError;
};

} // namespace dvl::module
