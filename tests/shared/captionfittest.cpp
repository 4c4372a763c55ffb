// The covering check of the tests' window checks: it finds a caption under an
// edit, an edit under a memo, a caption running into the next, and passes over
// what only looks alike.
#include "captionfit.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

namespace {

// Sized in pixels, so text measures do not hang on the screen's resolution. The labels and the
// QFontMetrics in the first test share this font; with two different ones the computed positions
// would miss the drawn text.
QFont captionFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    return font;
}

// The text starts at the top left corner of `at`, so its extent follows from the font metrics; a
// case needing another alignment sets it on the returned label. The label belongs to `parent` and
// lies above siblings made earlier.
QLabel *caption(QWidget *parent, const QString &text, const QRect &at, bool wrap = false) {
    auto *label = new QLabel(text, parent);
    label->setFont(captionFont());
    label->setGeometry(at);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLineEdit *edit(QWidget *parent, const QString &name, const QRect &at) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(at);
    return e;
}

/// The second page of a page control on `window`, not the current one.
QWidget *secondPage(QWidget *window) {
    // A QTabWidget keeps the first page added as its current one, so the page returned stays
    // hidden even after the window is shown. The page control takes ownership of both pages.
    auto *pages = new QTabWidget(window);
    pages->setGeometry(0, 0, 400, 200);
    pages->addTab(new QWidget, QStringLiteral("Hauptseite"));
    auto *page = new QWidget;
    pages->addTab(page, QStringLiteral("Ergänzungsblatt"));
    return page;
}

// An empty `found` expects no finding; otherwise it holds two pieces of text, which may be mere
// beginnings, since they are searched for inside the finding.
struct Case {
    const char *what;
    std::function<void(QWidget *)> build;
    QStringList found; ///< per finding: the lower control, then the upper one
};

TEST(CoveredControlsTest, findsWhatCoversWhatAndNothingElse) {
    const int line = QFontMetrics(captionFont()).height();
    const int vorText =
        QFontMetrics(captionFont()).horizontalAdvance(QStringLiteral("Rechnung (Datum, Nr.)"));
    const QVector<Case> cases{
        {"the second line of a wrapped caption under the edit below it",
         [line](QWidget *w) {
             caption(w, QStringLiteral("Transportversicherung vom Spediteur zu decken mit"),
                     {10, 10, 200, 40}, true);
             // With a line height of 12, say, the caption's second line covers y 22 to 33 and the
             // edit starts at 24: it cuts into that line and leaves the first one free.
             edit(w, QStringLiteral("Vers1"), {10, 10 + line + 2, 120, 21});
         },
         {QStringLiteral("QLabel \"Transportversicherung vom Spediteur zu...\" Text"),
          QStringLiteral("QLineEdit Vers1")}},
        {"an edit under a memo that paints over it",
         [](QWidget *w) {
             edit(w, QStringLiteral("brut5"), {10, 100, 120, 20});
             auto *memo = new QPlainTextEdit(QStringLiteral("* Bei n.a.g.-Eintragungen"), w);
             // The edit fills y 100 to 119, so its lower eight rows are covered. The memo is made
             // second and therefore lies on top, which fixes the order of the two names expected.
             memo->setGeometry(10, 112, 400, 44);
         },
         {QStringLiteral("QLineEdit brut5 (10,100 120x20)"),
          QStringLiteral("QPlainTextEdit \"* Bei n.a.g.-Eintragungen\"")}},
        {"a caption running into the next caption",
         [vorText](QWidget *w) {
             caption(w, QStringLiteral("Rechnung (Datum, Nr.)"), {200, 8, vorText + 4, 16});
             caption(w, QStringLiteral("Verkäufer"), {200 + vorText - 10, 8, 80, 16});
         },
         {QStringLiteral("QLabel \"Rechnung (Datum, Nr.)\" Text"),
          QStringLiteral("QLabel \"Verkäufer\" Text")}},
        {"an edit whose clicks a label lying over it catches",
         [](QWidget *w) {
             edit(w, QStringLiteral("ort"), {10, 10, 120, 21});
             // Bottom alignment moves the text below y 30, where the edit ends. Label and edit
             // share x 100 to 129, y 20 to 30, where the label is blank, so the finding is about
             // clicks and not about text.
             caption(w, QStringLiteral("Datum"), {100, 20, 100, 40})
                 ->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
         },
         {QStringLiteral("QLineEdit ort (10,10 120x21)"),
          QStringLiteral("QLabel \"Datum\" (100,20 100x40), Klicks")}},
        {"a fault on a page that is not the current one",
         [](QWidget *w) {
             QWidget *page = secondPage(w);
             edit(page, QStringLiteral("RechNr"), {10, 10, 100, 21});
             edit(page, QStringLiteral("Verkaeufer"), {100, 10, 100, 21});
         },
         {QStringLiteral("QLineEdit RechNr"), QStringLiteral("QLineEdit Verkaeufer")}},
        {"a wide caption with a short text beside an edit",
         [](QWidget *w) {
             caption(w, QStringLiteral("Ort"), {10, 10, 300, 16});
             // The label's rectangle reaches across the edit, but its text ends before x 60. The
             // edit is made later and lies on top, so it keeps its clicks.
             edit(w, QStringLiteral("ort"), {60, 8, 120, 21});
         },
         {}},
        {"controls a layout places on a page not shown yet",
         [](QWidget *w) {
             QWidget *page = secondPage(w);
             // Both edits start on the same rectangle; the case passes only if they are judged by
             // the places the layout gives them.
             edit(page, QStringLiteral("ort"), {0, 0, 120, 21});
             edit(page, QStringLiteral("datum"), {0, 0, 120, 21});
             dvltest::stackControls(page);
         },
         {}},
        {"a hidden edit over a caption",
         [](QWidget *w) {
             caption(w, QStringLiteral("Ort und Datum"), {10, 10, 200, 16});
             edit(w, QStringLiteral("ort"), {10, 8, 120, 21})->hide();
         },
         {}},
        {"a group box framing its own controls",
         [](QWidget *w) {
             auto *group = new QGroupBox(QStringLiteral("Empfänger"), w);
             group->setGeometry(10, 10, 300, 100);
             caption(group, QStringLiteral("Name"), {10, 24, 60, 16});
             edit(group, QStringLiteral("em1"), {80, 22, 200, 21});
         },
         {}},
        {"a caption and an edit inside a frame, the frame beside the next one",
         [](QWidget *w) {
             auto *box = new QFrame(w);
             box->setFrameShape(QFrame::Box);
             box->setGeometry(10, 10, 300, 60);
             auto *next = new QFrame(w);
             next->setFrameShape(QFrame::Box);
             // The first frame ends at x 309, so the two share one column of pixels, which must
             // not count as covering.
             next->setGeometry(309, 10, 300, 60);
             caption(w, QStringLiteral("2 Empfänger"), {14, 12, 200, 16});
             edit(w, QStringLiteral("em1"), {16, 30, 200, 21});
         },
         {}},
    };
    for (const Case &c : cases) {
        QStringList found;
        // What the check on show of every shown window reports.
        testing::TestPartResultArray reported;
        {
            // The check on show reports its findings as test failures, which would fail this test
            // if they were not intercepted. The window is declared after the interceptor and so is
            // destroyed before it, and the assertions wait until the block has ended, as they
            // would be swallowed too.
            testing::ScopedFakeTestPartResultReporter intercept(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &reported);
            QWidget window;
            window.setWindowTitle(QStringLiteral("Prüffenster"));
            window.resize(700, 300);
            c.build(&window);
            window.show(); // the page control lays out its pages
            found = dvltest::coveredControls(&window);
            // Runs the event loop, so that the check on show can report before the interceptor
            // goes.
            QTest::qWait(1);
        }
        // One finding at most per case, not one for each direction. ASSERT rather than EXPECT,
        // since the lines below read the first element of both lists.
        ASSERT_EQ(found.size(), c.found.isEmpty() ? 0 : 1) << c.what << ":\n"
                                                           << found.join('\n').toStdString();
        ASSERT_EQ(reported.size(), found.size()) << c.what;
        if (c.found.isEmpty()) continue;
        const QString &finding = found.first();
        EXPECT_THAT(reported.GetTestPartResult(0).message(), testing::HasSubstr(finding.toStdString()));
        EXPECT_TRUE(finding.startsWith(QStringLiteral("Fenster \"Prüffenster\""))) << c.what;
        // indexOf gives -1 for a missing text, so the one condition below fails for a wrong order
        // and for any missing part alike. `lower` must exceed 0 because the window's name comes
        // first.
        const qsizetype lower = finding.indexOf(c.found[0]);
        const qsizetype under = finding.indexOf(QStringLiteral(" liegt unter "));
        const qsizetype upper = finding.indexOf(c.found[1]);
        EXPECT_TRUE(lower > 0 && lower < under && under < upper) << c.what << ": " << finding.toStdString();
    }
}

// Nothing calls coveredControls() here: the finding has to come from the check on show, though the
// window is closed again before qWait() lets events run.
TEST(CoveredControlsTest, aWindowClosedBeforeTheEventLoopRunsIsCheckedAsItWasShown) {
    testing::TestPartResultArray reported;
    {
        testing::ScopedFakeTestPartResultReporter intercept(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &reported);
        QWidget window;
        edit(&window, QStringLiteral("brut5"), {10, 100, 120, 20});
        edit(&window, QStringLiteral("brut6"), {10, 110, 120, 20});
        window.show();
        window.close();
        QTest::qWait(1);
    }
    ASSERT_EQ(reported.size(), 1);
    EXPECT_THAT(reported.GetTestPartResult(0).message(),
                testing::HasSubstr("QLineEdit brut5 (10,100 120x20) liegt unter QLineEdit brut6"));
}

TEST(CoveredControlsTest, aFindingNamesWindowBothControlsAndTheirRectangles) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Dgd"));
    auto *sheet = new QWidget(&window);
    sheet->setObjectName(QStringLiteral("Formular"));
    sheet->setGeometry(0, 0, 600, 300);
    edit(sheet, QStringLiteral("eig5"), {340, 100, 128, 20});
    auto *memo = new QPlainTextEdit(QStringLiteral("** Nur wenn nach dem IMDG-Code erforderlich"), sheet);
    memo->setGeometry(10, 108, 500, 44);
    // The window is never shown, and the finding is compared as a whole. Long texts appear with
    // their first 38 characters and "...", and a covered area ends in "verdeckt" where a caption
    // would end in "Text".
    EXPECT_EQ(dvltest::coveredControls(&window),
              QStringList(QStringLiteral(
                  "Fenster \"Dgd\", in QWidget Formular: QLineEdit eig5 (340,100 128x20) liegt "
                  "unter QPlainTextEdit \"** Nur wenn nach dem IMDG-Code erforde...\" "
                  "(10,108 500x44), verdeckt")));
}

} // namespace
