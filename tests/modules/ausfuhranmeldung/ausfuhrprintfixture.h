/*
 * Gives the export declaration's print tests short names for the stationery prompts and the
 * position at which a continuation sheet shows its number.
 */
#pragma once

#include "ausfuhrfixture.h"
#include "tfrmeinheit_d.h"

/// The print window of a stored export declaration over the recording sink.
class AusfuhrPrintFixture : public dvltest::DeclarationPrintFixture<AusfuhrFixture, dvl::ausfuhr::TfrmEinheit_d> {
protected:
    // The two export texts differ only in the dash: a range starting at sheet 1 asks P1r, All and
    // Single ask P1.
    QMap<QString, QString> promptNames() const override {
        return {{"Bitte Formular Einheitspapier - Export in den Drucker einlegen !", "P1"},
                {"Bitte Formular Einheitspapier Export in den Drucker einlegen !", "P1r"},
                {"Bitte das Ergänzungsblatt in den Drucker einlegen !", "P2"},
                {"Bitte Nummer - Einheitspapier eingeben :", "number"}};
    }
    QPoint sheetNumberPlace() const override { return {1160, 220}; }
};
