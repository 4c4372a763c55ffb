// The printed declaration: every field at its place on the pre-printed form,
// the cumulation cross, the small font of the period and what never prints.
#include "db/database.h"
#include "db/table.h"
#include "nonprefsupplierdata.h"
#include "testenv.h"
#include "tfrmnonprefsupplier_d.h"

#include <QDate>

using namespace dvl;
using namespace dvl::nonprefsupplier;
using print::Align;
using print::CanvasItem;
using print::RecordingCanvas;

namespace {

/// A printed field: where its text must stand and in which height.
struct Anchor {
    // Doubles as the text looked for: everyPrintedField() stores each field's name as its value.
    const char *field;
    // Tenths of a millimetre from the sheet's top left corner, so 470, 490 is 47 mm across and 49
    // mm down.
    int x, y;
    // Left out in most entries; only the two period fields F2_1 and F2_2 give 30.
    int height = 40;
};

// Twenty fields. The five goods lines stand 65 apart, from 1100 to 1100 + 4 * 65 = 1360, and only
// their first column is listed because the others do not print.
const Anchor anchors[] = {
    {"Firma", 470, 490},   {"F1_1_1", 220, 1100}, {"F1_2_1", 220, 1165},    {"F1_3_1", 220, 1230},
    {"F1_4_1", 220, 1295}, {"F1_5_1", 220, 1360}, {"F1_6", 1670, 1450},     {"F2_7", 500, 1600},
    {"F2_8", 770, 1660},   {"F2_9_2", 840, 1980}, {"F2_1", 1510, 2235, 30}, {"F2_2", 1760, 2235, 30},
    {"F2_3", 880, 2360},   {"F2_4_1", 220, 2715}, {"F2_4_2", 220, 2755},    {"F2_5_1", 520, 2635},
    {"F2_5_2", 520, 2675}, {"F2_5_3", 520, 2715}, {"F2_5_4", 520, 2755},    {"F2_6", 1640, 2755},
};

class NonprefLayoutTest : public dvltest::SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        ASSERT_TRUE(m_db.open(m_temp.path() + QStringLiteral("/nonprefsupplier.abs"),
                              db::Database::Mode::CreateIfMissing));
        // The file is new and empty, so the table has to be created before it can be opened.
        ASSERT_TRUE(m_db.ensureTable(nonprefsupplierTable()));
        m_table = std::make_unique<db::Table>(m_db, nonprefsupplierTable());
        ASSERT_TRUE(m_table->open());
    }

    /// Stores document 1 with these values and prints it.
    void print(const QVariantMap &values) {
        // The ASSERT macros leave only this helper and not the test that called it. That is why
        // the tests go on to check the canvas themselves.
        ASSERT_TRUE(m_table->append());
        m_table->setValue(QStringLiteral("BelegNr"), 1);
        // A fixed date, so that numberDateAndTheOtherColumnsOfAGoodsLineNeverPrint can search the
        // output for its parts.
        m_table->setValue(QStringLiteral("Datum"), QDate(2024, 5, 17));
        for (auto it = values.begin(); it != values.end(); ++it)
            ASSERT_TRUE(m_table->setValue(it.key(), it.value())) << it.key().toStdString();
        ASSERT_TRUE(m_table->post()) << m_table->lastError().toStdString();
        // Canvas and progress are emptied for each print, so a test that prints several times sees
        // only the last run.
        m_canvas.clear();
        m_progress.clear();
        Seite1(m_canvas, *m_table, [this](int v) { m_progress << v; });
    }
    /// Every printed field holds its own name as text.
    static QVariantMap everyPrintedField() {
        QVariantMap values;
        for (const Anchor &a : anchors)
            values.insert(a.field, QString::fromLatin1(a.field));
        return values;
    }
    // Matches the whole text, so an X inside a longer text does not count as a cross.
    QVector<CanvasItem> crosses() const {
        QVector<CanvasItem> found;
        for (const CanvasItem &item : m_canvas.texts())
            if (item.text == QLatin1String("X")) found << item;
        return found;
    }

    // Declared before m_table, which is built on it: members are destroyed in reverse order, so
    // the table goes before its connection.
    db::Database m_db;
    std::unique_ptr<db::Table> m_table;
    RecordingCanvas m_canvas;
    QVector<int> m_progress;
};

TEST_F(NonprefLayoutTest, everyFieldStandsAtItsSheetPositionInItsHeight) {
    QVariantMap values = everyPrintedField();
    // F2_9_1 is not among the anchors, as it prints as a cross and not as text. It is therefore
    // set separately.
    values.insert(QStringLiteral("F2_9_1"), QStringLiteral("J"));
    print(values);
    for (const Anchor &a : anchors) {
        SCOPED_TRACE(a.field);
        const CanvasItem *item = m_canvas.findText(QString::fromLatin1(a.field));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->x, a.x);
        EXPECT_EQ(item->y, a.y);
        EXPECT_EQ(item->font.height, a.height);
        EXPECT_EQ(item->font.family, QStringLiteral("Courier New"));
        EXPECT_FALSE(item->font.bold);
        EXPECT_EQ(item->align, Align::Left);
    }
    // The fields and the cross, nothing else; all on one sheet.
    EXPECT_EQ(m_canvas.texts().size(), std::size(anchors) + 1);
    // Together with the count above (20 fields and 1 cross make 21 texts) this rules out stray
    // output and a second page.
    EXPECT_EQ(m_canvas.sheetCount(), 1);
}

TEST_F(NonprefLayoutTest, theSmallPeriodFontReturnsToTheNormalHeightForWhatFollows) {
    print(everyPrintedField());
    const QVector<CanvasItem> texts = m_canvas.texts();
    for (const CanvasItem &item : texts) {
        SCOPED_TRACE(item.text.toStdString());
        // Exactly these two texts may be small. The cross is covered as well, since the loop runs
        // over all texts.
        const bool period = item.text == QLatin1String("F2_1") || item.text == QLatin1String("F2_2");
        EXPECT_EQ(item.font.height, period ? 30 : 40);
    }
    // The period is followed by F2_3 in the normal height.
    const auto f22 =
        std::find_if(texts.begin(), texts.end(), [](const CanvasItem &i) { return i.text == "F2_2"; });
    // Both iterators are checked before use: F2_2 must be found, and it must not be the last text.
    ASSERT_NE(f22, texts.end());
    ASSERT_NE(f22 + 1, texts.end());
    EXPECT_EQ((f22 + 1)->text, QStringLiteral("F2_3"));
    EXPECT_EQ((f22 + 1)->font.height, 40);
}

TEST_F(NonprefLayoutTest, cumulationCrossStandsAtAppliedOnlyForJ) {
    struct Case {
        QString value;
        int y;
    };
    // Upper and lower case J put the cross at 1990, while N and an empty field put it at 2120. An
    // undecided document thus prints the same cross as N.
    const Case cases[] = {{"J", 1990}, {"N", 2120}, {"", 2120}, {"j", 1990}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        // print() stores document 1 every time and the number is a unique key, so the row of the
        // previous case has to go first.
        ASSERT_TRUE(m_db.exec(QStringLiteral("DELETE FROM \"nonprefsupplier\"")));
        // The row was deleted by SQL, past the open table, which therefore has to read its rows
        // anew before print() appends.
        m_table->refresh();
        print({{"F2_9_1", c.value}});
        const QVector<CanvasItem> x = crosses();
        ASSERT_EQ(x.size(), 1);
        EXPECT_EQ(x[0].x, 270);
        EXPECT_EQ(x[0].y, c.y);
        EXPECT_EQ(x[0].font.height, 40);
    }
}

// Number and date are stored even here, yet the cross is the only text.
TEST_F(NonprefLayoutTest, emptyDocumentPrintsOnlyTheNoCumulationCross) {
    print({});
    ASSERT_EQ(m_canvas.texts().size(), 1);
    EXPECT_EQ(m_canvas.texts()[0].text, QStringLiteral("X"));
    EXPECT_EQ(m_canvas.texts()[0].y, 2120);
}

TEST_F(NonprefLayoutTest, numberDateAndTheOtherColumnsOfAGoodsLineNeverPrint) {
    QVariantMap values = everyPrintedField();
    // Fills the 15 goods cells of columns 2 to 4 with marked texts, "nie12" to "nie54", which can
    // be recognised by their prefix.
    for (int line = 1; line <= GoodsLines; ++line)
        for (int column = 2; column <= 4; ++column)
            values.insert(goodsField(line, column), QStringLiteral("nie%1%2").arg(line).arg(column));
    print(values);
    for (const CanvasItem &item : m_canvas.texts()) {
        EXPECT_FALSE(item.text.startsWith(QLatin1String("nie"))) << item.text.toStdString();
        // Compared as a whole text, because field names such as F1_1_1 contain the digit 1
        // themselves.
        EXPECT_NE(item.text, QStringLiteral("1"));
        EXPECT_FALSE(item.text.contains(QLatin1String("2024")));
        EXPECT_FALSE(item.text.contains(QLatin1String("17.05")));
    }
    EXPECT_EQ(m_canvas.texts().size(), std::size(anchors) + 1);
}

// Firma is filled to its 44 characters. The goods text has 34 + 38 = 72 characters, the size the
// table has for this column. Both must reach the canvas in one piece, neither cut nor wrapped.
TEST_F(NonprefLayoutTest, fullWidthTextsPrintAsStoredAndProgressRunsInTens) {
    const QString firma = QString(44, QLatin1Char('W'));
    const QString goods =
        QStringLiteral("Maschinenteile aus Stahl, verzinkt") + QString(38, QLatin1Char('.'));
    print({{"Firma", firma}, {"F1_3_1", goods}});
    ASSERT_NE(m_canvas.findText(firma), nullptr);
    ASSERT_NE(m_canvas.findText(goods), nullptr);
    EXPECT_EQ(m_canvas.findText(goods)->y, 1230);
    // Eleven reports, with both ends included: 0 before the first step and 100 at the close.
    EXPECT_EQ(m_progress, (QVector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
}

} // namespace
