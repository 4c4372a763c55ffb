/*
 * Runs both supplier programs in the test process with launcher arguments, works their window with
 * simulated mouse and keyboard input, and compares the stored rows and the visible form with what
 * is expected. A test stores its documents first, then calls start(), and then acts on window().
 * Results are read back through positionsOf() and document(), so they show what reached the
 * database and not just what the window displays. Helpers that take lt() or ss() switch the
 * fixture to that program. An answer to a dialog has to be registered before the click that opens
 * it.
 */
#include "supplierfixture.h"
#include "tfrmllpos.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

using namespace dvl;
using namespace dvl::supplier;
using dvl::module::NavButton;
using dvltest::MessageRecorder;
using suppliertest::lt;
using suppliertest::ss;

namespace {

// Adds the user's actions to the fixture: pressing a navigator button, answering the position
// dialog and reading the texts of the form.
class SupplierModuleTest : public SupplierFixture {
protected:
    void click(NavButton b) { QTest::mouseClick(window().DBNavigator1->button(b), Qt::LeftButton); }
    /// Answers the position dialog: types the text into "Bezeichnung" and closes it by its menu.
    void typePosition(const QString &text, QString *caption = nullptr) {
        // This only registers the answer, so it has to come before the click that opens the
        // dialog. The lambda copies the text but keeps the caption as a pointer, so the caller's
        // string has to live until the dialog is closed.
        dvltest::onNextModal([=](QWidget *modal) {
            auto *dialog = qobject_cast<TfrmLLPos *>(modal);
            ASSERT_NE(dialog, nullptr);
            if (caption) *caption = dialog->windowTitle();
            // Selecting the old text first makes the typed text replace it; otherwise editing an
            // existing position would mix both.
            dialog->Bezeichnung->selectAll();
            QTest::keyClicks(dialog->Bezeichnung, text);
            // Closes the dialog, so that the click that opened it can return to the test.
            dialog->Schlieen1->trigger();
        });
    }
    QStringList labelTexts() {
        QStringList texts;
        for (QLabel *l : window().findChildren<QLabel *>())
            texts << l->text();
        // Check boxes that were explicitly hidden are left out. isHidden() looks at that setting
        // alone, while isVisible() would also depend on whether the window is shown.
        for (QCheckBox *b : window().findChildren<QCheckBox *>())
            if (!b->isHidden()) texts << b->text();
        return texts;
    }
};

TEST_F(SupplierModuleTest, settingsRowsExistOnceAfterRepeatedStartsTheLongNameCutToThirty) {
    // Repeated starts must find the rows of the first run again: after three runs of both programs
    // there are still four rows.
    for (int run = 0; run < 3; ++run) {
        MessageRecorder messages;
        ASSERT_EQ(start(lt(), {}), Result::OpenWindow);
        ASSERT_EQ(start(ss(), {}), Result::OpenWindow);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    }
    using R = std::pair<QString, int>;
    // "Langzeiterklärung10_15 Listings" has 31 characters and is stored without its last letter,
    // while "Einzelerklärung10_15 Listings" has 29 and fits. The second value is -1 for the rows
    // of the long-term program and 0 for those of the single one.
    EXPECT_EQ(settingsRows(), (QList<R>{{"Einzelerklärung10_15", 0},
                                        {"Einzelerklärung10_15 Listings", 0},
                                        {"Langzeiterklärung10_15", -1},
                                        {"Langzeiterklärung10_15 Listing", -1}}));
    db::Table benutz(m_shared, db::sBenutzTable());
    ASSERT_TRUE(benutz.open());
    // The search uses all 31 characters and still has to reach the row stored with 30.
    EXPECT_TRUE(benutz.findKey({QStringLiteral("Langzeiterklärung10_15 Listings")}))
        << "found under its full name";
}

struct InsertCase {
    const char *name;
    int stored;    // positions before
    // Counted from 0, and not used when there are no stored positions.
    int cursorRow; // where the cursor stands
    NavButton button;
};

class InsertThroughTheWindow : public SupplierModuleTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(InsertThroughTheWindow, newPositionGoesToTheEndWithTheNextNumber) {
    const InsertCase &c = GetParam();
    addDocument(lt(), 5, {}, wares(c.stored));
    MessageRecorder messages;
    ASSERT_EQ(start(lt(), {"EDIT", "5"}), Result::OpenWindow);
    window().show();
    // An empty table has no row to move to. In the other cases the cursor stands on different
    // rows, because its place must not influence where the new position goes.
    if (c.stored > 0) ASSERT_TRUE(window().positions()->moveTo(c.cursorRow));
    QString caption;
    typePosition(QStringLiteral("Neue Ware"), &caption);
    click(c.button);
    QStringList expected = wares(c.stored);
    // Builds the form positionsOf() returns. With three stored positions the list becomes "1:Ware
    // 1", "2:Ware 2", "3:Ware 3" and finally "4:Neue Ware".
    for (int i = 0; i < expected.size(); ++i)
        expected[i] = QStringLiteral("%1:%2").arg(i + 1).arg(expected[i]);
    expected << QStringLiteral("%1:Neue Ware").arg(c.stored + 1);
    EXPECT_EQ(positionsOf(lt(), 5), expected);
    EXPECT_EQ(caption, QStringLiteral("Langzeitlieferantenerklärung Positionsbearbeitung"));
    // The grid has to show the new row as well, without the window being opened again.
    EXPECT_EQ(window().DBGrid1->model()->rowCount(), c.stored + 1);
}

INSTANTIATE_TEST_SUITE_P(Supplier, InsertThroughTheWindow,
                         ::testing::Values(InsertCase{"intoEmpty", 0, 0, NavButton::Insert},
                                           InsertCase{"afterThreeOnFirst", 3, 0, NavButton::Insert},
                                           InsertCase{"afterThreeOnSecond", 3, 1, NavButton::Insert},
                                           InsertCase{"afterThreeOnLast", 3, 2, NavButton::Insert},
                                           // Edit without a position acts as Insert.
                                           InsertCase{"editOnEmpty", 0, 0, NavButton::Edit}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SupplierModuleTest, deletingTwoOfFourLeavesOneTwoThreeWithTheTextsOfOneThreeFour) {
    addDocument(ss(), 5, {}, wares(4));
    // A second document in the same table shows that deleting and renumbering stay within document
    // 5.
    addDocument(ss(), 6, {}, wares(2));
    // The recorder answers the question with Yes, which the deletion needs to go ahead.
    MessageRecorder messages(MsgButton::Yes);
    ASSERT_EQ(start(ss(), {"EDIT", "5"}), Result::OpenWindow);
    window().show();
    // Rows count from 0, so this is "Ware 2". After it is gone, Pos 3 and 4 move down to 2 and 3,
    // leaving no gap in the numbers.
    ASSERT_TRUE(window().positions()->moveTo(1));
    click(NavButton::Delete);
    EXPECT_EQ(messages.texts(), QStringList{"Datensatz löschen?"});
    EXPECT_EQ(positionsOf(ss(), 5), (QStringList{"1:Ware 1", "2:Ware 3", "3:Ware 4"}));
    EXPECT_EQ(positionsOf(ss(), 6), (QStringList{"1:Ware 1", "2:Ware 2"}));
}

TEST_F(SupplierModuleTest, doubleClickEditsThePositionAndClosingStoresTheText) {
    addDocument(ss(), 5, {}, wares(3));
    MessageRecorder messages;
    ASSERT_EQ(start(ss(), {"EDIT", "5"}), Result::OpenWindow);
    window().show();
    // The cell lies in the third row, so "Ware 3" is the text that has to change. visualRect()
    // gives viewport coordinates, which is why the clicks go to the viewport and not to the grid
    // itself.
    const QRect cell = window().DBGrid1->visualRect(window().DBGrid1->model()->index(2, 2));
    QTest::mouseClick(window().DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    QString caption;
    typePosition(QStringLiteral("Gewinde"), &caption);
    QTest::mouseDClick(window().DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(caption, QStringLiteral("Langzeitlieferantenerklärung Positionsbearbeitung"))
        << "in both programs";
    EXPECT_EQ(positionsOf(ss(), 5), (QStringList{"1:Ware 1", "2:Ware 2", "3:Gewinde"}));
}

TEST_F(SupplierModuleTest, copyKeepsEveryPositionUnderTheNewNumber) {
    addDocument(lt(), 5, {{"Firma1", "Empfänger GmbH"}, {"Kumulierung1", true}, {"Vom", "01.01.2024"}},
                wares(3));
    MessageRecorder messages;
    // The arguments name the source document first and the new number second.
    ASSERT_EQ(start(lt(), {"copy", "5", "7"}), Result::OpenWindow);
    EXPECT_EQ(positionsOf(lt(), 7), (QStringList{"1:Ware 1", "2:Ware 2", "3:Ware 3"}));
    EXPECT_EQ(positionsOf(lt(), 5), (QStringList{"1:Ware 1", "2:Ware 2", "3:Ware 3"}));
    QVariantMap source = document(lt(), 5), copy = document(lt(), 7);
    EXPECT_EQ(copy.value("BelegDatum").toDate(), QDate::currentDate());
    // Number and date are the two fields in which the copy may differ; its date is today's. With
    // both removed, the remaining values are compared as a whole, so a field lost in copying is
    // noticed without being listed here.
    for (const char *f : {"BelegNummer", "BelegDatum"}) {
        source.remove(f);
        copy.remove(f);
    }
    EXPECT_EQ(copy, source);
    EXPECT_EQ(window().statusText(0), QStringLiteral("Beleg-Nr. : 7"));
    EXPECT_EQ(window().DBGrid1->model()->rowCount(), 3) << "the window opens on the copy";
}

TEST_F(SupplierModuleTest, deleteLeavesNoPositionOfTheDocument) {
    addDocument(ss(), 5, {}, wares(4));
    addDocument(ss(), 6, {}, wares(1));
    MessageRecorder messages;
    // Deleting by argument ends the program without opening a window. Document 6 has to keep its
    // position.
    EXPECT_EQ(start(ss(), {"Delete", "5"}), Result::EndModule);
    EXPECT_TRUE(positionsOf(ss(), 5).isEmpty());
    EXPECT_TRUE(document(ss(), 5).isEmpty());
    EXPECT_EQ(positionsOf(ss(), 6), QStringList{"1:Ware 1"});
}

TEST_F(SupplierModuleTest, longTermWindowShowsTheFormOfTheLongTermDeclaration) {
    addDocument(lt(), 5, {{"Firma1", "Empfänger GmbH"}});
    MessageRecorder messages;
    ASSERT_EQ(start(lt(), {"EDIT", "5"}), Result::OpenWindow);
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Langzeitlieferantenerklärung"));
    // The texts are compared whole, including trailing blanks such as the one after
    // "Präferenzverkehr mit".
    const QStringList texts = labelTexts();
    for (const char *t : {"Langzeit-Lieferantenerklärung für Waren", "mit Präferenzursprungseigenschaft",
                          "nach der Verordnung (EG) Nr. 1207/2001 bzw. nach dem Durchführungsrechtsakt zum "
                          "Unionszollkodex/Annex 22-16 - IA",
                          "Erklärung", "die regelmäßig an", "geliefert werden, Ursprungserzeugnisse",
                          "sind und den Ursprungsregeln für den Präferenzverkehr mit ", "entsprechen.",
                          "Kumulierung angewendet mit", "Keien Kumulierung angewendet",
                          "Diese Erklärung gilt für alle weiteren Sendungen dieser Waren im Zeitraum vom",
                          "bis", "(3)", "(4)", "(7)", "Ort:", "Datum:"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(window().findChild<QLineEdit *>("Firma1")->text(), QStringLiteral("Empfänger GmbH"));
    EXPECT_EQ(window().findChild<QLineEdit *>("ListingNr1"), nullptr) << "not used in this program";
    // These boxes do exist in the window and are merely hidden, unlike ListingNr1, which is not
    // created at all in this program.
    for (const char *hidden : {"Kumulierung2", "Kumulierung3", "Kumulierung5", "Kumulierung6"}) {
        auto *box = window().findChild<QCheckBox *>(hidden);
        ASSERT_NE(box, nullptr) << hidden;
        EXPECT_TRUE(box->isHidden()) << hidden;
    }
    EXPECT_FALSE(window().findChild<QCheckBox *>("Kumulierung1")->isHidden());
    EXPECT_EQ(window().StatusBar1->findChild<QLabel *>()->text(), QStringLiteral("Beleg-Nr. : 5"));
    EXPECT_EQ(window().findChild<QLineEdit *>("Firma1")->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(window().findChild<QLineEdit *>("Firma1")->font().pixelSize(), 13);
}

TEST_F(SupplierModuleTest, singleWindowHasTheGoodsLineAndNoRecipientOrPeriod) {
    addDocument(ss(), 5, {{"ListingNr1", "Maschinenteile"}});
    MessageRecorder messages;
    ASSERT_EQ(start(ss(), {"EDIT", "5"}), Result::OpenWindow);
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Einzellieferantenerklärung"));
    const QStringList texts = labelTexts();
    for (const char *t : {"Lieferantenerklärung für Waren ", "mit Präferenzursprungseigenschaft",
                          "nach der Verordnung (EG) Nr. 1207/2001 bzw. nach dem Durchführungsrechtsakt zum "
                          "Unionszollkodex/Annex 22-15 - IA",
                          "Der Unterzeichner erklärt. dass die in diesem Dokument aufgeführten", "(1) Waren",
                          "Ursprungserzeugnisse", "(2)"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(window().findChild<QLineEdit *>("ListingNr1")->text(), QStringLiteral("Maschinenteile"));
    // The fields are missing from the window, not just hidden, since findChild() would also return
    // a hidden one.
    for (const char *none : {"Firma1", "Firma1_1", "Vom", "Bis", "Firma2"})
        EXPECT_EQ(window().findChild<QLineEdit *>(none), nullptr) << none;
    EXPECT_FALSE(texts.contains(QStringLiteral("die regelmäßig an")));
}

/// The controls the Tab key visits, from the first edit on.
QStringList tabOrder(QWidget *first, int count) {
    QStringList names;
    QWidget *w = first;
    // Follows Qt's focus chain, which is a ring, and skips controls that do not take the Tab key
    // or are hidden. Stopping at the first control keeps the inner loop from running forever.
    // isVisibleTo() judges visibility as if the window were shown, so the window need not be.
    for (int i = 0; i < count && w; ++i) {
        names << w->objectName();
        do
            w = w->nextInFocusChain();
        while (w && w != first && (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(first->window())));
    }
    return names;
}

TEST_F(SupplierModuleTest, theTabKeyFollowsTheForm) {
    addDocument(lt(), 5, {});
    MessageRecorder messages;
    ASSERT_EQ(start(lt(), {"EDIT", "5"}), Result::OpenWindow);
    // Kumulierung2, 3, 5 and 6 do not appear because they are hidden.
    EXPECT_EQ(tabOrder(window().DBGrid1, 17),
              (QStringList{"DBGrid1", "Firma1", "Firma1_1", "AnschriftFirma2", "Laender1", "Laender2",
                           "Laender3", "Kumulierung1", "KumulierungMit", "Kumulierung4", "Vom", "Bis",
                           "Firma2", "Ort", "OrtDatum", "NameuStell", "AnschriftFirma1"}));
    // The second program is started in the same test, and window() then stands for its window.
    // Here the tab order begins with ListingNr1 and reaches the grid second, while the long-term
    // form begins with the grid.
    ASSERT_EQ(start(ss(), {}), Result::OpenWindow);
    EXPECT_EQ(tabOrder(window().findChild<QLineEdit *>("ListingNr1"), 4),
              (QStringList{"ListingNr1", "DBGrid1", "AnschriftFirma2", "Laender1"}));
}

TEST_F(SupplierModuleTest, typedFieldsAreStoredWhenTheWindowCloses) {
    addDocument(lt(), 5, {});
    MessageRecorder messages;
    ASSERT_EQ(start(lt(), {"EDIT", "5"}), Result::OpenWindow);
    window().show();
    window().activateWindow();
    // focusWidget() returns a control only while a window of the application is active, so the
    // focus checks have to wait for that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    EXPECT_EQ(QApplication::focusWidget(), window().findChild<QLineEdit *>("Firma1"))
        << "typing starts in the form";
    auto *ort = window().findChild<QLineEdit *>("Ort");
    ort->setFocus();
    QTest::keyClicks(ort, QStringLiteral("Hamburg"));
    QTest::keyClick(ort, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window().findChild<QLineEdit *>("OrtDatum")) << "Enter moves on";
    QTest::mouseClick(window().findChild<QCheckBox *>("Kumulierung4"), Qt::LeftButton);
    // Closing is the step that has to store the entries, so the document is read from the database
    // only afterwards.
    window().close();
    EXPECT_EQ(document(lt(), 5).value("Ort").toString(), QStringLiteral("Hamburg"));
    EXPECT_EQ(document(lt(), 5).value("Kumulierung4"), QVariant(true));
}

} // namespace
