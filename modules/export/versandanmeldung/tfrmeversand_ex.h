#pragma once

#include "module/positioneditor.h"

class QGroupBox;
class QLineEdit;

namespace dvl::versand {

/// The item window of the transit declaration: boxes 31 to 46 of one goods
/// item, box 44 for every item.
class Tfrmeversand_ex : public module::ItemWindow {
    Q_OBJECT
public:
    Tfrmeversand_ex(db::Table &positions, QWidget *parent = nullptr);

    QLineEdit *pos = nullptr;
    QGroupBox *Panel44 = nullptr; ///< the box-44 panel

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showNumber();
    QLineEdit *m_first = nullptr;
};

} // namespace dvl::versand
