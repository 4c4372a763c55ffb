/*
 * Builds the item window by hand at fixed pixel positions: the goods description on the left,
 * codes, quantity and weights on the right. Each edit is created with the name of a table column,
 * so the names here have to match those in verDokuAnlTable().
 */
#include "tfrmverwanl.h"

#include "db/fieldnames.h"
#include "ui/formsheet.h"

#include <QLineEdit>

namespace dvl::exciseaccomp {
namespace {

constexpr int LineHeight = 21;

} // namespace

TfrmVerwAnl::TfrmVerwAnl(db::Table &positions, QWidget *parent) : ItemWindow(positions, parent) {
    setObjectName(QStringLiteral("frmVerwAnl"));
    setWindowTitle(QStringLiteral("Verwaltungsdokument - Positionen"));
    setClientSizeCentred(720, 170);

    // Box 18 on the left: the goods in six lines.
    addLabel(QStringLiteral("18"), {12, 8, 20, 16});
    addLabel(QStringLiteral("Zeichen, Anzahl und Art der Packstücke, Warenbe- schreibung"), {36, 8, 380, 16});
    // The six lines start at y = 28, 49, 70, 91, 112 and 133; the last ends at 154, inside the
    // client height of 170.
    int y = 28;
    QLineEdit *first = nullptr;
    for (const QString &field : db::fieldRun(QStringLiteral("BV18_"), 1, 6)) {
        QLineEdit *e = addEdit(field, {12, y, ui::editWidth(47), LineHeight});
        if (!first) first = e;
        y += LineHeight;
    }

    // Boxes 19 to 22 on the right.
    constexpr int right = 420;
    addLabel(QStringLiteral("19 Warencode (KN-Code)"), {right, 8, 290, 16});
    int x = right;
    // Each size is also the column's length in the table, so a change belongs in both places.
    for (const auto &[field, size] : {std::pair{"BV19_1", 13}, {"BV19_2", 4}, {"BV19_3", 5}, {"BV19_4", 5}}) {
        addEdit(QString::fromLatin1(field), {x, 28, ui::editWidth(size), LineHeight});
        x += ui::editWidth(size) + 4;
    }
    addLabel(QStringLiteral("20 Menge"), {right, 60, 100, 16});
    y = 80;
    for (const QString &field : db::fieldRun(QStringLiteral("BV20_"), 1, 3)) {
        addEdit(field, {right, y, ui::editWidth(9), LineHeight});
        y += LineHeight;
    }
    addLabel(QStringLiteral("21 Rohgewicht (kg)"), {right + 100, 60, 180, 16});
    addEdit(QStringLiteral("BV21"), {right + 100, 80, ui::editWidth(18), LineHeight});
    addLabel(QStringLiteral("22 Eigengewicht (kg)"), {right + 100, 106, 180, 16});
    addEdit(QStringLiteral("BV22"), {right + 100, 126, ui::editWidth(18), LineHeight});
    // The loop for box 18 sets the pointer on its first pass, so that run of fields must not be
    // empty.
    first->setFocus();
}

} // namespace dvl::exciseaccomp
