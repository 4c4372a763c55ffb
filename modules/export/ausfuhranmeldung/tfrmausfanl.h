#pragma once

#include "module/positioneditor.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace dvl::ausfuhr {

/// The item window of the export declaration: boxes 31 to 46 of one goods
/// item. Item 1 has no box 44 here: the first sheet prints the document's own.
class TfrmAusfAnl : public module::ItemWindow {
    Q_OBJECT
public:
    TfrmAusfAnl(db::Table &positions, QWidget *parent = nullptr);

    QLineEdit *POS = nullptr;
    QGroupBox *Panel44 = nullptr;     ///< the box-44 panel
    QCheckBox *DBCheckBox1 = nullptr; ///< `F44_6`, the armament-use declaration
    QLineEdit *F44_1 = nullptr;
    QLineEdit *F44_2 = nullptr;

    /// A click on the check box: checked empties and disables lines 1 and 2,
    /// unchecked enables them (their texts stay).
    void DBCheckBox1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    /// Lines 1 and 2 enabled or not, white or in the window's face colour.
    void setLinesEnabled(bool enabled);
    void showNumber();
    QLineEdit *m_first = nullptr;
};

} // namespace dvl::ausfuhr
