/*
 * Runs the entry window of the accompanying administrative document from its command line and
 * compares the stored document and items with what was typed or clicked. Each test works on the
 * fixture's data folder: addDocument prepares rows, start opens the window or ends the module, and
 * itemsOf and document read the result back. The item window is modal, so its answer is laid out
 * with typeItem before the click that opens it. A MessageRecorder is created before start so that
 * it catches messages from the start on. Command words appear in mixed case, such as "New", "EDIT"
 * and "copy".
 */
#include "tfrmverwanl.h"
#include "verwfixture.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

using namespace dvl;
using namespace dvl::exciseaccomp;
using dvl::module::NavButton;
using dvltest::MessageRecorder;

namespace {

class VerwEntryTest : public VerwFixture {
protected:
    // A real mouse click on the button, not a call into the navigator; the tests show the window
    // before they use it.
    void click(NavButton b) { QTest::mouseClick(window().DBNavigator1->button(b), Qt::LeftButton); }
    /// Answers the item window: types into box 18's first line and closes it by its menu.
    void typeItem(const QString &text, QString *caption = nullptr) {
        // Captures by value, because the handler runs after typeItem has returned: text is copied,
        // and caption must point to a string that lives until the item window has closed.
        dvltest::onNextModal([=](QWidget *modal) {
            auto *dialog = qobject_cast<TfrmVerwAnl *>(modal);
            ASSERT_NE(dialog, nullptr);
            if (caption) *caption = dialog->windowTitle();
            auto *line = dialog->findChild<QLineEdit *>("BV18_1");
            ASSERT_NE(line, nullptr);
            // With the old text selected, typing replaces it, so "Ware 2" becomes "Fass Wein" and
            // is not added to.
            line->selectAll();
            QTest::keyClicks(line, text);
            dialog->Schlieen1->trigger();
        });
    }
    /// Names of the columns of a table in the module's database, in stored order.
    QStringList columns(const QString &table) {
        QSqlQuery q;
        QStringList names;
        if (moduleDb().exec(QStringLiteral("PRAGMA table_info(%1)").arg(table), {}, &q))
            while (q.next())
                names << q.value(1).toString();
        return names;
    }
};

TEST_F(VerwEntryTest, newOnAFreshDataFolderMakesTheDatabaseTheRowsAndTheDocument) {
    MessageRecorder messages;
    // Makes sure that the file found after the start was created by it and not left by the
    // fixture.
    ASSERT_FALSE(QFile::exists(moduleFile()));
    ASSERT_EQ(start({"New", "5"}), Result::OpenWindow);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(QFile::exists(dataPath() + "Verwaltung.abs"));
    const QStringList master = columns("VerDoku");
    // 68 columns are the number, the date and 66 boxes. The slice from 37 shows that BV23_1
    // follows BV17 directly: boxes 18 to 22 are kept for each item in VerDokuAnl.
    ASSERT_EQ(master.size(), 68);
    EXPECT_EQ(master.mid(0, 4), (QStringList{"BelegNr", "Datum", "BV1_1", "BV1_2"}));
    EXPECT_EQ(master.mid(37, 5), (QStringList{"BV15", "BV16", "BV17", "BV23_1", "BV23_2"}));
    EXPECT_EQ(master.last(), QStringLiteral("BVA13"));
    EXPECT_EQ(columns("VerDokuAnl"), (QStringList{"BelegNr", "Pos", "BV18_1", "BV18_2", "BV18_3", "BV18_4",
                                                  "BV18_5", "BV18_6", "BV19_1", "BV19_2", "BV19_3", "BV19_4",
                                                  "BV20_1", "BV20_2", "BV20_3", "BV21", "BV22"}));
    EXPECT_EQ(document(5).value("Datum").toDate(), QDate::currentDate());
    // Both settings rows are stored at once, the unused one too.
    for (const char *row : {"VERWALTUNGSDOKUMENT", "VERWALTUNGSDOKU-POSITIONEN"})
        EXPECT_EQ(rowValue(row, "Anzahl_Kopien"), QVariant(1)) << row;
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Begleitendes Verwaltungsdokument"));
    EXPECT_EQ(window().statusText(0), QStringLiteral("Beleg-Nr. : 5"));
    EXPECT_EQ(window().ScrollBox1->horizontalScrollBar()->singleStep(), 70);
    EXPECT_EQ(window().ScrollBox1->verticalScrollBar()->value(), 0);
}

TEST_F(VerwEntryTest, startedByHandSaysSoAndStillMakesBothSettingsRows) {
    expectManualStartRefused("ein Begleitendes Verwaltungsdokument zu erfassen.",
                             {"VERWALTUNGSDOKUMENT", "VERWALTUNGSDOKU-POSITIONEN"});
}

TEST_F(VerwEntryTest, theFormShowsTheHeadingsAndTheBoxCaptionsAsWritten) {
    addDocument(5, {{"BV7A_2", "Lager Nord"}});
    MessageRecorder messages;
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    QStringList texts;
    for (QLabel *l : window().findChildren<QLabel *>())
        texts << l->text();
    for (const char *t :
         {"EUROPÄISCHE GEMEINSCHAFT", "VERBRAUCHSTEUERPFLICHTIGE WAREN", "BEGLEITENDES VERWALTUNGSDOKUMENT",
          "1   Versender", "7a Ort der Lieferung", "10  Sicherheitsleistung", "17  Beförderungsdauer",
          "23  Bescheinigungen (bestimmte Weine und Spirituosen, kleine Brauereien und Brennereien)",
          "24  Für die Richtigkeit der Angaben in Feld 1-22", "  Unterschrit",
          "A  Kontrollvermerk der zuständigen Behörde"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    // One edit for every field of the document but its number and date.
    int edits = 0;
    // Each edit is named after its field, so looking up every field name counts them: 68 fields
    // less number and date give 66.
    for (const db::Field &f : verDokuTable().fields)
        edits += window().findChild<QLineEdit *>(f.name) ? 1 : 0;
    EXPECT_EQ(edits, 66);
    // Every control lies on the sheet, none over another or under a caption.
    QWidget *sheet = window().ScrollBox1->widget();
    // Collects the areas already in use, captions first. Each control is compared with those
    // before it and then added, so every pair of controls is checked once; captions are not
    // compared with each other.
    QVector<QRect> taken;
    // Direct children only, because their geometry is in the sheet's own coordinates and can be
    // compared without mapping.
    for (QLabel *l : sheet->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        taken << l->geometry();
    for (QWidget *w : sheet->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Leaves out the captions, which would otherwise collide with their own area in taken, and
        // other children of the sheet.
        if (!qobject_cast<QLineEdit *>(w) && w != window().DBGrid1 && w != window().DBNavigator1) continue;
        EXPECT_TRUE(sheet->rect().contains(w->geometry())) << w->objectName().toStdString();
        for (const QRect &r : taken)
            EXPECT_FALSE(r.intersects(w->geometry())) << w->objectName().toStdString();
        taken << w->geometry();
    }
    EXPECT_EQ(window().findChild<QLineEdit *>("BV7A_2")->text(), QStringLiteral("Lager Nord"));
}

TEST_F(VerwEntryTest, theTabKeyGoesFromBox17ToTheItemsAndOnToBox23) {
    addDocument(5, {}, 2);
    MessageRecorder messages;
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    showActive();
    // The walk starts one box before 17. Each name is noted before Tab is pressed, so the four
    // names are BV16 and the next three stops; the grid takes one stop although it has two items.
    window().findChild<QLineEdit *>("BV16")->setFocus();
    QStringList names;
    for (int i = 0; i < 4; ++i) {
        names << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(names, (QStringList{"BV16", "BV17", "DBGrid1", "BV23_1"}));
}

// The ways to open the item window; on a document without items all three make the first item.
enum class Act { Insert, Edit, DoubleClick };

// stored is the number of items beforehand and newNumber the one the new item must get, which is
// stored + 1.
struct InsertCase {
    const char *name;
    int stored;
    Act act;
    int newNumber;
};

class NewItem : public VerwEntryTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(NewItem, getsTheNextNumberAndItsWindowStoresWhatWasTyped) {
    const InsertCase &c = GetParam();
    addDocument(5, {}, c.stored);
    // A second document with items of its own, to show that the new item and its number touch
    // document 5 only.
    addDocument(6, {}, 2);
    MessageRecorder messages;
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    window().show();
    QString caption;
    // Laid out before the switch, since the click below does not return until the item window has
    // been answered.
    typeItem(QStringLiteral("Neue Ware"), &caption);
    switch (c.act) {
    case Act::Insert:
        click(NavButton::Insert);
        break;
    case Act::Edit:
        click(NavButton::Edit);
        break;
    case Act::DoubleClick:
        // The grid is empty in this case, so the point meets no row, and the double click still
        // opens a new item.
        QTest::mouseDClick(window().DBGrid1->viewport(), Qt::LeftButton, {}, QPoint(60, 100));
        break;
    }
    EXPECT_EQ(caption, QStringLiteral("Verwaltungsdokument - Positionen"));
    QStringList expected = wares(c.stored);
    expected << QStringLiteral("%1:Neue Ware").arg(c.newNumber);
    EXPECT_EQ(itemsOf(5), expected);
    EXPECT_EQ(itemsOf(6), wares(2));
    // The grid must show the new item at once, without the window being opened again.
    EXPECT_EQ(window().DBGrid1->model()->rowCount(), c.stored + 1);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Verw, NewItem,
                         ::testing::Values(InsertCase{"insertIntoEmpty", 0, Act::Insert, 1},
                                           InsertCase{"insertAfterThree", 3, Act::Insert, 4},
                                           InsertCase{"editOnEmpty", 0, Act::Edit, 1},
                                           InsertCase{"doubleClickOnEmpty", 0, Act::DoubleClick, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(VerwEntryTest, editChangesTheCurrentItemAndLeavesTheDocumentAlone) {
    addDocument(5, {{"BV2", "DE123"}}, 3);
    MessageRecorder messages;
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    window().show();
    // Rows count from 0, so this is item 2.
    ASSERT_TRUE(window().positions()->moveTo(1));
    // A master edit still pending when the item window stores its row.
    window().master().edit();
    window().master().setValue("BV3", "REF-9");
    typeItem(QStringLiteral("Fass Wein"));
    click(NavButton::Edit);
    EXPECT_EQ(itemsOf(5), (QStringList{"1:Ware 1", "2:Fass Wein", "3:Ware 3"}));
    // The item is already stored while BV3 is still only in the window; it reaches the database
    // when the window closes.
    EXPECT_TRUE(document(5).value("BV3").toString().isEmpty()) << "the item window stores its item only";
    window().close();
    EXPECT_EQ(document(5).value("BV3").toString(), QStringLiteral("REF-9"));
}

TEST_F(VerwEntryTest, deletingItemOneOfFourLeavesOneTwoThreeWithTheTextsOfTwoThreeFour) {
    addDocument(5, {}, 4);
    // Answers the delete question with Yes; the question itself is checked further down.
    MessageRecorder messages(MsgButton::Yes);
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    window().show();
    ASSERT_TRUE(window().positions()->moveTo(0));
    click(NavButton::Delete);
    EXPECT_EQ(messages.texts(), QStringList{"Datensatz löschen?"});
    // The items behind the deleted one move up: item 2 becomes 1, 3 becomes 2 and 4 becomes 3, so
    // the numbers stay without a gap.
    EXPECT_EQ(itemsOf(5), (QStringList{"1:Ware 2", "2:Ware 3", "3:Ware 4"}));
}

TEST_F(VerwEntryTest, copyKeepsEveryItemUnderTheNewNumber) {
    addDocument(5, {{"BV7_1", "Weinhandel Süd"}, {"BVA13", "Vermerk"}}, 7);
    MessageRecorder messages;
    ASSERT_EQ(start({"copy", "5", "8"}), Result::OpenWindow);
    EXPECT_EQ(itemsOf(8), wares(7));
    EXPECT_EQ(itemsOf(5), wares(7));
    QVariantMap source = document(5), copy = document(8);
    // A copy is dated today, whatever the date of its source.
    EXPECT_EQ(copy.value("Datum").toDate(), QDate::currentDate());
    // The number and date are the copy's own, so they are taken out of both maps; every other
    // field must then be equal.
    for (const char *f : {"BelegNr", "Datum"}) {
        source.remove(f);
        copy.remove(f);
    }
    EXPECT_EQ(copy, source);
    EXPECT_EQ(window().statusText(0), QStringLiteral("Beleg-Nr. : 8"));
    EXPECT_EQ(window().DBGrid1->model()->rowCount(), 7) << "the window opens on the copy";
}

TEST_F(VerwEntryTest, deleteLeavesNoItemOfTheDocument) {
    addDocument(5, {}, 4);
    addDocument(6, {}, 1);
    MessageRecorder messages;
    // Delete works without a window and ends the module. Document 6 is there to show that only the
    // given number is removed.
    EXPECT_EQ(start({"Delete", "5"}), Result::EndModule);
    EXPECT_TRUE(itemsOf(5).isEmpty());
    EXPECT_TRUE(document(5).isEmpty());
    EXPECT_EQ(itemsOf(6), wares(1));
}

TEST_F(VerwEntryTest, typedBoxesAreStoredWhenTheWindowCloses) {
    addDocument(5, {});
    MessageRecorder messages;
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    // The focus checks need the active window, so showActive is used here where the clicking tests
    // make do with show.
    showActive();
    auto *first = window().findChild<QLineEdit *>("BV1_1");
    EXPECT_EQ(QApplication::focusWidget(), first) << "typing starts at the sender";
    QTest::keyClicks(first, QStringLiteral("Brennerei Alb"));
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window().findChild<QLineEdit *>("BV1_2")) << "Enter moves on";
    // This edit still has the focus when the window closes, so text in a box that was never left
    // must be stored too.
    auto *a13 = window().findChild<QLineEdit *>("BVA13");
    a13->setFocus();
    QTest::keyClicks(a13, QStringLiteral("gesehen"));
    window().close();
    EXPECT_EQ(document(5).value("BV1_1").toString(), QStringLiteral("Brennerei Alb"));
    EXPECT_EQ(document(5).value("BVA13").toString(), QStringLiteral("gesehen"));
}

} // namespace
