#pragma once

#include "module/entrywindow.h"

#include <array>

class QLabel;
class QScrollArea;
class QTabWidget;

namespace dvl::ui {
class ClickBox;
}

namespace dvl::tariffruling {

/// Entry window of the application for a binding tariff information: the
/// front ("Vorderseite", the customs office's box and boxes 1 to 8) and the
/// back ("Rückseite", boxes 9 to 14) as on-screen copies of the form. Leaving
/// the last line of a side goes on to the first line of the other.
class TfrmVZTA : public module::EntryWindow {
    Q_OBJECT
public:
    explicit TfrmVZTA(module::ModuleContext &context, QWidget *parent = nullptr);

    QTabWidget *PageControl1 = nullptr;
    QScrollArea *ScrollBox1 = nullptr; ///< "Vorderseite"
    QScrollArea *ScrollBox2 = nullptr; ///< "Rückseite"
    /// `DBCheckBox1` .. `DBCheckBox21` at index 0 .. 20.
    std::array<ui::ClickBox *, 21> DBCheckBox{};
    QLabel *Label20 = nullptr; ///< "Warenmuster zurückgesandt:", the caption of `DBCheckBox21`

public Q_SLOTS:
    /// Leaving `VZTA8_23`: on to "Rückseite", into `VZTA9_1`.
    void DBEdit59Exit();
    /// Leaving `VZTA14_15`: round to "Vorderseite", into `VZTA1_1`.
    void DBEdit117Exit();

private:
    class Sheet;
    void buildFront(Sheet &s);
    void buildBack(Sheet &s);
};

} // namespace dvl::tariffruling
