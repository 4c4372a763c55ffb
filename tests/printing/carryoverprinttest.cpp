// The declaration print loop as the statistical declaration uses it: no form
// choice, no orientation warning, landscape when nothing is chosen, four
// running totals.
#include "declaration/carryoverprint.h"
#include "print/printjob.h"
#include "printfixture.h"
#include "testenv.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace dvl;
using namespace dvl::print;
using namespace printtest;

namespace {

/// What a routine saw of one sheet.
struct Seen {
    // The sheet counts from 1 within its copy, and sheets is the number in one copy.
    int sheet, sheets;
    bool carried, last;
    QStringList items;
    // The fourth running total as the sheet found it, before adding its own items.
    qint64 totalBefore;
};

// Builds a print definition whose routines draw nothing and only note what they were given. seen
// and kinds grow together, so the same index in both means the same call.
class CarryOverPrintTest : public PrintFixture {
protected:
    CarryOverPrintDef def() {
        // Makes the routine for one kind of form. The inner lambda copies kind, because the window
        // calls it long after this call has returned; it also holds the fixture, which therefore
        // has to outlive the window.
        auto routine = [this](const QString &kind) {
            return [this, kind](CarryOverSheet &s) {
                QStringList texts;
                for (const QVariantMap &item : s.items)
                    texts << item.value("Text").toString();
                // Has to come before the add below, or totalBefore would already include this
                // sheet's items.
                seen.append({s.sheet, s.sheets, s.carried, s.last(), texts, s.totals.value(3)});
                kinds << kind;
                // Counts each item as one whole unit, so a full sheet of four hands 4 * num::Scale
                // on to the next.
                s.totals.add(3, num::Scale * s.items.size());
            };
        };
        return {.caption = "Zollanmeldung - Druck",
                .mainRow = FrontRow,
                .formats = {"Hoch-Format", "Quer-Format"},
                .landscapeWithoutChoice = true,
                .pagesCaption = "Formular Druck",
                .pages = {"nur Haupseiten", "nur Ergänungsblätter", "Alle Seiten"},
                .main = {.settingsRow = FrontRow,
                         .prompt = "Bitte Legen Sie %1 Formular(e) 0415 in den Drucker ein!",
                         .jobTitle = [](int) { return QStringLiteral("Haupt"); },
                         .totals = 4,
                         .routine = routine("Haupt")},
                .continuation = {.settingsRow = BackRow,
                                 .prompt = "Bitte Legen Sie %1 Formual(e) 0416 in den Drucker ein!",
                                 .jobTitle = [](int) { return QStringLiteral("Ergänzung"); },
                                 .totals = 4,
                                 .routine = routine("Ergänzung")}};
    }
    QVector<Seen> seen;
    QStringList kinds;
    RecordingJobSink sink;
};

TEST_F(CarryOverPrintTest, withoutChoicesItPrintsLandscapeSheetsOfFourItemsEachCopyFromZero) {
    addDocument(2, {});
    // Five items at four a sheet make two sheets, the second holding only "Ware 5".
    for (int pos = 1; pos <= 5; ++pos)
        addItem(2, pos, QStringLiteral("Ware %1").arg(pos));
    setRow(FrontRow, {{"Anzahl_Kopien", 2}});
    CarryOverPrintWindow w(context, def());
    w.setJobSink(&sink);
    ASSERT_TRUE(w.findDocument(2));
    EXPECT_EQ(w.formButton(0), nullptr);
    EXPECT_EQ(w.sheetCount(), 2);
    // Has to exist before the click, during which both prompts come up.
    dvltest::MessageRecorder messages;
    w.show();
    QTest::mouseClick(w.findChild<QPushButton *>("BtnOK"), Qt::LeftButton);
    EXPECT_EQ(messages.texts(), (QStringList{"Bitte Legen Sie 2 Formular(e) 0415 in den Drucker ein!",
                                             "Bitte Legen Sie 2 Formual(e) 0416 in den Drucker ein!"}));
    // Each routine runs over all sheets of a copy, not just over one of them: two copies of two
    // sheets make four main calls. The continuation's row is not set here and gives one pass of
    // two.
    EXPECT_EQ(kinds, (QStringList{"Haupt", "Haupt", "Haupt", "Haupt", "Ergänzung", "Ergänzung"}));
    // Each sheet is a job of its own, so six routine calls make six jobs.
    ASSERT_EQ(sink.count(), 6);
    for (int i = 0; i < sink.count(); ++i)
        EXPECT_TRUE(sink.job(i).spec.sideways) << i;
    const QStringList firstSheet{"Ware 1", "Ware 2", "Ware 3", "Ware 4"};
    const QStringList secondSheet{"Ware 5"};
    // Three passes over the same two sheets, two for the main form and one for the continuation.
    // Each pass starts at 0 again; a total kept from the pass before would show up in the third
    // entry.
    const QVector<std::tuple<int, bool, bool, QStringList, qint64>> expected{
        {1, false, false, firstSheet, 0}, {2, true, true, secondSheet, 4 * num::Scale},
        {1, false, false, firstSheet, 0}, {2, true, true, secondSheet, 4 * num::Scale},
        {1, false, false, firstSheet, 0}, {2, true, true, secondSheet, 4 * num::Scale}};
    // Stops the test on a difference, since the loop reads expected at seen's indices.
    ASSERT_EQ(seen.size(), expected.size());
    for (int i = 0; i < seen.size(); ++i) {
        const auto &[sheet, carried, last, items, before] = expected[i];
        EXPECT_EQ(seen[i].sheet, sheet) << i;
        EXPECT_EQ(seen[i].sheets, 2) << i;
        EXPECT_EQ(seen[i].carried, carried) << i;
        EXPECT_EQ(seen[i].last, last) << i;
        EXPECT_EQ(seen[i].items, items) << i;
        EXPECT_EQ(seen[i].totalBefore, before) << i;
    }
    // The window has closed itself after printing.
    EXPECT_FALSE(w.isVisible());
}

} // namespace
