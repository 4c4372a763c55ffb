/*
 * Defines the local clearance notification in three parallel descriptions: the database table, the
 * entry sheet and the printed page. All three are tied together only by field names, which the
 * small helpers at the top and goodsField() compose, so a field added to one has to be added to
 * the others under the same name. anschForm() gathers the three with the window texts and sizes,
 * and both windows and the module definition are built from that one object.
 */
#include "anschform.h"

#include "db/fieldnames.h"

#include <QLabel>

namespace dvl::localclearance {

using namespace dvl::sheetform;
using print::column;

namespace {

// Table, sheet and page all loop up to this number. One more row adds three fields to the stored
// table and needs room in box 4 on the sheet and above box 5 on the page.
constexpr int GoodsRows = 11;

// Puts the common prefix before a box number: am("1_1") is AnschMit1_1, and run("2_", 1, 3) covers
// AnschMit2_1 to AnschMit2_3, both ends included.
QString am(const QString &rest) {
    return QStringLiteral("AnschMit") + rest;
}
QStringList run(const QString &rest, int first, int last) {
    return db::fieldRun(am(rest), first, last);
}
QStringList goodsColumn(const QString &column) {
    QStringList names;
    for (int row = 1; row <= GoodsRows; ++row)
        names << goodsField(row, column);
    return names;
}

/// Sizes of the goods columns, as goodsColumns() orders them.
constexpr int GoodsSizes[] = {4, 16, 54};

// The order of the appends is the stored order of the fields, so new ones cannot simply be put
// where they look tidy. The fields of size 1 each hold one tick mark.
db::TableDef buildTable() {
    using namespace dvl::db;
    QVector<Field> f{intField(QStringLiteral("BelegNr")), dateField(QStringLiteral("Datum"))};
    f << strField(QStringLiteral("Ersatz"), 1) << strFields(fieldRun(QStringLiteral("BewilligNr"), 1, 4), 22);
    f << strField(am("1_1"), 74) << strField(am("1_2"), 42) << strField(am("1_3"), 32);
    f << strFields(run("2_", 1, 3), 42) << strFields(run("3_", 1, 3), 32);
    // Goods are stored column by column: all eleven Pos fields, then all Ans, then all Waren. The
    // sheet and the page go row by row instead. GoodsSizes is matched by index, which makes Pos 4,
    // Ans 16 and Waren 54 characters long.
    for (int c = 0; c < 3; ++c)
        f << strFields(goodsColumn(goodsColumns()[c]), GoodsSizes[c]);
    f << strFields(run("5_", 1, 4), 1) << strField(am("5_5"), 54);
    f << strField(am("6"), 74) << strField(am("7"), 74) << strFields(run("8_", 1, 3), 74);
    return TableDef{
        .name = QStringLiteral("AnschreibMit"),
        .fields = f,
        .indexes = {primaryKey({QStringLiteral("BelegNr")}),
                    Index{.name = QStringLiteral("iListe"),
                          .fields = {QStringLiteral("BelegNr"), QStringLiteral("Datum"), am("2_1")}}},
    };
}

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid. The coordinates are those of the printed page and have no fixed relation to the pixels
// used in build().
const QVector<SheetGroup> &page() {
    static const QVector<SheetGroup> groups = [] {
        auto at = [](const QString &field, int x, int y) { return print::Placed{field, x, y}; };
        QVector<SheetGroup> g;
        g << SheetGroup{print::PlacedFields{at(QStringLiteral("Ersatz"), 1010, 305)} +
                            column(db::fieldRun(QStringLiteral("BewilligNr"), 1, 4), 1510, 170),
                        20};
        g << SheetGroup{
            print::PlacedFields{at(am("1_1"), 240, 400), at(am("1_2"), 240, 470), at(am("1_3"), 1260, 470)} +
                column(run("2_", 1, 3), 240, 560) + column(run("3_", 1, 3), 1260, 560),
            40};
        // Rows are 40 apart from 760 on; the description in row 11 lands at x 750 and y 760 + 40 *
        // 10 = 1160, clear of box 5 at 1325.
        print::PlacedFields goods;
        for (int row = 1; row <= GoodsRows; ++row)
            for (int c = 0; c < 3; ++c)
                goods << at(goodsField(row, goodsColumns()[c]), QVector<int>{240, 340, 750}[c],
                            760 + 40 * (row - 1));
        g << SheetGroup{goods, 60};
        g << SheetGroup{{at(am("5_1"), 240, 1325), at(am("5_2"), 750, 1325), at(am("5_3"), 1260, 1325),
                         at(am("5_4"), 240, 1410), at(am("5_5"), 750, 1410)},
                        80};
        g << SheetGroup{print::PlacedFields{at(am("6"), 240, 1490), at(am("7"), 240, 1580)} +
                            column(run("8_", 1, 3), 240, 1660),
                        100};
        return g;
    }();
    return groups;
}

// Left plus Width puts the right edge of the boxes at 766, where the frame for the permit number,
// 560 + 206, ends as well.
constexpr int Left = 8;
constexpr int Width = 758;
constexpr int Line = 21;

/// A numbered box of the form: its frame and its heading.
void box(SheetBuilder &s, const QRect &frame, const QString &heading) {
    s.frame(frame);
    s.caption(heading, {frame.left() + 4, frame.top() + 2, frame.width() - 8, 16});
}

void build(SheetBuilder &s) {
    s.text(QStringLiteral("Zutreffendes ist angekreuzt oder ausgefüllt"), {Left, 4, 240, 16});
    s.text(QStringLiteral("(VSF Z 12 10  Abs. 80, 90, 99; Z 13 01 Abs. 83 , 86)"), {Left + 244, 4, 306, 16});
    s.text(QStringLiteral("Anschreibungsmitteilung beim Anschreibeverfahren"), {Left, 24, 500, 24}, 17, true);
    s.text(QStringLiteral("Blatt 1 - Für den Inhaber der Bewilligung"), {Left, 50, 400, 16}, 11, true);
    s.text(QStringLiteral("Vor dem Ausfüllen die Hinweise auf der Rückseite beachten."), {Left, 72, 340, 16});
    // Its unticked value of five blanks is written as the empty text, as every box's.
    s.check(1, QStringLiteral("Ersatz"), QStringLiteral("Ersatzunterlage"), {Left + 370, 70, 130, 20},
            nullptr, ui::ClickValues{.off = QStringLiteral("     ")});
    box(s, {560, 4, 206, 110}, QStringLiteral("Bewilligungsnummer"));
    s.lines(db::fieldRun(QStringLiteral("BewilligNr"), 1, 4), 570, 22, Line);

    // From here y is the top of the current box, and each step is the height of that box plus 4:
    // 86 gives 90, 290 gives 294. When a box grows, its step must grow by the same amount or the
    // next one overlaps it.
    int y = 120;
    box(s, {Left, y, Width, 86}, QStringLiteral("1. Vorausgegangenes Zollverfahren"));
    s.edit(am("1_1"), Left + 6, y + 18);
    s.caption(QStringLiteral("Versandverfahren (Abgangsstelle, Art, Datum, Nr. des Versandscheins)"),
              {Left + 6, y + 40, 420, 16});
    s.edit(am("1_2"), Left + 6, y + 58);
    s.caption(QStringLiteral("Zollverfahren mit wirtschaftlicher Bedeutung (Art)"),
              {Left + 460, y + 40, 294, 16});
    s.edit(am("1_3"), Left + 460, y + 58);

    y += 90;
    box(s, {Left, y, 446, 90}, QStringLiteral("2. Anmelder (Name oder Firma, Anschrift)"));
    s.lines(run("2_", 1, 3), Left + 6, y + 20, Line);
    box(s, {Left + 450, y, Width - 450, 90},
        QStringLiteral("3. Inhaber der Bewilligung (Name oder Firma, Anschrift)"));
    s.lines(run("3_", 1, 3), Left + 456, y + 20, Line);

    y += 94;
    box(s, {Left, y, Width, 290}, QStringLiteral("4. Angeschriebene Waren"));
    // Positions and captions are matched by index with goodsColumns(), like the sizes in the table
    // and the x values on the page.
    const int columnX[] = {Left + 6, Left + 52, Left + 196};
    const QStringList captions{QStringLiteral("Pos."), QStringLiteral("Anschreibung (Datum, Nr.)"),
                               QStringLiteral("Waren (allgemeine Bezeichnung), Warenmenge (Maßeinheit)")};
    for (int c = 0; c < 3; ++c)
        s.caption(captions[c], {columnX[c], y + 20, c == 2 ? 500 : 140, 16});
    for (int row = 1; row <= GoodsRows; ++row)
        for (int c = 0; c < 3; ++c)
            s.edit(goodsField(row, goodsColumns()[c]), columnX[c], y + 38 + Line * (row - 1));

    y += 294;
    box(s, {Left, y, Width, 92}, QStringLiteral("5. Waren angeschrieben für die Überführung in"));
    const QStringList ways{QStringLiteral("den - nicht überwachten - zollrechtlich freien Verkehr"),
                           QStringLiteral("den zollrechtlich freien Verkehr zur besonderen Verwendung"),
                           QStringLiteral("den zollrechtlich freien Verkehr nach passiver Veredelung"),
                           QStringLiteral("das Zolllagerverfahren")};
    // Box names and fields of the four ways, in the order of the form.
    const int boxes[] = {5, 3, 4, 2};
    // ways, boxes and places are read with the same index. For i = 0 that is box 5, field
    // AnschMit5_1 and Label17 at 14, 618; for i = 3 it is box 2, field AnschMit5_4 and Label20 at
    // 392, 640. Box numbers and field numbers differ, so reordering one array alone would tie a
    // tick to the wrong text.
    const QPoint places[] = {
        {Left + 6, y + 20}, {Left + 384, y + 20}, {Left + 6, y + 42}, {Left + 384, y + 42}};
    for (int i = 0; i < 4; ++i) {
        // The caption is made first because the check box takes a pointer to it.
        QLabel *label = s.namedCaption(QStringLiteral("Label%1").arg(17 + i), ways[i],
                                       {places[i].x() + 22, places[i].y() + 2, 350, 16});
        s.check(boxes[i], am(QStringLiteral("5_%1").arg(i + 1)), QString(), {places[i], QSize(20, 20)},
                label);
    }
    s.caption(QStringLiteral("Sonstiges Zollverfahren"), {Left + 6, y + 68, 140, 16})
        ->setObjectName(QStringLiteral("Label21"));
    s.edit(am("5_5"), Left + 150, y + 66);

    y += 96;
    box(s, {Left, y, Width, 42}, QStringLiteral("6. Beigefügte Unterlagen"));
    s.edit(am("6"), Left + 6, y + 18);
    y += 46;
    box(s, {Left, y, Width, 42}, QStringLiteral("7. Zusätze (z.B. Hinweis auf Vermerke im Versandschein)"));
    s.edit(am("7"), Left + 6, y + 18);
    y += 46;
    box(s, {Left, y, Width, 86}, QStringLiteral("8. Ort, Datum, Bearbeiter, Telefon, Unterschrift"));
    s.lines(run("8_", 1, 3), Left + 6, y + 18, Line);
}

} // namespace

// The first arg() fills %1 with the row, the second fills the remaining %2: row 3 and "Waren" give
// AnschMit4_3Waren. No range check is made on the row.
QString goodsField(int row, const QString &column) {
    return QStringLiteral("AnschMit4_%1%2").arg(row).arg(column);
}

// The order is part of the contract: sizes, screen positions, captions and print positions are all
// looked up by the index in this list.
const QStringList &goodsColumns() {
    static const QStringList columns{QStringLiteral("Pos"), QStringLiteral("Ans"), QStringLiteral("Waren")};
    return columns;
}

const db::TableDef &anschTable() {
    static const db::TableDef def = buildTable();
    return def;
}

// table, build and page are passed as functions and not called here, so the form can be set up
// before any of them has run. The sheet height of 909 has to cover the last box, which ends at 786
// + 86 = 872.
const SheetForm &anschForm() {
    static const SheetForm form{
        .appTitle = QStringLiteral("Dovaris Light - Anschreibeverfahren"),
        .caption = QStringLiteral("Anschreibungsmitteilung beim Anschreibeverfahren"),
        .manualStartLine = QStringLiteral("ein Anschreibeverfahren zu erfassen."),
        .database = QStringLiteral("Anschreibe.abs"),
        .alias = QStringLiteral("Anschreib"),
        .settingsRow = QStringLiteral("ANSCHREIBEVERFAHREN"),
        .table = anschTable,
        .objectName = QStringLiteral("frmAnschr"),
        .clientSize = {803, 490},
        .sheetSize = {775, 909},
        .firstField = QStringLiteral("BewilligNr1"),
        .build = build,
        .printCaption = QStringLiteral("Anschreibeverfahren - Druck"),
        .printObjectName = QStringLiteral("frmAnschr_d"),
        .printClientSize = {268, 109},
        .page = page,
    };
    return form;
}

// Names the entry window first and the print window second; both constructors fetch the same
// anschForm() object.
const module::ModuleDef &localclearanceModule() {
    static const module::ModuleDef def = moduleOf<TfrmAnschr, TfrmAnschr_d>(anschForm());
    return def;
}

} // namespace dvl::localclearance
