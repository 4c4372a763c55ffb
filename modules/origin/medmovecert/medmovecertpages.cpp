#include "medmovecertpages.h"

#include "db/table.h"
#include "medmovecerttable.h"

namespace dvl::medmovecert {

using print::Canvas;

namespace {

/// Draws a field's text; an empty field draws nothing.
void field(Canvas &canvas, const db::Table &doc, int x, int y, const QString &name) {
    const QString text = doc.text(name);
    if (!text.isEmpty()) canvas.drawText(x, y, text);
}

/// Draws a run of fields one under another, `step` apart.
void column(Canvas &canvas, const db::Table &doc, int x, int y, int step, const QStringList &names) {
    for (const QString &name : names) {
        field(canvas, doc, x, y, name);
        y += step;
    }
}

void report(const Progress &progress, int value) {
    if (progress) progress(value);
}

} // namespace

print::FontSpec pageFont(bool bold, int height) {
    print::FontSpec font;
    font.height = height;
    font.bold = bold;
    return font;
}

void seite1(Canvas &canvas, const db::Table &doc, bool bold, const Progress &progress) {
    canvas.setFont(pageFont(bold));

    column(canvas, doc, 220, 150, 40, fieldRun(QStringLiteral("we1_"), 1, 5));
    field(canvas, doc, 1160, 410, QStringLiteral("we2_1"));
    field(canvas, doc, 1160, 540, QStringLiteral("We2_2"));
    report(progress, 10);

    column(canvas, doc, 220, 420, 40, fieldRun(QStringLiteral("we3_"), 1, 8));
    field(canvas, doc, 1140, 740, QStringLiteral("we4_1"));
    field(canvas, doc, 1600, 740, QStringLiteral("we5_1"));
    report(progress, 30);

    column(canvas, doc, 220, 840, 40, fieldRun(QStringLiteral("we6_"), 1, 6));
    // Box 7 holds one of two statements; where both are ticked the first wins.
    if (doc.value(QStringLiteral("we7_1")).toBool()) {
        canvas.drawText(1180, 880, QStringLiteral("X"));
        field(canvas, doc, 1610, 870, QStringLiteral("we7_2"));
    } else if (doc.value(QStringLiteral("we7_3")).toBool()) {
        canvas.drawText(1180, 1010, QStringLiteral("X"));
    }
    report(progress, 50);

    field(canvas, doc, 220, 1180, QStringLiteral("Eintrag1"));
    field(canvas, doc, 220, 1220, QStringLiteral("Eintrag2"));
    for (int line = firstGoodsLine; line <= lastGoodsLine; ++line) {
        const int y = 1260 + 40 * (line - firstGoodsLine);
        field(canvas, doc, 220, y, goodsField(line, 1));
        field(canvas, doc, 1570, y, goodsField(line, 2));
        field(canvas, doc, 1800, y, goodsField(line, 3));
        if (line == 12) report(progress, 70);
    }
    report(progress, 90);

    field(canvas, doc, 390, 2490, QStringLiteral("we11_1"));
    canvas.setFont(pageFont(bold, 30));
    field(canvas, doc, 700, 2490, QStringLiteral("we11_2"));
    canvas.setFont(pageFont(bold));
    field(canvas, doc, 320, 2535, QStringLiteral("we11_3"));
    field(canvas, doc, 400, 2575, QStringLiteral("We11_4"));
    field(canvas, doc, 250, 2655, QStringLiteral("We11_5"));
    field(canvas, doc, 250, 2705, QStringLiteral("We11_6"));
    field(canvas, doc, 250, 2825, QStringLiteral("We11_7"));
    field(canvas, doc, 1400, 2610, QStringLiteral("we12_1"));
    field(canvas, doc, 1400, 2820, QStringLiteral("we12_2"));
    report(progress, 100);
}

void seite2(Canvas &canvas, const db::Table &doc, bool bold, const Progress &progress) {
    canvas.setFont(pageFont(bold));
    report(progress, 0);

    const QStringList we13 = fieldRun(QStringLiteral("we13_"), 1, 10, 5);
    const QList<int> we13Rows = {320, 360, 400, 500, 540, 580, 700, 780, 870, 950};
    for (int i = 0; i < we13.size(); ++i)
        field(canvas, doc, 260, we13Rows[i], we13[i]);

    const QStringList we14 = fieldRun(QStringLiteral("we14_"), 1, 4);
    const QList<int> we14Rows = {1160, 1250, 1340, 1420};
    for (int i = 0; i < we14.size(); ++i)
        field(canvas, doc, 260, we14Rows[i], we14[i]);
    report(progress, 50);

    field(canvas, doc, 1000, 1970, QStringLiteral("we15_1"));
    field(canvas, doc, 1000, 2220, QStringLiteral("we15_2"));
    report(progress, 100);
}

} // namespace dvl::medmovecert
