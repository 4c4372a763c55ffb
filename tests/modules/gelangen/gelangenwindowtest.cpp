// The entry window: the wording with the boxes in reading order, the focus on
// activation, Enter moving on, and the scroll box on entering a box.
#include "gelangenfixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

using namespace dvl;
using namespace dvl::gelangen;

namespace {

// Drives the entry window through real key presses and mouse clicks and compares focus, scroll
// position and stored values. openDocument writes certificate 5, starts the module on it and
// activates the window, which the focus checks depend on. Positions are taken in the coordinates
// of the form inside the scroll box, so shown() can be compared with a box wherever the form is
// scrolled to. The activation test takes these steps singly, because it has to act between start
// and activation.
class GelangenWindowTest : public GelangenFixture {
protected:
    /// Opens certificate 5 in a shown, active window.
    void openDocument(const QVariantMap &values = {{"Datum1", "01.03.2024"}}) {
        // The certificate has to be stored before "EDIT" can open it, and the window has to be
        // active before Qt reports a focus widget.
        addDocument(5, values);
        ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
        showActive();
    }
    int scrollPosition() { return window().ScrollBox1->verticalScrollBar()->value(); }
    // Null while no window of the program has the focus.
    QWidget *focused() const { return QApplication::focusWidget(); }
    /// The part of the form the scroll box shows.
    QRect shown() { return {QPoint(0, scrollPosition()), window().ScrollBox1->viewport()->size()}; }

    dvltest::MessageRecorder m_messages;
};

TEST_F(GelangenWindowTest, formShowsTheWordingAndTheTwelveBoxesInReadingOrder) {
    openDocument();
    const QStringList reading{
        "Bestätigung über das Gelangen des Gegenstandes einer innergemeinschaftlichen ",
        "Lieferung in einen anderen EU-Mitgliedstaat (Gelangensbestätigung)",
        "[NameAnschrift1]",
        "[NameAnschrift2]",
        "(Name und Anschrift des Abnehmers der innergemeinschaftlichen Lieferung, ggf. E-Mail-Adresse)",
        "Hiermit bestätige ich als Abnehmer, dass ich folgenden Gegenstand / dass folgender Gegenstand einer "
        "innergemeinschaftlichen Leiferung",
        "[Menge1]",
        "[Menge2]",
        "(Menge des Gegenstands der Lieferung)",
        "[Bezeichnung1]",
        "[Bezeichnung2]",
        "(handelsübliche Bezeichnung, bei Fahrzeugen die Fahrzeug-Identifikationsnummer)",
        "am",
        "[Datum2]",
        "(Datum des Erhalts des Liefergegenstands im Mitgliedsstaat, in den der Liefergegenstand gelangt "
        "ist, "
        "wenn der liefernde Unternehmer den Liefergegenstand befördert  oder versendet hat oder wenn der "
        "Abnehmer den Liefergegenstand versendet hat.)",
        "[Datum3]",
        "(Datum des Endes der Beförderung, wenn der Abnehmer den Liefergegenstand selbst befördert hat)",
        "in",
        "/",
        "nach",
        "1)",
        "[StaatOrt1]",
        "[StaatOrt2]",
        "(Mitgliedsstaat und Ort, wohin der Liefergegenstand im Rahmen einer Beförderung oder Versendung "
        "gelangt ist)",
        "erhalten habe",
        "/",
        "gelangt ist",
        "1)",
        ".",
        "[Datum1]",
        "(Datum der Ausstellung der Bestätigung)",
        "[Unterschrift]",
        "(Unterschrift des Abnehmers oder seines Vertretungsberechtigten sowie Name des Unterzeichnenden in "
        "Druckschrift)",
        "1) Nichtzutreffendes streichen",
    };
    // What a reader meets on the form, sorted into reading order.
    struct Seen {
        // A label's text, or a box's object name in square brackets, so that both kinds fit into
        // one list of strings.
        QString what;
        QRect place;
    };
    QWidget *form = window().ScrollBox1->widget();
    QVector<Seen> seen;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        // Mapped to the form rather than taken from geometry(), which counts from the direct
        // parent and would be off for a nested widget.
        const QRect place(w->mapTo(form, QPoint(0, 0)), w->size());
        if (auto *label = qobject_cast<QLabel *>(w))
            seen.append({label->text(), place});
        else if (qobject_cast<QLineEdit *>(w))
            seen.append({QStringLiteral("[%1]").arg(w->objectName()), place});
    }
    // Two items share a line when their vertical ranges overlap, and then the left edge decides. A
    // label from 100 to 112 beside a box from 98 to 118 is such a pair, although their tops
    // differ. Otherwise the higher one comes first.
    std::sort(seen.begin(), seen.end(), [](const Seen &a, const Seen &b) {
        const bool sameLine = a.place.top() < b.place.bottom() && b.place.top() < a.place.bottom();
        return sameLine ? a.place.left() < b.place.left() : a.place.top() < b.place.top();
    });
    QStringList order;
    for (const Seen &s : seen)
        order << s.what;
    EXPECT_EQ(order, reading);
    // Nothing overlaps, every text fits its place, the boxes span the form.
    for (int i = 0; i + 1 < seen.size(); ++i)
        EXPECT_FALSE(seen[i].place.intersects(seen[i + 1].place)) << seen[i + 1].what.toStdString();
    // heightForWidth gives -1 for a label without word wrap; the height of its size hint is
    // compared then. The two heading lines are the bold ones.
    for (QLabel *label : form->findChildren<QLabel *>()) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_LE(label->heightForWidth(label->width()) > 0 ? label->heightForWidth(label->width())
                                                            : label->sizeHint().height(),
                  label->height());
        EXPECT_EQ(label->font().bold(),
                  label->text().startsWith("Bestätigung") || label->text().startsWith("Lieferung in"));
    }
    // Checked with ASSERT because the loop below measures the boxes against boxes[0].
    ASSERT_EQ(window().boxes.size(), 12);
    for (QLineEdit *edit : window().boxes) {
        SCOPED_TRACE(edit->objectName().toStdString());
        EXPECT_EQ(edit->font().family(), QStringLiteral("Courier New"));
        EXPECT_EQ(edit->font().pixelSize(), 13);
        EXPECT_EQ(edit->width(), window().boxes[0]->width());
        // Leaves at most 30 pixels of the form's width beside a box.
        EXPECT_GE(edit->width(), form->width() - 30);
    }
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Gelangensbestätigung"));
}

TEST_F(GelangenWindowTest, focusStartsInTheCustomerBoxAndEnterOrTabGoesThroughTheBoxesTypingNothing) {
    openDocument();
    EXPECT_EQ(focused(), window().box("NameAnschrift1"));
    EXPECT_EQ(scrollPosition(), 0);
    // Qt tells the main Return key from the Enter key of the number pad, so both are tried next to
    // Tab.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab}) {
        SCOPED_TRACE(int(key));
        // Puts each round back to the first box, wherever the previous key ended.
        window().boxes[0]->setFocus();
        QStringList visited{focused()->objectName()};
        // The starting box is already in the list, so one press fewer than there are fields visits
        // them all.
        for (int i = 1; i < entryFields().size(); ++i) {
            // The key goes to whichever box has the focus now, so each press starts where the last
            // one led.
            QTest::keyClick(focused(), key);
            visited << focused()->objectName();
        }
        EXPECT_EQ(visited, entryFields());
    }
    // Enter is swallowed: no box got a line break or any other text.
    for (QLineEdit *edit : window().boxes)
        EXPECT_EQ(edit->text(), edit->objectName() == "Datum1" ? "01.03.2024" : "")
            << edit->objectName().toStdString();
    // Walking through the boxes must not put the record into editing, or merely looking at a
    // certificate would count as a change.
    EXPECT_FALSE(window().master().isEditing());

    // What is typed is stored when the window closes.
    QTest::keyClicks(window().box("StaatOrt1"), QStringLiteral("Frankreich, Lyon"));
    EXPECT_TRUE(window().close());
    EXPECT_EQ(document(5).value("StaatOrt1").toString(), QStringLiteral("Frankreich, Lyon"));
    EXPECT_TRUE(m_messages.messages().isEmpty());
}

TEST_F(GelangenWindowTest, inAShortWindowTheEnteredBoxStaysInViewAndABoxAtTheTopScrollsBackToTop) {
    openDocument();
    // The short height makes the form scroll; the wait lets Qt handle the pending events before
    // anything is measured.
    window().resize(window().width(), 300);
    QTest::qWait(0);
    QLineEdit *signature = window().box("Unterschrift");
    QLineEdit *dateOfIssue = window().box("Datum1");
    // Precondition for the cases below: with less than 200 pixels to scroll, a box could be in
    // view without any scrolling.
    ASSERT_GT(window().ScrollBox1->widget()->height(), window().ScrollBox1->viewport()->height() + 200);

    // Each way in starts with the focus on "Datum1" and must end on "Unterschrift".
    struct Case {
        const char *how;
        std::function<void()> enter;
    };
    // A click can reach the signature box just when it is in view, so that row scrolls to it
    // first. The two key rows leave the scrolling to the window.
    const Case cases[] = {
        {"Tab", [&] { QTest::keyClick(dateOfIssue, Qt::Key_Tab); }},
        {"Enter", [&] { QTest::keyClick(dateOfIssue, Qt::Key_Return); }},
        {"click",
         [&] {
             window().ScrollBox1->ensureWidgetVisible(signature);
             QTest::mouseClick(signature, Qt::LeftButton);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        // Takes each case back to the top; without this, a position above 0 later on could be left
        // over from the case before.
        window().box("NameAnschrift2")->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(scrollPosition(), 0);
        dateOfIssue->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(focused(), dateOfIssue);
        c.enter();
        ASSERT_EQ(focused(), signature);
        // The whole box must be in view, not just an edge of it.
        EXPECT_TRUE(shown().contains(signature->geometry())) << scrollPosition();
        EXPECT_GT(scrollPosition(), 0);
        // A box near the top: entering it shows the form from the top.
        window().box("NameAnschrift2")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(scrollPosition(), 0);
    }
    EXPECT_TRUE(m_messages.messages().isEmpty());
}

TEST_F(GelangenWindowTest, activationPutsTheFocusIntoTheCustomerBoxAndTheFormAtItsTop) {
    addDocument(5, {{"Datum1", "01.03.2024"}});
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    window().resize(window().width(), 300);
    EXPECT_EQ(scrollPosition(), 0);
    // Asks for a position below the top before activation, so that the 0 expected at the end is
    // the work of activation and not of start.
    window().ScrollBox1->verticalScrollBar()->setValue(150);
    showActive();
    EXPECT_EQ(focused(), window().box("NameAnschrift1"));
    EXPECT_EQ(scrollPosition(), 0);
}

} // namespace
