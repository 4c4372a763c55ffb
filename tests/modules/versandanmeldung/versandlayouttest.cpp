/*
 * Prints one sheet of a four-item declaration into a recording sink and looks up a single text by
 * its position. Each Anchor case names the fields to store, the sheet to print and the text and
 * font height expected at one place. The parameterised test stores the declaration, opens the
 * print window, sets the options and confirms, in that order, and then inspects the one recorded
 * job. A separate test covers a declaration without items.
 */
#include "versandprintfixture.h"

#include <QCheckBox>

using namespace dvl;
using namespace dvl::versand;
using dvl::print::CanvasItem;
using dvl::print::RecordedJob;

namespace {

using C = VersandPrintFixture::Choice;

/// The text at a sheet position of a job with its font height; empty when none.
std::pair<QString, int> at(const RecordedJob &job, int x, int y) {
    // Only the first text at the position counts. With none the result is an empty text and height
    // 0, which matches no filled case.
    const QVector<CanvasItem> items = job.canvas.textsAt(x, y);
    if (items.isEmpty()) return {};
    return {items.first().text, items.first().font.height};
}

// An empty text turns the case round: it then demands that nothing is printed at the position, and
// height is not read.
struct Anchor {
    const char *name;
    QVariantMap document; // fields of the declaration
    QVariantMap item;     // fields of every item
    bool vorab;           // "VorabStempler" checked
    int sheet;            // 1, or 2 for the continuation sheet with items 2 to 4
    int x, y;
    QString text; // empty: nothing there
    int height;
};

class Layout : public VersandPrintFixture, public ::testing::WithParamInterface<Anchor> {};

// Each field at its place on its sheet, in its height; a continuation sheet's
// item k (0, 1, 2) stands 590 lower per place.
TEST_P(Layout, placesTheFieldAtItsBoxInItsHeight) {
    const Anchor &a = GetParam();
    // Four items fill the first sheet with item 1 and all three places of sheet 2 with items 2 to
    // 4. All get the same fields, so the position alone tells which place printed them.
    addDeclaration(5, 4, a.document, [&](int) { return a.item; });
    openPrint(5);
    m_print->CheckBox1->setChecked(a.vorab);
    choose(C::Single, QString::number(a.sheet));
    clickOk();
    // One chosen sheet must give exactly one job, which the access to job 0 relies on.
    ASSERT_EQ(sink.count(), 1);
    const RecordedJob &job = sink.job(0);
    // The text streamed in the failure message is evaluated only when the check fails, so first()
    // is never called on an empty list.
    if (a.text.isEmpty())
        EXPECT_TRUE(job.canvas.textsAt(a.x, a.y).isEmpty())
            << job.canvas.textsAt(a.x, a.y).first().text.toStdString();
    else
        EXPECT_EQ(at(job, a.x, a.y), std::pair(a.text, a.height));
    EXPECT_EQ(job.canvas.font().height, 40) << "the font is back at 40 after every block";
}

const QVariantMap noItem;

// On sheet 2 the height shows the place: 970 is 380 + 590, so the mass belongs to item 3 at the
// second place, and 1480 is 300 + 2 * 590, the number of item 4. Pairs of cases mark the limits of
// a rule: a small j prints the x and a capital J does not, and pre-stamping drops the declarant
// but keeps the country. With both currency flags set DEM wins, and with neither the place stays
// empty.
INSTANTIATE_TEST_SUITE_P(
    Versand, Layout,
    ::testing::Values(
        Anchor{"transitOffice", {{"F51_4", "DE007"}}, noItem, false, 1, 1150, 2400, "DE007", 40},
        Anchor{"principalNumber", {{"f50_2", "HV-1"}}, noItem, false, 1, 660, 2120, "HV-1", 40},
        Anchor{"signTypedBesideZeichen", {{"D5", "Z-99"}}, noItem, false, 1, 260, 2660, "Z-99", 40},
        Anchor{"limitTypedBesideFrist", {{"D4", "31.12."}}, noItem, false, 1, 310, 2700, "31.12.", 40},
        Anchor{"markJ", {{"f44_10", "j"}}, noItem, false, 1, 240, 1565, "x", 40},
        Anchor{"markCapitalJ", {{"f44_10", "J"}}, noItem, false, 1, 240, 1565, {}, 40},
        Anchor{"declarant", {{"f14_0", "AN-1"}}, noItem, false, 1, 660, 590, "AN-1", 40},
        Anchor{"declarantLeftOutPreStamped", {{"f14_0", "AN-1"}}, noItem, true, 1, 660, 590, {}, 40},
        Anchor{
            "countryKeptPreStamped", {{"F15", "DEUTSCHLAND"}}, noItem, true, 1, 1150, 625, "DEUTSCHLAND", 40},
        Anchor{"masterBoxFortyFour", {{"f44_6", "Zeile 4"}}, noItem, false, 1, 245, 1640, "Zeile 4", 40},
        Anchor{"firstItemNumber", {}, noItem, false, 1, 1250, 1130, "1", 40},
        Anchor{"firstItemsBoxFortyFourNotPrinted", {}, {{"f44_1", "Vermerk"}}, false, 1, 230, 650, {}, 40},
        Anchor{"firstItemsMassTwoNotPrinted", {}, {{"f35_2", "KG"}}, false, 1, 1910, 380, {}, 40},
        Anchor{"firstItemsCurrency", {}, {{"EURO", true}}, false, 1, 1370, 1650, "EUR", 40},
        Anchor{"office", {{"A2", "ZOLL 2"}}, noItem, false, 2, 1470, 210, "ZOLL 2", 40},
        Anchor{"sheetCount", {{"f3_2", "2"}}, noItem, false, 2, 1245, 220, "2", 40},
        Anchor{"massTwoAtPlaceTwo", {}, {{"f35_2", "KG"}}, false, 2, 1910, 970, "KG", 40},
        Anchor{"numberAtPlaceThree", {}, noItem, false, 2, 1270, 1480, "4", 40},
        Anchor{
            "boxFortyFourLineFourSmall", {}, {{"f44_4", "Vermerk"}}, false, 2, 230, 770 + 590, "Vermerk", 30},
        Anchor{"returnMarkAfterwardsAtForty",
               {},
               {{"f44_4", "V"}, {"Ret", "RET"}},
               false,
               2,
               1380,
               720 + 590,
               "RET",
               40},
        Anchor{"euroAlone", {}, {{"EURO", true}}, false, 2, 1380, 830 + 1180, "EUR", 40},
        Anchor{"markBothDem", {}, {{"EURO", true}, {"DM", true}}, false, 2, 1380, 830, "DEM", 40},
        Anchor{"neitherFlag", {}, noItem, false, 2, 1380, 830, {}, 40}),
    [](const auto &info) { return std::string(info.param.name); });

// The item number stands where there is one: not on the first sheet of a
// declaration without items.
TEST_F(VersandPrintFixture, noItemNumberOnTheFirstSheetWithoutItems) {
    addDeclaration(5, 0);
    openPrint(5);
    clickOk();
    ASSERT_EQ(sink.count(), 1);
    // The same position carries a 1 in the firstItemNumber case, so an empty place here comes from
    // the missing item.
    EXPECT_TRUE(sink.job(0).canvas.textsAt(1250, 1130).isEmpty());
}

} // namespace
