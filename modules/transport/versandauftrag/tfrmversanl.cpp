#include "tfrmversanl.h"

#include "ui/formsheet.h"
#include "versandtables.h"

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
        int chars; ///< the edit's width in characters
    };
    constexpr Line lines[] = {
        {"Zeichen und Nummer", "S18", 15}, {"Anzahl", "S19", 18}, {"Verpackung", "S20", 13},
        {"Stapelfaktor", "S21", 2},        {"Inhalt", "S22", 23}, {"Lademittel kg", "S23", 18},
        {"Brutto kg", "S24", 18}};
    // The summed amounts take no negative value (a row prints only above 0,
    // its total would count it) and no more decimals than the field holds.
    for (const TotalField &t : totalFields())
        binder().setNumberRules(t.position, amountRules());
    int y = 28;
    QLineEdit *first = nullptr;
    for (const Line &l : lines) {
        addLabel(QString::fromUtf8(l.caption), {20, y + 2, 140, 17});
        QLineEdit *e = addEdit(QString::fromLatin1(l.field), {165, y, ui::editWidth(l.chars), LineHeight});
        if (!first) first = e;
        y += 26;
    }
    first->setFocus();
}

} // namespace dvl::versandauftrag
