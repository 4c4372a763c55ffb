/*
 * Keeps a running module's data: its own database, the shared one, the document table, an optional
 * position table linked to it, and the printer-settings rows. The constructor builds the tables
 * and publishes pointers to them in the context; open() has to succeed before documents can be
 * found or changed. New documents go through the master table, while copying and deleting store
 * pending edits, work on database rows in a transaction and then refresh the tables. Operations
 * that fail to store or open leave their message through fail() for the caller to show.
 */
#include "module/modulesession.h"

#include "app/application.h"
#include "db/shareddb.h"
#include "settings/registry.h"
#include "text/dateformat.h"
#include "ui/registryaccess.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace dvl::module {
namespace {

QString openFailure(const QString &file, const QString &error) {
    // The two-argument arg() fills both places in one pass, so a "%2" inside the path is not taken
    // for a placeholder.
    return QStringLiteral("Die Datenbank \"%1\" konnte nicht geöffnet werden.\r%2")
        .arg(QDir::toNativeSeparators(file), error);
}

} // namespace

ModuleSession::ModuleSession(const ModuleDef &def) : m_def(def), m_numberField(documentNumberField(def)) {
    m_master = std::make_unique<db::Table>(m_moduleDb, def.master);
    m_master->setOrder(db::Table::Order::Key);
    // Without a position table m_positions and m_link stay null, and the methods below test for
    // that.
    if (def.positions) {
        m_positions = std::make_unique<db::Table>(m_moduleDb, *def.positions);
        m_positions->setOrder(db::Table::Order::Key);
        m_link = std::make_unique<db::MasterDetailLink>(*m_master, *m_positions);
    }
    m_tbbenutz = std::make_unique<db::Table>(m_sharedDb, db::sBenutzTable());
    m_tbbenutz->setOrder(db::Table::Order::Key);

    // The context holds plain pointers into this object, so windows that use it have to be gone
    // before the session is destroyed.
    m_context.def = &m_def;
    m_context.moduleDb = &m_moduleDb;
    m_context.sharedDb = &m_sharedDb;
    m_context.master = m_master.get();
    m_context.positions = m_positions.get();
    m_context.tbbenutz = m_tbbenutz.get();
    m_context.session = this;
}

// The link was built on both tables and therefore goes before them.
ModuleSession::~ModuleSession() {
    // Tables before their databases.
    m_link.reset();
    m_positions.reset();
    m_master.reset();
    m_tbbenutz.reset();
}

// Returns false so that callers can write `return fail(...)`. The text is complete before the
// assignment, so it may contain the previous m_lastError, as in copyDocument.
bool ModuleSession::fail(const QString &text) {
    m_lastError = text;
    return false;
}

// Names the position table's column that holds the document number. It is empty without a link, so
// callers test m_positions first.
QString ModuleSession::positionLinkField() const {
    return m_link && !m_link->detailFields().isEmpty() ? m_link->detailFields().first() : QString();
}

// Text and memo fields need the date already formatted; other field types get the QDate itself.
QVariant ModuleSession::today(const db::Field &field) {
    const QDate date = QDate::currentDate();
    if (field.type == db::FieldType::String || field.type == db::FieldType::Memo)
        return date.toString(dateFormat());
    return date;
}

bool ModuleSession::open() {
    m_context.appPath =
        withTrailingSlash(ReadValuesfromRegistry(QStringLiteral("Programm-Pfad"), QString()).toString());
    // The default builds on appPath, which must be read first and end in a slash: "C:/Prog/" leads
    // to "C:/Prog/Data/".
    m_context.dbPath = withTrailingSlash(
        ReadValuesfromRegistry(QStringLiteral("Datenbank-Pfad"), m_context.appPath + QStringLiteral("Data/"))
            .toString());

    // The launcher makes the data folder and writes it to the registry. A
    // relative or missing folder means that is not done yet: the module then
    // creates nothing, not even its own database.
    const QFileInfo folder(m_context.dbPath);
    // A relative folder would depend on the process's current directory; isDir() is false for a
    // missing path as well as for a plain file.
    if (m_context.dbPath.isEmpty() || folder.isRelative() || !folder.isDir())
        return fail(QStringLiteral(
                        "Der Datenordner \"%1\" wurde nicht gefunden.\rBitte starten Sie das Grundprogramm.")
                        .arg(QDir::toNativeSeparators(m_context.dbPath)));

    // The shared database comes from the launcher and must be there; the
    // module's own database is made in the data folder on its first start.
    const QString sharedFile = m_context.dbPath + db::sharedDatabaseName();
    if (!db::openSharedDatabase(m_sharedDb, m_context.dbPath, db::Database::Mode::OpenExisting) ||
        !m_sharedDb.ensureTable(db::sBenutzTable()))
        return fail(openFailure(sharedFile, m_sharedDb.lastError()));

    const QString moduleFile = m_context.dbPath + m_def.database;
    // The chain stops at the first step that fails, so lastError() belongs to that step. The
    // tables have to exist before they are opened below.
    if (!m_moduleDb.open(moduleFile, db::Database::Mode::CreateIfMissing) ||
        !m_moduleDb.ensureTable(m_def.master) ||
        (m_def.positions && !m_moduleDb.ensureTable(*m_def.positions)))
        return fail(openFailure(moduleFile, m_moduleDb.lastError()));

    if (!m_master->open()) return fail(openFailure(moduleFile, m_master->lastError()));
    // The positions are not opened directly but through the link, which needs an open master; the
    // error is read from the position table.
    if (m_link && !m_link->sync()) return fail(openFailure(moduleFile, m_positions->lastError()));
    if (!m_tbbenutz->open()) return fail(openFailure(sharedFile, m_tbbenutz->lastError()));
    return true;
}

bool ModuleSession::ensureSettingsRows() {
    QStringList failed;
    // A failing row does not stop the loop: the others are still made, and all errors appear
    // together in one message.
    for (const SettingsRow &row : m_def.settingsRows) {
        // INSERT ... ON CONFLICT DO NOTHING: a row that exists, also one that
        // another program has just created, stays untouched.
        const QVariantMap values{{QStringLiteral("name"), row.name},
                                 {QStringLiteral("schnittst"), row.schnittst},
                                 {QStringLiteral("zeile"), row.zeile},
                                 {QStringLiteral("spalte"), row.spalte},
                                 {QStringLiteral("Anzahl_Kopien"), row.anzahlKopien},
                                 {QStringLiteral("Orientation"), row.orientation}};
        if (!m_sharedDb.insertOrIgnore(db::sBenutzTable(), values))
            failed << QStringLiteral("\"%1\": %2").arg(row.name, m_sharedDb.lastError());
    }
    // The rows went straight into the database, so an open table has to be read again to show
    // them.
    if (m_tbbenutz->isOpen()) m_tbbenutz->refresh();
    if (!failed.isEmpty())
        return fail(QStringLiteral("Die Druckereinstellungen konnten nicht angelegt werden.\r") +
                    failed.join(QLatin1Char('\r')));
    return true;
}

bool ModuleSession::documentExists(int belegNr) {
    return m_master->keyExists({belegNr});
}

// runCommands relies on this call to put the master table on the document the window will show.
bool ModuleSession::findDocument(int belegNr) {
    return m_master->findKey({belegNr});
}

bool ModuleSession::createDocument(int belegNr) {
    if (!m_master->append())
        return fail(QStringLiteral("Der Beleg %1 konnte nicht angelegt werden.\r%2")
                        .arg(belegNr)
                        .arg(m_master->lastError()));
    m_master->setValue(m_numberField, belegNr);
    // field() gives null when the definition has no such field, and the document is then stored
    // without a date.
    if (const db::Field *date = m_def.master.field(m_def.dateField))
        m_master->setValue(date->name, today(*date));
    // Runs after number and date are set, so the hook can read or replace them.
    if (m_def.onNewDocument) m_def.onNewDocument(*m_master);
    if (!m_master->post()) {
        // Saved before cancel(), which could change lastError(). The cancel takes the failed
        // record out of editing, so a later postPending does not try to store it again.
        const QString error = m_master->lastError();
        m_master->cancel();
        return fail(QStringLiteral("Der Beleg %1 konnte nicht angelegt werden.\r%2").arg(belegNr).arg(error));
    }
    return true;
}

// Lists only the columns that differ from the source: a copy from 5 to 7 gets number 7 and today's
// date.
QVariantMap ModuleSession::changesForCopy(int dest) const {
    QVariantMap changes{{m_numberField, dest}};
    if (const db::Field *date = m_def.master.field(m_def.dateField)) changes.insert(date->name, today(*date));
    return changes;
}

bool ModuleSession::copyDocument(int source, int dest) {
    const QString failure =
        QStringLiteral("Der Beleg %1 konnte nicht nach %2 kopiert werden; es wurde nichts gespeichert.\r")
            .arg(source)
            .arg(dest);
    // The copy reads stored rows, so edits still pending would be missing from it.
    if (!postPending()) return fail(failure + m_lastError);
    {
        // Values are copied in their stored form, so dates, numbers and texts
        // of full width arrive unchanged.
        db::Transaction transaction(m_moduleDb);
        // The early returns in this block leave it without commit(), on which the promise in the
        // message rests that nothing was stored.
        if (!transaction.isActive()) return fail(failure + m_moduleDb.lastError());
        const int copied = m_moduleDb.copyRows(m_def.master, {{m_numberField, source}}, changesForCopy(dest),
                                               m_def.copyLeavesEmpty);
        if (copied < 0) return fail(failure + m_moduleDb.lastError());
        // The number stands for exactly one document; a count of 0 means that the source is not in
        // the database.
        if (copied != 1) return fail(failure + QStringLiteral("Die Quell-BelegNr wurde nicht gefunden!"));
        if (m_positions && m_def.copyPositions) {
            const QString link = positionLinkField();
            // Only the link column changes, from 5 to 7 for example, so the position numbers stay
            // as they are. Zero copied rows are fine, as a document may have no positions.
            if (m_moduleDb.copyRows(*m_def.positions, {{link, source}}, {{link, dest}}) < 0)
                return fail(failure + m_moduleDb.lastError());
        }
        if (!transaction.commit()) return fail(failure + m_moduleDb.lastError());
    }
    // The tables do not know the new rows yet. The master is read again and placed on the copy
    // before the positions are refreshed, so that they belong to the new document.
    m_master->refresh();
    m_master->findKey({dest});
    if (m_positions) m_positions->refresh();
    return true;
}

bool ModuleSession::deleteDocument(int belegNr) {
    const QString failure =
        QStringLiteral("Der Beleg %1 konnte nicht gelöscht werden; es wurde nichts gelöscht.\r").arg(belegNr);
    if (!postPending()) return fail(failure + m_lastError);
    {
        db::Transaction transaction(m_moduleDb);
        if (!transaction.isActive()) return fail(failure + m_moduleDb.lastError());
        // Positions go before their document, in the same transaction, so neither is left without
        // the other. Only a negative count is a failure; zero rows are accepted.
        if (m_positions && m_moduleDb.deleteRows(*m_def.positions, {{positionLinkField(), belegNr}}) < 0)
            return fail(failure + m_moduleDb.lastError());
        if (m_moduleDb.deleteRows(m_def.master, {{m_numberField, belegNr}}) < 0)
            return fail(failure + m_moduleDb.lastError());
        if (!transaction.commit()) return fail(failure + m_moduleDb.lastError());
    }
    m_master->refresh();
    if (m_positions) m_positions->refresh();
    return true;
}

bool ModuleSession::postPending() {
    // With nothing being edited this returns true without storing. Positions are posted only once
    // their document has been stored.
    if (m_master->isEditing() && !m_master->post()) return fail(m_master->lastError());
    if (m_positions && m_positions->isEditing() && !m_positions->post())
        return fail(m_positions->lastError());
    return true;
}

void ModuleSession::cancelPending() {
    // After a failed postPending either table may still be editing, so both are cancelled.
    m_master->cancel();
    if (m_positions) m_positions->cancel();
}

} // namespace dvl::module
