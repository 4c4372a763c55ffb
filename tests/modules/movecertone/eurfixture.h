#pragma once

#include "modulesuite.h"
#include "movecertonemodule.h"
#include "movecertonetable.h"
#include "tfrmmovecertone.h"

/// The EUR.1 module run in the test's process on a program folder as the
/// launcher leaves it.
class EurFixture : public dvltest::ModuleSuiteFixture<dvl::movecertone::Tfrmmovecertone> {
protected:
    const dvl::module::ModuleDef &moduleDef() const override { return dvl::movecertone::movecertoneModule(); }

    /// Stores a settings row with its copies and calibration.
    void setRow(const QString &name, int kopien, int zeile = 0, int spalte = 0, int schnittst = 0) {
        LauncherFolderFixture::setRow(
            name,
            {{"Anzahl_Kopien", kopien}, {"zeile", zeile}, {"spalte", spalte}, {"schnittst", schnittst}});
    }
};
