#pragma once

#include "module/entrywindow.h"

#include <QCheckBox>
#include <QVector>

class QLineEdit;
class QScrollArea;

namespace dvl::nonprefsupplier {

/// One of the two cumulation boxes on `F2_9_1`: a click checks it and never
/// unchecks it, so of the pair exactly the clicked one ends checked.
class KumulierungBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override;
};

/// Entry window of the declaration: the paper form top to bottom in one
/// scroll box.
class Tfrmnonprefsupplier : public module::EntryWindow {
    Q_OBJECT
public:
    explicit Tfrmnonprefsupplier(module::ModuleContext &context);

    /// Scroll position that entering `F2_3` moves the form to.
    static constexpr int F2_3ScrollPosition = 230;

    /// After "Maximiert": the focus goes to `Firma` (and the form to its top).
    void FormActivate() override;

    QScrollArea *ScrollBox1 = nullptr;
    QLineEdit *Firma = nullptr;
    QVector<QLineEdit *> goods; ///< F1_1_1 .. F1_5_1
    QLineEdit *F1_6 = nullptr;
    QLineEdit *F2_7 = nullptr;
    QLineEdit *F2_8 = nullptr;
    KumulierungBox *DBCheckBox1 = nullptr; ///< "Kumulierung angewendet mit "
    QLineEdit *F2_9_2 = nullptr;
    KumulierungBox *DBCheckBox2 = nullptr; ///< "Keine Kumulierung angewendet"
    QLineEdit *F2_1 = nullptr;
    QLineEdit *F2_2 = nullptr;
    QLineEdit *F2_3 = nullptr;
    QLineEdit *F2_4_1 = nullptr;
    QLineEdit *F2_4_2 = nullptr;
    QVector<QLineEdit *> signatory; ///< F2_5_1 .. F2_5_4
    QLineEdit *F2_6 = nullptr;

private:
    void scrollTo(int position);
};

} // namespace dvl::nonprefsupplier
