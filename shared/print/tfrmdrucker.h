#pragma once

#include "db/database.h"
#include "db/table.h"
#include "grid/tdbgridplus.h"

#include <memory>
#include <QDialog>
#include <QStringList>

class QAction;
class QMenuBar;

/// "Drucker - Justierung": the printer-settings rows of `S_benutz` in a grid
/// for calibration (offsets, copies, printer, orientation). The launcher's
/// variant works on all rows through a table of its own and can point every
/// row at the system default printer; the module variant works on the calling
/// module's settings table.
class TfrmDrucker : public QDialog {
    Q_OBJECT
public:
    /// The launcher's window over `S_benutz` of the shared database.
    explicit TfrmDrucker(dvl::db::Database &sharedDb, QWidget *parent = nullptr);
    /// The module's window over the caller's settings table.
    explicit TfrmDrucker(dvl::db::Table &source, QWidget *parent = nullptr);
    ~TfrmDrucker() override;

    /// Name of the system default printer, empty when there is none.
    static QString GetDefaultPrinter();
    /// Index of the system default printer in the printer list as decimal text
    /// (the last entry that matches without regard to case); empty when none does.
    static QString GetPrinterIndex();
    /// Shows the module variant modally over the caller's settings table and
    /// stores a pending change of it afterwards.
    static void Execute(dvl::db::Table &tbbenutz, QWidget *parent = nullptr);

    /// Launcher: sets `schnittst` := -1 (the default printer) on every row in
    /// one transaction; the hourglass shows meanwhile. False, after telling the
    /// user, when the rows cannot be stored (then none is changed).
    bool SetDefaultPrinters();

    /// Text a cell shows; for the "Drucker" column the printer's name, empty
    /// for an index outside the printer list.
    QString CellText(int row, int column) const;
    /// Printer name for a `schnittst` value: the default printer for -1.
    QString PrinterName(const QVariant &schnittst) const;

    bool isLauncherVariant() const { return tbBenutz != nullptr; }
    /// The rows shown: the launcher's own table or the caller's.
    dvl::db::Table *dsBenutz() const { return m_source; }

    dvl::grid::TDBGridPlus *DBGridPlus1 = nullptr;
    QMenuBar *MainMenu1 = nullptr;
    QAction *Schliessen1 = nullptr;
    QAction *Info1 = nullptr;

public Q_SLOTS:
    void Info1Click();

protected:
    /// Closing takes an open cell edit into the row; the launcher stores it.
    void done(int result) override;

private:
    void buildUi();
    void FormCreate();
    void DBGridPlus1DrawColumnCell(QPainter *canvas, const QRect &rect, int dataCol, int dataRow,
                                   const dvl::grid::TColumn &column, dvl::grid::TGridDrawState state);

    std::unique_ptr<dvl::db::Table> tbBenutz;
    dvl::db::Table *m_source = nullptr;
    // The printer list as the window was opened (the cells draw from it).
    QStringList m_printers;
    QString m_defaultPrinter;
};
