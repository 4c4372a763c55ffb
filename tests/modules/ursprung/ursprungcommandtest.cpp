/*
 * Runs the certificate program's start commands and checks the result they return and what they
 * leave in the database. Each test stores certificates with addDocument, passes a command line to
 * start() and then reads the tables back through document(), documentNumbers() or rowValue(). The
 * commands are written in differing case, such as "copy" and "COPY", and have to work either way.
 */
#include "ursprungfixture.h"

#include <QLineEdit>

using dvltest::MessageRecorder;

namespace {

class UrsprungCommandTest : public UrsprungModuleFixture {};

TEST_F(UrsprungCommandTest, firstStartMakesTheDatabaseAndBothSettingsRows) {
    ASSERT_EQ(start({QStringLiteral("New"), QStringLiteral("1")}), Result::OpenWindow);
    EXPECT_TRUE(QFileInfo::exists(dataPath() + QStringLiteral("Ursprung.abs")));
    EXPECT_EQ(documentNumbers(), QList<int>{1});
    for (const char *row : {"URSPRUNGSZEUGNIS", "URSPRUNG RUECKSEITE"}) {
        SCOPED_TRACE(row);
        const QString name = QString::fromLatin1(row);
        // This has to come first: a missing value turns into 0 with toInt(), so without it an
        // absent row would pass the three checks for 0 below.
        ASSERT_FALSE(rowValue(name, "name").isNull());
        EXPECT_EQ(rowValue(name, "schnittst").toInt(), 0);
        EXPECT_EQ(rowValue(name, "zeile").toInt(), 0);
        EXPECT_EQ(rowValue(name, "spalte").toInt(), 0);
        EXPECT_EQ(rowValue(name, "Anzahl_Kopien").toInt(), 1);
        EXPECT_EQ(rowValue(name, "Orientation").toString(), QStringLiteral("Hochformat"));
    }
}

TEST_F(UrsprungCommandTest, copyKeepsEveryFieldButNumberAndDateAndOpensOnTheCopy) {
    QVariantMap source = fullCertificate();
    // Full widths, the unused goods rows and a memo with an empty line travel too.
    source.insert("We2_1", QString(34, QLatin1Char('E')));
    source.insert("Eintrag30_1", QString(65, QLatin1Char('W')));
    source.insert("Eintrag30_2", QString(15, QLatin1Char('9')));
    source.insert("Nummer", QString(20, QLatin1Char('N')));
    source.insert("We9", QStringLiteral("Zeile 1\n\nZeile 3"));
    addDocument(5, source);
    MessageRecorder messages;
    ASSERT_EQ(start({QStringLiteral("copy"), QStringLiteral("5"), QStringLiteral("7")}), Result::OpenWindow);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(window().master().value("Belegnr").toInt(), 7);
    EXPECT_EQ(window().statusText(0), QStringLiteral("Beleg-Nr. : 7"));
    // The edit must show all 34 characters, so neither the copy nor the control may shorten a full
    // field.
    EXPECT_EQ(qobject_cast<QLineEdit *>(window().binder().control("We2_1"))->text(),
              QString(34, QLatin1Char('E')));
    QVariantMap original = document(5), copy = document(7);
    EXPECT_EQ(copy.value("Datum").toDate(), QDate::currentDate());
    EXPECT_EQ(original.value("Datum").toDate(), QDate(2024, 5, 17));
    // Number and date are meant to differ and were checked above. With both removed, one
    // comparison covers all other fields, including any added later.
    for (const char *field : {"Belegnr", "Datum"}) {
        original.remove(field);
        copy.remove(field);
    }
    EXPECT_EQ(copy, original);
    EXPECT_EQ(documentNumbers(), (QList<int>{5, 7}));
}

TEST_F(UrsprungCommandTest, deleteRemovesOnlyThatCertificateAndEnds) {
    addDocument(5, fullCertificate());
    addDocument(6, {{"We1_1", "bleibt"}});
    ASSERT_EQ(start({QStringLiteral("Delete"), QStringLiteral("5")}), Result::EndModule);
    EXPECT_EQ(documentNumbers(), QList<int>{6});
    EXPECT_EQ(document(6).value("We1_1").toString(), QStringLiteral("bleibt"));
}

TEST_F(UrsprungCommandTest, copyAndEditRefuseMissingOrTakenNumbers) {
    addDocument(5, fullCertificate());
    // An empty certificate is enough here, since only its number has to be taken.
    addDocument(6, {});
    struct Case {
        QStringList arguments;
        QString message;
    };
    // COPY checks both numbers: 9 is missing as a source, and 6 is taken as a target although
    // source 5 exists. EDIT and print share one message for an unknown number.
    const Case cases[] = {
        {{"COPY", "9", "10"}, "Die Quell-BelegNr wurde nicht gefunden!"},
        {{"COPY", "5", "6"}, "Die Ziel-BelegNr wurde bereits vergeben!"},
        {{"EDIT", "99"}, "Die BelegNr wurde nicht gefunden!"},
        {{"print", "99"}, "Die BelegNr wurde nicht gefunden!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // A new recorder for each round, so that the text list holds this command's message alone.
        MessageRecorder messages;
        EXPECT_EQ(start(c.arguments), Result::EndWithError);
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        // The refused commands must leave no trace, such as a new document 10 from the first copy.
        EXPECT_EQ(documentNumbers(), (QList<int>{5, 6}));
    }
}

} // namespace
