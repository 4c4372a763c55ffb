#pragma once

#include "module/sheetform.h"

/// The entry notification under the local clearance procedure.
namespace dvl::localclearance {

/// The form's constants, table, windows and page.
const sheetform::SheetForm &anschForm();
/// The document table "AnschreibMit" in its stored order.
const db::TableDef &anschTable();
/// The program `localclearance`.
const module::ModuleDef &localclearanceModule();

/// Field `AnschMit4_<row><column>` of a goods row of box 4 (rows 1 to 11).
QString goodsField(int row, const QString &column);
/// The columns of the goods rows: "Pos", "Ans", "Waren".
const QStringList &goodsColumns();

/// Entry window "Anschreibungsmitteilung beim Anschreibeverfahren".
class TfrmAnschr : public sheetform::SheetWindow {
    Q_OBJECT
public:
    explicit TfrmAnschr(module::ModuleContext &context, QWidget *parent = nullptr)
        : SheetWindow(context, anschForm(), parent) {}
};

/// Print window "Anschreibeverfahren - Druck".
class TfrmAnschr_d : public sheetform::SheetPrintWindow {
    Q_OBJECT
public:
    explicit TfrmAnschr_d(module::ModuleContext &context, QWidget *parent = nullptr)
        : SheetPrintWindow(context, anschForm(), parent) {}
};

} // namespace dvl::localclearance
