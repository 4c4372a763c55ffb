/*
 * Prepares databases and process-wide print settings so that a module's windows can run inside the
 * test process. SetUp lays out the folder, the shared database, the launcher's sign and the
 * printer list; start then builds a session and an entry window on top, and TearDown undoes the
 * process-wide parts. Documents are written through a connection that moduleDb opens on first use,
 * while settings rows go through the one SetUp opened.
 */
#include "modulerun.h"

#include "db/shareddb.h"
#include "print/printers.h"
#include "print/printwindowbase.h"
#include "settings/registry.h"

#include <QDate>
#include <QDir>

using namespace dvl;

namespace dvltest {

void DocumentFixture::openDocumentTable(const db::TableDef &def, const QString &databaseFile) {
    // The base SetUp makes only the PlugIn folder, so Data/ must exist before a database file can
    // be created in it.
    QDir().mkpath(dataPath());
    ASSERT_TRUE(documentDb.open(dataPath() + databaseFile, db::Database::Mode::CreateIfMissing));
    ASSERT_TRUE(documentDb.ensureTable(def));
    doc = std::make_unique<db::Table>(documentDb, def);
    ASSERT_TRUE(doc->open());
}

void DocumentFixture::storeDocument(const QVariantMap &values, int nr) {
    const QString number = doc->def().keyFields().value(0);
    ASSERT_TRUE(doc->append());
    doc->setValue(number, nr);
    if (doc->def().field(QStringLiteral("Datum"))) doc->setValue(QStringLiteral("Datum"), QDate(2024, 3, 1));
    // The caller's values come after the defaults, so a "Datum" among them replaces 1 March 2024.
    // A value for the key field would replace nr too, while the findKey below still looks for nr.
    for (auto it = values.begin(); it != values.end(); ++it)
        ASSERT_TRUE(doc->setValue(it.key(), it.value())) << it.key().toStdString();
    ASSERT_TRUE(doc->post()) << doc->lastError().toStdString();
    ASSERT_TRUE(doc->findKey({nr}));
}

void ModuleRunFixture::SetUp() {
    SuiteFixture::SetUp();
    writeRegistryPaths();
    QDir().mkpath(dataPath());
    pdfFolder = m_temp.path() + QStringLiteral("/pdf/");
    WriteValuestoRegistry(QStringLiteral("PDF-Ordner"), pdfFolder);
    ASSERT_TRUE(db::openSharedDatabase(m_shared, dataPath(), db::Database::Mode::CreateIfMissing));
    ASSERT_TRUE(m_sign.acquire());
    print::Printers::setSystemPrintersForTest(QStringList{});
    // This pointer is static and outlives the fixture, so TearDown has to put the default back for
    // later tests in the same process.
    print::PrintWindowBase::justieren = nullptr;
}

void ModuleRunFixture::TearDown() {
    entry.reset();
    session.reset();
    m_sign.release();
    print::Printers::setSystemPrintersForTest(std::nullopt);
    print::PrintWindowBase::justieren = &print::PrintWindowBase::defaultJustieren;
    SuiteFixture::TearDown();
}

db::Database &ModuleRunFixture::moduleDb() {
    if (!m_db.isOpen()) {
        EXPECT_TRUE(m_db.open(dataPath() + m_def.database, db::Database::Mode::CreateIfMissing));
        EXPECT_TRUE(m_db.ensureTable(m_def.master));
    }
    return m_db;
}

db::Database &ModuleRunFixture::sharedDb() {
    return m_shared;
}

void ModuleRunFixture::addDocument(int nr, const QVariantMap &values) {
    QVariantMap row = values;
    // Here nr wins over a number already in values, whereas the date is filled in only when
    // absent.
    row.insert(module::documentNumberField(m_def), nr);
    if (!m_def.dateField.isEmpty() && !row.contains(m_def.dateField))
        row.insert(m_def.dateField, QDate(2024, 3, 1));
    ASSERT_TRUE(moduleDb().insertOrIgnore(m_def.master, row));
}

QVariantMap ModuleRunFixture::document(int nr) {
    db::Table t(moduleDb(), m_def.master);
    if (!t.open() || !t.findKey({nr})) return {};
    return t.record();
}

void ModuleRunFixture::setRow(const QString &name, const QVariantMap &values) {
    db::Table t(sharedDb(), db::sBenutzTable());
    ASSERT_TRUE(t.open());
    // A new row starts from defaults and an existing one keeps its fields; values are then laid
    // over either. Setting only "zeile" to 5 on a missing row gives zeile 5, spalte 0 and one
    // copy.
    if (!t.findKey({name})) {
        ASSERT_TRUE(t.append());
        t.setValue(QStringLiteral("name"), name);
        t.setValue(QStringLiteral("schnittst"), 0);
        t.setValue(QStringLiteral("zeile"), 0);
        t.setValue(QStringLiteral("spalte"), 0);
        t.setValue(QStringLiteral("Anzahl_Kopien"), 1);
        t.setValue(QStringLiteral("Orientation"), QStringLiteral("Hochformat"));
    } else {
        ASSERT_TRUE(t.edit());
    }
    for (auto it = values.begin(); it != values.end(); ++it)
        t.setValue(it.key(), it.value());
    ASSERT_TRUE(t.post()) << t.lastError().toStdString();
}

QVariant ModuleRunFixture::rowValue(const QString &name, const QString &field) {
    db::Table t(sharedDb(), db::sBenutzTable());
    if (!t.open() || !t.findKey({name})) return {};
    return t.value(field);
}

ModuleRunFixture::Result ModuleRunFixture::start(const QStringList &arguments) {
    // The old window was built on the old session's context, so it has to go before that session
    // is replaced.
    entry.reset();
    session = std::make_unique<module::ModuleSession>(m_def);
    entry = m_def.makeEntryWindow ? m_def.makeEntryWindow(session->context())
                                  : std::make_unique<module::EntryWindow>(session->context());
    return entry->FormCreate(arguments);
}

} // namespace dvltest
