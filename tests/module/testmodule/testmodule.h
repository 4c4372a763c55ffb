#pragma once

#include "db/tabledef.h"
#include "module/entrywindow.h"
#include "module/moduledef.h"
#include "module/printwindowbase.h"

#include <QStringList>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

/// A small module for the framework's tests: a document table with a text, a
/// memo and a check box, and a position table.
namespace testmodule {

dvl::db::TableDef testbelegTable();
dvl::db::TableDef testbelegPosTable();
const dvl::module::ModuleDef &testModule();

/// What the module did that a test cannot see from outside: lines noted in
/// memory and, when DVL_TEST_STATE names a file, appended to it.
void noteState(const QString &line);
QStringList &notedStates();

class TfrmTestbeleg : public dvl::module::EntryWindow {
    Q_OBJECT
public:
    explicit TfrmTestbeleg(dvl::module::ModuleContext &context);

    QLineEdit *Name = nullptr;
    QLineEdit *Ort = nullptr;
    QPlainTextEdit *Notiz = nullptr;
    QCheckBox *Haken = nullptr;

protected:
    void afterFormCreate() override;
};

/// Notes "print <number>" when shown and closes itself, as if the user had printed.
class TfrmTestbeleg_d : public dvl::print::PrintWindowBase {
    Q_OBJECT
public:
    TfrmTestbeleg_d(dvl::module::ModuleContext &context, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace testmodule
