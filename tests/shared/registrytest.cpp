/*
 * Drives the settings store through WriteValuestoRegistry() and ReadValuesfromRegistry(), and
 * opens it with OpenRegistry() where the stored form matters. The type of the written QVariant
 * picks the stored kind; the type of the default passed to a read picks the kind expected back,
 * and the default itself is the answer when that kind is not found. The calls meet in the file at
 * Registry::filePath(), which lies below configHome(), so the first-start test depends on finding
 * that folder without a settings file. One test lets two helper processes write into the same file
 * at the same time.
 */
#include "settings/registry.h"
#include "testenv.h"
#include "ui/registryaccess.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

using namespace dvl;
using dvltest::MessageRecorder;

namespace {

class RegistryTest : public dvltest::SuiteFixture {};

// One row of the round trip. defaultValue has to differ from written, or a read that failed and
// fell back to it would pass as a success.
struct RoundTrip {
    const char *name;
    QVariant written;
    QVariant defaultValue;
    RegKind storedAs;
};

TEST_F(RegistryTest, everyKindOfValueRoundTrips) {
    // A leap day with a time down to the second. The result is compared for equality, so a
    // conversion that rounds the time or shifts the day shows up.
    const QDateTime when(QDate(2024, 2, 29), QTime(13, 45, 30));
    const QList<RoundTrip> cases = {
        {"int", QVariant(int(-123456)), QVariant(int(0)), RegKind::Integer32},
        {"short", QVariant::fromValue<short>(short(-7)), QVariant::fromValue<short>(0), RegKind::Integer32},
        {"byte", QVariant::fromValue<uchar>(uchar(200)), QVariant::fromValue<uchar>(0), RegKind::Integer32},
        {"string", QVariant(QStringLiteral("C:/Dovaris/Daten äöü/")), QVariant(QString()), RegKind::String},
        {"boolTrue", QVariant(true), QVariant(false), RegKind::Integer32},
        {"boolFalse", QVariant(false), QVariant(true), RegKind::Integer32},
        {"currency", QVariant::fromValue(Currency{123456789}), QVariant::fromValue(Currency{}), RegKind::Binary8},
        {"date", QVariant(when), QVariant(QDateTime()), RegKind::Binary8},
        {"double", QVariant(3.25), QVariant(0.0), RegKind::Binary8},
        {"single", QVariant(float(1.5f)), QVariant(0.0), RegKind::Binary8},
    };
    for (const RoundTrip &c : cases) {
        const QString name = QString::fromLatin1(c.name);
        WriteValuestoRegistry(name, c.written);
        // Lives until the end of the loop body, so the read below runs while this Registry is
        // still open, and it is released before the next row is written.
        std::unique_ptr<Registry> reg;
        ASSERT_TRUE(OpenRegistry(reg));
        const auto stored = reg->value(name);
        ASSERT_TRUE(stored.has_value()) << c.name;
        // Several types share a kind: int, short, uchar and bool are all stored as Integer32. The
        // file alone therefore can't tell true from 1; the default has to.
        EXPECT_EQ(stored->kind, c.storedAs) << c.name;
        const QVariant back = ReadValuesfromRegistry(name, c.defaultValue);
        // The first three branches compare plain values and so don't pin the type that comes back:
        // a float is read with a double default. 1.5 is exact in both formats, so no rounding
        // enters. The last branch compares the whole QVariant.
        if (c.written.metaType() == QMetaType::fromType<Currency>())
            EXPECT_EQ(back.value<Currency>().scaled, 123456789);
        else if (c.written.metaType().id() == QMetaType::Float)
            EXPECT_DOUBLE_EQ(back.toDouble(), 1.5);
        else if (c.written.metaType().id() == QMetaType::Short || c.written.metaType().id() == QMetaType::UChar)
            EXPECT_EQ(back.toInt(), c.written.toInt()) << c.name;
        else
            EXPECT_EQ(back, c.written) << c.name;
    }
}

// The bool default turns the stored number into a truth value: 5 gives true, 0 gives false. Both
// defaults are the opposite of the expected result, so falling back to them would fail.
TEST_F(RegistryTest, anyNonZeroIntegerReadsAsTrue) {
    WriteValuestoRegistry(QStringLiteral("Maximiert"), 5);
    EXPECT_EQ(ReadValuesfromRegistry(QStringLiteral("Maximiert"), false), QVariant(true));
    WriteValuestoRegistry(QStringLiteral("Maximiert"), 0);
    EXPECT_EQ(ReadValuesfromRegistry(QStringLiteral("Maximiert"), true), QVariant(false));
}

TEST_F(RegistryTest, firstStartCreatesTheFileAndReturnsDefaults) {
    // Has to come before the first read, because reading already creates the file.
    ASSERT_FALSE(QFileInfo::exists(Registry::filePath()));
    EXPECT_EQ(ReadValuesfromRegistry(QStringLiteral("Maximiert"), false), QVariant(false));
    EXPECT_EQ(ReadValuesfromRegistry(QStringLiteral("Programm-Pfad"), QString()), QVariant(QString()));
    // Were the path outside configHome(), the tests would change the settings of the account that
    // runs them.
    EXPECT_TRUE(Registry::filePath().startsWith(configHome()));
    EXPECT_TRUE(QFileInfo::exists(Registry::filePath()));
}

// A stored value is not converted to the kind asked for: "ja" does not become a bool, 17 does not
// become "17", and 2.5 is not cut to 2 for an int default but gives the 4.
TEST_F(RegistryTest, valueOfAnotherKindGivesTheDefault) {
    WriteValuestoRegistry(QStringLiteral("Maximiert"), QStringLiteral("ja"));
    EXPECT_EQ(ReadValuesfromRegistry(QStringLiteral("Maximiert"), true), QVariant(true));
    WriteValuestoRegistry(QStringLiteral("Programm-Pfad"), 17);
    EXPECT_EQ(ReadValuesfromRegistry(QStringLiteral("Programm-Pfad"), QStringLiteral("x")), QVariant(QStringLiteral("x")));
    WriteValuestoRegistry(QStringLiteral("Zahl"), 2.5);
    EXPECT_EQ(ReadValuesfromRegistry(QStringLiteral("Zahl"), 4), QVariant(4));
}

TEST_F(RegistryTest, untypedDefaultReadsNothingAndOtherTypesAreNotWritten) {
    WriteValuestoRegistry(QStringLiteral("Leer"), QStringLiteral("text"));
    // An invalid QVariant has no type to read as, so the result is invalid although "text" is
    // stored under that name.
    EXPECT_FALSE(ReadValuesfromRegistry(QStringLiteral("Leer"), QVariant()).isValid());
    WriteValuestoRegistry(QStringLiteral("Liste"), QVariant(QStringList{QStringLiteral("a")}));
    // Looks into the store itself, since a read would return its default both for a missing value
    // and for one of another kind.
    std::unique_ptr<Registry> reg;
    ASSERT_TRUE(OpenRegistry(reg));
    EXPECT_FALSE(reg->value(QStringLiteral("Liste")).has_value());
}

TEST_F(RegistryTest, unopenableFileWarnsAndReturnsTheDefault) {
    // The config home is a plain file: no folder can be made below it.
    const QString blocked = configHome() + QStringLiteral("/blocked");
    dvltest::writeFile(blocked, "x");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocked));
    // Set up before both calls, because the read and the write are expected to give one message
    // each, two in all.
    MessageRecorder messages;
    EXPECT_EQ(ReadValuesfromRegistry(QStringLiteral("Maximiert"), true), QVariant(true));
    WriteValuestoRegistry(QStringLiteral("Maximiert"), false);
    // An ASSERT, as the lines below index the list and must not run on an empty one.
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages()[0].kind, MsgKind::Warning);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("Dir Registry konnte nicht geöffnet werden!"));
}

// The second write must carry over what the first one left in the file, not replace the file with
// its own value alone.
TEST_F(RegistryTest, writesKeepValuesOfOtherWritersAndLeaveNoTemporaryFiles) {
    WriteValuestoRegistry(QStringLiteral("A"), 1);
    WriteValuestoRegistry(QStringLiteral("B"), QStringLiteral("zwei"));
    EXPECT_EQ(ReadValuesfromRegistry(QStringLiteral("A"), 0), QVariant(1));
    EXPECT_EQ(ReadValuesfromRegistry(QStringLiteral("B"), QString()), QVariant(QStringLiteral("zwei")));
    // The lock file stays: its lock, not its being there, is what counts.
    const QStringList left = QFileInfo(Registry::filePath()).dir().entryList(QDir::Files);
    // entryList() sorts by name by default, which puts ".reg" before ".reg.lock". Comparing the
    // whole list makes a leftover file fail the test.
    EXPECT_EQ(left, (QStringList{QStringLiteral("DovarisLight.reg"), QStringLiteral("DovarisLight.reg.lock")}));
}

TEST_F(RegistryTest, twoProgramsWritingAtOnceKeepEveryValue) {
    QProcess a, b;
    // Both helpers start before either is waited for, so that their writes overlap. They inherit
    // this process's environment and so find the same settings file. The arguments are the name
    // prefix and the count: a0 to a39 here, b0 to b39 below.
    a.start(QStringLiteral(REGWRITER_PATH), {QStringLiteral("a"), QStringLiteral("40")});
    b.start(QStringLiteral(REGWRITER_PATH), {QStringLiteral("b"), QStringLiteral("40")});
    ASSERT_TRUE(a.waitForFinished(30000));
    ASSERT_TRUE(b.waitForFinished(30000));
    for (int i = 0; i < 40; ++i) {
        // The helpers never write -1, so a value lost to the other writer shows up as the default.
        EXPECT_EQ(ReadValuesfromRegistry(QStringLiteral("a%1").arg(i), -1), QVariant(i));
        EXPECT_EQ(ReadValuesfromRegistry(QStringLiteral("b%1").arg(i), -1), QVariant(i));
    }
}

// Day 0 is 30 December 1899 and the fraction is the time of day. Noon on 1 January 1900 is two
// days and a half later, 2.5; in 45000.75 the .75 is 18 of 24 hours. These fractions are exact in
// binary, so the date can be compared for equality.
TEST_F(RegistryTest, dateSerialCountsDaysSinceTheEndOf1899) {
    EXPECT_DOUBLE_EQ(dateToSerial(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
    EXPECT_DOUBLE_EQ(dateToSerial(QDateTime(QDate(1900, 1, 1), QTime(12, 0))), 2.5);
    EXPECT_EQ(serialToDate(45000.75), QDateTime(QDate(2023, 3, 15), QTime(18, 0)));
}

} // namespace
