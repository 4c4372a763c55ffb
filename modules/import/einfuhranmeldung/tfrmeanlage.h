#pragma once

#include "module/positioneditor.h"

class QLineEdit;
class QScrollArea;

namespace dvl::einfuhr {

/// The item window of the import declaration: boxes 31 to 47 and the second
/// duty table of one goods item, in one vertically scrolling box.
class TfrmEAnlage : public module::ItemWindow {
    Q_OBJECT
public:
    TfrmEAnlage(db::Table &positions, QWidget *parent = nullptr);

    QScrollArea *ScrollBox1 = nullptr;
    QLineEdit *POS = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showNumber();
    QLineEdit *m_first = nullptr;
};

} // namespace dvl::einfuhr
