/*
 * Draws the certificate's two pages onto a recording canvas and checks text, position and font of
 * what was drawn. A test stores a certificate with store(), passes doc to seite1 for the front or
 * seite2 for the back, and then reads the canvas items. Several front page tests fill each text
 * field with its own name, so a printed string tells its source field. The optional callback of
 * both page functions reports progress and is checked against what had been drawn by then.
 */
#include "ursprungdoc.h"
#include "ursprungpages.h"

#include <QDate>

using dvl::print::Align;
using dvl::print::CanvasItem;
using dvl::print::RecordingCanvas;
using dvl::ursprung::seite1;
using dvl::ursprung::seite2;

namespace {

/// A certificate in which every field holds its own name (the quantity
/// fields are short enough), so each printed text tells where it came from.
QVariantMap everyFieldNamed() {
    QVariantMap values;
    // Belegnr is an integer and Datum a date, so neither can hold its own name and the loop leaves
    // both out.
    for (const dvl::db::Field &f : dvl::ursprung::ursprungTable().fields) {
        if (f.type == dvl::db::FieldType::String || f.type == dvl::db::FieldType::Memo)
            values.insert(f.name, f.name);
    }
    values.insert(QStringLiteral("Datum"), QDate(2025, 3, 14));
    return values;
}

class UrsprungLayoutTest : public UrsprungDocFixture {
protected:
    const CanvasItem &printed(const RecordingCanvas &canvas, const QString &text) {
        // A missing text is recorded as a failure, yet the caller still gets a valid reference to
        // the shared empty item, so its further checks run instead of reading through null. EXPECT
        // is needed here because ASSERT only works in functions returning void.
        const CanvasItem *item = canvas.findText(text);
        static const CanvasItem none;
        EXPECT_NE(item, nullptr) << text.toStdString() << " not printed";
        return item ? *item : none;
    }
};

TEST_F(UrsprungLayoutTest, frontPageAnchorsOfEveryBlock) {
    store(1, everyFieldNamed());
    RecordingCanvas canvas;
    seite1(canvas, *doc);
    struct Anchor {
        const char *field;
        int x;
        int y;
        int height;
    };
    // Coordinates are tenths of a millimetre, so x 1150 is 115 mm. Box lines step by 40 and goods
    // rows by 35: We1_5 lies at 180 + 4 * 40 = 340, Eintrag30_1 at 1285 + 26 * 35 = 2195. Checking
    // the first and last line of a box therefore also catches a wrong step.
    const Anchor anchors[] = {
        {"Nummer", 1150, 235, 40},       {"We1_1", 280, 180, 40},         {"We1_5", 280, 340, 40},
        {"We2_1", 280, 470, 40},         {"We2_8", 280, 750, 40},         {"We3", 1200, 690, 40},
        {"We3_2", 1200, 730, 40},        {"We3_3", 1200, 770, 40},        {"We4_1", 280, 860, 40},
        {"We4_6", 280, 1060, 40},        {"We5_1", 1200, 860, 40},        {"We5_6", 1200, 1060, 40},
        {"Eintrag4_1", 280, 1285, 35},   {"Eintrag4_2", 1660, 1285, 35},  {"Eintrag5_1", 280, 1320, 35},
        {"Eintrag12_2", 1660, 1565, 35}, {"Eintrag13_1", 280, 1600, 35},  {"Eintrag29_1", 280, 2160, 35},
        {"Eintrag30_1", 280, 2195, 35},  {"Eintrag30_2", 1660, 2195, 35},
    };
    for (const Anchor &a : anchors) {
        const CanvasItem &item = printed(canvas, QString::fromLatin1(a.field));
        EXPECT_EQ(item.x, a.x) << a.field;
        EXPECT_EQ(item.y, a.y) << a.field;
        EXPECT_EQ(item.font.height, a.height) << a.field;
        EXPECT_EQ(item.font.family, QStringLiteral("Courier New")) << a.field;
        EXPECT_FALSE(item.font.bold) << a.field;
        EXPECT_EQ(item.align, Align::Left) << a.field;
    }
}

TEST_F(UrsprungLayoutTest, everyLineOfEveryBoxPrintsOnceAndNothingElse) {
    // With no text field empty, a line that is left out, printed twice or added changes the total
    // of 83.
    store(1, everyFieldNamed());
    RecordingCanvas canvas;
    seite1(canvas, *doc);
    // Nummer, 5 + 8 + 3 + 6 + 6 box lines, 27 goods rows of two fields.
    EXPECT_EQ(canvas.texts().size(), 1 + 5 + 8 + 3 + 6 + 6 + 27 * 2);
    EXPECT_EQ(canvas.sheetCount(), 1);
    // Row 4 is the first one printed, so row 12 lies at 1285 + 35 * 8 = 1565. A quantity shares
    // the y of its goods text.
    for (int row = 4; row <= 30; ++row) {
        const CanvasItem &text = printed(canvas, QStringLiteral("Eintrag%1_1").arg(row));
        const CanvasItem &quantity = printed(canvas, QStringLiteral("Eintrag%1_2").arg(row));
        EXPECT_EQ(text.y, 1285 + 35 * (row - 4)) << row;
        EXPECT_EQ(quantity.y, text.y) << row;
    }
}

TEST_F(UrsprungLayoutTest, numberDateRowsOneToThreeAndTheMemoNeverPrintOnTheFront) {
    // No field name contains 4711 or 2025, so either one on the page could only come from the
    // document number or the date.
    store(4711, everyFieldNamed());
    RecordingCanvas canvas;
    seite1(canvas, *doc);
    for (const char *never :
         {"Eintrag1_1", "Eintrag1_2", "Eintrag2_1", "Eintrag2_2", "Eintrag3_1", "Eintrag3_2", "We9"})
        EXPECT_EQ(canvas.findText(QString::fromLatin1(never)), nullptr) << never;
    // A substring search also finds the number or the year inside a longer text, whatever the date
    // format.
    for (const CanvasItem &item : canvas.texts()) {
        EXPECT_FALSE(item.text.contains(QStringLiteral("4711"))) << item.text.toStdString();
        EXPECT_FALSE(item.text.contains(QStringLiteral("2025"))) << item.text.toStdString();
    }
}

TEST_F(UrsprungLayoutTest, emptyFieldsPrintNothingAndTextsPrintAsStored) {
    // The outer spaces of We1_3 must survive, and a null text must print nothing, just like the
    // fields not set here. We1_3 is the third line of its box, 180 + 2 * 40 = 260, and row 7 lies
    // at 1285 + 3 * 35 = 1390.
    store(2, {{QStringLiteral("We1_3"), QStringLiteral("  Hauptstraße 1 ")},
              {QStringLiteral("Eintrag7_2"), QStringLiteral("12,5 kg")},
              {QStringLiteral("We5_2"), QString()}});
    RecordingCanvas canvas;
    seite1(canvas, *doc);
    const QVector<CanvasItem> texts = canvas.texts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].text, QStringLiteral("  Hauptstraße 1 "));
    EXPECT_EQ(texts[0].x, 280);
    EXPECT_EQ(texts[0].y, 260);
    EXPECT_EQ(texts[1].text, QStringLiteral("12,5 kg"));
    EXPECT_EQ(texts[1].x, 1660);
    EXPECT_EQ(texts[1].y, 1390);
}

TEST_F(UrsprungLayoutTest, rowThirtyIsTheLastGoodsRowAndTheFontReturnsToForty) {
    store(3, {{QStringLiteral("Eintrag30_1"), QStringLiteral("27 Kisten Maschinenteile")},
              {QStringLiteral("Eintrag30_2"), QStringLiteral("1.250 kg")}});
    RecordingCanvas canvas;
    seite1(canvas, *doc);
    const CanvasItem &quantity = printed(canvas, QStringLiteral("1.250 kg"));
    EXPECT_EQ(quantity.x, 1660);
    EXPECT_EQ(quantity.y, 2195);
    EXPECT_EQ(quantity.font.height, 35);
    EXPECT_EQ(printed(canvas, QStringLiteral("27 Kisten Maschinenteile")).y, 2195);
    // The goods rows switch to height 35; after the last of them the canvas must have its default
    // font again.
    EXPECT_EQ(canvas.font(), dvl::print::FontSpec{});
}

TEST_F(UrsprungLayoutTest, frontProgressStepsAfterSenderBoxThreeBoxesFourFiveRowTwelveAndEnd) {
    store(1, everyFieldNamed());
    RecordingCanvas canvas;
    QList<int> values;
    QStringList lastPrinted;
    // Each report notes the text drawn last, which ties the step to a place in the drawing order.
    // constLast() needs at least one drawn text, so the first report may only come once something
    // is printed.
    seite1(canvas, *doc, [&](int value, int maximum) {
        EXPECT_EQ(maximum, 100);
        values << value;
        lastPrinted << canvas.texts().constLast().text;
    });
    EXPECT_EQ(values, (QList<int>{10, 30, 50, 70, 100}));
    EXPECT_EQ(lastPrinted[0], QStringLiteral("We1_5"));
    EXPECT_EQ(lastPrinted[1], QStringLiteral("We3_3"));
    EXPECT_EQ(lastPrinted[2], QStringLiteral("We5_6"));
    EXPECT_EQ(lastPrinted[3], QStringLiteral("Eintrag12_2"));
    EXPECT_EQ(lastPrinted[4], QStringLiteral("Eintrag30_2"));
}

TEST_F(UrsprungLayoutTest, eightyLineMemoPrintsEveryLineDownToY3360) {
    QStringList lines;
    for (int d = 0; d < 80; ++d)
        lines << QStringLiteral("Rückseite Zeile %1").arg(d);
    // The expected lines carry no line ending, so a carriage return left over from the "\r\n"
    // would fail the comparison. The sender is filled to show that no front page field gets onto
    // the back: the count must stay at 80.
    store(1, {{QStringLiteral("We9"), lines.join(QStringLiteral("\r\n"))},
              {QStringLiteral("We1_1"), QStringLiteral("Absender")}});
    RecordingCanvas canvas;
    QList<int> steps;
    int maximum = -1;
    seite2(canvas, *doc, [&](int value, int max) {
        steps << value;
        maximum = max;
    });
    const QVector<CanvasItem> texts = canvas.texts();
    ASSERT_EQ(texts.size(), 80);
    for (int d = 0; d < 80; ++d) {
        EXPECT_EQ(texts[d].text, lines[d]);
        EXPECT_EQ(texts[d].x, 120);
        // The last line, d = 79, lies at 200 + 40 * 79 = 3360.
        EXPECT_EQ(texts[d].y, 200 + 40 * d);
        EXPECT_EQ(texts[d].font, dvl::print::FontSpec{});
    }
    EXPECT_EQ(texts.first().y, 200);
    EXPECT_EQ(texts.last().y, 3360);
    EXPECT_EQ(maximum, 80);
    // There is one report more than there are lines: the count starts at 0 and ends at 80.
    EXPECT_EQ(steps.size(), 81);
    EXPECT_EQ(steps.first(), 0);
    EXPECT_EQ(steps.last(), 80);
}

TEST_F(UrsprungLayoutTest, backPageEmptyLinesKeepTheirPlaceAndPrintNothing) {
    struct Case {
        QString memo;
        QList<QPair<int, QString>> printed; // y, text
    };
    const Case cases[] = {
        {QString(), {}},
        {QStringLiteral("erste\n\ndritte\n"),
         {{200, QStringLiteral("erste")}, {280, QStringLiteral("dritte")}}},
        {QStringLiteral("\r\nzweite"), {{240, QStringLiteral("zweite")}}},
    };
    int nr = 10;
    for (const Case &c : cases) {
        // Each memo goes into a certificate of its own, starting with number 11.
        store(++nr, {{QStringLiteral("We9"), c.memo}});
        RecordingCanvas canvas;
        seite2(canvas, *doc);
        QList<QPair<int, QString>> got;
        for (const CanvasItem &item : canvas.texts())
            got.append({item.y, item.text});
        EXPECT_EQ(got, c.printed) << c.memo.toStdString();
    }
}

} // namespace
