// Every module of the suite folder answers the launcher's list from the index
// over its descriptor's list fields: the list reads a few pages of an index,
// not every page of a wide table.
#include "db/database.h"
#include "db/listread.h"
#include "formulare.h"
#include "moduleprocess.h"
#include "modulesuite.h"

#include <QFileInfo>
#include <QSqlQuery>

using namespace dvl;

namespace {

class ListIndexTest : public dvltest::LauncherFolderFixture {};

TEST_F(ListIndexTest, everyModulesListIsReadFromTheIndexOverItsListFields) {
    LauncherSign sign;
    ASSERT_TRUE(sign.acquire());
    const QString plugIn = dvltest::builtSuiteDir() + QStringLiteral("PlugIn/");
    const QVector<TFormulare> modules = launcher::loadDescriptors(plugIn);
    ASSERT_GE(modules.size(), 6);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The module makes its database on its first start; with this variable it
    // ends once its window is shown.
    env.insert(QStringLiteral("DVL_REPORT_SHOWN"), QStringLiteral("1"));
    for (const TFormulare &module : modules) {
        SCOPED_TRACE(module.ExeName.toStdString());
        dvltest::ModuleProcess program;
        ASSERT_TRUE(program.start(plugIn + module.ExeName, {QStringLiteral("NEW"), QStringLiteral("1")},
                                  plugIn, env));
        ASSERT_EQ(program.waitForEnd(), 0);

        db::Database database;
        ASSERT_TRUE(database.open(dataPath() + module.DBFileName + QStringLiteral(".abs")));
        QStringList listed;
        for (const TFelder &field : launcher::listFields(module))
            listed << field.Namen;
        QSqlQuery query;
        ASSERT_TRUE(
            database.exec(QStringLiteral("PRAGMA index_info(%1)")
                              .arg(db::quoteIdent(module.TableName + QLatin1Char('_') + db::listIndexName())),
                          {}, &query));
        QStringList indexed;
        while (query.next())
            indexed << query.value(2).toString();
        EXPECT_EQ(indexed.join(QLatin1Char(',')).toLower().toStdString(),
                  listed.join(QLatin1Char(',')).toLower().toStdString())
            << "the list index holds the list fields in their order";

        ASSERT_TRUE(database.exec(
            QStringLiteral("EXPLAIN QUERY PLAN ") + db::listSelect(module.TableName, listed), {}, &query));
        QStringList plan;
        while (query.next())
            plan << query.value(3).toString();
        EXPECT_EQ(plan.size(), 1);
        EXPECT_TRUE(plan.value(0).contains(QStringLiteral("USING COVERING INDEX")))
            << plan.join('|').toStdString();
    }
}

} // namespace
