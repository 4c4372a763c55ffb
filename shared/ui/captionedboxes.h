#pragma once

#include <functional>
#include <QRect>
#include <QString>
#include <QVector>

class QLineEdit;
class QWidget;

namespace dvl::ui {

/// A box of an item window as the paper form numbers it: its caption, and
/// under it its edits side by side. With `lines` > 1 the edits repeat on
/// further lines, each field's last number counting up ("Z17_1", "Z17_2" ...).
struct CaptionedBox {
    QString caption;
    int x = 0, y = 0;
    struct Edit {
        QString field;
        int width = 0;
    };
    QVector<Edit> edits;
    int lines = 1;
};

/// Makes the edit of a field on `parent` at its place (bound by the caller).
using CaptionedEditMaker =
    std::function<QLineEdit *(const QString &field, QWidget *parent, const QRect &geometry)>;

/// Puts the boxes on the page in their order (the order Tab walks): the
/// caption at (x, y), the edits 16 pixels lower, 5 apart, lines 23 apart.
void addCaptionedBoxes(QWidget *page, const QVector<CaptionedBox> &boxes, const CaptionedEditMaker &makeEdit);

} // namespace dvl::ui
