/*
 * Lays out the window for one position, a caption and an edit per line of a small table. A line's
 * size picks the kind of edit: a text field goes through addEdit, while an amount gets its own
 * edit with a writable AmountBinding on the same table.
 */
#include "tfrmversanl.h"

#include "amounts.h"
#include "ui/formsheet.h"

#include <QFrame>
#include <QLineEdit>

namespace dvl::versandauftrag {
namespace {

constexpr int LineHeight = 21;

} // namespace

TfrmVersAnl::TfrmVersAnl(db::Table &positions, QWidget *parent) : ItemWindow(positions, parent) {
    setObjectName(QStringLiteral("frmVersAnl"));
    setWindowTitle(QStringLiteral("Positionen"));
    setClientSizeCentred(420, 230);

    ui::addFormBox(form(), QStringLiteral("Position"), {8, 6, 404, 216},
                   ui::formFont(QStringLiteral("Arial"), 11));
    struct Line {
        const char *caption;
        const char *field;
        int size; ///< 0: an amount
    };
    // The order here is the order on screen, and the first line gets the focus. Seven lines from y
    // 28 at a pitch of 26 put the last at 184 to 205, inside the box that ends at 222.
    constexpr Line lines[] = {{"Zeichen und Nummer", "S18", 15},
                              {"Anzahl", "S19", 0},
                              {"Verpackung", "S20", 13},
                              {"Stapelfaktor", "S21", 2},
                              {"Inhalt", "S22", 23},
                              {"Lademittel kg", "S23", 0},
                              {"Brutto kg", "S24", 0}};
    int y = 28;
    QLineEdit *first = nullptr;
    for (const Line &l : lines) {
        addLabel(QString::fromUtf8(l.caption), {20, y + 2, 140, 17});
        const QString field = QString::fromLatin1(l.field);
        QLineEdit *e;
        if (l.size > 0) {
            e = addEdit(field, {165, y, ui::editWidth(l.size), LineHeight});
        } else {
            e = new QLineEdit(form());
            e->setObjectName(field);
            e->setFont(ui::formFont(QStringLiteral("Courier New"), 13));
            e->setGeometry(165, y, ui::editWidth(18), LineHeight);
            // The edit owns the binding, which writes readable typing straight into the position's
            // record.
            new AmountBinding(this->positions(), e, field);
        }
        if (!first) first = e;
        y += 26;
    }
    first->setFocus();
}

} // namespace dvl::versandauftrag
