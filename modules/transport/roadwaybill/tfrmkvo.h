#pragma once

#include "module/entrywindow.h"

#include <QPoint>

class QLabel;
class QLineEdit;
class QScrollArea;

namespace dvl::ui {
class ClickBox;
}

namespace dvl::roadwaybill {

/// The entry window of the consignment note: one scroll box whose controls
/// draw the sheet, the lettered boxes A to M with their edits, box H's five
/// rows, the pallet account of both sides, and the carrier's boxes as
/// captions only. "ja" and "nein" are two independent click boxes.
class TfrmKVO : public module::EntryWindow {
    Q_OBJECT
public:
    explicit TfrmKVO(module::ModuleContext &context, QWidget *parent = nullptr);

    QScrollArea *ScrollBox1 = nullptr;
    ui::ClickBox *DBCheckBox1 = nullptr; ///< E5, "ja"
    ui::ClickBox *DBCheckBox2 = nullptr; ///< E6, "nein"

private:
    /// The sheet's builder with plain captions, and with the boxes' bold headings.
    struct Builders {
        ui::FormBuilder plain;
        ui::FormBuilder bold;
    };
    void buildSheet(const Builders &b);
    void buildConsignment(const Builders &b, int top);
    void buildPallets(const Builders &b, const QString &side, int left, int top);
};

} // namespace dvl::roadwaybill
