// The consignment note's entry window in the test's process: its goods
// positions through the navigator, COPY and DELETE with the positions, the
// face of the form, the permit boxes and storing what was typed.
#include "cmrfixture.h"
#include "db/fieldnames.h"
#include "tfrmrcn1folg.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

using namespace dvl;
using namespace dvl::rcn1;
using dvl::module::NavButton;
using dvltest::MessageRecorder;

namespace {

using Typing = QVector<std::pair<const char *, const char *>>;

// Drives the window as a user would, by clicks and keys, and then reads the result from the
// database or the widgets. Subclasses add parameters for the permit boxes and the command line.
class CmrEntryTest : public CmrFixture {
protected:
    void click(NavButton b) { QTest::mouseClick(window().DBNavigator1->button(b), Qt::LeftButton); }
    /// Answers the next item window: types into its edits and closes it by its menu.
    void typeItem(const Typing &typing) {
        // Captures by value on purpose: the callback runs after this method has returned, when the
        // list passed by the caller, often a temporary, is gone.
        dvltest::onNextModal([=](QWidget *modal) {
            auto *dialog = qobject_cast<TfrmRcn1FOLG *>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("CMR - Frachtbrief Positionen"));
            for (const auto &[field, text] : typing) {
                auto *e = dialog->findChild<QLineEdit *>(QString::fromLatin1(field));
                ASSERT_NE(e, nullptr) << field;
                e->setFocus();
                // Selecting the old text makes the typing replace it; otherwise the keys would be
                // added to what the edit already holds.
                e->selectAll();
                QTest::keyClicks(e, QString::fromUtf8(text));
            }
            // Closing the dialog lets the navigator click that opened it return, so the test can
            // go on to check the rows.
            dialog->Schlieen1->trigger();
        });
    }
    // Null when no window of the program is active, which is why the tests bring their window to
    // the front before they send keys here.
    static QWidget *focused() { return QApplication::focusWidget(); }
};

TEST_F(CmrEntryTest, deletingTheSecondOfFourClosesTheGapAndTheNextInsertGetsFour) {
    addDocument(5, {}, goods(4));
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    // Rows count from 0, so 1 is the second position, "Gut 2", the one missing from the list after
    // the deletion.
    ASSERT_TRUE(window().positionEditor().table().moveTo(1));
    {
        // Answers the question with Yes, and lives only for this block, so the answer covers the
        // deletion and nothing after it.
        MessageRecorder yes(MsgButton::Yes);
        click(NavButton::Delete);
        EXPECT_EQ(yes.texts(), QStringList{QStringLiteral("Datensatz löschen?")});
    }
    // The later positions move up by one: "Gut 3" goes from 3 to 2 and "Gut 4" from 4 to 3.
    EXPECT_EQ(positionsOf(5), (QStringList{"1:Gut 1", "2:Gut 3", "3:Gut 4"}));
    // Armed before the click on Insert, since that click opens the modal window and comes back
    // only when it is closed.
    typeItem({{"C6", "Neu"}});
    click(NavButton::Insert);
    // The new position gets 4, the number after the last one in the closed-up list, and not 5 as
    // if four rows were still there.
    EXPECT_EQ(positionsOf(5), (QStringList{"1:Gut 1", "2:Gut 3", "3:Gut 4", "4:Neu"}));
}

TEST_F(CmrEntryTest, copyTakesEveryPositionOfOlderDataWithAGap) {
    QVector<QVariantMap> rows = goods(3);
    // Overrides the number of the third row, so the stored positions are 1, 2 and 4 with nothing
    // at 3.
    rows[2].insert("Pos", 4);
    rows[1].insert("C11", "1.250,5");
    addDocument(5, {{"C2_1", "Empfänger"}, {"DATUM", QDate(2021, 5, 6)}}, rows);
    MessageRecorder messages;
    ASSERT_EQ(start({"copy", "5", "6"}), Result::OpenWindow);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    // The copy keeps the numbers with their gap. Code that counted up from 1 and stopped at the
    // first missing number would lose "Gut 3".
    EXPECT_EQ(positionsOf(6), (QStringList{"1:Gut 1", "2:Gut 2", "4:Gut 3"}));
    EXPECT_EQ(document(6).value("C2_1").toString(), QStringLiteral("Empfänger"));
    // The date is the exception to copying: the source has 6 May 2021, the copy gets the current
    // day.
    EXPECT_EQ(document(6).value("DATUM").toDate(), QDate::currentDate());
    QSqlQuery q;
    ASSERT_TRUE(moduleDb().exec("SELECT C11 FROM Rcn1FOLG WHERE BelegNr = 6 AND Pos = 2", {}, &q) &&
                q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("1.250,5"));
}

TEST_F(CmrEntryTest, deleteTakesEveryPositionOfTheNoteAndNoneOfAnother) {
    addDocument(5, {}, goods(3));
    addDocument(6, {}, goods(2));
    MessageRecorder messages;
    // Deleting by command opens no window and asks nothing, unlike the navigator's button, which
    // asks before it deletes one position.
    EXPECT_EQ(start({"DELETE", "5"}), Result::EndModule);
    EXPECT_TRUE(document(5).isEmpty());
    EXPECT_TRUE(positionsOf(5).isEmpty());
    EXPECT_EQ(positionsOf(6), (QStringList{"1:Gut 1", "2:Gut 2"}));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(CmrEntryTest, aNewNoteMakesTheDatabaseAndTheSettingsRowAndTakesWeightsAsTyped) {
    MessageRecorder messages;
    // Checked before the start, as finding the file afterwards proves nothing if it was there
    // already.
    ASSERT_FALSE(QFile::exists(moduleFile()));
    ASSERT_EQ(start({"New", "5"}), Result::OpenWindow);
    EXPECT_TRUE(QFile::exists(dataPath() + "CMR.abs"));
    EXPECT_EQ(rowValue("Rcn1", "Anzahl_Kopien"), QVariant(1));
    EXPECT_EQ(window().windowTitle(), QStringLiteral("CMR - Frachtbrief"));
    EXPECT_EQ(cmrModule().appTitle, QStringLiteral("Dovaris Light . CMR"));
    EXPECT_EQ(document(5).value("DATUM").toDate(), QDate::currentDate());
    // Weights and volumes are texts: kept to the letter, nothing rounded.
    typeItem({{"C6", "10 Kisten Schrauben"}, {"C10", "73181590"}, {"C11", "1.234,567"}, {"C12", "0,1250"}});
    click(NavButton::Edit); // on an empty list: a new position
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    QSqlQuery q;
    ASSERT_TRUE(moduleDb().exec("SELECT Pos, C6, C10, C11, C12 FROM Rcn1FOLG WHERE BelegNr = 5", {}, &q) &&
                q.next());
    EXPECT_EQ((QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                           q.value(3).toString(), q.value(4).toString()}),
              (QStringList{"1", "10 Kisten Schrauben", "73181590", "1.234,567", "0,1250"}));
    // Exactly one row: pressing Edit on the empty list adds one position and no second, empty one.
    EXPECT_FALSE(q.next());
}

TEST_F(CmrEntryTest, theItemWindowEditsBoxSixAndTenToTwelveWithinTheirSizes) {
    addDocument(5, {}, goods(1));
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    QStringList edits, labels;
    // Capturing by reference works here because the window opens and closes within the click
    // below, while both lists are still alive. The lists can therefore be compared after that
    // click.
    dvltest::onNextModal([&](QWidget *modal) {
        for (QLineEdit *e : modal->findChildren<QLineEdit *>()) {
            // Name and limit are joined into one text, such as "C6/45", so one comparison covers
            // which edits exist, their order and their sizes.
            edits << QStringLiteral("%1/%2").arg(e->objectName()).arg(e->maxLength());
            EXPECT_EQ(e->font().family(), QStringLiteral("Courier New"));
        }
        for (QLabel *l : modal->findChildren<QLabel *>())
            labels << l->text();
        // Enter walks the four edits in their order.
        modal->activateWindow();
        // Starts from whatever has the focus when the window opens, so the first name also proves
        // that C6 gets it. Three presses of Enter then give four names.
        QStringList walked{focused()->objectName()};
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(focused(), Qt::Key_Return);
            walked << focused()->objectName();
        }
        EXPECT_EQ(walked, (QStringList{"C6", "C10", "C11", "C12"}));
        // The window has to be closed from inside the callback, or the click that opened it would
        // not return.
        static_cast<TfrmRcn1FOLG *>(modal)->Schlieen1->trigger();
    });
    click(NavButton::Edit);
    EXPECT_EQ(edits, (QStringList{"C6/45", "C10/9", "C11/9", "C12/9"}));
    EXPECT_EQ(labels, (QStringList{"6. Kennz. u. Nr.; Anzahl Packst.; Art der Verp.; Bezeichnung des Gutes",
                                   "10. Stat.-Nr.", "11. Brutto (kg)", QString::fromUtf8("12. Umfang m³")}));
}

TEST_F(CmrEntryTest, theGridShowsEveryPositionFieldButTheNumberOfTheNoteAndEditsNone) {
    // C7 to C9 have no edit in the item window, but stored rows may hold them, and the grid has to
    // show them all the same.
    addDocument(5, {}, {{{"C6", "Gut"}, {"C7", "3"}, {"C8", "Kisten"}, {"C9", "Schrauben"}}});
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    const QAbstractItemModel *model = window().DBGrid1->model();
    QStringList titles, cells;
    for (int c = 0; c < model->columnCount(); ++c) {
        titles << model->headerData(c, Qt::Horizontal).toString();
        cells << model->index(0, c).data().toString();
    }
    EXPECT_EQ(titles,
              (QStringList{"Pos.", "Kennz. u. Nr.; Anzahl Packst.; Art der Verp.; Bezeichnung des Gutes",
                           "Anz. Packst.", "Art d. Verp.", "Bez. des Gutes", "Stat.-Nr.", "Brutto (kg)",
                           QString::fromUtf8("Umfang m³")}));
    EXPECT_EQ(cells, (QStringList{"1", "Gut", "3", "Kisten", "Schrauben", "", "", ""}));
    // No double click or key may open an editor in a cell; positions are changed through the item
    // window, where the field sizes apply.
    EXPECT_EQ(window().DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(CmrEntryTest, theFormHoldsItsBoxesTitlesAndAnEditForEveryEnteredField) {
    ASSERT_EQ(start({"NEW", "1"}), Result::OpenWindow);
    showActive();
    // Text fields without a line edit. The last four are the permits, shown as check boxes
    // instead.
    const QStringList noEdit{"C3_3", "C13_5", "C13_6", "C13_7", "C21_3", "NAT", "BILAT", "EG", "CEMT"};
    int edits = 0;
    // Runs over the table definition and not a list of its own, so a text field added to the table
    // fails here until it gets an edit or an entry in noEdit.
    for (const db::Field &f : rcn1Table().fields) {
        if (f.type != db::FieldType::String) continue;
        SCOPED_TRACE(f.name.toStdString());
        QLineEdit *e = window().edit(f.name);
        if (noEdit.contains(f.name)) {
            EXPECT_EQ(e, nullptr);
            continue;
        }
        ASSERT_NE(e, nullptr);
        // The edit stops at the column's size, so what is typed cannot be longer than what the
        // field can store.
        EXPECT_EQ(e->maxLength(), f.size);
        EXPECT_EQ(e->font().family(), QStringLiteral("Courier New"));
        ++edits;
    }
    // Guards the loop itself: if the table lost fields or were empty, the checks above would pass
    // with little or nothing compared. The same 52 edits appear in the tab order test.
    EXPECT_EQ(edits, 52);
    QStringList groups;
    for (QGroupBox *g : window().findChildren<QGroupBox *>())
        groups << g->title();
    EXPECT_EQ(groups,
              (QStringList{"1. Absender (Name, Anschrift, Land)", "2. Empfänger (Name, Anschrift, Land)",
                           "16. Frachtführer (Name, Anschrift, Land)", "3. Auslieferungsort des Gutes",
                           "17. Nachfolgende Frachtführer", "4. Ort und Tag der Übernahme des Gutes",
                           "18. Vorbehalte und Bemerkungen der Frachtführer", "5. Beigefügte Dokumente",
                           "13. Anweisungen des Absenders", "15. Frachtzahlungsanweisungen",
                           "20. Besondere Vereinbarungen", "21. Ausgefertigt", "27."}));
    QStringList labels;
    for (QLabel *l : window().ScrollBox1->findChildren<QLabel *>())
        labels << l->text();
    // Only the presence of these texts is required; further labels and their order are left open,
    // unlike the group titles, which must match as a whole.
    for (const char *text : {"INTERNATIONALER",
                             "FRACHTBRIEF",
                             "LETTRE DE VOITURE",
                             "INTERNATIONAL",
                             "Ort",
                             "Land",
                             "Datum",
                             "Bez.  s.Nr.9",
                             "Gefahrzettelmuster-Nr.",
                             "UN- Nummer",
                             "Verp.-Gruppe",
                             "Frei",
                             "Unfrei",
                             "in",
                             "am",
                             "Kfz",
                             "Anhänger",
                             "Amtl. Kennzeichen",
                             "Nutzlast in kg",
                             "Benutzte Gen.-Nr."})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    EXPECT_NE(window().ScrollBox1->findChild<QWidget *>("Shape1"), nullptr) << "the ellipse with C M R";
    QStringList permits;
    for (const QString &f : permitFields())
        permits << window().permitBox(f)->text();
    EXPECT_EQ(permits, (QStringList{"National", "Bilateral", "EG", "CEMT"}));
}

TEST_F(CmrEntryTest, tabAndEnterWalkTheFormInItsReadingOrder) {
    ASSERT_EQ(start({"NEW", "1"}), Result::OpenWindow);
    showActive();
    const QList<QWidget *> order = window().tabOrder();
    QStringList names;
    for (QWidget *w : order)
        names << w->objectName();
    // Expands a numbered group of fields: "C3_" with 1 and 2 gives C3_1 and C3_2.
    auto run = [](const char *stem, int first, int last) {
        return db::fieldRun(QString::fromLatin1(stem), first, last);
    };
    // The order follows the layout and not the box numbers: 16 comes after 2, 17 after 3 and 18
    // after 4. The grid takes its turn between C5_3 and CKLA.
    const QStringList expected = run("C1_", 1, 5) + run("C2_", 1, 5) + run("C16_", 1, 5) + run("C3_", 1, 2) +
                                 run("C17_", 1, 5) + run("C4_", 1, 3) + run("C18_", 1, 5) + run("C5_", 1, 3) +
                                 QStringList{"DBGrid1"} + QStringList{"CKLA", "CZIF", "CBUC", "CADR"} +
                                 run("C13_", 1, 4) + run("C15_", 1, 2) + run("C20_", 1, 2) +
                                 QStringList{"C21_1", "C21_2", "C27_1", "C27_2", "C27_3", "C27_4", "GENNR"} +
                                 permitFields();
    // The navigator's buttons take no focus from the keyboard.
    names.removeIf([](const QString &n) { return n.isEmpty(); });
    EXPECT_EQ(names, expected);
    EXPECT_EQ(focused(), window().edit("C1_1"));
    // Enter moves on like Tab over the edits of the head.
    for (int i = 1; i < 10; ++i) {
        // Nine presses lead from C1_1 to C2_5, the tenth entry, and so cross the border between
        // two groups once.
        QTest::keyClick(focused(), Qt::Key_Return);
        // Stops at the first wrong step, because the next key would start from the wrong widget
        // and every later message would mislead.
        ASSERT_EQ(focused()->objectName(), expected[i]);
    }
}

struct PermitCase {
    const char *stored;
    bool ticked;
};

class PermitBoxes : public CmrEntryTest, public ::testing::WithParamInterface<PermitCase> {};

// One click turns the shown state round: a stored "J" becomes "N", while "j", "N" and an empty
// field are shown unticked and become "J". After a click the field holds one of these two letters.
TEST_P(PermitBoxes, showTickedOnlyForAnUpperCaseJAndAClickStoresJOrN) {
    const PermitCase &c = GetParam();
    QVariantMap values;
    for (const QString &f : permitFields())
        values.insert(f, QString::fromLatin1(c.stored));
    addDocument(5, values);
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    showActive();
    for (const QString &f : permitFields()) {
        SCOPED_TRACE(f.toStdString());
        QCheckBox *box = window().permitBox(f);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isChecked(), c.ticked);
        box->click();
        // The click reaches the window's current record at once; the loop after closing checks
        // that it also reached the database.
        EXPECT_EQ(window().master().text(f), c.ticked ? QStringLiteral("N") : QStringLiteral("J"));
    }
    window().close();
    for (const QString &f : permitFields())
        EXPECT_EQ(document(5).value(f).toString(), c.ticked ? QStringLiteral("N") : QStringLiteral("J"));
}

INSTANTIATE_TEST_SUITE_P(Cmr, PermitBoxes,
                         ::testing::Values(PermitCase{"J", true}, PermitCase{"j", false},
                                           PermitCase{"N", false}, PermitCase{"", false}),
                         [](const auto &info) {
                             // GoogleTest accepts no empty test name, so the empty value needs a
                             // word of its own, and "j" is spelt out to stand apart from "J".
                             const std::string s = info.param.stored;
                             return s.empty() ? std::string("empty") : s == "j" ? std::string("lower") : s;
                         });

// The name becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct LineCase {
    const char *name;
    QStringList arguments;
    const char *message;
};

class CommandLine : public CmrEntryTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(CommandLine, aNumberThatDoesNotFitSaysSoAndEndsTheModuleLeavingTheNotesAsTheyWere) {
    const LineCase &c = GetParam();
    addDocument(5, {}, goods(2));
    // Note 6 is the taken target for the copy, and it has no positions, so any row found there
    // later came from a copy that should have been refused.
    addDocument(6, {}, {});
    MessageRecorder messages;
    EXPECT_EQ(start(c.arguments), Result::EndWithError);
    // Compares the whole list, so a second message after the right one fails as well.
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
    // No 7 or 8 may appear: a refused command must not leave a new, empty note behind.
    EXPECT_EQ(documentNumbers(), (QList<int>{5, 6}));
    EXPECT_EQ(positionsOf(5), (QStringList{"1:Gut 1", "2:Gut 2"}));
    EXPECT_TRUE(positionsOf(6).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cmr, CommandLine,
    ::testing::Values(
        LineCase{"editMissing", {"EDIT", "7"}, "Die BelegNr wurde nicht gefunden!"},
        LineCase{"printMissing", {"print", "7"}, "Die BelegNr wurde nicht gefunden!"},
        LineCase{"copyFromMissing", {"copy", "7", "8"}, "Die Quell-BelegNr wurde nicht gefunden!"},
        LineCase{"copyOntoTaken", {"copy", "5", "6"}, "Die Ziel-BelegNr wurde bereits vergeben!"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CmrEntryTest, whatIsTypedIsStoredOnClosingAndTheFieldSizeLimitsIt) {
    addDocument(5, {});
    ASSERT_EQ(start({"EDIT", "5"}), Result::OpenWindow);
    showActive();
    QLineEdit *place = window().edit("C21_1");
    place->setFocus();
    // The limit of 14 cuts after the hyphen: "Gelsenkirchen" has 13 letters, the hyphen is the
    // 14th, and "Buer" is dropped.
    QTest::keyClicks(place, QStringLiteral("Gelsenkirchen-Buer")); // 18 letters into 14
    QLineEdit *date = window().edit("C21_2");
    date->setFocus();
    // This field is plain text, so a date written out in words is kept as typed and not parsed.
    QTest::keyClicks(date, QStringLiteral("31. Dezember 2026"));
    // The date edit still has the focus here, so closing must also store an entry that was never
    // left with Tab or Enter.
    window().close();
    EXPECT_EQ(document(5).value("C21_1").toString(), QStringLiteral("Gelsenkirchen-"));
    EXPECT_EQ(document(5).value("C21_2").toString(), QStringLiteral("31. Dezember 2026"));
}

} // namespace
