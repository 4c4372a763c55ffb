// The module's data: its table, its descriptor for the launcher, its own
// database file and its settings row, apart from the long-term declaration's.
#include "formulare.h"
#include "nonpreffixture.h"

#include <QFile>
#include <QFileInfo>

using namespace dvl;
using namespace dvl::nonprefsupplier;

namespace {

using NonprefDataTest = NonprefFixture;

// The expected list is put together from 3 leading fields, 5 goods lines of 4 columns and 15
// single fields: 3 + 20 + 15 = 38. The names are compared as one ordered list, so a field that has
// moved fails just as a missing one does.
TEST_F(NonprefDataTest, tableHoldsThirtyEightFieldsInTheFormsOrderKeyedByNumber) {
    const db::TableDef &t = nonprefsupplierTable();
    EXPECT_EQ(t.name, QStringLiteral("nonprefsupplier"));
    QStringList expected{"BelegNr", "Datum", "Firma"};
    for (int line = 1; line <= 5; ++line)
        for (int column = 1; column <= 4; ++column)
            expected << QStringLiteral("F1_%1_%2").arg(line).arg(column);
    expected << QStringList{"F1_6",   "F2_1",   "F2_2", "F2_3", "F2_4_1", "F2_4_2", "F2_5_1", "F2_5_2",
                            "F2_5_3", "F2_5_4", "F2_6", "F2_7", "F2_8",   "F2_9_1", "F2_9_2"};
    // Counts the expectation itself first, so a slip in the lists above is not mistaken for an
    // error in the table.
    ASSERT_EQ(expected.size(), 38);
    EXPECT_EQ(t.fieldNames(), expected);

    EXPECT_EQ(t.fields[0].type, db::FieldType::Integer);
    EXPECT_EQ(t.fields[1].type, db::FieldType::Date);
    // A sample of the sizes, not all of them. F1_2_1, F1_2_2, F1_2_3 and F1_5_4 stand for goods
    // columns 1 to 4, so a size that differs on another line would go unnoticed here.
    const QMap<QString, int> sizes{
        {"Firma", 44}, {"F1_2_1", 72}, {"F1_2_2", 20}, {"F1_2_3", 17}, {"F1_5_4", 10}, {"F1_6", 10},
        {"F2_1", 10},  {"F2_2", 10},   {"F2_3", 60},   {"F2_4_1", 10}, {"F2_4_2", 10}, {"F2_5_3", 44},
        {"F2_6", 13},  {"F2_7", 30},   {"F2_8", 50},   {"F2_9_1", 1},  {"F2_9_2", 30}};
    for (auto it = sizes.begin(); it != sizes.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        // Fatal, because the next two checks dereference the pointer.
        ASSERT_NE(t.field(it.key()), nullptr);
        EXPECT_EQ(t.field(it.key())->type, db::FieldType::String);
        EXPECT_EQ(t.field(it.key())->size, it.value());
    }
    ASSERT_FALSE(t.indexes.isEmpty());
    EXPECT_EQ(t.indexes[0].name, QStringLiteral("idxPrimaryKey"));
    EXPECT_TRUE(t.indexes[0].unique);
    EXPECT_EQ(t.indexes[0].fields, QStringList{"BelegNr"});
    EXPECT_EQ(t.keyFields(), QStringList{"BelegNr"});
}

// The descriptor is read out of the built PNG in the plug-in folder, so the test needs a finished
// build. Its entries are compared with the module's own definitions, which keeps the two from
// drifting apart.
TEST_F(NonprefDataTest, descriptorNamesTheProgramItsDatabaseAndTableUnderExport) {
    QFile file(dvltest::builtSuiteDir() + QStringLiteral("/PlugIn/nonprefsupplier.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const std::optional<TFormulare> f = launcher::parseDescriptor(file.readAll());
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->ExeName, QStringLiteral("nonprefsupplier"));
    // ExeName is a bare file name, which must lead to an executable file when it is appended to
    // the plug-in folder.
    EXPECT_TRUE(QFileInfo(dvltest::builtSuiteDir() + QStringLiteral("/PlugIn/") + f->ExeName).isExecutable());
    EXPECT_TRUE(launcher::isPlainIdentifier(f->Namen));
    // The descriptor gives the database without its extension, while the module's definition
    // includes ".abs".
    EXPECT_EQ(f->DBFileName + QStringLiteral(".abs"), nonprefsupplierModule().database);
    EXPECT_EQ(f->TableName, nonprefsupplierTable().name);
    EXPECT_EQ(launcher::groupOf(f->GroupIndex), launcher::ModulGroup::Export);
    const QVector<TFelder> fields = launcher::listFields(*f);
    // Guards the fixed indexes 0 and 1 below. Further listed fields are allowed, but the loop at
    // the end requires each of them to exist in the table.
    ASSERT_GE(fields.size(), 2);
    EXPECT_EQ(fields[0].Namen, QStringLiteral("BelegNr"));
    EXPECT_EQ(fields[0].Typ, QStringLiteral("INT"));
    EXPECT_EQ(fields[1].Namen, QStringLiteral("Datum"));
    EXPECT_EQ(fields[1].Typ, QStringLiteral("DATE"));
    for (const TFelder &field : fields)
        EXPECT_NE(nonprefsupplierTable().field(field.Namen), nullptr) << field.Namen.toStdString();
}

// Both declarations keep their settings in the shared database, while each has its documents in a
// file of its own. The test prepares the other declaration's data, starts this module and then
// checks both sides.
TEST_F(NonprefDataTest, settingsRowIsStoredAtOnceAndTheLongTermDeclarationKeepsItsOwnDataApart) {
    // The long-term declaration (same alias "LL") has its own file and rows.
    {
        // The inner block ends both connections before the module starts, so it meets the data as
        // another program would have left it.
        db::Database longTerm;
        ASSERT_TRUE(longTerm.open(dataPath() + QStringLiteral("longtermsupplier.abs"),
                                  db::Database::Mode::CreateIfMissing));
        ASSERT_TRUE(
            longTerm.exec(QStringLiteral("CREATE TABLE \"longtermsupplier\" (\"BelegNummer\" INTEGER)")));
        ASSERT_TRUE(longTerm.exec(QStringLiteral("INSERT INTO \"longtermsupplier\" VALUES (5)")));
        db::Database shared;
        ASSERT_TRUE(db::openSharedDatabase(shared, dataPath(), db::Database::Mode::OpenExisting));
        // The values 2, 7, 8 and 4 all differ from the 0, 0, 0 and 1 expected in the new row. A
        // row that was overwritten or mixed up with the other one would therefore show.
        ASSERT_TRUE(shared.insertOrIgnore(db::sBenutzTable(), {{"name", "Langzeiterklärung10_15"},
                                                               {"schnittst", 2},
                                                               {"zeile", 7},
                                                               {"spalte", 8},
                                                               {"Anzahl_Kopien", 4},
                                                               {"Orientation", "Hochformat"}}));
    }
    // Set up before the start, so that messages raised during the start are recorded too.
    dvltest::MessageRecorder messages;
    ASSERT_EQ(start({"New", "5"}), Result::OpenWindow);
    EXPECT_TRUE(messages.messages().isEmpty());

    // Stored at once: another connection sees the row while the module runs.
    const QVariantMap row = settingsRow(SettingsRow);
    // An empty map would yield 0 for the three toInt() checks that follow, so a missing row has to
    // stop the test here.
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(row.value("schnittst").toInt(), 0);
    EXPECT_EQ(row.value("zeile").toInt(), 0);
    EXPECT_EQ(row.value("spalte").toInt(), 0);
    EXPECT_EQ(row.value("Anzahl_Kopien").toInt(), 1);
    EXPECT_EQ(row.value("Orientation").toString(), QStringLiteral("Hochformat"));
    const QVariantMap other = settingsRow(QStringLiteral("Langzeiterklärung10_15"));
    EXPECT_EQ(other.value("schnittst").toInt(), 2);
    EXPECT_EQ(other.value("zeile").toInt(), 7);
    EXPECT_EQ(other.value("Anzahl_Kopien").toInt(), 4);

    // Document 5 is this module's own, in its own file.
    EXPECT_TRUE(QFileInfo::exists(moduleFile()));
    EXPECT_EQ(document(5).value("BelegNr").toInt(), 5);
    EXPECT_EQ(document(5).value("Datum").toDate(), QDate::currentDate());
    db::Database longTerm;
    ASSERT_TRUE(longTerm.open(dataPath() + QStringLiteral("longtermsupplier.abs")));
    // Checked in both directions: neither file may hold the other declaration's table.
    EXPECT_FALSE(longTerm.tableExists(QStringLiteral("nonprefsupplier")));
    EXPECT_FALSE(moduleDb().tableExists(QStringLiteral("longtermsupplier")));
    QSqlQuery count;
    ASSERT_TRUE(longTerm.exec(QStringLiteral("SELECT COUNT(*) FROM \"longtermsupplier\""), {}, &count));
    ASSERT_TRUE(count.next());
    // Still the one row inserted above, so the start has neither added to nor emptied the other
    // table.
    EXPECT_EQ(count.value(0).toInt(), 1);
}

// Two documents are stored, so that a delete that took the whole table would be caught by number
// 6. The result also differs: EndModule after a real delete, OpenWindow when the number does not
// exist.
TEST_F(NonprefDataTest, deleteRemovesTheDocumentAloneAndEndsTheModule) {
    addDocument(5, {{"Firma", "Fünf"}});
    addDocument(6, {{"Firma", "Sechs"}});
    dvltest::MessageRecorder messages;
    EXPECT_EQ(start({"Delete", "5"}), Result::EndModule);
    EXPECT_TRUE(document(5).isEmpty());
    EXPECT_EQ(document(6).value("Firma").toString(), QStringLiteral("Sechs"));
    // A missing number: nothing happens and the window opens.
    EXPECT_EQ(start({"Delete", "9"}), Result::OpenWindow);
    // The status line shows 0 and not the 9 that was asked for.
    EXPECT_EQ(window().statusText(0), QStringLiteral("Beleg-Nr. : 0"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
