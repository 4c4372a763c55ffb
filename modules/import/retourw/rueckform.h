#pragma once

#include "module/sheetform.h"

/// The particulars for the proof of returned-goods status.
namespace dvl::retourw {

/// The form's constants, table, windows and page.
const sheetform::SheetForm &rueckForm();
/// The document table "NachwRueckEig" in its stored order.
const db::TableDef &rueckTable();
/// The program `Retourw`.
const module::ModuleDef &retourwModule();

/// Entry window "Angaben zum Nachweis der Rückwareneigenschaft".
class TfrmRueck : public sheetform::SheetWindow {
    Q_OBJECT
public:
    explicit TfrmRueck(module::ModuleContext &context, QWidget *parent = nullptr)
        : SheetWindow(context, rueckForm(), parent) {}
};

/// Print window "Rückwareneigenschaft - Druck".
class TfrmRueck_d : public sheetform::SheetPrintWindow {
    Q_OBJECT
public:
    explicit TfrmRueck_d(module::ModuleContext &context, QWidget *parent = nullptr)
        : SheetPrintWindow(context, rueckForm(), parent) {}
};

} // namespace dvl::retourw
