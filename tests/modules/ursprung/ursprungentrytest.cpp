/*
 * Drives the certificate's entry window with real key presses and mouse clicks and checks its
 * look, the way the focus travels and what gets stored. The focus makes a ring: down the front
 * page's edits, from the last quantity to the memo on the back page, and from there to the first
 * sender line. Most tests begin with open(), which starts a new certificate and activates the
 * window, since focus can only be followed in an active one. Stored values are read back only
 * after the window has closed.
 */
#include "ursprungfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

using dvl::ursprung::Tfrmurspr;
using dvl::ursprung::ursprungTable;

namespace {

class UrsprungEntryTest : public UrsprungModuleFixture {
protected:
    void open(int nr = 5) {
        ASSERT_EQ(start({QStringLiteral("New"), QString::number(nr)}), Result::OpenWindow);
        showActive();
    }
    QWidget *control(const QString &field) { return window().binder().control(field); }
    QLineEdit *edit(const QString &field) { return qobject_cast<QLineEdit *>(control(field)); }
    QWidget *focused() const { return QApplication::focusWidget(); }
    QString focusedName() const { return focused() ? focused()->objectName() : QStringLiteral("<keiner>"); }
    // Events are processed at once so that work queued by the focus change is done before the test
    // goes on.
    void focus(QWidget *w) {
        w->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
};

TEST_F(UrsprungEntryTest, windowShowsBothPagesAsButtonsWithCaptionAndSize) {
    open();
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Ursprungszeugnis"));
    EXPECT_EQ(window().width(), 848);
    // The menu bar's height depends on the style in use, so it is taken off and only the area
    // below it is compared.
    EXPECT_EQ(window().height() - window().menuBar()->height(), 530);
    QTabWidget *pages = window().PageControl1;
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Ursprungszeugnis"));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("Rückseite Ursprungszeugnis"));
    EXPECT_EQ(pages->tabBar()->tabRect(0).width(), 406);
    EXPECT_EQ(pages->tabBar()->tabRect(1).width(), 406);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(window().statusText(0), QStringLiteral("Beleg-Nr. : 5"));
    // The clerk starts at the first sender line.
    EXPECT_EQ(focused(), edit(QStringLiteral("We1_1")));
}

TEST_F(UrsprungEntryTest, frontPageCarriesTheBoxTitlesInBlueAndTheHeadings) {
    open();
    // Keyed by the visible text, so that a title is found whatever its label object is called.
    QMap<QString, QLabel *> labels;
    for (QLabel *label : window().PageControl1->widget(0)->findChildren<QLabel *>())
        labels.insert(label->text(), label);
    const QStringList titles{
        "1 Absender",
        "2 Empfänger",
        "3 Ursprungsland",
        "4 Angaben über die Beförderung",
        "5 Bemerkungen",
        "6. Laufende Nr.; Zeichen, Nummern, Anzahl und Art der Packstücke; Warenbezeichnung",
        "7 Menge",
        "8 Die unterzeichnende Stelle bescheinigt, daß die oben bezeichneten Waren ihren Ursprung in dem in "
        "Feld 3 "
        "genannten Land haben",
    };
    for (const QString &title : titles) {
        QLabel *label = labels.value(title);
        // value() gives a null pointer for a title that is not on the page, and the assertion
        // names the title that is missing.
        ASSERT_NE(label, nullptr) << title.toStdString();
        // A widget may get its final colours only when it is polished, so this comes before the
        // palette is read.
        label->ensurePolished();
        EXPECT_EQ(label->palette().color(label->foregroundRole()), QColor(Qt::blue)) << title.toStdString();
    }
    for (const char *heading : {"EUROPÄISCHE GEMEINSCHAFT", "Ursprungszeugnis",
                                "Vor dem Ausfüllen Anmerkung auf der Rückseite beachten"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(heading))) << heading;
}

TEST_F(UrsprungEntryTest, oneEditPerFieldLineInCourierNewAndNummerBoldArialWithoutBorder) {
    open();
    QWidget *front = window().PageControl1->widget(0);
    QWidget *back = window().PageControl1->widget(1);
    int edits = 0;
    for (const dvl::db::Field &f : ursprungTable().fields) {
        SCOPED_TRACE(f.name.toStdString());
        QWidget *w = control(f.name);
        // Goods rows 1 to 3 exist in the table but have no edit. The underscore must follow the
        // single digit, so Eintrag3_1 matches while Eintrag30_1 does not.
        static const QRegularExpression unusedRow(QStringLiteral("^Eintrag[123]_[12]$"));
        // For these fields the window must have no control at all, and they are left out of the
        // edit count.
        if (f.name == "Belegnr" || f.name == "Datum" || unusedRow.match(f.name).hasMatch()) {
            EXPECT_EQ(w, nullptr);
            continue;
        }
        if (f.name == "We9") {
            ASSERT_NE(qobject_cast<QPlainTextEdit *>(w), nullptr);
            EXPECT_TRUE(back->isAncestorOf(w));
            continue;
        }
        auto *e = qobject_cast<QLineEdit *>(w);
        ASSERT_NE(e, nullptr);
        ++edits;
        EXPECT_TRUE(front->isAncestorOf(e));
        // The edit takes no more characters than the field can hold, so typed text always fits the
        // table.
        EXPECT_EQ(e->maxLength(), f.size);
        if (f.name == "Nummer") {
            EXPECT_EQ(e->font().family(), QStringLiteral("Arial"));
            EXPECT_TRUE(e->font().bold());
            EXPECT_FALSE(e->hasFrame());
        } else {
            EXPECT_EQ(e->font().family(), QStringLiteral("Courier New"));
            EXPECT_EQ(e->font().pixelSize(), 13);
            EXPECT_TRUE(e->hasFrame());
        }
    }
    // 5 + 8 + 3 + 6 + 6 box lines, 27 goods rows of two, the number.
    EXPECT_EQ(edits, 28 + 54 + 1);
    // The other tests use DBEdit64 as the last quantity on the front page, and this line ties that
    // name to its field.
    EXPECT_EQ(window().DBEdit64, edit(QStringLiteral("Eintrag30_2")));
}

TEST_F(UrsprungEntryTest, tabRunsDownBoxOneThenTheNumberThenTheFurtherBoxesAndTheGoodsRows) {
    open();
    // The order is written out by hand because it differs from the box numbers: Nummer comes
    // between the first and the second box.
    QStringList expected;
    for (int i = 1; i <= 5; ++i)
        expected << QStringLiteral("We1_%1").arg(i);
    expected << QStringLiteral("Nummer");
    for (int i = 1; i <= 8; ++i)
        expected << QStringLiteral("We2_%1").arg(i);
    expected << QStringLiteral("We3") << QStringLiteral("We3_2") << QStringLiteral("We3_3");
    for (int i = 1; i <= 6; ++i)
        expected << QStringLiteral("We4_%1").arg(i);
    for (int i = 1; i <= 6; ++i)
        expected << QStringLiteral("We5_%1").arg(i);
    for (int row = 4; row <= 30; ++row)
        expected << QStringLiteral("Eintrag%1_1").arg(row) << QStringLiteral("Eintrag%1_2").arg(row);
    // Enter moves on as Tab does.
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focusedName(), QStringLiteral("We1_2"));
    focus(edit(QStringLiteral("We1_1")));
    QStringList walked{focusedName()};
    // The first name is already in the list, so the loop starts at 1 and presses Tab 82 times for
    // 83 names. It stops on Eintrag30_2, because one more Tab would change to the back page.
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        walked << focusedName();
    }
    EXPECT_EQ(walked, expected);
}

TEST_F(UrsprungEntryTest, leavingRowThirtysQuantityByAnyMeansGoesToTheBackPageMemo) {
    open();
    struct Way {
        const char *name;
        std::function<void()> leave;
    };
    // Shift+Tab and the click aim at other front page fields, yet they must end in the memo as
    // well: what counts is leaving the field, not the direction.
    const Way ways[] = {
        {"Tab", [this] { QTest::keyClick(focused(), Qt::Key_Tab); }},
        {"Enter", [this] { QTest::keyClick(focused(), Qt::Key_Return); }},
        {"Shift+Tab", [this] { QTest::keyClick(focused(), Qt::Key_Backtab); }},
        {"click", [this] { QTest::mouseClick(edit(QStringLiteral("Eintrag30_1")), Qt::LeftButton); }},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        // The round before ended in the memo, so each one first goes back to the front page and
        // puts the focus on the last quantity again.
        window().PageControl1->setCurrentIndex(0);
        focus(window().DBEdit64);
        ASSERT_EQ(focused(), window().DBEdit64);
        way.leave();
        // The change of page may be queued behind the focus change, so pending events have to run
        // before page and focus are compared.
        QApplication::processEvents();
        EXPECT_EQ(window().PageControl1->currentIndex(), 1);
        EXPECT_EQ(focused(), window().DBMemo2);
    }
}

TEST_F(UrsprungEntryTest, leavingTheMemoGoesRoundToTheFirstSenderLineAndEnterStaysInIt) {
    open();
    // From the last goods row, scrolled down, over to the memo.
    QTest::mouseClick(window().DBEdit64, Qt::LeftButton);
    // Proves that the page really is scrolled down. Without this the later check for 0 would pass
    // even if nothing scrolled back.
    EXPECT_GT(window().ScrollBox1->verticalScrollBar()->value(), 0);
    window().PageControl1->setCurrentIndex(1);
    focus(window().DBMemo2);
    QTest::keyClicks(window().DBMemo2, QStringLiteral("Zeile 1"));
    // In the memo Enter starts a new line, unlike in the edits, where it moves on. Only Tab leaves
    // the memo by key here.
    QTest::keyClick(window().DBMemo2, Qt::Key_Return);
    QTest::keyClicks(window().DBMemo2, QStringLiteral("Zeile 2"));
    EXPECT_EQ(focused(), window().DBMemo2);
    EXPECT_EQ(window().DBMemo2->toPlainText(), QStringLiteral("Zeile 1\nZeile 2"));
    QTest::keyClick(window().DBMemo2, Qt::Key_Tab);
    EXPECT_EQ(window().PageControl1->currentIndex(), 0);
    EXPECT_EQ(focused(), edit(QStringLiteral("We1_1")));
    // The first sender line is in view again.
    QApplication::processEvents();
    EXPECT_EQ(window().ScrollBox1->verticalScrollBar()->value(), 0);
    // Choosing the first page by its button leaves the memo as well.
    window().PageControl1->setCurrentIndex(1);
    focus(window().DBMemo2);
    QTabBar *bar = window().PageControl1->tabBar();
    // A real click on the button, not setCurrentIndex, because the clerk's way of changing the
    // page is what has to bring the focus to the first sender line.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    QApplication::processEvents();
    EXPECT_EQ(window().PageControl1->currentIndex(), 0);
    EXPECT_EQ(focused(), edit(QStringLiteral("We1_1")));
}

TEST_F(UrsprungEntryTest, focusGoingToAnotherWindowMakesNoHop) {
    open();
    // The test starts from the one front page field whose loss of focus normally changes the page.
    focus(window().DBEdit64);
    QWidget other;
    auto *otherEdit = new QLineEdit(&other);
    other.show();
    other.activateWindow();
    // Activation is up to the window system and can take a moment. Without an active second window
    // the field would never lose the focus and the test would show nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    otherEdit->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(focused(), otherEdit);
    EXPECT_EQ(window().PageControl1->currentIndex(), 0);
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    EXPECT_EQ(window().PageControl1->currentIndex(), 0);
    // Coming back must find the clerk in the same field, with no late change of page either.
    EXPECT_EQ(focused(), window().DBEdit64);
}

TEST_F(UrsprungEntryTest, whatTheClerkTypesIsStoredWhenTheWindowCloses) {
    open(12);
    QTest::keyClicks(focused(), QStringLiteral("Muster GmbH"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    QTest::keyClicks(focused(), QStringLiteral("Hauptstraße 1"));
    // Leaves the second sender line by mouse, so text has to be kept however the field is left.
    QTest::mouseClick(edit(QStringLiteral("Nummer")), Qt::LeftButton);
    QTest::keyClicks(focused(), QStringLiteral("Z-2024/17"));
    QTest::mouseClick(window().DBEdit64, Qt::LeftButton);
    QTest::keyClicks(focused(), QStringLiteral("1.250 kg"));
    // On from the last quantity into the back page's memo.
    QTest::keyClick(focused(), Qt::Key_Return);
    ASSERT_EQ(focused(), window().DBMemo2);
    QTest::keyClicks(focused(), QStringLiteral("Anmerkung"));
    QTest::keyClick(focused(), Qt::Key_Return);
    QTest::keyClicks(focused(), QStringLiteral("zweite Zeile"));
    // Nothing is saved by hand before this: closing the window has to store the last memo text
    // too, although the focus is still in the memo.
    window().close();
    const QVariantMap doc = document(12);
    EXPECT_EQ(doc.value("We1_1").toString(), QStringLiteral("Muster GmbH"));
    EXPECT_EQ(doc.value("We1_2").toString(), QStringLiteral("Hauptstraße 1"));
    EXPECT_EQ(doc.value("Nummer").toString(), QStringLiteral("Z-2024/17"));
    EXPECT_EQ(doc.value("Eintrag30_2").toString(), QStringLiteral("1.250 kg"));
    // The Enter pressed in the memo is stored as a plain \n.
    EXPECT_EQ(doc.value("We9").toString(), QStringLiteral("Anmerkung\nzweite Zeile"));
    EXPECT_EQ(doc.value("Datum").toDate(), QDate::currentDate());
}

TEST_F(UrsprungEntryTest, editShowsEveryStoredLineInItsEdit) {
    addDocument(7, fullCertificate());
    ASSERT_EQ(start({QStringLiteral("EDIT"), QStringLiteral("7")}), Result::OpenWindow);
    // The sample certificate holds each of these fields' own name as its text, so an edit bound to
    // the wrong field shows the wrong name. The list takes in several boxes, the first and last
    // goods rows in use and the number.
    for (const char *field : {"We1_1", "We2_8", "We3_3", "We5_6", "Eintrag4_1", "Eintrag30_2", "Nummer"})
        EXPECT_EQ(edit(QString::fromLatin1(field))->text(), QString::fromLatin1(field)) << field;
    EXPECT_EQ(window().DBMemo2->toPlainText(), QStringLiteral("Rückseite Zeile 1\nRückseite Zeile 2"));
}

} // namespace
