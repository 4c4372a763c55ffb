#pragma once

#include "modulerun.h"
#include "movecertonemodule.h"
#include "movecertonetable.h"
#include "tfrmmovecertone.h"

/// The EUR.1 module run in the test's process on a program folder as the
/// launcher leaves it.
class EurFixture : public dvltest::ModuleRunFixture {
protected:
    EurFixture() : ModuleRunFixture(dvl::movecertone::movecertoneModule()) {}

    /// Starts the module on the command line; the entry window is made but not shown.
    Result start(const QStringList &arguments) {
        const Result result = ModuleRunFixture::start(arguments);
        window = static_cast<dvl::movecertone::Tfrmmovecertone *>(entry.get());
        return result;
    }
    /// Stores a settings row with its copies and calibration.
    void setRow(const QString &name, int kopien, int zeile = 0, int spalte = 0, int schnittst = 0) {
        ModuleRunFixture::setRow(
            name,
            {{"Anzahl_Kopien", kopien}, {"zeile", zeile}, {"spalte", spalte}, {"schnittst", schnittst}});
    }

    dvl::movecertone::Tfrmmovecertone *window = nullptr;
};
