/*
 * Checks the binding between form controls and the fields of a Table's current record, in both
 * directions. The fixture stores two records, binds line edits, a memo and check boxes to the
 * fields, and shows the form as the active window. Tests then move or change the table and look at
 * the controls, or type and click in the controls and look at the table's buffer. What is typed
 * stays in that buffer until post() stores it or cancel() drops it.
 */
#include "ui/fieldbinder.h"
#include "captionfit.h"
#include "db/database.h"
#include "db/table.h"
#include "testenv.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

using namespace dvl;
using ui::FieldBinder;

namespace {

db::TableDef formTable() {
    return {
        .name = QStringLiteral("Formular"),
        .fields = {db::intField("Belegnr"), db::dateField("Datum"), db::strField("Name", 8),
                   db::memoField("Text"), db::strField("Kumul", 1), db::boolField("Fertig"),
                   db::intField("Anzahl")},
        .indexes = {db::primaryKey({"Belegnr"})},
    };
}

class FieldBinderTest : public dvltest::SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        QDir().mkpath(dataPath());
        ASSERT_TRUE(db.open(dataPath() + "Formular.abs", db::Database::Mode::CreateIfMissing));
        ASSERT_TRUE(db.ensureTable(formTable()));
        // The first record fills every field, with a Windows line end in the memo; the second
        // leaves date, memo and number out, which gives the empty controls their test.
        ASSERT_TRUE(db.insertOrIgnore(formTable(), {{"Belegnr", 1},
                                                    {"Datum", QDate(2024, 5, 17)},
                                                    {"Name", "Erster"},
                                                    {"Text", "a\r\nb"},
                                                    {"Kumul", "J"},
                                                    {"Fertig", true},
                                                    {"Anzahl", 3}}));
        ASSERT_TRUE(db.insertOrIgnore(
            formTable(), {{"Belegnr", 2}, {"Name", "Zweiter"}, {"Kumul", "N"}, {"Fertig", false}}));
        table = std::make_unique<db::Table>(db, formTable());
        // In key order the table opens on Belegnr 1, the record the tests expect to start with.
        table->setOrder(db::Table::Order::Key);
        ASSERT_TRUE(table->open());
        form = std::make_unique<QWidget>();
        binder = std::make_unique<FieldBinder>(*table);
        name = binder->bind(new QLineEdit(form.get()), "Name");
        // A second control on the same field, its name in lower case: field names are matched
        // without regard to case.
        nameToo = binder->bind(new QLineEdit(form.get()), "name");
        datum = binder->bind(new QLineEdit(form.get()), "Datum");
        anzahl = binder->bind(new QLineEdit(form.get()), "Anzahl");
        text = binder->bind(new QPlainTextEdit(form.get()), "Text");
        kumul = binder->bind(new QCheckBox(form.get()), "Kumul", {"J", "N"});
        fertig = binder->bind(new QCheckBox(form.get()), "Fertig");
        dvltest::stackControls(form.get());
        form->show();
        form->activateWindow();
        // Typing and the check on leaving a field depend on focus events, which a window receives
        // only while it is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // The binder goes first, as it refers to both the table and the controls; the form then
    // deletes the controls, and the table follows. All this has to happen before the base class
    // cleans up.
    void TearDown() override {
        binder.reset();
        form.reset();
        table.reset();
        SuiteFixture::TearDown();
    }

    db::Database db;
    std::unique_ptr<db::Table> table;
    std::unique_ptr<QWidget> form;
    std::unique_ptr<FieldBinder> binder;
    // Owned by `form`; they dangle once TearDown() has reset it.
    QLineEdit *name, *nameToo, *datum, *anzahl;
    QPlainTextEdit *text;
    QCheckBox *kumul, *fertig;
};

TEST_F(FieldBinderTest, controlsShowTheCurrentRecordAndFollowItsMoves) {
    EXPECT_EQ(name->text(), "Erster");
    EXPECT_EQ(datum->text(), "17.05.2024");
    EXPECT_EQ(anzahl->text(), "3");
    EXPECT_EQ(text->toPlainText(), "a\nb");
    EXPECT_TRUE(kumul->isChecked());
    EXPECT_TRUE(fertig->isChecked());
    // Moving the table is enough: no load() is called, yet the controls show the new record.
    ASSERT_TRUE(table->findKey({2}));
    EXPECT_EQ(name->text(), "Zweiter");
    EXPECT_EQ(datum->text(), "");
    EXPECT_FALSE(kumul->isChecked());
    EXPECT_FALSE(fertig->isChecked());
    // Two controls are bound to this field, and the one bound first is returned.
    EXPECT_EQ(binder->control("NAME"), name);
}

// The field takes 8 characters, so "Ein viel zu langer Name" stops at "Ein viel". The second
// control follows while typing, before anything is posted.
TEST_F(FieldBinderTest, typingWritesTheBufferWithinTheFieldSizeAndShowsOnEveryControlOfTheField) {
    EXPECT_EQ(name->maxLength(), 8);
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, "Ein viel zu langer Name");
    EXPECT_EQ(name->text(), "Ein viel");
    EXPECT_EQ(nameToo->text(), "Ein viel");
    EXPECT_EQ(table->state(), db::Table::State::Edit);
    EXPECT_EQ(table->value("Name").toString(), "Ein viel");
    ASSERT_TRUE(table->post());
    // A second Table reads the record afresh, so the text must have reached the database and not
    // just the first table's buffer.
    db::Table other(db, formTable());
    ASSERT_TRUE(other.open() && other.findKey({1}));
    EXPECT_EQ(other.value("Name").toString(), "Ein viel");
}

TEST_F(FieldBinderTest, numbersAndDatesAreTakenOnlyWhenTheyReadAsSuch) {
    anzahl->setFocus();
    anzahl->selectAll();
    // The "x" is dropped as it is typed and the digits on both sides of it remain, giving 42.
    QTest::keyClicks(anzahl, "4x2");
    EXPECT_EQ(anzahl->text(), "42");
    EXPECT_EQ(table->value("Anzahl").toInt(), 42);

    datum->setFocus();
    datum->selectAll();
    QTest::keyClicks(datum, "01.02.2025");
    EXPECT_EQ(table->value("Datum").toDate(), QDate(2025, 2, 1));
    datum->selectAll();
    QTest::keyClicks(datum, "31.02.");
    {
        // An impossible date is refused: the typing stays, the record keeps the last date that read.
        dvltest::MessageRecorder messages;
        // Moving the focus away is what sets off the check of the date; the recorder has to be in
        // place by then to catch the message.
        name->setFocus();
        EXPECT_EQ(messages.texts(), QStringList{"Bitte geben Sie ein gültiges Datum ein (TT.MM.JJJJ)!"});
    }
    EXPECT_EQ(datum->text(), "31.02.");
    // The half-typed date never reached the buffer, so Escape has 01.02.2025 to go back to.
    EXPECT_EQ(table->value("Datum").toDate(), QDate(2025, 2, 1));
    // Escape shows the record's date again.
    QTest::keyClick(datum, Qt::Key_Escape);
    EXPECT_EQ(datum->text(), "01.02.2025");
}

TEST_F(FieldBinderTest, checkBoxesStoreTheirValues) {
    kumul->click();
    EXPECT_EQ(table->value("Kumul").toString(), "N");
    kumul->click();
    EXPECT_EQ(table->value("Kumul").toString(), "J");
    fertig->click();
    EXPECT_EQ(table->value("Fertig"), QVariant(false));
    ASSERT_TRUE(table->post());
    ASSERT_TRUE(table->findKey({2}));
    // A lower-case or blank-padded value reads as its checked value.
    ASSERT_TRUE(table->setValue("Kumul", "j"));
    ASSERT_TRUE(table->post());
    EXPECT_TRUE(kumul->isChecked());
}

TEST_F(FieldBinderTest, aCaseExactCheckBoxIsTickedOnlyByItsVeryValueAndAClickStoresIt) {
    // A second check box on Kumul beside `kumul`, so that the loop can compare both ways of
    // reading the same stored value.
    auto *exact = binder->bind(new QCheckBox(form.get()), "Kumul",
                               {.checked = "J", .unchecked = "N", .caseExact = true});
    for (const auto &[stored, ticked] :
         {std::pair{"J", true}, {"j", false}, {"N", false}, {"n", false}, {"", false}}) {
        ASSERT_TRUE(table->setValue("Kumul", QString::fromLatin1(stored)));
        ASSERT_TRUE(table->post());
        // Shows the stored value on both boxes before they are compared. For "j" they differ:
        // `kumul` is ticked, `exact` is not.
        binder->load();
        EXPECT_EQ(exact->isChecked(), ticked) << stored;
        EXPECT_EQ(kumul->isChecked(), QByteArray(stored).toUpper() == "J")
            << "without the option: " << stored;
    }
    // A lower-case "j" shows unticked; the click ticks it and stores the upper-case value.
    ASSERT_TRUE(table->setValue("Kumul", "j"));
    ASSERT_TRUE(table->post());
    binder->load();
    exact->click();
    EXPECT_EQ(table->value("Kumul").toString(), "J");
    EXPECT_TRUE(exact->isChecked());
}

TEST_F(FieldBinderTest, memoWritesItsLinesAndWithoutARecordNothingTakesInput) {
    text->setFocus();
    text->moveCursor(QTextCursor::End);
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, "c");
    EXPECT_EQ(table->value("Text").toString(), "a\nb\nc");
    // Drops the added line from the buffer, and the memo goes back to the stored text by itself.
    table->cancel();
    EXPECT_EQ(text->toPlainText(), "a\nb");

    ASSERT_TRUE(db.exec("DELETE FROM \"Formular\""));
    // The rows were deleted behind the table's back, so it learns only here that no record is
    // left. Text controls then turn read-only, while check boxes, which have no such state, are
    // disabled.
    ASSERT_TRUE(table->refresh());
    EXPECT_TRUE(name->isReadOnly());
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_FALSE(kumul->isEnabled());
    // A new record, even before it is posted, is enough for the controls to take input again.
    ASSERT_TRUE(table->append());
    EXPECT_FALSE(name->isReadOnly());
    EXPECT_TRUE(kumul->isEnabled());
}

} // namespace
