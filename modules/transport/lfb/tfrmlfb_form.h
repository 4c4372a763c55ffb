#pragma once

#include "module/entrywindow.h"

#include <QList>
#include <QPoint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace dvl::lfb {

/// The entry window of the air waybill: one scroll box with the face of the
/// form, every box an edit under its caption, the twelve goods lines in their
/// nine columns, and the four charge boxes, whose two caption labels show
/// which of them has the focus.
class TfrmLfb_Form : public module::EntryWindow {
    Q_OBJECT
public:
    explicit TfrmLfb_Form(module::ModuleContext &context, QWidget *parent = nullptr);

    QScrollArea *ScrollBox1 = nullptr;
    QCheckBox *DBCheckBox1 = nullptr; ///< F17: weight/valuation prepaid
    QCheckBox *DBCheckBox2 = nullptr; ///< F18: weight/valuation collect
    QCheckBox *DBCheckBox3 = nullptr; ///< F19: other charges prepaid
    QCheckBox *DBCheckBox4 = nullptr; ///< F20: other charges collect
    QLabel *lblWtVal = nullptr;       ///< "WT/VAL"
    QLabel *lblOther = nullptr;       ///< "Other"
    QLabel *lblPpd1 = nullptr;        ///< the first "PPD"
    QLabel *lblColl1 = nullptr;       ///< the first "Coll"
    QLabel *lblPpd2 = nullptr;        ///< the second "PPD"
    QLabel *lblColl2 = nullptr;       ///< the second "Coll"

    /// The controls in the order Tab walks through them.
    QList<QWidget *> tabOrder() const { return m_tabOrder; }

private:
    void buildSheet(ui::FormBuilder &f);
    void buildGoods(ui::FormBuilder &f, int top);
    void buildChargeBoxes(ui::FormBuilder &f, int top);

    QList<QWidget *> m_tabOrder;
};

} // namespace dvl::lfb
