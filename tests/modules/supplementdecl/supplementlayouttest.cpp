/*
 * Prints one six-item document in landscape into a job recorder and compares the recorded texts
 * with the places the forms reserve for them. printSix stores the document, drives the print
 * window and leaves four jobs in the fixture's sink: jobs 0 and 1 are the main sheets, jobs 2 and
 * 3 the continuation sheets, with up to four items on a sheet. The tests then pick a job by that
 * index and hand the expected texts to expectAnchors.
 */
#include "print/printjob.h"
#include "supplementfixture.h"
#include "tfrmergzoll_d.h"

#include <QPushButton>
#include <QRadioButton>

using namespace dvl;
using namespace dvl::supplementdecl;
using dvl::print::Align;
using dvl::print::CanvasItem;
using dvl::print::CarryOverPrintWindow;
using dvl::print::RecordedJob;
using dvl::print::RecordingJobSink;
using dvltest::MessageRecorder;

namespace {

/// Where a text stands on a sheet and how it is drawn.
struct Anchor {
    const char *text;
    // Tenths of a millimetre from the sheet's top-left corner, so x 1370 is 137.0 mm.
    int x, y;
    int height;
    Align align = Align::Left;
};

class SupplementLayoutTest : public SupplementFixture {
protected:
    /// Prints a document of six items on form `form` with every sheet, landscape.
    void printSix(int form, const QVariantMap &header) {
        addDocument(3, header);
        QVector<QVariantMap> items = numberedItems(6);
        addItems(3, items);
        printWindow(3, makePrintWindow);
        // The recorder has to exist before the click, because the print run puts up its paper
        // prompts inside clickOk.
        MessageRecorder messages;
        clickOk(1, form);
        ASSERT_EQ(sink.count(), 4);
    }
    static void expectAnchors(const RecordedJob &job, const QVector<Anchor> &anchors) {
        for (const Anchor &a : anchors) {
            // The lookup goes by the whole drawn text: ", " finds the lone separator, not the
            // longer line "Ort, 17.05.2024, Meier" that contains it.
            const CanvasItem *item = job.canvas.findText(QString::fromUtf8(a.text));
            ASSERT_NE(item, nullptr) << a.text;
            EXPECT_EQ(item->x, a.x) << a.text;
            EXPECT_EQ(item->y, a.y) << a.text;
            EXPECT_EQ(item->font.height, a.height) << a.text;
            EXPECT_EQ(item->align, a.align) << a.text;
        }
    }
    // Values keep their stored types, so the sheets have to format them: the date becomes
    // 17.05.2024 and 4321.5 becomes 4.321,50. EUSt_3 is the zero amount whose place must stay
    // empty.
    static QVariantMap header() {
        return {{"S1_1", "Anmelder GmbH"},
                {"S4_1", "4711"},
                {"S0_3", "Lager"},
                {"S6_3", "Ort"},
                {"Datum", QDate(2024, 5, 17)},
                {"S6_4", "Meier"},
                {"S2_1", "Bewilligung"},
                {"AbgabenZus_7", 4321.5},
                {"EUSt_3", 0.0}};
    }
};

// S4_1 is drawn one character to a box: of "4711" the 4 stands at 890 and the first 7 at 970, 80
// units further right.
TEST_F(SupplementLayoutTest, mainSheetStandsOnItsBoxes) {
    printSix(1, header());
    const RecordedJob &first = sink.job(0);
    expectAnchors(first, {{"Anmelder GmbH", 1370, 100, 30},
                          {"4", 890, 280, 40},
                          {"7", 970, 280, 40},
                          {"Lager", 690, 190, 40},
                          {"Bewilligung", 20, 280, 30},
                          {"Ort, 17.05.2024, Meier", 885, 1910, 30},
                          {", ", 885, 1950, 30}});
    // The second item's number opens its block.
    const auto second = first.canvas.textsAt(20, 700);
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second.first().text, "2");
}

TEST_F(SupplementLayoutTest, form0512LeavesTheProcedureBoxesEmptyAndAnEmptyDateBetweenItsSeparators) {
    QVariantMap values = header();
    values.insert("Datum", QVariant());
    printSix(0, values);
    EXPECT_EQ(sink.job(0).canvas.findText("Lager"), nullptr);
    EXPECT_NE(sink.job(0).canvas.findText("Ort, , Meier"), nullptr);
}

// Job 2 carries items 1 to 4 and job 3 items 5 and 6, which is why the last sheet's first captions
// end in 5.
TEST_F(SupplementLayoutTest, continuationSheetStandsOnItsColumns) {
    printSix(0, header());
    const RecordedJob &first = sink.job(2);
    const RecordedJob &last = sink.job(3);
    expectAnchors(first, {{"Anmelder GmbH", 500, 110, 40},
                          {"Bewilligung", 330, 1650, 40},
                          {"Ha1", 1410, 250, 30},
                          {"Aa1", 1690, 250, 30},
                          {"Hb1", 1410, 380, 30},
                          {"Ab1", 1690, 380, 30},
                          {"2,00", 2450, 900, 30, Align::Right}});
    // The captions of the sheet's own first item; the header's summaries on the last sheet only.
    expectAnchors(last, {{"Ha5", 1410, 250, 30}, {"4.321,50", 2160, 1940, 30, Align::Right}});
    EXPECT_EQ(first.canvas.findText("4.321,50"), nullptr);
    // Amounts of 0 leave their place empty.
    EXPECT_TRUE(last.canvas.textsAt(1270, 1730).isEmpty());
}

} // namespace
