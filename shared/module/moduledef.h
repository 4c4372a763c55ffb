#pragma once

#include "db/tabledef.h"

#include <functional>
#include <memory>
#include <optional>
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

namespace dvl::db {
class Table;
}
namespace dvl::print {
class PrintWindowBase;
}

namespace dvl::module {

struct ModuleContext;
class EntryWindow;

/// One printer-settings row (`S_benutz`) a module creates at start-up when it
/// is missing, with the values a new row starts with.
struct SettingsRow {
    QString name;
    int schnittst = 0; ///< printer index; -1 for the system default printer
    int zeile = 0;
    int spalte = 0;
    int anzahlKopien = 1;
    QString orientation = QStringLiteral("Hochformat");
};

/// Creates the module's entry window on the context of the running module.
using EntryWindowFactory = std::function<std::unique_ptr<EntryWindow>(ModuleContext &)>;
/// Creates the module's print window (shown modally by ExecutePrint).
using PrintWindowFactory =
    std::function<std::unique_ptr<print::PrintWindowBase>(ModuleContext &, QWidget *parent)>;

/// Everything that makes one module program: its constants, its tables, its
/// settings rows and its windows. The start-up protocol, the commands, copy,
/// deletion and the entry window's common behaviour come from runModule and
/// EntryWindow; the flags and hooks below cover the ways modules differ.
struct ModuleDef {
    // Program and messages.
    QString appTitle;        ///< application title, the caption of every message box
    QString caption;         ///< the entry window's caption
    QString manualStartLine; ///< last line of the manual-start message
    /// The whole manual-start message where a module words it differently
    /// (other line breaks, other second line); empty: the common three lines.
    QString manualStartMessage;
    /// The error of COPY when the target number is taken already.
    QString copyTargetTaken = QStringLiteral("Die Ziel-BelegNr wurde bereits vergeben!");

    // Data.
    QString database; ///< file of the module's database in the data folder ("Ursprung.abs")
    QString alias;    ///< the database's alias ("Ursprung")
    db::TableDef master;
    QString numberField; ///< document number (integer); empty: the master's first key field
    /// Document date, set to today by NEW and by the copy. A text field gets
    /// today as "dd.MM.yyyy", a date field the date.
    QString dateField;
    /// The position table, keyed by (document number, position number); its
    /// `linkFields` name the number field when it is not the first key field.
    std::optional<db::TableDef> positions;
    QVector<SettingsRow> settingsRows; ///< in creation order; the first is the main settings row

    // Copy (CopySatz).
    bool copyPositions = true;   ///< with a position table: copy the positions too
    QStringList copyLeavesEmpty; ///< fields a copy leaves empty (for example `IsLockedByUser`)
    /// Called on a new document after its number and date are set, before it is stored.
    std::function<void(db::Table &master)> onNewDocument;

    // Windows.
    EntryWindowFactory makeEntryWindow;
    PrintWindowFactory makePrintWindow;

    // Entry window differences.
    bool applyMaximiert = true;        ///< false: the window ignores "Maximiert"
    bool enterSwallowed = true;        ///< false: Enter moves on and still reaches the control
    bool printMenuFirst = false;       ///< menu "&Drucken" before "&Schließen"
    QVector<int> statusPanels = {600}; ///< widths of the status bar's panels; panel 0 shows the number
    /// Caption of the print window opened by the menu "&Drucken", followed by
    /// the document number; empty: the print window's own (as PRINT keeps it).
    QString menuPrintCaption;
};

/// The document-number field of a module (numberField, or the master's first key field).
QString documentNumberField(const ModuleDef &def);
/// The manual-start message of a module: its own text, or the common first two
/// lines and the module's last line.
QString manualStartText(const ModuleDef &def);

} // namespace dvl::module
