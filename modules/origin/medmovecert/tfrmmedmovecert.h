#pragma once

#include "module/entrywindow.h"

class QCheckBox;
class QScrollArea;
class QTabWidget;

namespace dvl::medmovecert {

/// The entry window of the EUR-MED: the front side with boxes 1 to 12 and the
/// exporter's explanations on the back, each page a scrolled copy of the form.
class Tfrmmedmovecert : public module::EntryWindow {
    Q_OBJECT
public:
    explicit Tfrmmedmovecert(module::ModuleContext &context, QWidget *parent = nullptr);

    QTabWidget *PageControl1 = nullptr;
    QScrollArea *ScrollBox1 = nullptr; ///< "Warenverkehrsbescheinigung"
    QScrollArea *ScrollBox2 = nullptr; ///< "Erläuterungen des Ausführers / Exporteurs"
    QCheckBox *DBCheckBox1 = nullptr;  ///< "Cumulation applied with" (`we7_1`)
    QCheckBox *DBCheckBox2 = nullptr;  ///< "No cumulation applied" (`we7_3`)

    /// Scrolls the scroll box under the mouse by the wheel's delta; true when
    /// one was found.
    bool FormMouseWheel(QWidget *underMouse, int delta);

public Q_SLOTS:
    void BtnDruckClick() { Drucken1Click(); }
    void DBCheckBox1Click(bool checked);
    void DBCheckBox2Click(bool checked);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildFrontPage();
    QWidget *buildBackPage();
    /// Ticks the other box of box 7 to the opposite state, without its click handler.
    void setOpposite(QCheckBox *other, bool checked);
};

} // namespace dvl::medmovecert
