#pragma once

#include "db/tabledef.h"
#include "print/canvas.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace dvl::supplier {

/// One thing a page routine draws, in sheet positions.
struct PageItem {
    enum class Kind {
        Field, ///< the field's text; an empty field draws nothing
        Text,  ///< a fixed text, where "{Field}" stands for that field's text
        Check, ///< "X" when the Boolean field is true
        Line,  ///< a straight line from (x, y) to (x2, y)
    };
    Kind kind = Kind::Field;
    QString text;
    int x = 0;
    int y = 0;
    print::FontSpec font = {};
    int x2 = 0;
};

/// Everything in which the long-term and the single supplier declaration
/// differ; both programs run the same code over one of these.
struct SupplierVariant {
    QString program;         ///< program file and descriptor name
    QString appTitle;        ///< application title
    QString caption;         ///< entry window caption
    QString manualStartText; ///< the message shown when started without the launcher
    QString database;        ///< module database file in the data folder
    QString alias;
    db::TableDef master;
    db::TableDef positions;
    /// Printer-settings rows, the first one used for printing.
    QStringList settingsRows;
    /// Printer index of a newly created settings row (-1: system default printer).
    int newRowPrinter = 0;

    // Entry window.
    QStringList titleLines; ///< the declaration's title lines
    QString basis;          ///< the legal basis line below the title
    /// Recipient (`Firma1`, `Firma1_1`), validity period and party to inform are entered.
    bool hasRecipientAndPeriod = false;
    /// `ListingNr1` holds a goods line of its own.
    bool hasGoodsLine = false;

    // Printing.
    QString printSettingsRow() const { return settingsRows.value(0); }
    QVector<PageItem> mainPage;
    /// Sheet lines of the positions on the main page (x mainPositionX).
    QVector<int> mainPositionLines;
    int mainPositionX = 250;
    QVector<PageItem> appendixHeader;
    int appendixPositions = 0; ///< positions per appendix page
    int appendixFirstLine = 0; ///< y of the first position line of an appendix page
    int appendixPositionX = 230;
    int appendixLineStep = 50;
    /// Shown before printing when positions go to an appendix page.
    QString appendixMessage;
};

/// The long-term supplier declaration (program longtermsupplier).
const SupplierVariant &longTermSupplier();
/// The single supplier declaration (program singlesupplier).
const SupplierVariant &singleSupplier();

} // namespace dvl::supplier
