/*
 * Adds this form's own wording and measures to the shared print tests.
 */
#pragma once

#include "tfrmeversand_d.h"
#include "versandfixture.h"

/// The print window of a stored transit declaration over the recording sink.
class VersandPrintFixture : public dvltest::DeclarationPrintFixture<VersandFixture, dvl::versand::TfrmEVersand_d> {
protected:
    // Keys are the exact prompt texts: P2 and P2r differ only in the second blank after T1, so
    // tidying the spaces would merge them.
    QMap<QString, QString> promptNames() const override {
        return {{"Bitte Formular T1 in den Drucker einlegen !", "P1"},
                {"Bitte Formular T1 - Ergänzungsblätter in den Drucker einlegen !", "P2"},
                {"Bitte Formular T1  - Ergänzungsblätter in den Drucker einlegen !", "P2r"},
                {"Bitte Nummer - Einheitspapier - Versand eingeben :", "number"}};
    }
    QPoint sheetNumberPlace() const override { return {1170, 220}; }
};
