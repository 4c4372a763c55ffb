#pragma once

#include "declaration/declarationwindow.h"

class QCheckBox;

namespace dvl::einfuhr {

/// The entry window of the import declaration: the main sheet of the single
/// administrative document in one scroll box, the goods items as a grid with
/// a navigator over the item window, and boxes 3 and 5 kept with the items.
class TfrmEinfuhr : public declaration::DeclarationWindow {
    Q_OBJECT
public:
    explicit TfrmEinfuhr(module::ModuleContext &context, QWidget *parent = nullptr);

    QCheckBox *DBCheckBox1 = nullptr; ///< `F44_10`: "j" ticked, "n" not

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace dvl::einfuhr
