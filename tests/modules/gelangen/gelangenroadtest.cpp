// The road a clerk takes with the entry certificate: the launcher lists the
// module and runs New, Edit, Copy, Print and Delete on a fresh data folder,
// each through the real Gelangen program on a private X display.
#include "gelangendata.h"
#include "launcherroad.h"
#include "pdfwords.h"

#include <QFileInfo>

namespace {

const QString entryTitle = QStringLiteral("^Gelangensbestätigung$");
const QString printTitle = QStringLiteral("^Gelangensbestätigung - DRUCK$");

class GelangenRoadTest : public dvltest::LauncherRoadFixture {
protected:
    void SetUp() override {
        LauncherRoadFixture::SetUp();
        installModule(QStringLiteral("Gelangen"), QStringLiteral("Gelangen.png"));
    }
    QVariantMap document(int nr) {
        return storedDocument(dvl::gelangen::DatabaseFile, dvl::gelangen::gelangenTable(), nr);
    }
    static QString today() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }
};

TEST_F(GelangenRoadTest, newEditCopyPrintAndDeleteFromTheLauncher) {
    TfrmMain &main = launcher();
    EXPECT_EQ(main.Formulare[0].Anzeige, QStringLiteral("Gelangensbestätigung"));
    EXPECT_EQ(listColumn(0), QStringList());
    EXPECT_FALSE(QFileInfo::exists(dataPath() + QStringLiteral("Gelangen.abs")));

    // New: the module makes its database; the focus is in the customer's box.
    m_answers = {QStringLiteral("5")};
    command([&] { main.BtnNewClick(); }, typeAndClose(entryTitle, {}, QStringLiteral("Dupont SARL")));
    m_answers.clear();
    EXPECT_TRUE(QFileInfo::exists(dataPath() + QStringLiteral("Gelangen.abs")));
    QVariantMap five = document(5);
    EXPECT_EQ(five.value("NameAnschrift1").toString(), QStringLiteral("Dupont SARL"));
    EXPECT_EQ(five.value("Datum1").toString(), today());
    EXPECT_EQ(listColumn(0), QStringList{"5"});
    EXPECT_EQ(listColumn(1), QStringList{today()}) << "the text date shows as a date";
    EXPECT_EQ(listColumn(2), QStringList{"Dupont SARL"});

    // Edit: Enter twice moves on to the quantity without typing anything.
    main.selectRow(rowOf("5"));
    command([&] { main.btnEditClick(); },
            typeAndClose(entryTitle, {"Return", "Return"}, QStringLiteral("12 Paletten")));
    five = document(5);
    EXPECT_EQ(five.value("NameAnschrift1").toString(), QStringLiteral("Dupont SARL"));
    EXPECT_EQ(five.value("NameAnschrift2").toString(), QString());
    EXPECT_EQ(five.value("Menge1").toString(), QStringLiteral("12 Paletten"));

    // Copy 5 to 6: the module opens on the copy, dated today.
    main.selectRow(rowOf("5"));
    m_answers = {QStringLiteral("6")};
    command([&] { main.btnCopyClick(); }, typeAndClose(entryTitle, {}, QString()));
    m_answers.clear();
    QVariantMap six = document(6);
    ASSERT_FALSE(six.isEmpty());
    EXPECT_EQ(six.value("BelegNr").toInt(), 6);
    EXPECT_EQ(six.value("Datum1").toString(), today());
    five.remove("BelegNr");
    six.remove("BelegNr");
    EXPECT_EQ(six, five);
    EXPECT_EQ(listColumn(0), (QStringList{"5", "6"}));

    // Print 6 in English on the PDF target: the arrow key picks the language, Enter prints.
    main.selectRow(rowOf("6"));
    command([&] { main.btnPrintClick(); },
            [this] {
                ASSERT_TRUE(m_display.waitForWindow(printTitle, 20000));
                ASSERT_TRUE(m_display.pressKey(printTitle, QStringLiteral("Down")));
                ASSERT_TRUE(m_display.pressKey(printTitle, QStringLiteral("Return")));
            });
    const QString pdf = dvltest::onlyPdf(pdfFolder(), QStringLiteral("gelangen-road.pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    QVector<dvltest::PdfWord> words;
    QVector<dvltest::PdfPage> pages;
    dvltest::readPdfWords(pdf, words, pages);
    ASSERT_EQ(pages.size(), 1);
    const dvltest::PdfWord *on = dvltest::findPdfWord(words, QStringLiteral("on"));
    ASSERT_NE(on, nullptr);
    EXPECT_NEAR(on->xMin, 15.0, 0.3);
    EXPECT_NEAR(on->yMin, 117.0, 0.3);
    EXPECT_NE(dvltest::findPdfWord(words, QStringLiteral("Paletten")), nullptr);

    // Delete 6 after the launcher's question.
    deleteListed("6");
    EXPECT_TRUE(document(6).isEmpty());
    EXPECT_FALSE(document(5).isEmpty());
    EXPECT_EQ(listColumn(0), QStringList{"5"});
    expectOnlyTheDeleteQuestion();
}

} // namespace
