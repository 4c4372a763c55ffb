// The launcher's New, Edit, Copy, Print and Delete reach the real Dgd program.
#include "dgdtable.h"
#include "launcherroad.h"

#include <QDate>
#include <QLabel>

namespace {

// The ^ and $ anchors make each pattern cover a whole title, so a window whose title merely
// contains one of these texts does not match.
const QString entryTitle = QStringLiteral("^Dgd-Erklärung für gefährliche Güter$");
const QString printTitle = QStringLiteral("^Dgd - DRUCK$");
const QString appTitle = QStringLiteral("^Dovaris Light - Dgd-Erklärung$");

class DgdRoadTest : public dvltest::LauncherRoadFixture {
protected:
    void SetUp() override {
        LauncherRoadFixture::SetUp();
        installModule(QStringLiteral("Dgd"), QStringLiteral("Dgd.png"));
    }
    // Reads the stored row back from the database file, not from a window. A number without a
    // document gives an empty map, which the check after Delete relies on.
    QVariantMap document(int nr) {
        return storedDocument(QStringLiteral("Dgd.abs"), dvl::dgd::dgdTable(), nr);
    }
};

TEST_F(DgdRoadTest, newEditCopyPrintAndDeleteFromTheLauncher) {
    TfrmMain &main = launcher();
    EXPECT_EQ(main.m_headings[0]->text(), QStringLiteral("Versand"));
    EXPECT_FALSE(main.m_headings[0]->isHidden());
    EXPECT_EQ(listColumn(0), QStringList());
    // Without this, the check after New could pass on a file that was there before.
    ASSERT_FALSE(QFile::exists(dataPath() + "Dgd.abs"));

    // New: the program makes its database; the clerk types the shipper's first two lines.
    newDocument("5", typeAndClose(entryTitle, {}, QStringLiteral("Reederei Nord\tKaistr. 1")));
    EXPECT_TRUE(QFile::exists(dataPath() + "Dgd.abs"));
    // The tab character inside the typed text moved the focus on, so one string filled ab1 and
    // ab2.
    QVariantMap five = document(5);
    EXPECT_EQ(five.value("ab1").toString(), QStringLiteral("Reederei Nord"));
    EXPECT_EQ(five.value("ab2").toString(), QStringLiteral("Kaistr. 1"));
    EXPECT_EQ(five.value("datum").toDate(), QDate::currentDate());
    EXPECT_EQ(listColumn(0), QStringList{"5"});

    // Edit: the third line.
    editListed("5", typeAndClose(entryTitle, {QStringLiteral("Tab"), QStringLiteral("Tab")},
                                 QStringLiteral("28195 Bremen")));
    // Two Tab presses led from ab1 over ab2 to ab3. The map is a snapshot and has to be read
    // again, also because the copy is compared with it below.
    five = document(5);
    EXPECT_EQ(five.value("ab3").toString(), QStringLiteral("28195 Bremen"));

    // Copy 5 to 6: the program opens on the copy.
    copyListed("5", "6", typeAndClose(entryTitle, {}, QString()));
    expectCopyOf(five, document(6), QStringLiteral("belegnr"), 6, QStringLiteral("datum"));
    EXPECT_EQ(listColumn(0), (QStringList{"5", "6"}));

    // Print 6 onto the PDF target; one file.
    printListedToPdf("6", dvl::dgd::names::settingsRow, printTitle, appTitle, {40, 75});
    EXPECT_EQ(QDir(pdfFolder()).entryList({"*.pdf"}, QDir::Files).size(), 1);

    deleteListed("6");
    EXPECT_TRUE(document(6).isEmpty());
    EXPECT_FALSE(document(5).isEmpty());
    EXPECT_EQ(listColumn(0), QStringList{"5"});
    // The whole list is compared in order: one prompt from Print, one question from Delete, and
    // nothing from New, Edit or Copy.
    EXPECT_EQ(dvltest::readLines(m_trace),
              (QStringList{QStringLiteral("information\tBitte Formular Dgd-Erklärung in Drucker einlegen !"),
                           QStringLiteral("information\tDatensatz Löschen?")}));
}

} // namespace
