// The entry window: the form's texts and boxes in reading order, the pair of
// cumulation boxes on one field, the scroll moves, the focus on activation
// and the copy of a document.
#include "nonpreffixture.h"
#include "ui/activeform.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

using namespace dvl;
using namespace dvl::nonprefsupplier;

namespace {

// The helpers work on the real window with real focus and real events, so tests of focus and
// scrolling need it to be shown and active first.
class NonprefWindowTest : public NonprefFixture {
protected:
    /// Opens document 5 (made with these values) in a shown, active window.
    void openDocument(const QVariantMap &values = {}) {
        addDocument(5, values);
        // A failed start leaves only this helper, not the calling test, as the ASSERT macros
        // return from the current function alone.
        ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
        showActive();
    }
    int scrollPosition() { return window().ScrollBox1->verticalScrollBar()->value(); }
    QWidget *focused() const { return QApplication::focusWidget(); }
    // Clicks 6 pixels from the left edge at half height, on the box itself. By default QTest
    // clicks the centre of the widget, which can lie beyond the text, where a check box does not
    // react.
    void click(QCheckBox *box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

    dvltest::MessageRecorder m_messages;
};

/// A control of the form as a reader meets it: its text, or "[name]" for a box.
struct Seen {
    // Text and box name share one string, and the brackets keep a box from being confused with a
    // label of the same wording.
    QString what;
    QRect place; // in the form's coordinates
};

// Collects labels with text, line edits and check boxes from all levels below the form. The result
// follows the object tree and not the layout, so callers look controls up by text and compare
// places.
QVector<Seen> formControls(QWidget *form) {
    QVector<Seen> seen;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        // Mapped into the form's coordinates, so that controls with different parents can be
        // compared.
        const QRect place(w->mapTo(form, QPoint(0, 0)), w->size());
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty())
            seen.append({label->text(), place});
        else if (qobject_cast<QLineEdit *>(w) || qobject_cast<QCheckBox *>(w))
            seen.append({QStringLiteral("[%1]").arg(w->objectName()), place});
    }
    return seen;
}

/// b comes after a for a reader: on a lower line, or on the same line further right.
bool readAfter(const QRect &a, const QRect &b) {
    // Two controls share a line when their heights overlap. QRect::bottom() is top + height - 1,
    // so a control at top 100 with height 20 ends at 119. One at top 110 is on the same line and
    // must start to its right; one at top 119 counts as the next line.
    const bool sameLine = b.top() < a.bottom() && a.top() < b.bottom();
    return sameLine ? b.left() >= a.right() - 1 : b.top() >= a.bottom() - 1;
}

// Each text or box is checked against its predecessor in the list, so the form is followed like a
// chain. The signature block cannot be read that way and is checked column by column. A final
// count makes sure that nothing else is on the form.
TEST_F(NonprefWindowTest, formShowsTheTextsAndBoxesOfThePaperFormInReadingOrder) {
    openDocument();
    const QStringList reading{
        "Langzeit-Lieferantenerklärung für Waren",
        "ohne Präferenzursprungseigenschaft",
        "nach der Verordnung (EG) Nr. 1207 / 2001",
        "Erklärung",
        "Der Unterzeichner, Lieferant der in dem beigefügten Papier aufgeführten Waren, die regelmäßig",
        "geliefert werden an",
        "[Firma]",
        "1)",
        " erklärt:",
        "1.",
        "Die nachstehend Vormaterialien, ohne Präferenzursprungseigenschaft wurden in der Gemeinschaft zur "
        "Herstellung dieser Waren verwendet:",
        "Bezeichnung der gelieferten Waren",
        "Bezeichnung der verwendeten Vormaterialien ohne Ursprungseigenschaft",
        "Hs-Position der verwendeten Vormaterialien ohne Ursprungseigenschaft",
        "Wert der verwendeten \nVormaterialien ohne \nUrsprungseigenschaft",
        "[F1_1_1]",
        "[F1_2_1]",
        "[F1_3_1]",
        "[F1_4_1]",
        "[F1_5_1]",
        "Gesamtwert:",
        "[F1_6]",
        "2.",
        "Alle anderen in der Gemeinschaft zur Herstellung dieser Waren verwendeten Warenhaben ihren Ursprung "
        "in",
        "[F2_7]",
        "und entsprechen den Ursprungsregel für den ",
        "Präferenzverkehr mit ",
        "[F2_8]",
        "Der Unterzeichner erklärt außerdem",
        "[DBCheckBox1]",
        "[F2_9_2]",
        "(Name des Landes/der Länder)",
        "[DBCheckBox2]",
        "Diese Erklärung gilt für alle weitern Sendungen dieser Waren im Zeitraum vom",
        "[F2_1]",
        "bis",
        "[F2_2]",
        "5)",
        "Der Unterzeichner verpflichtet sich, ",
        "[F2_3]",
        "umgehend zu Unterrichten, wenn diese Erklärung ihre Geltung verliert. Er verpflichtet sich, den "
        "Zollbehörden alle von Ihnen zusätzlich verlangten Belege zur Verfügung zu stellen.",
    };
    // The signature block: three columns, each read top to bottom.
    const QList<QStringList> signature{
        {"[F2_4_1]", "[F2_4_2]", "Ort, Datum"},
        {"[F2_5_1]", "[F2_5_2]", "[F2_5_3]", "[F2_5_4]",
         "Name und Stellung in der Firma sowie deren Bezeichnung und Anschrift"},
        {"[F2_6]", "Unterschrift"},
    };
    const QVector<Seen> seen = formControls(window().ScrollBox1->widget());
    // Reports a missing or doubled control with EXPECT and not ASSERT, because the lambda returns
    // a value and the ASSERT macros need a void function. Callers therefore test the result before
    // using it.
    auto place = [&](const QString &what) -> std::optional<QRect> {
        std::optional<QRect> found;
        for (const Seen &s : seen)
            if (s.what == what) {
                EXPECT_FALSE(found.has_value()) << "twice: " << what.toStdString();
                found = s.place;
            }
        EXPECT_TRUE(found.has_value()) << "missing: " << what.toStdString();
        return found;
    };
    int count = 0;
    // Compares neighbours only, so the loop stops one short of the end.
    for (int i = 0; i + 1 < reading.size(); ++i) {
        SCOPED_TRACE(reading[i + 1].toStdString());
        const auto a = place(reading[i]);
        const auto b = place(reading[i + 1]);
        ASSERT_TRUE(a && b);
        EXPECT_TRUE(readAfter(*a, *b));
    }
    count += reading.size();
    // The last pass of the loop above has already asserted that this entry exists.
    const QRect lastText = *place(reading.last());
    for (int column = 0; column < signature.size(); ++column) {
        const QStringList &lines = signature[column];
        for (int i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(lines[i].toStdString());
            const auto here = place(lines[i]);
            ASSERT_TRUE(here);
            // The whole block lies after the last running text, whichever column a line belongs
            // to.
            EXPECT_TRUE(readAfter(lastText, *here));
            // Within a column only the vertical order counts.
            if (i > 0) EXPECT_GE(here->top(), place(lines[i - 1])->bottom() - 1);
            // Each line must start to the right of the first box of the column before it.
            if (column > 0) EXPECT_GE(here->left(), place(signature[column - 1][0])->right());
        }
        count += lines.size();
    }
    // Nothing else on the form.
    EXPECT_EQ(seen.size(), count);

    // The check boxes carry the form's texts; the headings their styles.
    EXPECT_EQ(window().DBCheckBox1->text(), QStringLiteral("Kumulierung angewendet mit "));
    EXPECT_EQ(window().DBCheckBox2->text(), QStringLiteral("Keine Kumulierung angewendet"));
    for (QLabel *label : window().ScrollBox1->widget()->findChildren<QLabel *>()) {
        SCOPED_TRACE(label->text().toStdString());
        const QString t = label->text();
        // Four labels are bold, and any other label that turns bold fails too. The "Wert" heading
        // is matched by its start because its text contains line breaks.
        const bool bold = t == "Langzeit-Lieferantenerklärung für Waren" ||
                          t == "ohne Präferenzursprungseigenschaft" || t == "Erklärung" ||
                          t.startsWith("Wert der verwendeten");
        EXPECT_EQ(label->font().bold(), bold);
        EXPECT_EQ(label->font().underline(), t == "ohne Präferenzursprungseigenschaft");
        // The bold "Wert" column heading is exempt; only the three titles have to be centred.
        if (bold && !t.startsWith("Wert")) EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
    }
    // Every text fits its place.
    for (QLabel *label : window().ScrollBox1->widget()->findChildren<QLabel *>()) {
        SCOPED_TRACE(label->text().toStdString());
        // A wrapping label is asked for the height it needs at its present width, while a
        // single-line label is measured by its size hint. A text that would be cut off fails in
        // either case.
        const QSize needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                               : label->sizeHint();
        EXPECT_LE(needed.width(), label->width());
        EXPECT_LE(needed.height(), label->height());
    }
    for (QLineEdit *edit : window().findChildren<QLineEdit *>()) {
        SCOPED_TRACE(edit->objectName().toStdString());
        EXPECT_EQ(edit->font().family(), QStringLiteral("Courier New"));
        EXPECT_EQ(edit->font().pixelSize(), 13);
    }
    EXPECT_EQ(window().windowTitle(),
              QStringLiteral("Langzeit - Lieferantenerklärung ohne Präferenzursprungseigenschaft"));
}

// Walks through 22 controls with 21 key presses, once with Tab and once with Enter, which has to
// move on in the same way. The check boxes belong to the walk, with F2_9_2 between them.
TEST_F(NonprefWindowTest, tabAndEnterGoThroughTheBoxesAsAClerkTypesAndTheOtherGoodsColumnsHaveNone) {
    openDocument();
    const QStringList order{"Firma",  "F1_1_1", "F1_2_1", "F1_3_1",      "F1_4_1", "F1_5_1",
                            "F1_6",   "F2_7",   "F2_8",   "DBCheckBox1", "F2_9_2", "DBCheckBox2",
                            "F2_1",   "F2_2",   "F2_3",   "F2_4_1",      "F2_4_2", "F2_5_1",
                            "F2_5_2", "F2_5_3", "F2_5_4", "F2_6"};
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
        SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Enter");
        window().Firma->setFocus();
        QStringList visited{focused()->objectName()};
        for (int i = 1; i < order.size(); ++i) {
            // Sent to whichever control has the focus at that moment, so one wrong step shows in
            // the list together with all that follow it.
            QTest::keyClick(focused(), key);
            visited << focused()->objectName();
        }
        EXPECT_EQ(visited, order);
    }
    // Columns 2 to 4 exist in the table but have no control bound to them: 5 * 3 = 15 fields that
    // a clerk cannot see here.
    for (int line = 1; line <= GoodsLines; ++line)
        for (int column = 2; column <= 4; ++column)
            EXPECT_EQ(window().binder().control(goodsField(line, column)), nullptr);
}

// Two boxes share the field F2_9_1: J checks the first, N the second, and an empty value neither.
// Each case opens document 5 with a stored value, clicks and then compares the boxes as well as
// the value stored on closing.
TEST_F(NonprefWindowTest, cumulationClickChecksTheClickedBoxUnchecksTheOtherAndStoresJOrN) {
    struct Case {
        const char *stored;       // F2_9_1 before
        QList<int> clicks;        // 1: "Kumulierung angewendet mit ", 2: "Keine Kumulierung angewendet"
        bool applied, notApplied; // the boxes afterwards
        const char *result;       // F2_9_1 stored on closing
    };
    // The cases without clicks show that opening and closing changes nothing, not even an empty
    // value. The cases with repeated clicks show that a checked box stays checked. In the last
    // one, 1, 2, 2, 1, 1 gives J, N, N, J, J.
    const Case cases[] = {
        {"", {}, false, false, ""},
        {"", {1}, true, false, "J"},
        {"", {2}, false, true, "N"},
        {"J", {}, true, false, "J"},
        {"N", {}, false, true, "N"},
        {"J", {2}, false, true, "N"},
        {"N", {1}, true, false, "J"},
        {"J", {1}, true, false, "J"},
        {"N", {2}, false, true, "N"},
        {"N", {2, 2}, false, true, "N"},
        {"", {1, 2, 2, 1, 1}, true, false, "J"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("stored '") + c.stored + "', clicks " +
                     QString::number(c.clicks.size()).toStdString());
        // The previous case's window goes before its row is deleted. The delete in turn makes
        // number 5 free for openDocument(), as the number is a unique key.
        m_window.reset();
        ASSERT_TRUE(moduleDb().exec(QStringLiteral("DELETE FROM \"nonprefsupplier\"")));
        openDocument({{"F2_9_1", QString::fromLatin1(c.stored)}});
        for (int box : c.clicks) {
            KumulierungBox *clicked = box == 1 ? window().DBCheckBox1 : window().DBCheckBox2;
            click(clicked);
            EXPECT_EQ(focused(), clicked);
            // Checked after every click, including one on a box that was checked already: a click
            // sets the box and never toggles it off.
            EXPECT_TRUE(clicked->isChecked());
        }
        EXPECT_EQ(window().DBCheckBox1->isChecked(), c.applied);
        EXPECT_EQ(window().DBCheckBox2->isChecked(), c.notApplied);
        // The stored value is read only after closing, because that is when the window has written
        // it to the file.
        EXPECT_TRUE(window().close());
        EXPECT_EQ(document(5).value("F2_9_1").toString(), QString::fromLatin1(c.result));
    }
    EXPECT_TRUE(m_messages.messages().isEmpty());
}

// The first press changes J to N. The second finds the box checked and must leave it so, where a
// plain check box would be cleared.
TEST_F(NonprefWindowTest, spaceOnAFocusedCumulationBoxActsAsAClick) {
    openDocument({{"F2_9_1", "J"}});
    window().DBCheckBox2->setFocus();
    QTest::keyClick(window().DBCheckBox2, Qt::Key_Space);
    EXPECT_TRUE(window().DBCheckBox2->isChecked());
    EXPECT_FALSE(window().DBCheckBox1->isChecked());
    QTest::keyClick(window().DBCheckBox2, Qt::Key_Space);
    EXPECT_TRUE(window().DBCheckBox2->isChecked());
    // Read from the open record and not from the file, since the window has not been closed.
    EXPECT_EQ(window().master().text("F2_9_1"), QStringLiteral("N"));
}

// The fixed scroll moves depend on which box is entered and not on how, so F2_3 is entered by Tab,
// Enter and mouse in turn.
TEST_F(NonprefWindowTest, enteringF2_3ScrollsTo230AndEnteringFirmaToTheTop) {
    openDocument();
    EXPECT_EQ(scrollPosition(), 0);
    // Tab, Enter and a click all enter the box.
    window().F2_2->setFocus();
    QTest::keyClick(window().F2_2, Qt::Key_Tab);
    ASSERT_EQ(focused(), window().F2_3);
    // Compared with the constant here and with the plain number 230 further down, so a changed
    // constant is noticed as well.
    EXPECT_EQ(scrollPosition(), Tfrmnonprefsupplier::F2_3ScrollPosition);

    // Back to the top first, otherwise the 230 left by the step before would satisfy the next
    // check.
    window().ScrollBox1->verticalScrollBar()->setValue(0);
    window().F2_2->setFocus();
    QTest::keyClick(window().F2_2, Qt::Key_Return);
    ASSERT_EQ(focused(), window().F2_3);
    EXPECT_EQ(scrollPosition(), 230);

    window().goods[0]->setFocus();
    // Enters Firma backwards from the first goods box, while the form is still scrolled down to
    // 230.
    QTest::keyClick(window().goods[0], Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), window().Firma);
    EXPECT_EQ(scrollPosition(), 0);

    // 150 is neither 0 nor 230, so the check after the click can only pass if the form has really
    // moved.
    window().ScrollBox1->verticalScrollBar()->setValue(150);
    QTest::mouseClick(window().F2_3, Qt::LeftButton);
    ASSERT_EQ(focused(), window().F2_3);
    EXPECT_EQ(scrollPosition(), 230);

    // Another box far down is only brought into view.
    QTest::keyClick(window().F2_3, Qt::Key_Return);
    QTest::keyClick(window().F2_4_1, Qt::Key_Return);
    ASSERT_EQ(focused(), window().F2_4_2);
    // The visible part of the form in its own coordinates: it starts at the scroll position and is
    // as large as the viewport. The exact position is left open for boxes without a fixed scroll
    // move.
    const QRect shown(QPoint(0, scrollPosition()), window().ScrollBox1->viewport()->size());
    EXPECT_TRUE(shown.contains(window().F2_4_2->geometry()));
}

// Three situations are told apart: the first activation, a return from another program, and a
// return from a window of this program. Only the first and the last put the focus on Firma and
// scroll to the top.
TEST_F(NonprefWindowTest, focusGoesToFirmaWhenTheWindowBecomesTheActiveFormNotOnReturnFromAnotherProgram) {
    addDocument(5, {});
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    // Scrolled away before the window is shown, so that the 0 below proves a move.
    window().ScrollBox1->verticalScrollBar()->setValue(120);
    showActive();
    EXPECT_EQ(focused(), window().Firma);
    EXPECT_EQ(scrollPosition(), 0);

    window().F2_3->setFocus(Qt::TabFocusReason);
    // Puts the window in a state that an activation would visibly undo: the focus on F2_3 and the
    // form at 230.
    ASSERT_EQ(scrollPosition(), 230);
    // Back from another program: the active form did not change.
    auto &watcher = ui::ActiveFormWatcher::instance();
    // The watcher is fed by hand, as a test cannot count on a real change between programs. A null
    // window stands for the focus leaving the program.
    watcher.focusWindowChanged(nullptr);
    watcher.focusWindowChanged(window().windowHandle());
    EXPECT_EQ(focused(), window().F2_3);
    EXPECT_EQ(scrollPosition(), 230);

    // Back from a window of its own (the print window): an activation.
    {
        QDialog dialog(&window());
        // Shown before windowHandle() is asked for, because a widget has no window handle until
        // its native window exists.
        dialog.show();
        watcher.focusWindowChanged(dialog.windowHandle());
        dialog.close();
        watcher.focusWindowChanged(window().windowHandle());
    }
    // Asks the window for its own focus widget, as QApplication::focusWidget() would depend on the
    // window really having the keyboard focus after the dialog.
    EXPECT_EQ(window().focusWidget(), window().Firma);
    EXPECT_EQ(scrollPosition(), 0);
}

// Every text field gets a value of its own, so a field that is skipped or swapped in the copy
// shows up. The source is read before and after and must be equal.
TEST_F(NonprefWindowTest, copyShowsTheCopyUnderItsNumberAndLeavesTheSourceAsItWas) {
    QVariantMap values;
    for (const db::Field &f : nonprefsupplierTable().fields)
        if (f.type == db::FieldType::String) values.insert(f.name, f.name.left(f.size));
    // Set after the loop, which would have left "F" in this one-character field, neither J nor N.
    values.insert("F2_9_1", "J");
    // A goods column without a box: the copy must carry it over although the window never shows
    // it.
    values.insert("F1_1_2", "versteckt");
    values.insert("Firma", QString(44, QLatin1Char('F')));
    addDocument(5, values);
    const QVariantMap before = document(5);

    ASSERT_EQ(start({"copy", "5", "7"}), Result::OpenWindow);
    EXPECT_TRUE(m_messages.messages().isEmpty());
    EXPECT_EQ(window().statusText(0), QStringLiteral("Beleg-Nr. : 7"));
    // The number is checked in three places: the status line, the window's own member and the
    // current record.
    EXPECT_EQ(window().BelegNr, 7);
    EXPECT_EQ(window().master().value("BelegNr").toInt(), 7);
    EXPECT_EQ(window().Firma->text(), QString(44, QLatin1Char('F')));
    EXPECT_TRUE(window().DBCheckBox1->isChecked());
    for (QLineEdit *edit : window().findChildren<QLineEdit *>())
        EXPECT_NE(edit->text(), QStringLiteral("versteckt")) << edit->objectName().toStdString();

    // The whole record is compared, so the source must also keep its old date.
    EXPECT_EQ(document(5), before);
    const QVariantMap copy = document(7);
    // Runs over every field of the source. Only the number, now 7, and the date, now today's, may
    // differ from it; all others must be equal.
    for (auto it = before.begin(); it != before.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        if (it.key() == "BelegNr")
            EXPECT_EQ(copy.value(it.key()).toInt(), 7);
        else if (it.key() == "Datum")
            EXPECT_EQ(copy.value(it.key()).toDate(), QDate::currentDate());
        else
            EXPECT_EQ(copy.value(it.key()), it.value());
    }
}

} // namespace
