/*
 * Builds form controls over a one-row table in a real database file and checks their geometry,
 * fonts, names and binding. The fixture opens the database, then the table, then a FieldBinder on
 * that table, and hands out FormBuilder objects that work on this binder and a bare widget as
 * parent. A control made by the builder takes its size from the field's definition and the
 * builder's look, and its content from the current row through the binder. Expected sizes are
 * mostly written as sums, so that the rule behind them can be read off.
 */
#include "ui/formbuilder.h"
#include "db/database.h"
#include "db/table.h"
#include "testenv.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

using namespace dvl;
using ui::EditMeasure;
using ui::FormBuilder;

namespace {

// The sizes 8, 30 and 1 of the text fields are what the expected widths are worked out from; the
// integer and date fields have no size and stand for the unsized case.
db::TableDef formTable() {
    return {
        .name = QStringLiteral("Formular"),
        .fields = {db::intField("Belegnr"), db::strField("Name", 8), db::strField("Ort", 30),
                   db::strField("Kumul", 1), db::dateField("Datum"), db::intField("Summe")},
        .indexes = {db::primaryKey({"Belegnr"})},
    };
}

// A width is the number of characters times 8 plus a padding, 8 by default: Name with size 8 gives
// 8 * 8 + 8 = 72. A field the table lacks counts as 10 characters by default, one without a size
// as none.
TEST(EditWidthTest, anEditIsAsWideAsItsFieldByTheMeasure) {
    // Counts both a missing and an unsized field as 8 characters, so Datum grows from 8 to 72,
    // while Ort keeps its own 30.
    const EditMeasure sheet{.missing = 8, .unsized = 8};
    // Leaves the count for missing fields at its default and changes padding and unsized only:
    // Summe gives 10 * 8 + 10 = 110.
    const EditMeasure declaration{.padding = 10, .unsized = 10};
    const struct {
        const char *field;
        EditMeasure measure;
        int width;
    } cases[] = {
        {"Name", {}, 8 * 8 + 8},
        {"Ort", {}, 30 * 8 + 8},
        {"Kumul", {}, 1 * 8 + 8},
        {"Datum", {}, 8},                         // no size, no characters
        {"Fehlt", {}, 10 * 8 + 8},                // not in the table
        {"Name", ui::wideFrameEdits, 8 * 8 + 10}, // the wider frame
        {"Datum", ui::wideFrameEdits, 10},
        {"Fehlt", ui::wideFrameEdits, 10 * 8 + 10},
        {"Datum", sheet, 8 * 8 + 8},
        {"Fehlt", sheet, 8 * 8 + 8},
        {"Ort", sheet, 30 * 8 + 8},
        {"Summe", declaration, 10 * 8 + 10},
        {"Fehlt", {.missing = 30}, 30 * 8 + 8},
        {"Fehlt", {.missing = 20}, 20 * 8 + 8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(ui::fieldEditWidth(formTable(), c.field, c.measure), c.width);
    }
    // The same rule with a plain count of characters: 45 * 8 + 10 = 370, and below 3 * 8 + 8 = 32.
    EXPECT_EQ(ui::editWidth(45, ui::wideFrameEdits), 370);
    EXPECT_EQ(ui::editWidth(3), 32);
}

class FormBuilderTest : public dvltest::SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        QDir().mkpath(dataPath());
        ASSERT_TRUE(db.open(dataPath() + "Formular.abs", db::Database::Mode::CreateIfMissing));
        ASSERT_TRUE(db.ensureTable(formTable()));
        // The row the bound controls show: "Erster" is the text expected in the Name edit, and the
        // X in Kumul makes the check boxes come out checked.
        ASSERT_TRUE(db.insertOrIgnore(formTable(), {{"Belegnr", 1}, {"Name", "Erster"}, {"Kumul", "X"}}));
        table = std::make_unique<db::Table>(db, formTable());
        ASSERT_TRUE(table->open());
        binder = std::make_unique<ui::FieldBinder>(*table);
    }
    // Takes things down against the order of their dependence: the binder refers to the table and
    // goes before it, the sheet takes its controls along, and the base class comes last.
    void TearDown() override {
        binder.reset();
        sheet.reset();
        table.reset();
        SuiteFixture::TearDown();
    }
    FormBuilder builder(FormBuilder::Look look = {}) {
        // A resolve mask of 0 means that no property of the font was set, so the look came without
        // an edit font and gets the form's usual one. A font given by the test stays. The look is
        // a copy, so the caller's is not touched.
        if (!look.editFont.resolveMask()) look.editFont = ui::formEditFont();
        return FormBuilder(*binder, sheet.get(), look);
    }

    // Declared before the table and the binder, so it outlives them even if SetUp stops half way.
    db::Database db;
    std::unique_ptr<db::Table> table;
    std::unique_ptr<ui::FieldBinder> binder;
    std::unique_ptr<QWidget> sheet = std::make_unique<QWidget>();
};

TEST_F(FormBuilderTest, editIsNamedBoundAndAsWideAsItsField) {
    FormBuilder b = builder({.editHeight = 21});
    QLineEdit *name = b.edit("Name", QPoint(10, 40));
    EXPECT_EQ(name->parent(), sheet.get());
    EXPECT_EQ(name->objectName(), "Name");
    EXPECT_EQ(name->geometry(), QRect(10, 40, 72, 21));
    EXPECT_EQ(name->font().family(), "Courier New");
    EXPECT_EQ(name->font().pixelSize(), 13);
    EXPECT_EQ(binder->control("Name"), name);
    // The text is there without a further call: making the edit also binds it and fills it from
    // the current row.
    EXPECT_EQ(name->text(), "Erster");
    EXPECT_EQ(name->maxLength(), 8);
    // A width given, a width capped, a place given.
    EXPECT_EQ(b.edit("Ort", QPoint(0, 0), 100)->width(), 100);
    // The last number is an upper limit: Ort would be 30 * 8 + 8 = 248 wide and is cut to 120,
    // while Name with 72 stays below it.
    EXPECT_EQ(b.fittedEdit("Ort", {0, 0}, 120)->width(), 120);
    EXPECT_EQ(b.fittedEdit("Name", {0, 0}, 120)->width(), 72);
    EXPECT_EQ(b.edit("Kumul", QRect(1, 2, 3, 4))->geometry(), QRect(1, 2, 3, 4));
}

TEST_F(FormBuilderTest, columnPutsTheEditsOneUnderAnotherInTabOrder) {
    FormBuilder b = builder({.measure = ui::wideFrameEdits});
    QStringList made;
    b.onEdit([&made](QLineEdit *e) { made << e->objectName(); });
    // The result is the y just below the last line, 20 + 3 * 22 = 86, where a caller can go on
    // placing controls.
    EXPECT_EQ(b.column({"Name", "Ort", "Kumul"}, {8, 20}, 22), 20 + 3 * 22);
    EXPECT_EQ(made, QStringList({"Name", "Ort", "Kumul"}));
    // Second line, so y is 20 + 22 = 42; the width is 30 * 8 + 10 = 250 with the wider frame.
    EXPECT_EQ(sheet->findChild<QLineEdit *>("Ort")->geometry(), QRect(8, 42, 250, 20));
    EXPECT_EQ(sheet->findChild<QLineEdit *>("Kumul")->geometry(), QRect(8, 64, 18, 20));
    // No wider than the column allows.
    b.on(sheet.get()).column({"Ort"}, {8, 100}, 22, 200);
    // The sheet now has two edits named Ort, and last() picks the newer one. Its 250 are cut to
    // the 200 the column allows.
    EXPECT_EQ(sheet->findChildren<QLineEdit *>("Ort").last()->width(), 200);
}

TEST_F(FormBuilderTest, captionedColumnPutsItsEditsUnderTheCaption) {
    // The first edit sits captionToEdit below the caption, at 40 + 16 = 56, and the next one
    // linePitch further down, at 79.
    FormBuilder b = builder({.captionFont = ui::formFont("Arial", 10), .captionToEdit = 16, .linePitch = 23});
    b.captionedColumn(QStringLiteral("Absender"), {10, 40}, {"Name", "Ort"});
    EXPECT_EQ(sheet->findChild<QLabel *>()->text(), "Absender");
    EXPECT_EQ(sheet->findChild<QLineEdit *>("Name")->geometry(), QRect(10, 56, 72, 20));
    EXPECT_EQ(sheet->findChild<QLineEdit *>("Ort")->geometry(), QRect(10, 79, 248, 20));
    // Without a caption only the column.
    b.captionedColumn(QString(), {300, 40}, {"Kumul"});
    EXPECT_EQ(sheet->findChildren<QLabel *>().size(), 1);
    b.captionedColumns({{"Empfänger", {500, 40}, {"Kumul"}}});
    EXPECT_EQ(sheet->findChildren<QLabel *>().last()->text(), QStringLiteral("Empfänger"));
    // Chars gives the width in characters instead of pixels and overrides the field's size: 3 * 8
    // + 8 = 32, where Kumul itself would get 16.
    EXPECT_EQ(b.edit("Kumul", {0, 0}, ui::Chars{3})->width(), 32);
}

TEST_F(FormBuilderTest, anotherParentKeepsTheBinderAndTheLook) {
    auto *group = new QWidget(sheet.get());
    FormBuilder b = builder({.editHeight = 21}).on(group);
    QLineEdit *e = b.edit("Name", QPoint(6, 4));
    EXPECT_EQ(e->parent(), group);
    EXPECT_EQ(e->height(), 21);
    // The binder knows the control by its field name, whichever parent it was put on.
    EXPECT_EQ(binder->control("Name"), e);
    // A help topic goes with the edits of that builder only.
    EXPECT_EQ(b.withHelp(601).edit("Ort", QPoint(6, 30))->property("helpContext").toInt(), 601);
    // withHelp returned a builder of its own; b still makes edits without a topic.
    EXPECT_FALSE(b.edit("Kumul", QPoint(6, 60))->property("helpContext").isValid());
}

TEST_F(FormBuilderTest, captionIsBlueInItsFontAndAsWideAsItsText) {
    const QFont arial = ui::formFont("Arial", 10);
    FormBuilder b = builder({.captionFont = arial});
    QLabel *c = b.caption(QStringLiteral("Empfänger"), QPoint(10, 40));
    // The text's advance in the caption font plus 4, so the expected width follows the font that
    // is really installed.
    EXPECT_EQ(c->geometry(), QRect(10, 40, QFontMetrics(arial).horizontalAdvance("Empfänger") + 4, 16));
    // With four lines the first takes 16 and each further one 14, together 58.
    EXPECT_EQ(b.caption(QStringLiteral("Verpackungs- gruppe"), QPoint(0, 0), 90, 4)->geometry(),
              QRect(0, 0, 90, 16 + 3 * 14));
    EXPECT_EQ(c->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(c->font().pixelSize(), 10);
    QFrame *box = b.box(QStringLiteral("1 Versender"), {8, 8, 300, 100}, arial);
    EXPECT_EQ(box->geometry(), QRect(8, 8, 300, 100));
    EXPECT_EQ(box->frameShape(), QFrame::Box);
}

TEST_F(FormBuilderTest, checkAndClickBoxesAreBoundToTheirFields) {
    FormBuilder b = builder();
    // The pair holds the stored values for checked and unchecked; the row has X, so the box starts
    // checked.
    QCheckBox *check = b.check("Kumul", "kumuliert", {10, 10, 100, 20}, {"X", " "});
    EXPECT_EQ(check->objectName(), "Kumul");
    EXPECT_TRUE(check->isChecked());
    ui::ClickBox *click = b.clickBox("Kumul", "ja", {10, 40, 40, 20});
    EXPECT_EQ(click->geometry(), QRect(10, 40, 40, 20));
    EXPECT_EQ(click->checkState(), Qt::Checked);
}

TEST_F(FormBuilderTest, keptValueAndItemNumberAreRedAndNotTyped) {
    FormBuilder b = builder({.editHeight = 21});
    QLineEdit *kept = b.keptValue("Summe", {10, 10, 80, 21});
    EXPECT_TRUE(kept->isReadOnly());
    // Tab passes over the field, but a click can still put the cursor in it, for instance to copy
    // the value.
    EXPECT_EQ(kept->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(binder->control("Summe"), kept);
    EXPECT_TRUE(kept->styleSheet().contains("red"));

    // Three characters with the wider frame: 3 * 8 + 10 = 34.
    QLineEdit *pos = b.itemNumber("POS", {560, 48, ui::editWidth(3, ui::wideFrameEdits), 21}, 3);
    EXPECT_EQ(pos->objectName(), "POS");
    EXPECT_EQ(pos->geometry(), QRect(560, 48, 34, 21));
    EXPECT_TRUE(pos->isReadOnly());
    EXPECT_EQ(pos->maxLength(), 3);
    EXPECT_EQ(pos->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(pos->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(pos->font().family(), "Courier New");
    EXPECT_EQ(binder->control("POS"), nullptr); // the list's, never written from the form
}

} // namespace
