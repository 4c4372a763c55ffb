#include "tfrmverw.h"

#include "db/fieldnames.h"
#include "tfrmverwanl.h"
#include "ui/formsheet.h"
#include "ui/scrollbox.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace dvl::exciseaccomp {
namespace {

using db::fieldRun;

// The on-screen copy of the form, in pixels of the sheet widget.
constexpr int SheetWidth = 800;
constexpr int SheetHeight = 1340;
constexpr int LineHeight = 21;
constexpr int TitleHeight = 18;
constexpr int Left = 10;
constexpr int Right = 410;
constexpr int ColumnWidth = 380;
// Two halves and the gap of 10 between them fill a column: 185 + 10 + 185 = 380. The right column
// ends at 410 + 380 = 790, as far from the edge as the left one starts.
constexpr int HalfWidth = 185;

QFont arial(int pixels, bool bold = false) {
    return ui::formFont(QStringLiteral("Arial"), pixels, bold);
}

} // namespace

TfrmVerw::TfrmVerw(module::ModuleContext &context) : EntryWindow(context) {
    setObjectName(QStringLiteral("frmVerw"));
    ScrollBox1 = ui::addScrollBox(this);
    ScrollBox1->horizontalScrollBar()->setSingleStep(70);
    QWidget *sheet = ui::addFormSheet(ScrollBox1, {SheetWidth, SheetHeight});

    const QFont titleFont = arial(11);
    // Height of a box with that many lines under its title, which wraps within the box.
    auto heightOf = [&](const QString &title, int lines, int width) {
        const int wrapped =
            QFontMetrics(titleFont).boundingRect(QRect(0, 0, width - 8, 0), Qt::TextWordWrap, title).height();
        return qMax(TitleHeight, wrapped + 4) + lines * LineHeight + 6;
    };
    ui::FormBuilder form = formBuilder(sheet, {.measure = {.missing = 20}, .editHeight = LineHeight});
    form.onEdit([this](QLineEdit *e) {
        if (!m_firstEdit) m_firstEdit = e;
    });
    // A box of the form with its lines, one edit each, in tab order; gives its bottom.
    auto box = [&](const QString &title, const QStringList &fields, int x, int y, int width) {
        const int lines = int(fields.size());
        const int height = heightOf(title, lines, width);
        form.box(title, {x, y, width, height}, titleFont);
        form.column(fields, {x + 5, y + height - 6 - lines * LineHeight}, LineHeight, width - 10);
        return y + height;
    };
    auto one = [](const char *field) { return QStringList{QString::fromLatin1(field)}; };
    constexpr int Gap = 6;
    constexpr int RightHalf = Right + HalfWidth + 10;

    ui::addFormText(sheet, QStringLiteral("EUROPÄISCHE GEMEINSCHAFT"), {Left, 8, SheetWidth - 20, 18},
                    arial(14, true));
    ui::addFormText(sheet, QStringLiteral("VERBRAUCHSTEUERPFLICHTIGE WAREN"), {Left, 28, SheetWidth - 20, 18},
                    arial(12, true));
    ui::addFormText(sheet, QStringLiteral("BEGLEITENDES VERWALTUNGSDOKUMENT"),
                    {Left, 48, SheetWidth - 20, 24}, arial(18, true));

    // Boxes 1 to 17, in the order of their numbers, in two columns as on the form.
    constexpr int top = 80;
    int left =
        box(QStringLiteral("1   Versender"), fieldRun(QStringLiteral("BV1_"), 1, 5), Left, top, ColumnWidth);
    int right =
        qMax(box(QStringLiteral("2   Verbrauchsteuer-Nr des Versenders"), one("BV2"), Right, top, HalfWidth),
             box(QStringLiteral("3   Bezugsnummer"), one("BV3"), RightHalf, top, HalfWidth)) +
        Gap;
    right = qMax(box(QStringLiteral("4   Verbrauchsteuer-Nr des Empfängers"), one("BV4"), Right, right,
                     HalfWidth),
                 box(QStringLiteral("5   Rechnungsnummer"), one("BV5"), RightHalf, right, HalfWidth)) +
            Gap;
    right = box(QStringLiteral("6   Rechnungsdatum"), one("BV6"), Right, right, ColumnWidth);
    const int row7 = qMax(left, right) + Gap;
    left =
        box(QStringLiteral("7   Empfänger"), fieldRun(QStringLiteral("BV7_"), 1, 4), Left, row7, ColumnWidth);
    left = box(QStringLiteral("7a Ort der Lieferung"), fieldRun(QStringLiteral("BV7A_"), 1, 2), Left,
               left + Gap, ColumnWidth);
    right = box(QStringLiteral("8   Zuständige Behörde am Abgangsort"),
                fieldRun(QStringLiteral("BV8_"), 1, 5), Right, row7, ColumnWidth);
    left = box(QStringLiteral("9   Beförderer"), fieldRun(QStringLiteral("BV9_"), 1, 3), Left, left + Gap,
               ColumnWidth);
    right = box(QStringLiteral("10  Sicherheitsleistung"), fieldRun(QStringLiteral("BV10_"), 1, 3), Right,
                right + Gap, ColumnWidth);
    // Boxes 12 and 13 stand under box 10; box 11 and box 14 start below both columns.
    const QString title12 = QStringLiteral("12  Abgangsland");
    const int row11 = qMax(left, right + Gap + heightOf(title12, 1, HalfWidth)) + Gap;
    box(QStringLiteral("11  Sonstige Angaben zur Beförderung"), fieldRun(QStringLiteral("BV11_"), 1, 3), Left,
        row11, ColumnWidth);
    box(title12, one("BV12"), Right, right + Gap, HalfWidth);
    box(QStringLiteral("13  Bestimmungsland"), one("BV13"), RightHalf, right + Gap, HalfWidth);
    const int row15 = box(QStringLiteral("14  Steuerlicher Beauftragter"),
                          fieldRun(QStringLiteral("BV14_"), 1, 3), Right, row11, ColumnWidth) +
                      Gap;
    box(QStringLiteral("15  Abgangsort"), one("BV15"), Left, row15, HalfWidth);
    box(QStringLiteral("16  Versanddatum"), one("BV16"), Left + HalfWidth + 10, row15, HalfWidth);
    int y = box(QStringLiteral("17  Beförderungsdauer"), one("BV17"), Right, row15, ColumnWidth) + 8;

    // Boxes 18 to 22: the items.
    m_items = new module::PositionEditor(*positions(), this);
    const QString goods = QStringLiteral("Zeichen, Anz. u. Art d. Packst.");
    DBGrid1 = m_items->makeGrid(
        sheet, {Left, y, SheetWidth - 2 * Left, 160},
        {{.FieldName = QStringLiteral("Pos"), .Title = QStringLiteral("Pos"), .Width = 40},
         {.FieldName = QStringLiteral("BV18_1"), .Title = goods, .Width = 230},
         {.FieldName = QStringLiteral("BV18_2"), .Title = goods, .Width = 230},
         {.FieldName = QStringLiteral("BV19_1"), .Title = QStringLiteral("Warencode")},
         {.FieldName = QStringLiteral("BV20_1"), .Title = QStringLiteral("Menge")},
         {.FieldName = QStringLiteral("BV21"), .Title = QStringLiteral("Rohgewicht (kg)")},
         {.FieldName = QStringLiteral("BV22"), .Title = QStringLiteral("Eigengewicht (kg)")}});
    y += 164;
    DBNavigator1 = m_items->makeNavigator(sheet, {Left, y, 245, 25});
    m_items->setItemWindow(
        [](db::Table &table, QWidget *parent) { return std::make_unique<TfrmVerwAnl>(table, parent); });
    y += 36;

    // Boxes 23, 24 and A.
    y = box(QStringLiteral("23  Bescheinigungen (bestimmte Weine und Spirituosen, kleine Brauereien und "
                           "Brennereien)"),
            fieldRun(QStringLiteral("BV23_"), 1, 6), Left, y, SheetWidth - 2 * Left) +
        8;
    // Box 24 on the right: the signatory's lines under their own captions.
    const int box24 = y;
    constexpr int x24 = Right + 20;
    constexpr int width24 = SheetWidth - Left - x24;
    // Four captions and nine lines, each group of lines with a little space after it.
    constexpr int height24 = TitleHeight + 4 * 16 + 9 * LineHeight + 4 * 4 + 2;
    ui::addFormBox(sheet, QStringLiteral("24  Für die Richtigkeit der Angaben in Feld 1-22"),
                   {x24, box24, width24, height24}, titleFont);
    int line = box24 + TitleHeight;
    auto caption24 = [&](const QString &text) {
        ui::addFormText(sheet, text, {x24 + 5, line, width24 - 10, 14}, titleFont);
        line += 16;
    };
    auto lines24 = [&](int first, int last) {
        for (const QString &field : fieldRun(QStringLiteral("BV24_"), first, last)) {
            form.edit(field, {x24 + 5, line}, ui::editWidth(27));
            line += LineHeight;
        }
        line += 4;
    };
    caption24(QStringLiteral("Firma des Unterzeichners (mit Telefonnummer)"));
    lines24(1, 4);
    caption24(QStringLiteral("  Name des Unterzeichners"));
    lines24(5, 5);
    caption24(QStringLiteral("  Ort, Datum"));
    lines24(6, 6);
    caption24(QStringLiteral("  Unterschrit"));
    lines24(7, 9);
    box(QStringLiteral("A  Kontrollvermerk der zuständigen Behörde"), fieldRun(QStringLiteral("BVA"), 1, 13),
        Left, box24, x24 - Left - 10);

    setClientSizeCentred(SheetWidth + 24, 620);
    // Typing starts in the sender's first line, at the top of the form.
    setStartControl(m_firstEdit);
}

} // namespace dvl::exciseaccomp
