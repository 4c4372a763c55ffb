// The module's data: its table, its descriptor for the launcher, its own
// database file and its settings row.
#include "formulare.h"
#include "gelangenfixture.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

using namespace dvl;
using namespace dvl::gelangen;

namespace {

using GelangenDataTest = GelangenFixture;

TEST_F(GelangenDataTest, tableHoldsFifteenFieldsKeyedByNumberWithACaseInsensitiveNameIndex) {
    // The definition itself is examined here, without a database; how it arrives in the file is
    // checked further down, in the test of the first start.
    const db::TableDef &t = gelangenTable();
    EXPECT_EQ(t.name, QStringLiteral("Gelangen"));
    struct Expected {
        const char *name;
        db::FieldType type;
        int size;
    };
    using db::FieldType;
    // Compared by position, so the order of the fields is fixed along with their types and sizes.
    // Size 0 stands with the types that carry no length.
    const Expected fields[] = {
        {"BelegNr", FieldType::Integer, 0},         {"NameAnschrift1", FieldType::String, 60},
        {"NameAnschrift2", FieldType::String, 60},  {"Menge1", FieldType::String, 60},
        {"Menge2", FieldType::String, 60},          {"Bezeichnung1", FieldType::String, 60},
        {"Bezeichnung2", FieldType::String, 60},    {"Datum1", FieldType::String, 10},
        {"Datum2", FieldType::String, 10},          {"StaatOrt1", FieldType::String, 60},
        {"StaatOrt2", FieldType::String, 60},       {"Datum3", FieldType::String, 10},
        {"Unterschrift", FieldType::String, 60},    {"InNach", FieldType::Boolean, 0},
        {"ErhaltenGelangt", FieldType::Boolean, 0},
    };
    // Stops before the loop if the count differs, since the loop reads fifteen entries by index.
    ASSERT_EQ(t.fields.size(), 15);
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(fields[i].name);
        EXPECT_EQ(t.fields[i].name, QString::fromLatin1(fields[i].name));
        EXPECT_EQ(t.fields[i].type, fields[i].type);
        EXPECT_EQ(t.fields[i].size, fields[i].size);
    }
    EXPECT_EQ(t.keyFields(), QStringList{"BelegNr"});
    // At least two, because just the first two are read here; the index behind the launcher's list
    // has its own check in the next test.
    ASSERT_GE(t.indexes.size(), 2);
    EXPECT_EQ(t.indexes[0].name, QStringLiteral("idxPrimaryKey"));
    EXPECT_TRUE(t.indexes[0].unique);
    EXPECT_EQ(t.indexes[1].name, QStringLiteral("iName"));
    EXPECT_EQ(t.indexes[1].fields, QStringList{"NameAnschrift1"});
    // Without this, names that differ only in upper and lower case would be ordered apart.
    EXPECT_TRUE(t.indexes[1].caseInsensitive);
    EXPECT_FALSE(t.indexes[1].unique);
    // The twelve boxes are the text fields but the number.
    QStringList texts;
    // Fifteen fields less the number and the two Booleans leave twelve. Both lists are sorted
    // before the comparison, so the order of the boxes is left free.
    for (const db::Field &f : t.fields)
        if (f.type == FieldType::String) texts << f.name;
    QStringList boxes = entryFields();
    boxes.sort();
    texts.sort();
    EXPECT_EQ(boxes, texts);
}

TEST_F(GelangenDataTest, descriptorListsNumberDateAndCustomerUnderExportAndAnIndexCoversThem) {
    // Reads the descriptor from the built program folder, so the test covers the file that is
    // delivered beside the program and not a copy of its source.
    QFile file(dvltest::builtSuiteDir() + QStringLiteral("/PlugIn/Gelangen.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const std::optional<TFormulare> f = launcher::parseDescriptor(file.readAll());
    // Parsing can give nothing; the test has to stop here before f is dereferenced.
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->ExeName, QStringLiteral("Gelangen"));
    // The name in the descriptor must lead to a program that exists in the same folder and may be
    // run.
    EXPECT_TRUE(QFileInfo(dvltest::builtSuiteDir() + QStringLiteral("/PlugIn/") + f->ExeName).isExecutable());
    EXPECT_TRUE(launcher::isPlainIdentifier(f->Namen));
    // The descriptor leaves out the extension, while DatabaseFile includes it.
    EXPECT_EQ(f->DBFileName + QStringLiteral(".abs"), DatabaseFile);
    EXPECT_EQ(f->TableName, gelangenTable().name);
    EXPECT_EQ(launcher::groupOf(f->GroupIndex), launcher::ModulGroup::Export);
    const QVector<TFelder> fields = launcher::listFields(*f);
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields[0].Namen, QStringLiteral("BelegNr"));
    EXPECT_EQ(fields[0].Typ, QStringLiteral("INT"));
    EXPECT_EQ(fields[1].Namen, QStringLiteral("Datum1"));
    // The launcher is told DATE although the table stores this field as text of ten characters.
    EXPECT_EQ(fields[1].Typ, QStringLiteral("DATE"));
    QStringList names;
    for (const TFelder &field : fields)
        names << field.Namen;
    // Looked up by name, so its position among the indexes does not matter.
    const auto list = std::find_if(gelangenTable().indexes.begin(), gelangenTable().indexes.end(),
                                   [](const db::Index &i) { return i.name == QStringLiteral("iListe"); });
    ASSERT_NE(list, gelangenTable().indexes.end());
    // The index must hold the listed fields in the same order as the descriptor.
    EXPECT_EQ(list->fields, names);
}

TEST_F(GelangenDataTest, firstStartMakesTheDatabaseAndStoresTheSettingsRowAtOnce) {
    // Without this the test could pass on a file that was there before the start.
    ASSERT_FALSE(QFileInfo::exists(moduleFile()));
    dvltest::MessageRecorder messages;
    ASSERT_EQ(start({"New", "1"}), Result::OpenWindow);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(dataPath() + QStringLiteral("Gelangen.abs")));

    // Stored at once: another connection sees the row while the module runs.
    for (const auto &[field, value] : {std::pair<const char *, QVariant>{"schnittst", 0},
                                       {"zeile", 0},
                                       {"spalte", 0},
                                       {"Anzahl_Kopien", 1},
                                       {"Orientation", "Hochformat"}}) {
        SCOPED_TRACE(field);
        // Both sides are compared as text, so an integer 0 and a stored "0" count as equal
        // whatever type the database returns.
        EXPECT_EQ(rowValue(QStringLiteral("Gelangenserlklärung"), field).toString(), value.toString());
    }
    // The table with its key and indexes, as another program finds it.
    QSqlQuery q(moduleDb().sql());
    // Asks SQLite's own catalogue for the indexes, which shows what was really created instead of
    // what the definition says.
    ASSERT_TRUE(q.exec(QStringLiteral(
        "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Gelangen' ORDER BY name")));
    QMap<QString, QString> indexes;
    while (q.next())
        indexes.insert(q.value(0).toString(), q.value(1).toString());
    // The key, the name index and the list index make three.
    ASSERT_EQ(indexes.size(), 3) << QStringList(indexes.keys()).join(' ').toStdString();
    for (auto it = indexes.begin(); it != indexes.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        // Comparing two truth values checks both directions: the key's index must be UNIQUE and
        // the others must not. The next line does the same for NOCASE and iName, so iListe may
        // carry neither word.
        EXPECT_EQ(it.value().contains("UNIQUE"), it.key().contains("PrimaryKey"));
        EXPECT_EQ(it.value().contains("NOCASE"), it.key().contains("iName"));
    }
    EXPECT_EQ(documentNumbers(), QList<int>{1});
}

TEST_F(GelangenDataTest, startedByHandSaysSoMakesTheSettingsRowAndNoCertificate) {
    expectManualStartRefused(QString::fromUtf8("eine Gelangensbestätigung zu erfassen."), {SettingsRow});
    EXPECT_EQ(gelangenModule().appTitle, QStringLiteral("Dovaris Light - Gelangensbestätigung"));
}

} // namespace
