#pragma once

#include "declaration/carryovercolumns.h"
#include "module/positioneditor.h"
#include "text/germannumber.h"

#include <QStringList>
#include <QVector>

class QLabel;
class QLineEdit;
class QTabWidget;

namespace dvl::supplementdecl {

/// The item window: one item of the declaration on two pages, the main
/// sheet's boxes 7 to 31 and the continuation sheet's valuation data with
/// the carry-over and total rows of the three duty amounts.
class TfrmErgZollPos : public module::ItemWindow {
    Q_OBJECT
public:
    TfrmErgZollPos(db::Table &positions, QWidget *parent = nullptr);

    /// Fills the window for its item before it shows: the carry-over of the
    /// three duty columns (the items before this one) and the column captions
    /// of the first item of the item's sheet. The first item of a sheet shows
    /// the caption edits, the others the carry-over row.
    void prepare(const QVector<num::Units> &carryOver, const QStringList &captions);
    /// Whether the item is the first of its sheet (the caption edits are shown).
    bool firstOfSheet() const { return m_firstOfSheet; }

    void done(int result) override;

    QTabWidget *PageControl1 = nullptr;
    QLineEdit *S32_1 = nullptr;
    QLineEdit *Hinzu_a = nullptr, *Abzugs_a = nullptr, *Hinzu_b = nullptr, *Abzugs_b = nullptr;
    QLineEdit *AbgabensatzZEDM = nullptr, *AbgabensatzZE_1DM = nullptr, *AbgabensatzZE_2DM = nullptr;
    QLabel *Label4 = nullptr;                                                              ///< "Übertrag"
    QLabel *Label20 = nullptr, *Label21 = nullptr, *Label26 = nullptr;                     ///< carry-over
    QLabel *Label30 = nullptr, *Label31 = nullptr, *Label32 = nullptr;                     ///< totals
    QLabel *Label36 = nullptr, *Label37 = nullptr, *Label38 = nullptr, *Label39 = nullptr; ///< captions

private:
    QWidget *buildMain();
    QWidget *buildValuation();
    /// Leaving a duty amount edit: its column's total becomes carry-over plus amount.
    module::CarryOverColumns m_columns;
    bool m_firstOfSheet = true;
    QLineEdit *m_firstEdit = nullptr;
};

} // namespace dvl::supplementdecl
