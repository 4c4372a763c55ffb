/*
 * Clicks through the options dialog and reads the about window, using the registry and folders of
 * the suite fixture. The options tests toggle the two check boxes, end the dialog with one of its
 * buttons and then look at what reached the registry; one goes on to close a main window under the
 * stored setting. The about test writes a contact file first, because TfrmInfo is built from the
 * program folder.
 */
#include "settings/registry.h"
#include "testenv.h"
#include "tfrminfo.h"
#include "tfrmmain.h"
#include "tfrmoptionen.h"
#include "ui/registryaccess.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace dvl;

namespace {

class OptionsTest : public dvltest::SuiteFixture {};

TEST_F(OptionsTest, cancelWritesNothingEvenAfterToggling) {
    TfrmOptionen dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Optionen"));
    EXPECT_FALSE(dialog.CheckBox1->isChecked());
    QTest::mouseClick(dialog.CheckBox1, Qt::LeftButton);
    QTest::mouseClick(dialog.CheckBox2, Qt::LeftButton);
    QTest::mouseClick(dialog.BtnAbbrechen, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The registry is read directly here. ReadValuesfromRegistry() answers a missing value with
    // its default, so it could not tell "nothing written" from a stored false.
    std::unique_ptr<Registry> reg;
    ASSERT_TRUE(OpenRegistry(reg));
    EXPECT_FALSE(reg->value(QStringLiteral("Maximiert")).has_value());
    EXPECT_FALSE(reg->value(QStringLiteral("Beenden-Dialog")).has_value());
}

TEST_F(OptionsTest, okStoresBothBoxesAndTheLauncherThenClosesWithoutAQuestion) {
    // Both values start as true, so the boxes come up checked and one click on each must store
    // false.
    WriteValuestoRegistry(QStringLiteral("Maximiert"), true);
    WriteValuestoRegistry(QStringLiteral("Beenden-Dialog"), true);
    TfrmOptionen dialog;
    EXPECT_TRUE(dialog.CheckBox1->isChecked());
    EXPECT_TRUE(dialog.CheckBox2->isChecked());
    QTest::mouseClick(dialog.CheckBox1, Qt::LeftButton);
    QTest::mouseClick(dialog.CheckBox2, Qt::LeftButton);
    QTest::mouseClick(dialog.BtnOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    std::unique_ptr<Registry> reg;
    ASSERT_TRUE(OpenRegistry(reg));
    const auto stored = reg->value(QStringLiteral("Beenden-Dialog"));
    ASSERT_TRUE(stored.has_value());
    // The check box state is kept as a 32-bit integer, 0 for unchecked.
    EXPECT_EQ(stored->kind, RegKind::Integer32);
    EXPECT_EQ(stored->integer, 0);
    // The default passed in is true, so a false result can come only from the stored value.
    EXPECT_EQ(ReadValuesfromRegistry(QStringLiteral("Maximiert"), true), QVariant(false));

    dvltest::MessageRecorder messages;
    TfrmMain main(appPath());
    main.show();
    // Closing must ask nothing now, since the quit dialog was just switched off.
    QCloseEvent close;
    QCoreApplication::sendEvent(&main, &close);
    EXPECT_TRUE(close.isAccepted());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(OptionsTest, aboutWindowShowsNameVersionAndOnlyWebOrMailLinks) {
    dvltest::writeFile(
        appPath() + QStringLiteral("Kontakt.ini"),
        "[Hotline]\nZeile1=Quelmar GmbH\nEMail=hotline@example.org\nInternet=www.example.org\n");
    TfrmInfo info(appPath());
    EXPECT_EQ(info.windowTitle(), QStringLiteral("Info"));
    EXPECT_EQ(info.lblProgramm->text(), QStringLiteral("Dovaris Light"));
    EXPECT_EQ(info.lblVersion->text(), QStringLiteral("Version 3.0"));
    EXPECT_EQ(info.links[0]->text(), QStringLiteral("hotline@example.org"));
    EXPECT_EQ(TfrmInfo::linkTarget(info.links[0]->text(), true),
              QStringLiteral("mailto:hotline@example.org"));
    EXPECT_EQ(TfrmInfo::linkTarget(info.links[1]->text(), false), QStringLiteral("http://www.example.org"));
    EXPECT_TRUE(TfrmInfo::linkTarget(info.links[2]->text(), true).isEmpty());
}

} // namespace
