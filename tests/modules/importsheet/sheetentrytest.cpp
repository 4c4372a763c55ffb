// The entry windows: a control for every field, the click boxes on their
// one-character fields as stored and reopened, the caption labels, the copy.
#include "sheetfixture.h"
#include "ui/clickbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>

using namespace dvl;

namespace {

using SheetEntryTest = SheetFixture;

/// A click on the box itself, as the mouse gives it.
void click(QWidget *w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
}

// As with the other tests of this suite, the body runs once for each entry of sheetPrograms, and
// is(...) picks out what belongs to the current program. The field list of the module definition
// decides what control is expected.
TEST_P(SheetEntryTest, everyTextFieldHasAnEditOfItsSizeAndEveryBoxFieldAClickBox) {
    open({"New", "1"});
    struct Window {
        const char *program, *caption;
        // The client size leaves out the menu bar; the sheet is the whole scrolled page and is
        // taller than the window shows.
        QSize client, sheet;
    };
    const Window windows[] = {
        {"Retourw", "Angaben zum Nachweis der Rückwareneigenschaft", {768, 533}, {745, 1350}},
        {"localclearance", "Anschreibungsmitteilung beim Anschreibeverfahren", {803, 490}, {775, 909}},
    };
    for (const Window &w : windows) {
        if (!is(w.program)) continue;
        EXPECT_EQ(window().windowTitle(), QString::fromUtf8(w.caption));
        // The menu bar lies inside the window, so its height comes on top of the client height:
        // 533 plus the bar for "Retourw".
        EXPECT_EQ(window().size(), w.client + QSize(0, window().menuBar()->sizeHint().height()));
        EXPECT_EQ(window().ScrollBox1->widget()->size(), w.sheet);
    }
    for (const db::Field &f : moduleDef().master.fields) {
        SCOPED_TRACE(f.name.toStdString());
        QWidget *control = window().binder().control(f.name);
        // The number and the date have no control on the sheet, and must have none.
        if (f.name == QLatin1String("BelegNr") || f.name == QLatin1String("Datum")) {
            EXPECT_EQ(control, nullptr);
            continue;
        }
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(window().ScrollBox1->widget()->isAncestorOf(control));
        // The field's size picks the control: one character means a click box, anything longer an
        // edit that takes no more characters than the field holds.
        if (f.size == 1) {
            EXPECT_NE(qobject_cast<ui::ClickBox *>(control), nullptr);
        } else {
            auto *edit = qobject_cast<QLineEdit *>(control);
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->maxLength(), f.size);
        }
    }
    // The window's own list of boxes must agree with the one-character fields, so that no box is
    // left out of it.
    EXPECT_EQ(window().DBCheckBox.size(), size_t(boxFields().size()));
    // Every control and text stands whole on the sheet.
    QWidget *sheet = window().ScrollBox1->widget();
    // Direct children only, because geometry() counts from the parent and would not fit the
    // sheet's rectangle for deeper widgets.
    for (QWidget *w : sheet->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(sheet->rect().contains(w->geometry())) << w->objectName().toStdString();
}

TEST_P(SheetEntryTest, goodsRowsAreStoredColumnByColumn) {
    if (!is("localclearance")) GTEST_SKIP() << "only the local clearance has goods rows";
    const QVector<db::Field> &fields = moduleDef().master.fields;
    // Ends at fields.size() when the name is not found, which the assertion below then catches.
    int first = 0;
    while (first < fields.size() && fields[first].name != QLatin1String("AnschMit4_1Pos"))
        ++first;
    // Three columns of 11 rows take 33 fields, and the field right after them is read too.
    ASSERT_LT(first + 33, fields.size());
    const QStringList columns{"Pos", "Ans", "Waren"};
    const int sizes[] = {4, 16, 54};
    for (int c = 0; c < 3; ++c)
        for (int row = 1; row <= 11; ++row) {
            // All rows of one column come before the next column. Column 1, row 3 is first + 11 +
            // 2 = first + 13, so "AnschMit4_3Ans" with size 16.
            const db::Field &f = fields[first + 11 * c + row - 1];
            EXPECT_EQ(f.name, QStringLiteral("AnschMit4_%1%2").arg(row).arg(columns[c]));
            EXPECT_EQ(f.size, sizes[c]);
        }
    // The neighbours on both sides show that the block holds these 33 fields and nothing else.
    EXPECT_EQ(fields[first - 1].name, QStringLiteral("AnschMit3_3"));
    EXPECT_EQ(fields[first + 33].name, QStringLiteral("AnschMit5_1"));
}

struct ClickCase {
    const char *name;
    QVariant stored; ///< invalid: never written (null)
    int clicks;
    // Expected twice: right after the clicks and again after storing and reopening.
    Qt::CheckState shown;
    QVariant after; ///< as stored after the clicks; invalid: null
};

TEST_P(SheetEntryTest, clicksWriteXAndTheEmptyTextAndReopenAsStored) {
    // A click on grey ticks the box, and from then on clicks switch between "X" and the empty text
    // without a way back to null. Rows without clicks must store what they found: "x" stays small,
    // " " stays a blank and "Y" is kept although the box shows grey.
    const ClickCase cases[] = {
        {"nullIsGrey", QVariant(), 0, Qt::PartiallyChecked, QVariant()},
        {"nullOnceIsTicked", QVariant(), 1, Qt::Checked, "X"},
        {"nullTwiceIsUnticked", QVariant(), 2, Qt::Unchecked, ""},
        {"nullThriceIsTicked", QVariant(), 3, Qt::Checked, "X"},
        {"smallXIsTicked", "x", 0, Qt::Checked, "x"},
        {"smallXOnceIsUnticked", "x", 1, Qt::Unchecked, ""},
        {"emptyIsUnticked", "", 0, Qt::Unchecked, ""},
        {"blankIsUnticked", " ", 0, Qt::Unchecked, " "},
        {"otherTextIsGrey", "Y", 0, Qt::PartiallyChecked, "Y"},
        {"otherTextOnceIsTicked", "Y", 1, Qt::Checked, "X"},
    };
    const QString field = QString::fromLatin1(GetParam().box);
    int nr = 10;
    for (const ClickCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A certificate of its own for each case, so no case sees what another one stored.
        ++nr;
        QVariantMap values;
        // An invalid value is left out, so the field stays null. Inserting "" instead would give
        // the unticked state, not the grey one.
        if (c.stored.isValid()) values.insert(field, c.stored);
        addDocument(nr, values);
        open({"EDIT", QString::number(nr)});
        ui::ClickBox *box = window().checkBox(GetParam().boxNumber);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->objectName(), field);
        for (int i = 0; i < c.clicks; ++i)
            click(box);
        EXPECT_EQ(box->checkState(), c.shown);
        store();
        const QVariant after = stored(nr, field);
        // Null is compared first, because both null and the empty text turn into an empty string.
        EXPECT_EQ(after.isNull(), !c.after.isValid());
        if (c.after.isValid()) EXPECT_EQ(after.toString(), c.after.toString());
        // Opened again, the box shows what was stored.
        open({"EDIT", QString::number(nr)});
        // The box is looked up again, since the pointer from before belongs to the window as first
        // opened.
        EXPECT_EQ(window().checkBox(GetParam().boxNumber)->checkState(), c.shown);
    }
}

TEST_P(SheetEntryTest, copyKeepsNullEmptyAndXApart) {
    const QStringList boxes = boxFields();
    // One box each for "X", the empty text and null.
    ASSERT_GE(boxes.size(), 3);
    // The third box is not mentioned and therefore stays null.
    addDocument(5, {{boxes[0], "X"}, {boxes[1], ""}});
    open({"COPY", "5", "6"});
    EXPECT_EQ(stored(6, boxes[0]).toString(), QStringLiteral("X"));
    // toString() alone could not tell an empty text from null, so both are asked.
    EXPECT_FALSE(stored(6, boxes[1]).isNull());
    EXPECT_EQ(stored(6, boxes[1]).toString(), QString());
    EXPECT_TRUE(stored(6, boxes[2]).isNull());
    // The copy carries the current date; the source was given none here.
    EXPECT_EQ(stored(6, "Datum").toDate(), QDate::currentDate());
    const Qt::CheckState shown[] = {Qt::Checked, Qt::Unchecked, Qt::PartiallyChecked};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(qobject_cast<ui::ClickBox *>(window().binder().control(boxes[i]))->checkState(), shown[i])
            << boxes[i].toStdString();
}

struct LabelCase {
    const char *program;
    const char *label;
    const char *field; ///< the box the label clicks; nullptr: none
};

TEST_P(SheetEntryTest, aCaptionLabelTogglesItsOwnBoxOnlyAndTakesItsFocusColours) {
    // Rows with nullptr are labels that belong to no box: a click on them must leave every box
    // null.
    const LabelCase cases[] = {
        {"Retourw", "Label20", "NaRue7_1"},
        {"Retourw", "Label21", "NaRue7_2"},
        {"Retourw", "Label22", "NaRue8"},
        {"Retourw", "Label26", "NaRue9_2"},
        {"Retourw", "Label30", "NaRue10_2"},
        {"Retourw", "Label43", "NaRue15B_1"},
        {"Retourw", "Label44", "NaRue15B_2"},
        {"Retourw", "Label45", "NaRue15B_3"},
        {"Retourw", "Label5", nullptr}, // the statement of item 5
        {"localclearance", "Label17", "AnschMit5_1"},
        {"localclearance", "Label18", "AnschMit5_2"},
        {"localclearance", "Label19", "AnschMit5_3"},
        {"localclearance", "Label20", "AnschMit5_4"},
        {"localclearance", "Label21", nullptr}, // "Sonstiges Zollverfahren"
    };
    // Background and text colour together, so that a box and its label can be compared in one
    // step.
    auto colours = [](QWidget *w) {
        return std::pair{w->palette().color(QPalette::Window), w->palette().color(QPalette::WindowText)};
    };
    const auto navyWhite = std::pair{QColor(0, 0, 128), QColor(255, 255, 255)};
    int nr = 10;
    for (const LabelCase &c : cases) {
        if (!is(c.program)) continue;
        SCOPED_TRACE(c.label);
        // A fresh certificate has all its boxes null, so any box touched by mistake shows up as
        // not null.
        addDocument(++nr, {});
        open({"EDIT", QString::number(nr)});
        QLabel *label = window().label(QString::fromLatin1(c.label));
        // label() can come back null, so the label is then searched for by its object name on the
        // sheet.
        if (!label) label = window().ScrollBox1->widget()->findChild<QLabel *>(QString::fromLatin1(c.label));
        ASSERT_NE(label, nullptr);
        QTest::mouseClick(label, Qt::LeftButton);
        if (c.field) {
            auto *box = qobject_cast<ui::ClickBox *>(window().binder().control(QString::fromLatin1(c.field)));
            ASSERT_NE(box, nullptr);
            // The same label object, so the colours checked below are those of the label that was
            // clicked.
            EXPECT_EQ(box->captionLabel(), label);
            EXPECT_TRUE(box->hasFocus());
            // The colours go with the focus, so they are read before store() is called.
            EXPECT_EQ(colours(box), navyWhite);
            EXPECT_EQ(colours(label), navyWhite);
        }
        store();
        // The label's own box went from null to "X" with one click; all the others must still be
        // null, not merely unticked.
        for (const QString &field : boxFields()) {
            const QVariant v = stored(nr, field);
            if (c.field && field == QLatin1String(c.field))
                EXPECT_EQ(v.toString(), QStringLiteral("X"));
            else
                EXPECT_TRUE(v.isNull()) << field.toStdString();
        }
        if (!c.field) continue;
        // A second click unticks it: the empty text.
        open({"EDIT", QString::number(nr)});
        // The reopened box holds "X", so this click writes the empty text, which is stored as such
        // and not as null.
        QTest::mouseClick(window().label(QString::fromLatin1(c.label)), Qt::LeftButton);
        store();
        EXPECT_FALSE(stored(nr, QString::fromLatin1(c.field)).isNull());
        EXPECT_EQ(stored(nr, QString::fromLatin1(c.field)).toString(), QString());
    }
}

TEST_P(SheetEntryTest, startMakesTheSettingsRow) {
    // Calls start directly, as it is the start itself that has to create the row with one copy and
    // upright paper.
    ASSERT_EQ(start({"New", "1"}), Result::OpenWindow);
    const QString row =
        is("Retourw") ? QStringLiteral("RETOURWARENEIGENSCHAFT") : QStringLiteral("ANSCHREIBEVERFAHREN");
    EXPECT_EQ(rowValue(row, "Anzahl_Kopien"), QVariant(1));
    EXPECT_EQ(rowValue(row, "Orientation").toString(), QStringLiteral("Hochformat"));
}

// The program's name becomes the suffix of each test name, so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Programs, SheetEntryTest, ::testing::ValuesIn(sheetPrograms),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
