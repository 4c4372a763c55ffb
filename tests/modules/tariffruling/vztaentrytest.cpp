// The entry window: its sides, the click boxes on their fields as stored, the
// caption label of the returned samples, and the hops between the sides.
#include "tfrmvzta_d.h"
#include "ui/clickbox.h"
#include "vztafixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

using namespace dvl;
using namespace dvl::tariffruling;

namespace {

// Shared helpers for the tests of the entry window. They work on the real focus and the current
// tab, so open must have succeeded before focus, focused or click mean anything; store then writes
// the edits so that stored can read them back.
class VztaEntryTest : public VztaFixture {
protected:
    // Waits for the window to become active, because Qt gives keyboard focus to a widget only in
    // the active window and the focus checks would fail at random without it.
    void open(const QStringList &command) {
        ASSERT_EQ(start(command), Result::OpenWindow);
        showActive();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window().isActiveWindow(); }));
    }
    // Reports a missing field by name with EXPECT, since ASSERT cannot be used in a function that
    // returns a value.
    QLineEdit *edit(const QString &field) {
        QLineEdit *e = window().edit(field);
        EXPECT_NE(e, nullptr) << field.toStdString();
        return e;
    }
    void focus(const QString &field) {
        QLineEdit *e = edit(field);
        e->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(e->hasFocus()) << field.toStdString();
    }
    // The controls carry their field's name as object name, so the result compares directly with a
    // field. "<keine>" makes a lost focus readable in the failure text.
    QString focused() const {
        QWidget *w = QApplication::focusWidget();
        return w ? w->objectName() : QStringLiteral("<keine>");
    }
    // 0 is the front side, 1 the back.
    int page() { return window().PageControl1->currentIndex(); }
    /// A click on the box itself, as the mouse gives it.
    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }
    /// Stores the window's pending edits as closing it does.
    void store() { ASSERT_TRUE(window().FormCloseQuery()); }
};

TEST_F(VztaEntryTest, windowShowsBothSidesOfTheForm) {
    open({"New", "1"});
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Verbindliche Zolltarifauskunft"));
    // The menu bar's height depends on the style, so it is added to the fixed client height of
    // 605.
    EXPECT_EQ(window().size(), QSize(748, 605 + window().menuBar()->sizeHint().height()));
    QTabWidget *pages = window().PageControl1;
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Vorderseite"));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("Rückseite"));
    EXPECT_EQ(window().ScrollBox1->widget()->height(), 1344);
    EXPECT_EQ(window().ScrollBox2->widget()->height(), 1210);
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(focused(), QStringLiteral("VZTA1_1"));

    // Every field but the number and the date has its control, on the side it prints on.
    for (const db::Field &f : vztaTable().fields) {
        // The document number and the date are not edited here, so the binder must know no control
        // for them.
        if (f.name == QLatin1String("BelegNr") || f.name == QLatin1String("Datum")) {
            EXPECT_EQ(window().binder().control(f.name), nullptr);
            continue;
        }
        QWidget *control = window().binder().control(f.name);
        ASSERT_NE(control, nullptr) << f.name.toStdString();
        // Boolean fields and click boxes must match both ways: a Boolean without a box fails, and
        // so does a box on a field of another type.
        EXPECT_EQ(qobject_cast<ui::ClickBox *>(control) != nullptr, f.type == db::FieldType::Boolean);
        // The box number is what stands between "VZTA" and the underscore: "VZTA10_3" gives 10 and
        // belongs on the back, "VZTA8_23" gives 8 and "VZTA0_14" gives 0, both on the front.
        const int box = f.name.mid(4, f.name.indexOf('_') - 4).toInt();
        QScrollArea *side = box >= 9 ? window().ScrollBox2 : window().ScrollBox1;
        EXPECT_TRUE(side->widget()->isAncestorOf(control)) << f.name.toStdString();
    }
    // The position in this list is the index into DBCheckBox that the other tests use: 15 is
    // VZTA10_7, and 20 is VZTA0_14, which comes last although it sits on the front side.
    const QStringList boxFields = {"VZTA0_7",  "VZTA0_9",  "VZTA5_1",  "VZTA5_2",  "VZTA5_3",  "VZTA5_4",
                                   "VZTA5_5",  "VZTA6_1",  "VZTA6_2",  "VZTA10_1", "VZTA10_2", "VZTA10_3",
                                   "VZTA10_4", "VZTA10_5", "VZTA10_6", "VZTA10_7", "VZTA11_1", "VZTA11_2",
                                   "VZTA12_1", "VZTA12_2", "VZTA0_14"};
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(window().DBCheckBox[i]->objectName(), boxFields[i]) << "DBCheckBox" << i + 1;
    EXPECT_EQ(window().Label20->text(), QStringLiteral("Warenmuster zurückgesandt:"));
    EXPECT_EQ(window().DBCheckBox[20]->captionLabel(), window().Label20);
}

// Starting a new document is enough to create both rows with their defaults; nothing has to be
// printed or stored first.
TEST_F(VztaEntryTest, startMakesTheSettingsRowsOfBothSides) {
    ASSERT_EQ(start({"New", "1"}), Result::OpenWindow);
    for (const QString &row : {names::frontRow, names::backRow}) {
        SCOPED_TRACE(row.toStdString());
        EXPECT_EQ(rowValue(row, "Anzahl_Kopien"), QVariant(1));
        EXPECT_EQ(rowValue(row, "zeile"), QVariant(0));
        EXPECT_EQ(rowValue(row, "Orientation").toString(), QStringLiteral("Hochformat"));
    }
}

struct ClickCase {
    const char *name;
    // An invalid QVariant stands for NULL, here and in after.
    QVariant stored;
    int clicks;
    Qt::CheckState shown;
    QVariant after; ///< as stored after the clicks
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside the
// struct; without it a failing case would be shown as raw bytes.
void PrintTo(const ClickCase &c, std::ostream *os) {
    *os << c.name;
}

class VztaClickTest : public VztaEntryTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(VztaClickTest, clicksGoGreyTickedUntickedTickedIntoTheStoredField) {
    const ClickCase &c = GetParam();
    QVariantMap values;
    // For NULL the field is left out of the new row altogether.
    if (c.stored.isValid()) values.insert("VZTA10_7", c.stored);
    addDocument(5, values);
    open({"EDIT", "5"});
    // Index 15 is the box of VZTA10_7, the field read back below.
    ui::ClickBox *box = window().DBCheckBox[15];
    for (int i = 0; i < c.clicks; ++i)
        click(box);
    EXPECT_EQ(box->checkState(), c.shown);
    store();
    const QVariant after = stored(5, "VZTA10_7");
    // NULL is compared first, because toBool gives false for a null value and would pass it off as
    // a stored false.
    EXPECT_EQ(after.isNull(), !c.after.isValid());
    if (c.after.isValid()) EXPECT_EQ(after.toBool(), c.after.toBool());
}

// Grey is a starting state that clicks never bring back: from NULL, one click gives ticked, two
// unticked and three ticked again. With no click at all, storing must leave NULL as NULL and not
// turn it into false.
INSTANTIATE_TEST_SUITE_P(Table, VztaClickTest,
                         ::testing::Values(ClickCase{"nullIsGrey", QVariant(), 0, Qt::PartiallyChecked,
                                                     QVariant()},
                                           ClickCase{"nullOnceIsTrue", QVariant(), 1, Qt::Checked, true},
                                           ClickCase{"nullTwiceIsFalse", QVariant(), 2, Qt::Unchecked, false},
                                           ClickCase{"nullThriceIsTrue", QVariant(), 3, Qt::Checked, true},
                                           ClickCase{"trueIsTicked", true, 0, Qt::Checked, true},
                                           ClickCase{"falseIsUnticked", false, 0, Qt::Unchecked, false},
                                           ClickCase{"trueOnceIsFalse", true, 1, Qt::Unchecked, false},
                                           ClickCase{"falseOnceIsTrue", false, 1, Qt::Checked, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(VztaEntryTest, theLabelOfReturnedSamplesClicksItsBoxAndSharesItsFocusColours) {
    addDocument(5, {});
    open({"EDIT", "5"});
    ui::ClickBox *box = window().DBCheckBox[20];
    QLabel *label = window().Label20;
    // Background and text colour are taken together, since the focus changes both.
    auto colours = [](QWidget *w) {
        return std::pair{w->palette().color(QPalette::Window), w->palette().color(QPalette::WindowText)};
    };
    // The colours of a control with the focus; faceBlue below is the pair without it.
    const auto navyWhite = std::pair{QColor(0, 0, 128), QColor(255, 255, 255)};
    const auto faceBlue = std::pair{ui::buttonFaceBlue().background, ui::buttonFaceBlue().text};
    EXPECT_EQ(colours(label), faceBlue);
    // The new document has no value for VZTA0_14, so the box starts grey and the first click ticks
    // it.
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);

    // The click goes to the label, yet the box must change, take the focus and pass its focus
    // colours on to the label.
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(box->checkState(), Qt::Checked);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(colours(box), navyWhite);
    EXPECT_EQ(colours(label), navyWhite);
    store();
    EXPECT_EQ(stored(5, "VZTA0_14"), QVariant(true));

    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(box->checkState(), Qt::Unchecked);
    // Moving to another field takes the focus from the box, and label and box must both fall back
    // to the resting colours.
    focus("VZTA0_13");
    EXPECT_EQ(colours(box), faceBlue);
    EXPECT_EQ(colours(label), faceBlue);
    store();
    EXPECT_EQ(stored(5, "VZTA0_14"), QVariant(false));
}

// Covers the three states a Boolean field can have: VZTA0_7 is true, VZTA0_9 false, and VZTA0_14
// is left out and therefore NULL. A copy that went through plain bool would turn the last one into
// false.
TEST_F(VztaEntryTest, copyKeepsNullFalseAndTrueApart) {
    addDocument(5, {{"VZTA0_7", true}, {"VZTA0_9", false}, {"VZTA1_1", "Muster GmbH"}, {"VZTA0_3", "2024"}});
    open({"COPY", "5", "6"});
    EXPECT_EQ(window().master().value("BelegNr").toInt(), 6);
    EXPECT_EQ(window().DBCheckBox[0]->checkState(), Qt::Checked);
    EXPECT_EQ(window().DBCheckBox[1]->checkState(), Qt::Unchecked);
    EXPECT_EQ(window().DBCheckBox[20]->checkState(), Qt::PartiallyChecked);
    // These values are read without a call to store: the copy is in the database as soon as the
    // window is open.
    EXPECT_EQ(stored(6, "VZTA0_7"), QVariant(true));
    EXPECT_EQ(stored(6, "VZTA0_9"), QVariant(false));
    EXPECT_TRUE(stored(6, "VZTA0_14").isNull());
    EXPECT_EQ(stored(6, "VZTA1_1").toString(), QStringLiteral("Muster GmbH"));
    // The source was given no date; the copy carries today's.
    EXPECT_EQ(stored(6, "Datum").toDate(), QDate::currentDate());
}

// Letters and the comma are dropped while typing and the digits around them close up: "x4y2,5"
// becomes 425, not 42.
TEST_F(VztaEntryTest, picturesCountTakesWholeNumbersOnly) {
    addDocument(5, {});
    open({"EDIT", "5"});
    QTest::keyClicks(edit("VZTA0_8"), QStringLiteral("x4y2,5"));
    EXPECT_EQ(edit("VZTA0_8")->text(), QStringLiteral("425"));
    store();
    EXPECT_EQ(stored(5, "VZTA0_8"), QVariant(425));
}

// One way of leaving a line, with the side and the field that must have the focus afterwards.
struct HopCase {
    const char *name;
    const char *from;
    enum { Tab, Backtab, Enter, Click } how;
    // Read for Click alone; the keyboard cases pass nullptr.
    const char *clickOn;
    int page;
    const char *focus;
};

void PrintTo(const HopCase &c, std::ostream *os) {
    *os << c.name;
}

class VztaHopTest : public VztaEntryTest, public ::testing::WithParamInterface<HopCase> {};

TEST_P(VztaHopTest, leavingTheLastLineOfASideGoesToTheOtherSide) {
    const HopCase &c = GetParam();
    open({"New", "1"});
    const QString from = QString::fromLatin1(c.from);
    // The side has to be shown first, because a field on a hidden tab page cannot take the focus.
    // The table starts from VZTA8 lines on the front and VZTA14 lines on the back, so the prefix
    // decides.
    window().PageControl1->setCurrentIndex(from.startsWith(QLatin1String("VZTA14")) ? 1 : 0);
    focus(from);
    switch (c.how) {
    case HopCase::Tab:
        QTest::keyClick(edit(from), Qt::Key_Tab);
        break;
    case HopCase::Backtab:
        // Qt reports Shift+Tab as the key Backtab together with the Shift modifier, so both are
        // sent.
        QTest::keyClick(edit(from), Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case HopCase::Enter:
        QTest::keyClick(edit(from), Qt::Key_Return);
        break;
    case HopCase::Click:
        QTest::mouseClick(edit(c.clickOn), Qt::LeftButton);
        break;
    }
    EXPECT_EQ(page(), c.page);
    EXPECT_EQ(focused(), QString::fromLatin1(c.focus));
}

// VZTA8_23 and VZTA14_15 are the last lines of their sides. Whichever way they are left, even
// upwards or by a click on another field of the same side, the focus lands on the first line of
// the other side. The neighbouring lines VZTA8_22 and VZTA14_14 show that the rule holds for the
// last line and not for the whole block.
INSTANTIATE_TEST_SUITE_P(
    Table, VztaHopTest,
    ::testing::Values(HopCase{"frontByTab", "VZTA8_23", HopCase::Tab, nullptr, 1, "VZTA9_1"},
                      HopCase{"frontByEnter", "VZTA8_23", HopCase::Enter, nullptr, 1, "VZTA9_1"},
                      HopCase{"frontByClick", "VZTA8_23", HopCase::Click, "VZTA1_3", 1, "VZTA9_1"},
                      HopCase{"frontUpwards", "VZTA8_23", HopCase::Backtab, nullptr, 1, "VZTA9_1"},
                      HopCase{"backByTab", "VZTA14_15", HopCase::Tab, nullptr, 0, "VZTA1_1"},
                      HopCase{"backByEnter", "VZTA14_15", HopCase::Enter, nullptr, 0, "VZTA1_1"},
                      HopCase{"backByClick", "VZTA14_15", HopCase::Click, "VZTA13_1", 0, "VZTA1_1"},
                      // Any other line moves on as usual and stays on its side.
                      HopCase{"otherLine", "VZTA8_22", HopCase::Enter, nullptr, 0, "VZTA8_23"},
                      HopCase{"otherBackLine", "VZTA14_14", HopCase::Tab, nullptr, 1, "VZTA14_15"}),
    [](const auto &info) { return std::string(info.param.name); });

// After a round trip each side's last line was the last to have the focus on
// its side: showing that side again must not hop once more.
struct RoundTripCase {
    const char *name;
    const char *from;
    const char *clickOn; // nullptr: Tab
    int page;
    // The field that must receive the text typed after the last hop.
    const char *typedInto;
};

void PrintTo(const RoundTripCase &c, std::ostream *os) {
    *os << c.name;
}

class VztaRoundTripTest : public VztaEntryTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(VztaRoundTripTest, afterARoundTripLeavingTheLastLineStillGoesToTheOtherSide) {
    const RoundTripCase &c = GetParam();
    addDocument(2, {});
    open({"EDIT", "2"});
    // Enters the field by a real click and leaves it by a click on another field or by Tab. Tab
    // goes to whatever holds the focus at that moment, so a hop set off by merely entering the
    // field would show up as a wrong page.
    const auto leave = [this](const char *field, const char *clickOn) {
        click(edit(field));
        if (clickOn)
            click(edit(clickOn));
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    };
    // Front to back and back to front again: from here on both sides remember their last line as
    // the one that had the focus.
    leave("VZTA8_23", nullptr);
    ASSERT_EQ(page(), 1);
    leave("VZTA14_15", nullptr);
    ASSERT_EQ(page(), 0);
    // The front side is showing now, so cases that start on the back need one more hop to get
    // there. QByteArray compares the characters, where a bare const char pointer would compare
    // addresses.
    if (QByteArray(c.from).startsWith("VZTA14")) {
        leave("VZTA8_23", nullptr);
        ASSERT_EQ(page(), 1);
    }
    leave(c.from, c.clickOn);
    // Typing shows where the keys really go, which the page and the focus name alone would not
    // prove.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Neu"));
    EXPECT_EQ(page(), c.page);
    EXPECT_EQ(focused(), QString::fromLatin1(c.typedInto));
    store();
    EXPECT_EQ(stored(2, QString::fromLatin1(c.typedInto)), QVariant(QStringLiteral("Neu")));
    // The neighbours and the other side's first line must stay empty, so no part of the text went
    // astray on the way.
    for (const char *other : {"VZTA1_1", "VZTA9_1", "VZTA8_22", "VZTA14_14"})
        if (QByteArray(other) != c.typedInto)
            EXPECT_EQ(stored(2, QString::fromLatin1(other)).toString(), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Table, VztaRoundTripTest,
    ::testing::Values(RoundTripCase{"frontByClick", "VZTA8_23", "VZTA8_22", 1, "VZTA9_1"},
                      RoundTripCase{"frontByTab", "VZTA8_23", nullptr, 1, "VZTA9_1"},
                      RoundTripCase{"backByClick", "VZTA14_15", "VZTA14_14", 0, "VZTA1_1"},
                      RoundTripCase{"backByTab", "VZTA14_15", nullptr, 0, "VZTA1_1"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(VztaEntryTest, thePrintWindowTakingTheFocusTurnsNoPage) {
    addDocument(5, {});
    open({"EDIT", "5"});
    focus("VZTA8_23");
    // Stays false if no window comes up or a different one does, so the test cannot pass without
    // the print window.
    bool sawPrintWindow = false;
    // Has to be set up before the trigger: the modal window holds the call until it is closed, and
    // this handler is what closes it.
    dvltest::onNextModal([&](QWidget *modal) {
        sawPrintWindow = dynamic_cast<TfrmVZTA_d *>(modal) != nullptr;
        modal->close();
    });
    window().Drucken1->trigger();
    EXPECT_TRUE(sawPrintWindow);
    // The window is made active again before the check, as no field of it has the keyboard focus
    // until then. The last line must still be the focused one on the front side.
    QApplication::setActiveWindow(&window());
    ASSERT_TRUE(QTest::qWaitFor([this] { return window().isActiveWindow(); }));
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(focused(), QStringLiteral("VZTA8_23"));
}

} // namespace
