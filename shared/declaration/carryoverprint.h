#pragma once

#include "declaration/carryover.h"
#include "module/printwindowbase.h"

#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <functional>
#include <memory>

class QButtonGroup;
class QRadioButton;

namespace dvl::print {

/// What the routine of one declaration sheet gets: the job's canvas, the
/// document, the items of this sheet (read by their places), where the sheet
/// stands in its copy, and the copy's running totals to carry on.
struct CarryOverSheet {
    Canvas &canvas;
    const db::Table &document;
    QVector<QVariantMap> items; ///< the sheet's items in position order, values in their fields' kinds
    int sheet = 1;              ///< from 1 within the copy
    int sheets = 1;             ///< sheets of one copy
    /// A sheet of this copy printed before: the sheet carries the totals on top.
    bool carried = false;
    module::RunningTotals &totals;
    int form = -1; ///< the chosen form (index into CarryOverPrintDef::forms), -1 without a choice
    /// No item is left after this sheet.
    bool last() const { return sheet >= sheets; }
};
using CarryOverRoutine = std::function<void(CarryOverSheet &)>;

/// One kind of sheet of a declaration: its settings row (calibration and
/// copies), the question before it ("%1" the sheets, "%2" the form text),
/// its job title, the number of running totals and the routine.
struct CarryOverSheetKind {
    QString settingsRow;
    QString prompt;
    std::function<QString(int form)> jobTitle;
    int totals = 1;
    CarryOverRoutine routine;
};

/// The print window of a declaration whose header and items fill main
/// sheets and continuation sheets, a fixed number of items a sheet, as data.
/// OK checks the choices, asks before each kind of sheet (Cancel stops and
/// the window stays open; sheets printed stay printed) and prints every
/// main sheet of every copy before the continuation sheets, one job a sheet,
/// each copy restarting its running totals.
struct CarryOverPrintDef {
    QString caption;
    QSize clientSize;
    QString mainRow; ///< selects the printer

    QString formatCaption;               ///< caption of the orientation choice (may be empty)
    QStringList formats;                 ///< portrait, landscape
    QString formatWarning;               ///< shown when no orientation is chosen; empty: none needed
    bool landscapeWithoutChoice = false; ///< no orientation chosen prints landscape

    QString formCaption;   ///< caption of the form choice
    QStringList forms;     ///< empty: no form choice
    QStringList formTexts; ///< the form text of each choice ("%2" of the prompts)
    QString formWarning;   ///< shown when no form is chosen

    QString pagesCaption; ///< caption of the choice which sheets print
    QStringList pages;    ///< main sheets only, continuation sheets only, all
    int pagesDefault = 2;

    int itemsPerSheet = 4;
    CarryOverSheetKind main;
    CarryOverSheetKind continuation;
    /// Runs before the first question (for example messages about items whose
    /// values are left out of the totals); false stops.
    std::function<bool(PrintWindowBase &, module::PositionList &)> beforePrinting;
};

// What the sheets of these declarations draw, field by field.

/// The text of an item's field as a sheet prints it: a date as
/// "dd.MM.yyyy", a null value empty.
QString itemText(const QVariantMap &item, const QString &field);
/// The comb printer `Printen`: character i (counted from 1) at x + i * pitch,
/// so the first one stands one pitch right of x; an empty text draws nothing.
void Printen(Canvas &canvas, int x, int y, int pitch, const QString &text);
/// An amount in the number form (two decimals unless said), drawn only when
/// it is greater than 0.
void drawPositive(Canvas &canvas, int x, int y, const QVariant &value, Align align = Align::Left,
                  int decimals = 2);

class CarryOverPrintWindow : public PrintWindowBase {
    Q_OBJECT
public:
    CarryOverPrintWindow(module::ModuleContext &context, CarryOverPrintDef def, QWidget *parent = nullptr);
    ~CarryOverPrintWindow() override;

    const CarryOverPrintDef &declaration() const { return m_decl; }
    /// The choices' buttons (nullptr outside the list).
    QRadioButton *formatButton(int i) const;
    QRadioButton *formButton(int i) const;
    QRadioButton *pagesButton(int i) const;
    int chosenFormat() const;
    int chosenForm() const;
    int chosenPages() const;
    /// Sheets of one copy for the document's items.
    int sheetCount();

protected:
    bool printAll() override;

private:
    QButtonGroup *addChoice(const QString &name, const QString &caption, const QStringList &texts,
                            int columns, int checked);
    bool printKind(const CarryOverSheetKind &kind, int sheets);

    CarryOverPrintDef m_decl;
    QButtonGroup *m_format = nullptr;
    QButtonGroup *m_form = nullptr;
    QButtonGroup *m_pages = nullptr;
    bool m_failed = false; ///< a job of this run could not be printed
};

} // namespace dvl::print
