/*
 * Sets up what a print window needs before a test body runs: a module database with documents and
 * items, a shared database with two settings rows, and a context pointing at both. SetUp opens the
 * databases before the tables on them, fills the context, then adds document 1 through the open
 * master table. The helpers write through those same open tables, so they also move the cursors a
 * window sees. TearDown clears the static hooks that would otherwise reach the next test.
 */
#include "printfixture.h"

#include "db/shareddb.h"
#include "settings/registry.h"
#include "ui/registryaccess.h"

using namespace dvl;
using namespace dvl::db;

namespace printtest {

TableDef PrintFixture::documentTable() {
    return TableDef{
        .name = QStringLiteral("Testbeleg"),
        .fields = {intField("Belegnr"), dateField("Datum"), strField("Feld1", 34), strField("Feld2", 34),
                   memoField("Memo")},
        .indexes = {primaryKey({"Belegnr"})},
    };
}

// The key is the pair BelegNr and Pos, so position 1 can exist under several documents; BelegNr
// links an item to its master.
TableDef PrintFixture::itemTable() {
    return TableDef{
        .name = QStringLiteral("Testposition"),
        .fields = {intField("BelegNr"), intField("Pos"), strField("Text", 40)},
        .indexes = {primaryKey({"BelegNr", "Pos"})},
        .masterTable = QStringLiteral("Testbeleg"),
        .linkFields = {QStringLiteral("BelegNr")},
    };
}

void PrintFixture::SetUp() {
    SuiteFixture::SetUp();
    writeRegistryPaths();
    QDir().mkpath(dataPath());
    pdfFolder = m_temp.path() + QStringLiteral("/pdf/");
    WriteValuestoRegistry(QStringLiteral("PDF-Ordner"), pdfFolder);

    ASSERT_TRUE(moduleDb.open(dataPath() + QStringLiteral("Test.abs"), Database::Mode::CreateIfMissing));
    ASSERT_TRUE(moduleDb.ensureTable(documentTable()));
    ASSERT_TRUE(moduleDb.ensureTable(itemTable()));
    ASSERT_TRUE(openSharedDatabase(sharedDb, dataPath(), Database::Mode::CreateIfMissing));
    // Neutral start values: one copy, no offsets, and printer index 0, which is the first entry of
    // the printer list.
    for (const QString &name : {FrontRow, BackRow})
        ASSERT_TRUE(sharedDb.insertOrIgnore(sBenutzTable(), {{"name", name},
                                                             {"schnittst", 0},
                                                             {"zeile", 0},
                                                             {"spalte", 0},
                                                             {"Anzahl_Kopien", 1},
                                                             {"Orientation", "Hochformat"}}));
    master = std::make_unique<Table>(moduleDb, documentTable());
    master->setOrder(Table::Order::Key);
    ASSERT_TRUE(master->open());
    items = std::make_unique<Table>(moduleDb, itemTable());
    ASSERT_TRUE(items->open());
    benutz = std::make_unique<Table>(sharedDb, sBenutzTable());
    benutz->setOrder(Table::Order::Key);
    ASSERT_TRUE(benutz->open());

    context.appPath = appPath();
    context.dbPath = dataPath();
    // The context gets plain pointers to members of the fixture, so a window built on it must be
    // gone before the fixture is.
    context.moduleDb = &moduleDb;
    context.sharedDb = &sharedDb;
    context.master = master.get();
    context.positions = items.get();
    context.tbbenutz = benutz.get();

    addDocument(1, {{"Feld1", "Absender GmbH"}, {"Feld2", "Empfänger AG"}, {"Memo", "Rückseite"}});
    // No real printers unless a test asks for some: the PDF target alone.
    print::Printers::setSystemPrintersForTest(QStringList{});
    // This hook is static and shared by all windows; while it is null, calibrating opens no
    // settings window.
    print::PrintWindowBase::justieren = nullptr;
}

void PrintFixture::TearDown() {
    print::Printers::setSystemPrintersForTest(std::nullopt);
    print::PrintWindowBase::justieren = nullptr;
    // A test's hook may capture its local variables by reference, so it must not outlive that
    // test.
    print::PrintWindowBase::printDialog = nullptr;
    SuiteFixture::TearDown();
}

// A failed ASSERT leaves this helper but not the calling test, which carries on.
void PrintFixture::addDocument(int belegNr, const QVariantMap &values) {
    ASSERT_TRUE(master->append());
    master->setValue("Belegnr", belegNr);
    for (auto it = values.begin(); it != values.end(); ++it)
        master->setValue(it.key(), it.value());
    ASSERT_TRUE(master->post()) << master->lastError().toStdString();
}

void PrintFixture::addItem(int belegNr, int pos, const QString &text) {
    ASSERT_TRUE(items->append());
    items->setValue("BelegNr", belegNr);
    items->setValue("Pos", pos);
    items->setValue("Text", text);
    ASSERT_TRUE(items->post()) << items->lastError().toStdString();
}

// Leaves the named row current in benutz, the table the windows read too.
void PrintFixture::setRow(const QString &name, const QVariantMap &values) {
    ASSERT_TRUE(benutz->findKey({name}));
    ASSERT_TRUE(benutz->edit());
    for (auto it = values.begin(); it != values.end(); ++it)
        benutz->setValue(it.key(), it.value());
    ASSERT_TRUE(benutz->post()) << benutz->lastError().toStdString();
}

// Reads through a table of its own, so it sees stored values and leaves the cursor of benutz
// alone. A missing row gives an invalid QVariant, whose toInt() is 0.
QVariant PrintFixture::rowValue(const QString &name, const QString &field) {
    Table fresh(sharedDb, sBenutzTable());
    if (!fresh.open() || !fresh.findKey({name})) return {};
    return fresh.value(field);
}

} // namespace printtest
