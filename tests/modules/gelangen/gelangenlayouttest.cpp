// The printed certificate on a recording canvas: wording and data at their
// places in each language, the fonts, the centred headings, the rules and
// what an empty field leaves.
#include "documentfixture.h"
#include "gelangendata.h"
#include "gelangensheet.h"
#include "print/fonts.h"

using namespace dvl;
using namespace dvl::gelangen;
using print::CanvasItem;
using print::FontSpec;
using print::RecordingCanvas;

namespace {

// The fonts the sheet is expected to use, written out here by value so that a change in the
// printing code shows up as a failure.
const FontSpec data{.family = "Courier New", .height = 40, .bold = true};
const FontSpec caption{.family = "Arial", .height = 35};
const FontSpec sentence{.family = "Arial", .height = 45};
const FontSpec heading{.family = "Arial", .height = 50, .bold = true};
// Markers share the caption's font. It is a copy, so caption has to be defined above it.
const FontSpec marker = caption;

// The tests that must hold for the whole sheet loop over this list; a further language has to be
// added here to be covered.
const Language languages[] = {Language::German, Language::English, Language::French};

// Prints one stored certificate onto a recording canvas and offers lookups by kind or by exact
// text. The tests call print() first and then look at m_canvas and m_progress, which hold the
// latest print alone.
class GelangenLayoutTest : public dvltest::DocumentFixture {
protected:
    // The base class prepares the database first; the table of the certificates is opened in it
    // afterwards.
    void SetUp() override {
        DocumentFixture::SetUp();
        openDocumentTable(gelangenTable(), DatabaseFile);
    }
    /// Stores certificate 1 with these values and prints it in the language.
    void print(const QVariantMap &values, Language language) {
        // Empties the table so that the certificate stored next is the only one. The refresh then
        // lets the open document notice the deletion, which was made past it by direct SQL.
        ASSERT_TRUE(documentDb.exec(QStringLiteral("DELETE FROM \"Gelangen\"")));
        doc->refresh();
        storeDocument(values);
        // Both recordings are cleared because tests print several times in a loop, and texts left
        // from the last language would count as duplicates.
        m_canvas.clear();
        m_progress.clear();
        printSheet(m_canvas, *doc, language, [this](int v) { m_progress << v; });
    }
    /// Every field holds its own name.
    static QVariantMap everyField() {
        // Because a field's text is its name, finding "Menge1" at a point proves that this field
        // and no other was printed there.
        QVariantMap values;
        for (const QString &field : entryFields())
            values.insert(field, field);
        return values;
    }
    // Returns the items in the order they were drawn, which the check of the rules relies on.
    QVector<CanvasItem> items(CanvasItem::Kind kind) const {
        QVector<CanvasItem> found;
        for (const CanvasItem &item : m_canvas.items())
            if (item.kind == kind) found << item;
        return found;
    }
    /// The one text item with exactly this text.
    CanvasItem only(const QString &text) const {
        QVector<CanvasItem> found;
        for (const CanvasItem &item : m_canvas.texts())
            if (item.text == text) found << item;
        EXPECT_EQ(found.size(), 1) << text.toStdString();
        // With no match value(0) gives an empty item instead of reading past the end, so the test
        // goes on and reports the wrong position too.
        return found.value(0);
    }
    // The text must occur exactly once on the sheet; for one that repeats, look it up by position
    // instead.
    void expectAt(const QString &text, int x, int y, const FontSpec &font) const {
        SCOPED_TRACE(text.toStdString());
        const CanvasItem item = only(text);
        EXPECT_EQ(item.x, x);
        EXPECT_EQ(item.y, y);
        EXPECT_EQ(item.font, font);
    }

    RecordingCanvas m_canvas;
    // The values the sheet reports through its progress callback.
    QVector<int> m_progress;
};

TEST_F(GelangenLayoutTest, everyFieldStandsAtItsPlaceInTheDataFontInEveryLanguage) {
    // The two lines of a pair lie 40 apart, for instance 460 and 500. The left edge is 150
    // throughout.
    const QPair<const char *, int> anchors[] = {
        {"NameAnschrift1", 460}, {"NameAnschrift2", 500}, {"Menge1", 810},  {"Menge2", 850},
        {"Bezeichnung1", 1010},  {"Bezeichnung2", 1050},  {"Datum2", 1290}, {"Datum3", 1550},
        {"StaatOrt1", 1770},     {"StaatOrt2", 1810},     {"Datum1", 2070}, {"Unterschrift", 2230},
    };
    for (const Language language : languages) {
        SCOPED_TRACE(int(language));
        print(everyField(), language);
        for (const auto &[field, y] : anchors)
            expectAt(QString::fromLatin1(field), 150, y, data);
        EXPECT_EQ(m_canvas.sheetCount(), 1);
        // One sheet reports its progress once, with the value 0.
        EXPECT_EQ(m_progress, QVector<int>{0});
    }
}

TEST_F(GelangenLayoutTest, germanWordingStandsAtItsPlacesWithoutMarkersAfterTheStatement) {
    print(everyField(), Language::German);
    expectAt("(Datum der Ausstellung der Bestätigung)", 150, 2130, caption);
    expectAt("1) Nichtzutreffendes streichen.", 150, 2440, caption);
    expectAt("Hiermit bestätige ich als Abnehmer, dass ich folgenden Gegenstand / dass folgender Gegen-", 150,
             620, sentence);
    expectAt("stand einer innergemeinschaftlichen Lieferung", 150, 670, sentence);
    expectAt("am", 150, 1170, sentence);
    expectAt("liefernde Unternhemer den Liefergegenstand befördert oder versendet hat oder wenn der "
             "Abnehmer den Liefergegen-",
             150, 1395, caption);
    expectAt("stand versendet hat)", 150, 1440, caption);
    // The markers: only those after the place and after "received / reached".
    const int w2 = print::measureText(sentence, "in / nach");
    const int w3 = print::measureText(sentence, "erhalten habe / gelangt ist");
    QVector<CanvasItem> markers;
    // Trimming finds a marker with or without its leading blank. The footnote "1)
    // Nichtzutreffendes streichen." does not match, as the whole text is compared.
    for (const CanvasItem &item : m_canvas.texts())
        if (item.text.trimmed() == "1)") markers << item;
    ASSERT_EQ(markers.size(), 2);
    EXPECT_EQ(markers[0].x, 150 + w2);
    EXPECT_EQ(markers[0].y, 1660);
    EXPECT_EQ(markers[1].x, 150 + w3);
    EXPECT_EQ(markers[1].y, 1970);
    for (const CanvasItem &m : markers) {
        EXPECT_EQ(m.text, " 1)");
        EXPECT_EQ(m.font, marker);
    }
}

TEST_F(GelangenLayoutTest, englishStatementCarriesTheRaisedMarkerAndGoesOnAfterIt) {
    print(everyField(), Language::English);
    const QString s1 = "I as the customer hereby certify my receipt / the entry";
    expectAt(s1, 150, 620, sentence);
    // The line consists of three pieces set end to end: the sentence, the marker in its smaller
    // font, 10 higher at 610, and the rest of the sentence back at 620. Each start is the previous
    // start plus the measured width of the piece before.
    const int markerX = 150 + print::measureText(sentence, s1);
    expectAt("1)", markerX, 610, marker);
    expectAt(" of the following object of an intra-", markerX + print::measureText(marker, "1)"), 620,
             sentence);
    expectAt("Community supply", 150, 670, sentence);
    expectAt("on", 150, 1170, sentence);
    expectAt("(Date of issue of the certificate)", 150, 2130, caption);
    // Of the wording's third caption line English has none.
    EXPECT_TRUE(m_canvas.textsAt(150, 1440).isEmpty());
}

TEST_F(GelangenLayoutTest, frenchStatementLinesEndInTheirMarkers) {
    print(everyField(), Language::French);
    const QString s1 = "J'atteste par les présentes en qualité de destinataire que j'ai reçu";
    const QString s2 = "suivant ayant fait l'objet d'une livraison intracommunautaire est parvenu";
    expectAt(s1, 150, 620, sentence);
    // The first marker stands inside the line and is raised to 610; the text goes on after its
    // width, as in the English statement.
    const int m1 = 150 + print::measureText(sentence, s1);
    expectAt("1)", m1, 610, marker);
    expectAt(" le bien suivant/que le bien", m1 + print::measureText(marker, "1)"), 620, sentence);
    expectAt(s2, 150, 670, sentence);
    // The marker that ends the second line is " 1)" with a blank and sits at 680, 10 below its
    // line at 670. It is looked up by position, which works even if the same text stands elsewhere
    // on the sheet.
    const QVector<CanvasItem> m2 = m_canvas.textsAt(150 + print::measureText(sentence, s2), 680);
    ASSERT_EQ(m2.size(), 1);
    EXPECT_EQ(m2[0].text, " 1)");
    EXPECT_EQ(m2[0].font, marker);
    expectAt("le", 150, 1170, sentence);
    expectAt("objet de la livraison)", 150, 1440, caption);
}

TEST_F(GelangenLayoutTest, headingsAreCentredOnTheSheetInTheHeadingFont) {
    for (const Language language : languages) {
        SCOPED_TRACE(int(language));
        print({}, language);
        // The place is calculated from the measured width, so the test holds for wordings of
        // different length in the three languages.
        for (const auto &[key, y] : {QPair<QString, int>{"H1", 200}, {"H2", 270}}) {
            const QString text = wording(key, language);
            const int width = print::measureText(heading, text);
            expectAt(text, centredX(width), y, heading);
            // An empty heading would have width 0 and could still sit at the calculated place, so
            // the width is checked as well.
            EXPECT_GT(width, 0);
        }
    }
}

// The result is (2100 - width) / 2 in integer division: 1999 gives 101 / 2 = 50, and 2101 gives -1
// / 2 = 0. From 2102 on the start is negative, down to -100 for both 2300 and 2301.
TEST_F(GelangenLayoutTest, centringCutsTheHalfTowardZeroAndGoesLeftOfTheSheetForWiderTexts) {
    const QPair<int, int> cases[] = {
        {0, 1050}, {1000, 550}, {2000, 50}, {1999, 50},   {2099, 0},    {2100, 0},
        {2101, 0}, {2102, -1},  {2103, -1}, {2300, -100}, {2301, -100},
    };
    for (const auto &[width, x] : cases)
        EXPECT_EQ(centredX(width), x) << width;
}

TEST_F(GelangenLayoutTest, printFontStylesAndAnyOtherNumberLeavesTheFont) {
    // The last case, -1, stands for a number without a style: the font set before the call must
    // still be there.
    const QPair<int, FontSpec> cases[] = {
        {0, data}, {1, caption}, {2, sentence}, {3, heading}, {-1, heading}};
    for (const auto &[style, font] : cases) {
        SCOPED_TRACE(style);
        RecordingCanvas canvas;
        // Sets a known font first, so that "left unchanged" can be told from a font the call has
        // chosen.
        canvas.setFont(heading);
        SetPrintFont(canvas, style);
        EXPECT_EQ(canvas.font(), font);
    }
}

TEST_F(GelangenLayoutTest, anEmptyCertificatePrintsTheRulesAndTheWordingAndNoData) {
    for (const Language language : languages) {
        SCOPED_TRACE(int(language));
        print({}, language);
        // The rules are level lines from 150 to 2000, and their heights must come in drawing order
        // from top to bottom. They do not depend on the language or on any data.
        const QVector<CanvasItem> rules = items(CanvasItem::Kind::Line);
        QVector<int> ys;
        for (const CanvasItem &rule : rules) {
            EXPECT_EQ(rule.x, 150);
            EXPECT_EQ(rule.x2, 2000);
            EXPECT_EQ(rule.y2, rule.y);
            ys << rule.y;
        }
        EXPECT_EQ(ys, (QVector<int>{550, 900, 1100, 1340, 1600, 1860, 2120, 2280}));
        // Every wording of the language, once each; nothing in the data font.
        QStringList expected;
        // Wordings that a language leaves empty are skipped, as English does with its third
        // caption line; the sheet must draw no text for them.
        for (const QString &key : wordingKeys())
            if (!wording(key, language).isEmpty()) expected << wording(key, language);
        QStringList printed;
        for (const CanvasItem &item : m_canvas.texts()) {
            printed << item.text;
            EXPECT_NE(item.font.family, QStringLiteral("Courier New")) << item.text.toStdString();
        }
        // Sorting leaves the order of drawing out of the comparison but keeps duplicates, so a
        // wording printed twice fails.
        printed.sort();
        expected.sort();
        EXPECT_EQ(printed, expected);
        for (const QString &caption :
             {wording("C1", language), wording("C8", language), wording("F", language)})
            EXPECT_EQ(only(caption).x, 150);
    }
}

TEST_F(GelangenLayoutTest, theDateOfIssueAndTheEndOfTransportPrintOnlyAtTheirOwnPlaces) {
    struct Case {
        const char *field;
        int y;
    };
    for (const Case c : {Case{"Datum1", 2070}, Case{"Datum3", 1550}, Case{"Datum2", 1290}}) {
        SCOPED_TRACE(c.field);
        // With one field filled, whatever appears in the data font must come from it. A date that
        // was also printed in another date's place would make a second item and fail the count.
        print({{c.field, "24.12.2024"}}, Language::German);
        QVector<CanvasItem> data;
        for (const CanvasItem &item : m_canvas.texts())
            if (item.font.family == QStringLiteral("Courier New")) data << item;
        ASSERT_EQ(data.size(), 1);
        EXPECT_EQ(data[0].text, QStringLiteral("24.12.2024"));
        EXPECT_EQ(data[0].x, 150);
        // The three dates share the left edge, so the height alone tells them apart.
        EXPECT_EQ(data[0].y, c.y);
    }
}

} // namespace
