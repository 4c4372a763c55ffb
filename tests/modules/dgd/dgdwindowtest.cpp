// The declaration's windows in the test's process: the form and its check
// boxes, COPY onto a taken and a free number, the print flow on a recording
// sink, one real PDF, and the descriptor the launcher reads.
#include "descriptorcheck.h"
#include "dgdmodule.h"
#include "dgdpages.h"
#include "dgdtable.h"
#include "modulesuite.h"
#include "pdfwords.h"
#include "sheetprintfixture.h"
#include "print/printjob.h"
#include "tfrmdgd.h"
#include "tfrmdgd_d.h"
#include "ui/focusmark.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace dvl;
using namespace dvl::dgd;

namespace {

// Binds the common sheet tests to the entry window and the print window of this module. Tests go
// through start() with the launcher's arguments, or through openPrint() for the print window
// alone.
class DgdWindowTest : public dvltest::SheetPrintFixture<TfrmDgd, TfrmDgd_d> {
protected:
    const module::ModuleDef &moduleDef() const override { return dgdModule(); }
    // The print test further down looks for this very text on the sheet, so the two have to change
    // together.
    QVariantMap defaultDocument() const override { return {{"ab1", "Reederei Nord"}}; }
};

// The focus mark is read from the widget's palette, so no pixels have to be compared.
QColor background(QWidget *w) {
    return w->palette().color(QPalette::Window);
}
QColor foreground(QWidget *w) {
    return w->palette().color(QPalette::WindowText);
}

} // namespace

TEST_F(DgdWindowTest, formHoldsAnEditForEveryFieldWithAControlAndTheFixedTexts) {
    ASSERT_EQ(start({"NEW", "1"}), Result::OpenWindow);
    EXPECT_EQ(window().windowTitle(), names::caption);
    // Table fields that have no edit on the form. The loops add brut6 to brut13 and, for each n
    // from 1 to 5, seite, kenn, m1 and m2, for example m11 and m21 for n = 1.
    QStringList without{"belegnr", "cont", "unter"};
    for (int n = 6; n <= 13; ++n)
        without << QStringLiteral("brut%1").arg(n);
    for (int n = 1; n <= 5; ++n)
        without << QStringLiteral("seite%1").arg(n) << QStringLiteral("kenn%1").arg(n)
                << QStringLiteral("m1%1").arg(n) << QStringLiteral("m2%1").arg(n);
    // The check works both ways: a listed field must have no edit, and an unlisted one must have
    // one. A field added to the table therefore needs an edit on the form or an entry in the list
    // above.
    for (const db::Field &f : dgdTable().fields) {
        SCOPED_TRACE(f.name.toStdString());
        // These fields have a check box in place of an edit; the next test looks at them.
        if (checkFields().contains(f.name)) continue;
        QLineEdit *e = window().edit(f.name);
        if (without.contains(f.name)) {
            EXPECT_EQ(e, nullptr);
            continue;
        }
        ASSERT_NE(e, nullptr);
        // Only text fields carry their size over to the edit, which is what cuts typing that is
        // too long.
        if (f.type == db::FieldType::String) EXPECT_EQ(e->maxLength(), f.size);
        EXPECT_EQ(e->font().family(), "Courier New");
    }
    // The labels are compared by their whole text, blanks included: the signatory's line occurs
    // once with two blanks and once with one, and both must be there.
    QStringList labels;
    for (QLabel *l : window().findChildren<QLabel *>())
        labels << l->text();
    for (const char *text :
         {"Name/Funktion, Unternehmen/Organisation des  Unterzeichners",
          "Name/Funktion, Unternehmen/Organisation des Unterzeichners", "Verpakungs- gruppe",
          "Es wird erklärt, daß der Container/das Fahrzeug gemäß  Nr. 12.3.7 oder 17.7.7 "
          "derAllgemeinen Einleitung zum IMDG-Code",
          "Dgd-ERKLÄRUNG FÜR GEFÄHRLICHE GÜTER", "Zutreffendes Ankreuzen"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    ASSERT_EQ(window().memos.size(), 3);
    for (QPlainTextEdit *m : window().memos)
        EXPECT_TRUE(m->isReadOnly());
    EXPECT_TRUE(
        window().memos[2]->toPlainText().endsWith(QString::fromUtf8("Beförderung geeigneten Zustand.")));
}

TEST_F(DgdWindowTest, checkBoxesWriteXOrABlankAndShowTheMarkWhileFocused) {
    ASSERT_EQ(start({"NEW", "1"}), Result::OpenWindow);
    // Qt gives a widget the keyboard focus only in an active window, so without this the focus
    // colours below would not appear.
    showActive();
    const QStringList captions{"Stückgut", "Ladungseinheiten", "Bulkverpakungnen", "offen", "geschlossen"};
    ASSERT_EQ(window().DBCheckBox.size(), 5);
    // Navy and white mark the box that has the focus; the other two are its colours at rest.
    const QColor navy(0, 0, 128), white(255, 255, 255), face = ui::buttonFaceBlue().background,
                                                        blue(0, 0, 255);
    // The captions, DBCheckBox and checkFields() must keep the same order, since one index is used
    // for all three.
    for (int i = 0; i < 5; ++i) {
        QCheckBox *box = window().DBCheckBox[i];
        SCOPED_TRACE(checkFields()[i].toStdString());
        EXPECT_EQ(box->text(), captions[i]);
        EXPECT_EQ(window().binder().control(checkFields()[i]), box);
        box->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(background(box), navy);
        EXPECT_EQ(foreground(box), white);
        // Moving the focus to an edit takes it off the box, which must then return to its resting
        // colours.
        window().edit("ab1")->setFocus();
        EXPECT_EQ(background(box), face);
        EXPECT_EQ(foreground(box), blue);
    }
    // Stückgut and geschlossen ticked, geschlossen's ticked twice back off.
    QTest::mouseClick(window().DBCheckBox[0], Qt::LeftButton);
    // The second click takes the tick off again. A box once ticked and cleared stores a blank,
    // while Bulk, never clicked, stays null: the two empty states are different in the table.
    QTest::mouseClick(window().DBCheckBox[4], Qt::LeftButton);
    QTest::mouseClick(window().DBCheckBox[4], Qt::LeftButton);
    QTest::mouseClick(window().DBCheckBox[3], Qt::LeftButton);
    // Closing is what writes the row, so the document is read from the database only afterwards.
    ASSERT_TRUE(window().FormCloseQuery());
    const QVariantMap stored = document(1);
    EXPECT_EQ(stored.value("Stueck").toString(), "X");
    EXPECT_EQ(stored.value("Zu").toString(), " ");
    EXPECT_EQ(stored.value("Offen").toString(), "X");
    EXPECT_TRUE(stored.value("Bulk").isNull());
}

TEST_F(DgdWindowTest, typedTextsAreStoredAsTypedAndCutToTheFieldSize) {
    ASSERT_EQ(start({"NEW", "1"}), Result::OpenWindow);
    showActive();
    // brut1 is the case that gets cut: 27 characters are typed and 26 stored, so the last o is
    // lost. The others fit and come back as typed.
    const struct {
        const char *field, *typed, *stored;
    } cases[] = {{"brut1", "1.234,5 kg / 1.100 kg netto", "1.234,5 kg / 1.100 kg nett"},
                 {"un1", "1203", "1203"},
                 {"kl1", "3", "3"},
                 {"brut2", "0", "0"},
                 {"ort", "Bremerhaven", "Bremerhaven"},
                 {"datum", "09.03.2025", "09.03.2025"}};
    for (const auto &c : cases) {
        window().edit(c.field)->setFocus();
        // With everything selected, the typing replaces what the edit shows instead of being added
        // to it.
        window().edit(c.field)->selectAll();
        QTest::keyClicks(window().edit(c.field), c.typed);
    }
    ASSERT_TRUE(window().FormCloseQuery());
    const QVariantMap stored = document(1);
    // datum is stored as a date, not as text, and is put back into the typed form before
    // comparing. std::string makes the test for its name compare characters and not addresses.
    for (const auto &c : cases)
        EXPECT_EQ(c.field == std::string("datum") ? stored.value(c.field).toDate().toString("dd.MM.yyyy")
                                                  : stored.value(c.field).toString(),
                  c.stored)
            << c.field;
}

// A date that is no date is refused on leaving: the typing stays to be
// mended, the stored date is kept, Escape shows it again.
TEST_F(DgdWindowTest, aTypedDateThatIsNoDateIsRefusedWithTheTypingKept) {
    addDocument(1, {{"datum", QDate(2025, 3, 9)}});
    ASSERT_EQ(start({"EDIT", "1"}), Result::OpenWindow);
    showActive();
    QLineEdit *datum = window().edit("datum");
    datum->setFocus();
    datum->selectAll();
    // February has no 31st, so the text has the right form but names no day.
    QTest::keyClicks(datum, "31.02.2025");
    {
        // The recorder has to exist before Tab is pressed, because leaving the field is what
        // brings up the message.
        dvltest::MessageRecorder recorder;
        QTest::keyClick(datum, Qt::Key_Tab);
        EXPECT_EQ(recorder.texts(), QStringList{"Bitte geben Sie ein gültiges Datum ein (TT.MM.JJJJ)!"});
    }
    EXPECT_EQ(datum->text(), "31.02.2025");
    // The edit and the row differ at this point: the refused text is still on the screen, but the
    // row keeps the old date.
    EXPECT_EQ(window().master().value("datum").toDate(), QDate(2025, 3, 9));
    // Escape brings the edit back to the row's date, after which the window can be closed and the
    // stored date is unchanged.
    QTest::keyClick(datum, Qt::Key_Escape);
    EXPECT_EQ(datum->text(), "09.03.2025");
    ASSERT_TRUE(window().FormCloseQuery());
    EXPECT_EQ(document(1).value("datum").toDate(), QDate(2025, 3, 9));
}

TEST_F(DgdWindowTest, copyOntoATakenNumberShowsTheModulesMessageAndLeavesItAlone) {
    addDocument(5, {{"ab1", "Quelle"}, {"un1", "1203"}, {"Zu", "X"}});
    addDocument(7, {{"ab1", "Vergeben"}});
    // Taken before the copy is tried, so that the whole row can be compared afterwards and not
    // just ab1.
    const QVariantMap seven = document(7);
    {
        dvltest::MessageRecorder messages;
        EXPECT_EQ(start({"COPY", "5", "7"}), Result::EndWithError);
        ASSERT_EQ(messages.messages().size(), 1);
        // Compared letter for letter: this module has its own wording, with "ZIel" where the
        // common text has "Ziel".
        EXPECT_EQ(messages.texts(), QStringList{"Die ZIel-BelegNr wurde bereits vergeben!"});
        EXPECT_EQ(messages.messages().first().kind, MsgKind::Error);
    }
    EXPECT_EQ(document(7), seven);

    // A new recorder, so that the message of the refused copy does not count against the one that
    // must succeed.
    dvltest::MessageRecorder messages;
    ASSERT_EQ(start({"COPY", "5", "8"}), Result::OpenWindow);
    EXPECT_TRUE(messages.texts().isEmpty());
    QVariantMap five = document(5), eight = document(8);
    EXPECT_EQ(eight.value("belegnr").toInt(), 8);
    EXPECT_EQ(eight.value("datum").toDate(), QDate::currentDate());
    // Number and date are meant to differ: the copy has its own number and today's date. With both
    // taken out, every other field must equal the source.
    for (const char *field : {"belegnr", "datum"}) {
        five.remove(field);
        eight.remove(field);
    }
    EXPECT_EQ(eight, five);
    EXPECT_EQ(window().edit("ab1")->text(), "Quelle");
    EXPECT_EQ(documentNumbers(), (QList<int>{5, 7, 8}));
}

// A ModuleDef left at its defaults keeps the common text, so the wording set for this module must
// not find its way into the default.
TEST_F(DgdWindowTest, theCommonCopyMessageStaysForTheOtherModules) {
    EXPECT_EQ(module::ModuleDef{}.copyTargetTaken,
              QStringLiteral("Die Ziel-BelegNr wurde bereits vergeben!"));
}

TEST_F(DgdWindowTest, everyCopyIsOneJobAfterOnePromptAndCancelPrintsNothing) {
    // The text looked for on each sheet is ab1 from defaultDocument(); the other values are the
    // module's own names and constants.
    expectOneJobPerCopyAfterOnePrompt({.settingsRow = names::settingsRow,
                                       .caption = "Dgd - DRUCK",
                                       .prompt = names::prompt,
                                       .jobTitle = "Dgd - Erklärung",
                                       .text = "Reederei Nord",
                                       .progressMaximum = progressMaximum});
}

TEST_F(DgdWindowTest, aDeclarationOnThePdfTargetHasItsAnchorsInPlace) {
    dvltest::MessageRecorder messages;
    auto w = openPrint({{"ab3", "Hafenstr. 3"}, {"un13", "1203"}, {"Zu", "X"}});
    ASSERT_EQ(w->statusText(), "Drucker: PDF-Datei");
    // Takes the window off the recording sink, so that OK goes through the real print path and
    // leaves dgd.pdf in pdfFolder. The status text is checked first, because only with the PDF
    // target is there a file to measure.
    w->setJobSink(nullptr);
    ok(*w);
    const QString pdf = dvltest::onlyPdf(pdfFolder, "dgd.pdf");
    ASSERT_FALSE(pdf.isEmpty());
    dvltest::expectOnePageWithAnchors(
        pdf, {{"Hafenstr.", 16.0, 46.0}, {"1203", 15.0, 182.0}, {"X", 152.0, 220.0}});
}

TEST_F(DgdWindowTest, descriptorListsTheModuleUnderVersand) {
    dvltest::expectDescriptor({.program = "Dgd",
                               .database = "Dgd",
                               .table = "B_GSEE",
                               .group = launcher::ModulGroup::Versand,
                               .listed = {"belegnr:INT", "datum:DATE", "em1:STR"}});
}

// Two results of one start are checked: the refusal, and the settings row that has to be there all
// the same.
TEST_F(DgdWindowTest, startedByHandItSaysSoAndStillMakesItsSettingsRow) {
    expectManualStartRefused(QString::fromUtf8("eine Dgd-ERKLÄRUNG zu erfassen."), {names::settingsRow});
}
