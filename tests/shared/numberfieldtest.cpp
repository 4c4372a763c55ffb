/*
 * Types text into line edits bound to a currency and a float column and checks what reaches the
 * table buffer, the database and the message handler. Each test starts on one stored row with
 * Betrag 7.25 and Satz 0.19. An edit hands over its text when it loses the focus, so typing ends
 * with a move to an unbound edit. After that, posting writes the buffer, and a second table reads
 * the stored amount back.
 */
#include "captionfit.h"
#include "db/database.h"
#include "db/table.h"
#include "testenv.h"
#include "text/germannumber.h"
#include "ui/fieldbinder.h"
#include "ui/messages.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

using namespace dvl;

namespace {

db::TableDef moneyTable() {
    return {.name = QStringLiteral("Geld"),
            .fields = {db::intField("Nr"), db::currencyField("Betrag"), db::floatField("Satz")},
            .indexes = {db::primaryKey({"Nr"})}};
}

class NumberFieldTest : public dvltest::SuiteFixture {
protected:
    void SetUp() override {
        SuiteFixture::SetUp();
        QDir().mkpath(dataPath());
        ASSERT_TRUE(db.open(dataPath() + "Geld.abs", db::Database::Mode::CreateIfMissing));
        ASSERT_TRUE(db.ensureTable(moneyTable()));
        // The row is stored before the table opens, so the edits have a current record to show
        // from the start.
        ASSERT_TRUE(db.insertOrIgnore(moneyTable(), {{"Nr", 1}, {"Betrag", 7.25}, {"Satz", 0.19}}));
        table = std::make_unique<db::Table>(db, moneyTable());
        ASSERT_TRUE(table->open());
        form = std::make_unique<QWidget>();
        binder = std::make_unique<ui::FieldBinder>(*table);
        betrag = binder->bind(new QLineEdit(form.get()), "Betrag");
        satz = binder->bind(new QLineEdit(form.get()), "Satz");
        // Not bound to a field: giving it the focus makes a bound edit lose it without touching
        // other data.
        other = new QLineEdit(form.get());
        dvltest::stackControls(form.get());
        form->show();
        form->activateWindow();
        // Focus changes reach widgets only in the active window; without this wait the edits might
        // not take over what was typed.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // Answers at once and keeps the text, so no message box waits for a user.
        setMessageHandler([this](MsgKind, const QString &text, MsgButtons) {
            messages << text;
            return MsgButton::Ok;
        });
    }
    void TearDown() override {
        // The handler captures this fixture and must be gone before the fixture is destroyed.
        setMessageHandler({});
        SuiteFixture::TearDown();
    }
    // Replaces the whole text. An empty `text` sends no key at all, so the selected old text stays
    // in the edit.
    void type(QLineEdit *edit, const QString &text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        other->setFocus();
    }
    // Reads through a fresh table, so values still waiting in `table` do not count. Amounts are in
    // units of 1/10000: 12,5 gives 125000. A missing value gives -1.
    num::Units stored() {
        db::Table t(db, moneyTable());
        EXPECT_TRUE(t.open());
        return num::unitsOf(t.value("Betrag")).value_or(-1);
    }

    // Destroyed from the bottom up: the binder goes before the form and the table it works on, and
    // the table before its database.
    db::Database db;
    std::unique_ptr<db::Table> table;
    std::unique_ptr<QWidget> form;
    std::unique_ptr<ui::FieldBinder> binder;
    QLineEdit *betrag = nullptr, *satz = nullptr, *other = nullptr;
    QStringList messages;
};

TEST_F(NumberFieldTest, showsAndReadsGermanNumbers) {
    EXPECT_EQ(betrag->text(), "7,25");
    EXPECT_EQ(satz->text(), "0,19");
    type(betrag, "12,5");
    type(satz, "0,07");
    ASSERT_TRUE(table->post());
    EXPECT_EQ(stored(), 125000);
    EXPECT_DOUBLE_EQ(table->value("Satz").toDouble(), 0.07);
    table->refresh();
    EXPECT_EQ(betrag->text(), "12,5");
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(NumberFieldTest, refusesTextThatIsNoNumberKeepingTypingAndStoredValue) {
    for (const QString &bad : {QStringLiteral("abc"), QStringLiteral("12.5"), QStringLiteral("1,2,3")}) {
        messages.clear();
        type(betrag, bad);
        EXPECT_EQ(messages, QStringList{QStringLiteral("'%1' ist keine gültige Zahl.").arg(bad)});
        EXPECT_EQ(betrag->text(), bad);
        // Refused text stays in the edit only; the buffer keeps 7,25, which is 72500 units, so the
        // later post stores the old amount.
        EXPECT_EQ(num::unitsOf(table->value("Betrag")), 72500) << bad.toStdString();
    }
    ASSERT_TRUE(table->post());
    EXPECT_EQ(stored(), 72500);
}

TEST_F(NumberFieldTest, rulesRefuseWhatTheFieldMustNotTakeAndEscapeShowsTheStoredValue) {
    // The rules belong to Betrag alone, which is why Satz still takes a negative number below.
    binder->setNumberRules("Betrag", {.refuseNegative = true, .maxDecimals = 2});
    const std::pair<const char *, const char *> refused[] = {
        {"-1", "Bitte geben Sie eine Zahl größer oder gleich 0 ein!"},
        {"1,005", "Bitte geben Sie höchstens zwei Nachkommastellen ein!"},
        {"abc", "'abc' ist keine gültige Zahl."},
    };
    for (const auto &[text, message] : refused) {
        messages.clear();
        type(betrag, QString::fromUtf8(text));
        EXPECT_EQ(messages, QStringList{QString::fromUtf8(message)}) << text;
        EXPECT_EQ(betrag->text(), QString::fromUtf8(text));
        EXPECT_EQ(num::unitsOf(table->value("Betrag")), 72500) << text;
        QTest::keyClick(betrag, Qt::Key_Escape);
        EXPECT_EQ(betrag->text(), "7,25") << text;
    }
    // Within the rules, and on a field without them, numbers go in as before.
    messages.clear();
    type(betrag, "0,25");
    type(satz, "-0,5");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_TRUE(table->post());
    EXPECT_EQ(stored(), 2500);
    EXPECT_DOUBLE_EQ(table->value("Satz").toDouble(), -0.5);
}

TEST_F(NumberFieldTest, anEmptyEditEmptiesTheField) {
    // No key is sent here, so the amount is still in the edit; the Delete key on the selection is
    // what empties it.
    type(betrag, "");
    betrag->setFocus();
    betrag->selectAll();
    QTest::keyClick(betrag, Qt::Key_Delete);
    other->setFocus();
    ASSERT_TRUE(table->post());
    // An empty edit stores null, not 0, and counts as valid input.
    EXPECT_TRUE(table->value("Betrag").isNull());
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
