#pragma once

#include "anschform.h"
#include "modulesuite.h"
#include "rueckform.h"

/// One of the two programs of the one-sheet form pattern.
struct SheetProgram {
    const char *name;
    const dvl::module::ModuleDef &(*module)();
    const char *box; ///< a field of a check box with its own caption
    int boxNumber;   ///< its `DBCheckBox<n>`
};

inline void PrintTo(const SheetProgram &p, std::ostream *os) {
    *os << p.name;
}

inline const SheetProgram sheetPrograms[] = {
    {"Retourw", dvl::retourw::retourwModule, "NaRue4_1", 1},
    {"localclearance", dvl::localclearance::localclearanceModule, "Ersatz", 1},
};

/// The tests of both programs: a program folder as the launcher leaves it,
/// documents written through the test's own connection, and the program's
/// entry window started on a command line.
class SheetFixture : public dvltest::ModuleSuiteFixture<dvl::sheetform::SheetWindow>,
                     public ::testing::WithParamInterface<SheetProgram> {
protected:
    const dvl::module::ModuleDef &moduleDef() const override { return GetParam().module(); }
    bool is(const char *program) const { return qstrcmp(GetParam().name, program) == 0; }

    /// Creates the program's entry window and runs its start-up with the line.
    Result start(const QStringList &arguments) {
        m_window.reset();
        m_session = std::make_unique<dvl::module::ModuleSession>(moduleDef());
        std::unique_ptr<dvl::module::EntryWindow> w = moduleDef().makeEntryWindow(m_session->context());
        m_window.reset(static_cast<dvl::sheetform::SheetWindow *>(w.release()));
        return m_window->FormCreate(arguments);
    }
    void open(const QStringList &command) {
        ASSERT_EQ(start(command), Result::OpenWindow);
        showActive();
    }
    /// Stores the window's pending edits as closing it does.
    void store() { ASSERT_TRUE(window().FormCloseQuery()); }
    QVariant stored(int nr, const QString &field) { return document(nr).value(field); }
    /// The fields of one character: those of the check boxes.
    QStringList boxFields() const {
        QStringList names;
        for (const dvl::db::Field &f : moduleDef().master.fields)
            if (f.type == dvl::db::FieldType::String && f.size == 1) names << f.name;
        return names;
    }
};
