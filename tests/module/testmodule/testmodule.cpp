/*
 * Supplies the framework's tests with a miniature module: two table definitions, a module
 * definition that joins them to window factories, and the two windows those factories build. Both
 * windows report through noteState(), so a test can compare the lines with what it expected to
 * happen, in memory or, through the file, from another process.
 */
#include "testmodule.h"

#include "db/table.h"
#include "ui/focusmark.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextStream>
#include <QTimer>

using namespace dvl;

namespace testmodule {

db::TableDef testbelegTable() {
    return {
        .name = QStringLiteral("Testbeleg"),
        .fields = {db::intField("Belegnr"), db::dateField("Datum"), db::strField("Name", 30),
                   db::strField("Ort", 20), db::memoField("Notiz"), db::strField("Haken", 1),
                   db::floatField("Menge"), db::strField("IsLockedByUser", 1)},
        .indexes = {db::primaryKey({"Belegnr"}), {"iName", {"Name"}, false, true}},
    };
}

// Pos is unique only within one document: 5/1 and 6/1 can both exist, a second 5/1 cannot.
db::TableDef testbelegPosTable() {
    return {
        .name = QStringLiteral("TestbelegPos"),
        .fields = {db::intField("BelegNr"), db::intField("Pos"), db::strField("Text", 40)},
        .indexes = {db::primaryKey({"BelegNr", "Pos"})},
        .masterTable = QStringLiteral("Testbeleg"),
        .linkFields = {QStringLiteral("BelegNr")},
    };
}

// Built on the first call and shared afterwards, so the returned reference stays valid for the
// rest of the program.
const module::ModuleDef &testModule() {
    static const module::ModuleDef def{
        .appTitle = QStringLiteral("Dovaris Light - Testbeleg"),
        .caption = QStringLiteral("Testbeleg"),
        .manualStartLine = QStringLiteral("einen Testbeleg zu erfassen."),
        .database = QStringLiteral("Testbeleg.abs"),
        .alias = QStringLiteral("Testbeleg"),
        .master = testbelegTable(),
        .numberField = QStringLiteral("Belegnr"),
        .dateField = QStringLiteral("Datum"),
        .positions = testbelegPosTable(),
        .settingsRows = {{"TESTBELEG"}, {"TESTBELEG RUECKSEITE"}},
        .copyLeavesEmpty = {QStringLiteral("IsLockedByUser")},
        .makeEntryWindow = [](module::ModuleContext &c) { return std::make_unique<TfrmTestbeleg>(c); },
        .makePrintWindow = [](module::ModuleContext &c,
                              QWidget *parent) { return std::make_unique<TfrmTestbeleg_d>(c, parent); },
    };
    return def;
}

// The list grows for the life of the process and is handed out for writing; a test that wants only
// its own lines has to clear it first.
QStringList &notedStates() {
    static QStringList states;
    return states;
}

void noteState(const QString &line) {
    notedStates() << line;
    // Read on each call, so the variable can be set or changed between two notes.
    const QString path = qEnvironmentVariable("DVL_TEST_STATE");
    if (path.isEmpty()) return;
    QFile file(path);
    // Append keeps lines of earlier runs. The temporary stream flushes at the end of the
    // statement, while the file is still open. If opening fails, the line remains in memory only.
    if (file.open(QIODevice::Append | QIODevice::Text)) QTextStream(&file) << line << '\n';
}

TfrmTestbeleg::TfrmTestbeleg(module::ModuleContext &context) : EntryWindow(context) {
    auto *form = new QWidget(this);
    setCentralWidget(form);
    setClientSizeCentred(500, 300);
    addLabel(form, QStringLiteral("Name"), {10, 10, 60, 20});
    Name = addEdit(form, QStringLiteral("Name"), {80, 10, 250, 21});
    addLabel(form, QStringLiteral("Ort"), {10, 40, 60, 20});
    Ort = addEdit(form, QStringLiteral("Ort"), {80, 40, 250, 21});
    Notiz = addMemo(form, QStringLiteral("Notiz"), {80, 70, 250, 80});
    Haken = addCheckBox(form, QStringLiteral("Haken"), QStringLiteral("Haken"), {80, 160, 120, 20});
    ui::markFocus(Haken);
}

void TfrmTestbeleg::afterFormCreate() {
    EntryWindow::afterFormCreate();
    // Both values go into one arg() call, so a percent sequence inside the status text is not
    // replaced by the number.
    noteState(QStringLiteral("open\t%1\t%2").arg(statusText(0), master().text(QStringLiteral("Belegnr"))));
}

TfrmTestbeleg_d::TfrmTestbeleg_d(module::ModuleContext &context, QWidget *parent)
    : PrintWindowBase(context, parent) {
    setWindowTitle(QStringLiteral("Testbeleg - DRUCK"));
}

void TfrmTestbeleg_d::showEvent(QShowEvent *event) {
    PrintWindowBase::showEvent(event);
    noteState(QStringLiteral("print\t%1").arg(document()->text(QStringLiteral("Belegnr"))));
    // The zero timer lets accept() run from the event loop after this handler has returned, not in
    // the middle of showing the dialog.
    QTimer::singleShot(0, this, &QDialog::accept);
}

} // namespace testmodule
