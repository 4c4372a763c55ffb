/*
 * Lays out the small window for one goods position from a table of captions, fields and places.
 * Each field gets a label with its edit below, and the window's size follows from the result.
 */
#include "tfrmrcn1folg.h"

#include "cmrtables.h"
#include "ui/formsheet.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

namespace dvl::rcn1 {
namespace {

constexpr int Left = 12;
constexpr int LabelHeight = 17;
constexpr int EditHeight = 21;
constexpr int ColumnPitch = 130;

} // namespace

TfrmRcn1FOLG::TfrmRcn1FOLG(db::Table &positions, QWidget *parent) : ItemWindow(positions, parent) {
    setObjectName(QStringLiteral("frmRcn1FOLG"));
    setWindowTitle(names::itemCaption);

    struct Line {
        const char *caption;
        const char *field;
        int x, y; ///< the caption's place; the edit stands below it
    };
    // Box 6 across the window, boxes 10 to 12 side by side below it.
    constexpr Line lines[] = {
        {"6. Kennz. u. Nr.; Anzahl Packst.; Art der Verp.; Bezeichnung des Gutes", "C6", Left, 10},
        {"10. Stat.-Nr.", "C10", Left, 64},
        {"11. Brutto (kg)", "C11", Left + ColumnPitch, 64},
        {"12. Umfang m³", "C12", Left + 2 * ColumnPitch, 64}};
    ui::FormBuilder f = formBuilder({.editHeight = EditHeight});
    int width = 0;
    QLineEdit *first = nullptr;
    for (const Line &l : lines) {
        const QString caption = QString::fromUtf8(l.caption);
        QLabel *label = addLabel(caption, {l.x, l.y, 0, LabelHeight});
        label->resize(QFontMetrics(label->font()).horizontalAdvance(caption) + 6, LabelHeight);
        QLineEdit *e = f.edit(QString::fromLatin1(l.field), {l.x, l.y + LabelHeight + 2});
        // The font and the field sizes decide how wide the controls become, so the widest right
        // edge is collected while they are made.
        width = qMax(width, qMax(label->geometry().right(), e->geometry().right()));
        if (!first) first = e;
    }
    // The height follows from the lower row: caption at 64, edit at 64 + 17 + 2 = 83, its end at
    // 104, and 12 pixels of margin give 116.
    setClientSizeCentred(width + Left, 64 + LabelHeight + 2 + EditHeight + 12);
    // Typing starts in C6, the first entry of the table above.
    first->setFocus();
}

} // namespace dvl::rcn1
