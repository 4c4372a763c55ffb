// The three-state click box on Boolean and one-character text fields, read
// back from the database after storing.
#include "ui/clickbox.h"
#include "captionfit.h"
#include "db/database.h"
#include "db/table.h"
#include "testenv.h"
#include "ui/fieldbinder.h"

#include <QLabel>
#include <QSqlQuery>
#include <QTest>
#include <QWidget>

using namespace dvl;
using ui::ClickBox;

namespace {

db::TableDef boxTable() {
    return {
        .name = QStringLiteral("Kasten"),
        .fields = {db::intField("Nr"), db::boolField("Fertig"), db::strField("Kreuz", 1),
                   db::strField("JN", 1)},
        .indexes = {db::primaryKey({"Nr"})},
    };
}

// One run: `stored` is put into `field`, the box is clicked `clicks` times, then `shown` and
// `after` are compared. With no clicks, `after` equals `stored`, as showing a value must not
// change it.
struct Case {
    const char *name;
    const char *field;
    ui::ClickValues values;
    QVariant stored; ///< invalid: null
    int clicks;
    Qt::CheckState shown;
    QVariant after; ///< as the database holds it; invalid: null
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const Case &c, std::ostream *os) {
    *os << c.name;
}

const ui::ClickValues cross{"X", ""};
// The blanks are deliberate: the field holds one character, so " J " can be stored only once they
// are stripped.
const ui::ClickValues yesNo{" J ", "N"};

// Serves TEST_P and TEST_F alike. A TEST_F runs once and without a parameter, so it must not call
// GetParam().
class ClickBoxTest : public dvltest::SuiteFixture, public ::testing::WithParamInterface<Case> {
protected:
    // The table is left closed, since each test first inserts the row it is to open on.
    void SetUp() override {
        SuiteFixture::SetUp();
        QDir().mkpath(dataPath());
        ASSERT_TRUE(db.open(dataPath() + "Kasten.abs", db::Database::Mode::CreateIfMissing));
        ASSERT_TRUE(db.ensureTable(boxTable()));
        table = std::make_unique<db::Table>(db, boxTable());
    }
    /// The field as the database holds it, by a query of its own.
    QVariant storedValue(const QString &field) {
        QSqlQuery q(db.sql());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT \"%1\" FROM \"Kasten\" WHERE \"Nr\" = 1").arg(field)));
        EXPECT_TRUE(q.next());
        return q.value(0);
    }

    db::Database db;
    std::unique_ptr<db::Table> table;
};

TEST_P(ClickBoxTest, showsTheStoredValueAndClicksStoreTheNextState) {
    const Case &c = GetParam();
    QVariantMap row{{"Nr", 1}};
    // For a null the field is left out of the insert, so the database itself holds null there.
    if (c.stored.isValid()) row.insert(c.field, c.stored);
    ASSERT_TRUE(db.insertOrIgnore(boxTable(), row));
    ASSERT_TRUE(table->open());
    QWidget form;
    ui::FieldBinder binder(*table);
    auto *box = binder.bind(new ClickBox(QStringLiteral("Kasten"), &form, c.values), c.field);
    form.show();
    // Clicks go from grey to ticked and then between ticked and unticked, never back to grey: "N"
    // clicked three times becomes J, N, J. The point lies near the left edge at half height.
    for (int i = 0; i < c.clicks; ++i)
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    EXPECT_EQ(box->checkState(), c.shown);
    // Without a click the table is not being edited and there is nothing to post.
    if (table->isEditing()) ASSERT_TRUE(table->post()) << table->lastError().toStdString();

    const QVariant after = storedValue(c.field);
    // Null and the empty text both turn into "" as strings, so they are told apart here before the
    // texts are compared.
    EXPECT_EQ(after.isNull(), !c.after.isValid());
    if (c.after.isValid()) EXPECT_EQ(after.toString(), c.after.toString());
    // The box shows what was stored, read again.
    ASSERT_TRUE(table->refresh());
    // Loads the box from the refreshed record, so a state left over from the clicks cannot pass
    // for the stored one.
    binder.load();
    EXPECT_EQ(box->checkState(), c.shown);
}

// A lower-case "x" counts as ticked and a blank as unticked, while a foreign "Q" shows grey; all
// three stay as stored until a click replaces them. Booleans are read back as 1 and 0. The case
// names become test names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Table, ClickBoxTest,
    ::testing::Values(Case{"boolNullIsGrey", "Fertig", {}, {}, 0, Qt::PartiallyChecked, {}},
                      Case{"boolNullOnceIsTrue", "Fertig", {}, {}, 1, Qt::Checked, 1},
                      Case{"boolNullTwiceIsFalse", "Fertig", {}, {}, 2, Qt::Unchecked, 0},
                      Case{"boolFalseOnceIsTrue", "Fertig", {}, false, 1, Qt::Checked, 1},
                      Case{"crossNullIsGrey", "Kreuz", cross, {}, 0, Qt::PartiallyChecked, {}},
                      Case{"crossNullOnceIsX", "Kreuz", cross, {}, 1, Qt::Checked, "X"},
                      // Unticked is the empty text, not null.
                      Case{"crossNullTwiceIsEmpty", "Kreuz", cross, {}, 2, Qt::Unchecked, ""},
                      Case{"crossSmallXIsTicked", "Kreuz", cross, "x", 0, Qt::Checked, "x"},
                      Case{"crossBlankIsUnticked", "Kreuz", cross, " ", 0, Qt::Unchecked, " "},
                      Case{"crossOtherIsGrey", "Kreuz", cross, "Q", 0, Qt::PartiallyChecked, "Q"},
                      Case{"crossOtherOnceIsX", "Kreuz", cross, "Q", 1, Qt::Checked, "X"},
                      // The values are written without their blanks.
                      Case{"yesNoNullOnceIsJ", "JN", yesNo, {}, 1, Qt::Checked, "J"},
                      Case{"yesNoJOnceIsN", "JN", yesNo, "J", 1, Qt::Unchecked, "N"},
                      Case{"yesNoNThriceIsJ", "JN", yesNo, "N", 3, Qt::Checked, "J"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ClickBoxTest, theCaptionLabelClicksTheBoxOnlyWhileItTakesInput) {
    ASSERT_TRUE(db.insertOrIgnore(boxTable(), {{"Nr", 1}}));
    ASSERT_TRUE(table->open());
    QWidget form;
    ui::FieldBinder binder(*table);
    auto *box = binder.bind(new ClickBox(QString(), &form), "Fertig");
    auto *label = new QLabel(QStringLiteral("Fertig:"), &form);
    box->setCaptionLabel(label);
    // Gives box and label places of their own, so that neither lies over the other when the form
    // is shown.
    dvltest::stackControls(&form);
    form.show();
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(box->checkState(), Qt::Checked);
    QTest::mouseClick(label, Qt::RightButton);
    EXPECT_EQ(box->checkState(), Qt::Checked);
    QTest::mouseClick(label, Qt::LeftButton);
    // Read from the record's buffer without posting. The second left click went from ticked to
    // unticked; had the right click counted, the value would now be true.
    EXPECT_EQ(table->value("Fertig"), QVariant(false));
    box->setEnabled(false);
    QTest::mouseClick(label, Qt::LeftButton);
    // If the disabled box still took the label's click, this would have turned to true.
    EXPECT_EQ(table->value("Fertig"), QVariant(false));
}

} // namespace
