#include "tfrmnonprefsupplier_d.h"

#include "db/table.h"
#include "nonprefsupplierdata.h"
#include "print/pagefields.h"

namespace dvl::nonprefsupplier {

void Seite1(print::Canvas &canvas, const db::Table &doc, const std::function<void(int)> &progress) {
    auto step = [&](int value) {
        if (progress) progress(value);
    };
    // An empty field draws nothing.
    auto put = [&](const QString &field, int x, int y) { print::drawField(canvas, doc, x, y, field); };
    const QString kumulierung = doc.text(QStringLiteral("F2_9_1")).trimmed();

    step(0);
    put(QStringLiteral("Firma"), 470, 490);
    step(10);
    // Only the goods column of a line is printed; the other three are kept.
    for (int line = 1; line <= GoodsLines; ++line)
        put(goodsField(line, 1), 220, 1100 + 65 * (line - 1));
    step(20);
    put(QStringLiteral("F1_6"), 1670, 1450);
    step(30);
    // From here on the form's lower half sits 2 mm further down.
    put(QStringLiteral("F2_7"), 500, 1600);
    step(40);
    put(QStringLiteral("F2_8"), 770, 1660);
    step(50);
    // "J" ticks "applied with", anything else (also nothing) "not applied".
    canvas.drawText(270, kumulierung.compare(QLatin1String("J"), Qt::CaseInsensitive) == 0 ? 1990 : 2120,
                    QStringLiteral("X"));
    step(60);
    put(QStringLiteral("F2_9_2"), 840, 1980);
    step(70);
    const print::FontSpec normal = canvas.font();
    print::FontSpec small = normal;
    small.height = 30;
    canvas.setFont(small);
    put(QStringLiteral("F2_1"), 1510, 2235);
    put(QStringLiteral("F2_2"), 1760, 2235);
    canvas.setFont(normal);
    step(80);
    put(QStringLiteral("F2_3"), 880, 2360);
    step(90);
    put(QStringLiteral("F2_4_1"), 220, 2715);
    put(QStringLiteral("F2_4_2"), 220, 2755);
    for (int line = 1; line <= 4; ++line)
        put(QStringLiteral("F2_5_%1").arg(line), 520, 2635 + 40 * (line - 1));
    put(QStringLiteral("F2_6"), 1640, 2755);
    step(100);
}

const print::PrintWindowDef &printWindowDef() {
    static const print::PrintWindowDef def{
        .caption = QStringLiteral("Langzeitlieferantenerklärung - DRUCK"),
        .pages = {{.settingsRow = SettingsRow,
                   .jobTitle = JobTitle,
                   .routine =
                       [](print::PageRun &run) {
                           Seite1(run.canvas, run.document, run.progressCallback());
                       }}},
    };
    return def;
}

} // namespace dvl::nonprefsupplier
