#pragma once

#include "declaration/declarationwindow.h"

class QCheckBox;
class QLineEdit;

namespace dvl::ausfuhr {

/// The entry window of the export declaration: the first sheet of the single
/// administrative document in one scroll box, the goods items as a grid with
/// a navigator over the item window, and boxes 3 and 5 kept with the items.
class Tfrmausfuhranmeldung : public declaration::DeclarationWindow {
    Q_OBJECT
public:
    explicit Tfrmausfuhranmeldung(module::ModuleContext &context, QWidget *parent = nullptr);

    QCheckBox *DBCheckbox1 = nullptr; ///< `F44_A_6`, hidden
    QLineEdit *F44_A_7 = nullptr;
    QLineEdit *F44_A_8 = nullptr;

    /// The hidden box on `F44_A_6`: checked disables lines 3 and 4 of the
    /// document's box 44, unchecked enables them. Their texts stay.
    void DBCheckbox1Click();

protected:
    void afterFormCreate() override;
};

} // namespace dvl::ausfuhr
