#pragma once

// For tests that link the launcher's code: a module's descriptor file in the
// built suite's PlugIn/ folder as the launcher reads it.

#include "formulare.h"
#include "testenv.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace dvltest {

/// What the launcher must read from a module's descriptor.
struct ExpectedDescriptor {
    QString program;  ///< program file and descriptor name (without ".png")
    QString database; ///< database file without ".abs"
    QString table;
    dvl::launcher::ModulGroup group;
    QStringList listed; ///< "name:TYPE" of the list fields in order
};

inline void expectDescriptor(const ExpectedDescriptor &e) {
    QFile file(builtSuiteDir() + QStringLiteral("/PlugIn/") + e.program + QStringLiteral(".png"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const std::optional<TFormulare> f = dvl::launcher::parseDescriptor(file.readAll());
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->ExeName, e.program);
    EXPECT_TRUE(QFileInfo(builtSuiteDir() + QStringLiteral("/PlugIn/") + e.program).isExecutable());
    EXPECT_EQ(f->DBFileName, e.database);
    EXPECT_EQ(f->TableName, e.table);
    EXPECT_EQ(dvl::launcher::groupOf(f->GroupIndex), e.group);
    QStringList listed;
    for (const TFelder &field : dvl::launcher::listFields(*f))
        listed << field.Namen + QLatin1Char(':') + field.Typ;
    EXPECT_EQ(listed, e.listed);
}

} // namespace dvltest
