#pragma once

#include "module/positioneditor.h"

class QLabel;
class QLineEdit;
class QStatusBar;

namespace dvl::ata {

/// The position window of the carnet ("A.T.A. Carnet - Position"): one goods
/// row with its number, pieces, value, quantity, origin and ten lines of
/// description, hints in the status bar.
class Tfrmataex : public module::ItemWindow {
    Q_OBJECT
public:
    Tfrmataex(db::Table &positions, QWidget *parent = nullptr);

    QLineEdit *nr = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    /// The text of a status panel (0 or 1).
    QString statusText(int panel) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showNumber();
    QLineEdit *m_first = nullptr;
    QLabel *m_panels[2] = {};
    QString m_lead; ///< the entry window's second panel, shown before the row's number
};

} // namespace dvl::ata
