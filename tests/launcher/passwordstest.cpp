/*
 * Checks hashing and verifying of passwords without a database or a window. The stored value alone
 * decides how it is compared: up to twenty characters it is plain text and must match exactly,
 * above that it is treated as a hash.
 */
#include "passwords.h"

#include <gtest/gtest.h>

using namespace dvl;

namespace {

TEST(PasswordsTest, aHashIsSaltedLongerThanAPlainPasswordAndVerifiesOnlyTheSameText) {
    // The same password is hashed twice: the salt makes the two results differ, yet both must
    // verify it.
    const QString first = hashPassword(QStringLiteral("Zoll-Amt 7"));
    const QString second = hashPassword(QStringLiteral("Zoll-Amt 7"));
    ASSERT_FALSE(first.isEmpty());
    EXPECT_TRUE(first.startsWith(QStringLiteral("$argon2id$")));
    // A hash must be longer than any plain password, since length is what tells the two kinds
    // apart.
    EXPECT_GT(first.size(), MaxPlainPasswordLength);
    EXPECT_LE(first.size(), 255);
    EXPECT_NE(first, second);
    EXPECT_FALSE(first.contains(QStringLiteral("Zoll")));
    EXPECT_TRUE(verifyPassword(QStringLiteral("Zoll-Amt 7"), first));
    EXPECT_TRUE(verifyPassword(QStringLiteral("Zoll-Amt 7"), second));
    EXPECT_FALSE(verifyPassword(QStringLiteral("zoll-amt 7"), first));
    EXPECT_FALSE(verifyPassword(QString(), first));
    EXPECT_FALSE(passwordNeedsRehash(first));
}

TEST(PasswordsTest, storedValuesOfUpToTwentyCharactersArePlainAndMatchExactly) {
    struct Case {
        QString stored, typed;
        bool match;
    };
    // Exactly at the limit: "a" to "t" is 20 characters and still plain. Adding "u" makes 21,
    // which counts as a hash and, being no valid one, matches nothing.
    const QString twenty = QStringLiteral("abcdefghijklmnopqrst");
    const Case cases[] = {
        {QStringLiteral("Geheim"), QStringLiteral("Geheim"), true},
        {QStringLiteral("Geheim"), QStringLiteral("geheim"), false},
        {QStringLiteral("Geheim"), QStringLiteral("Geheim "), false},
        {QStringLiteral("Geheim"), QStringLiteral("Gehei"), false},
        {QStringLiteral("Grüße"), QStringLiteral("Grüße"), true},
        {QString(), QString(), true},
        {QString(), QStringLiteral("x"), false},
        {twenty, twenty, true},
        // Longer values are hashes: a 21-character text never matches as plain text.
        {twenty + QLatin1Char('u'), twenty + QLatin1Char('u'), false},
        {QStringLiteral("$argon2id$v=19$kaputt-und-lang"), QStringLiteral("$argon2id$v=19$kaputt-und-lang"),
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.toStdString() + " / " + c.typed.toStdString());
        // The typed text is the first argument and the stored value the second, the reverse of the
        // order in Case.
        EXPECT_EQ(verifyPassword(c.typed, c.stored), c.match);
    }
    EXPECT_TRUE(isPlainPassword(twenty));
    EXPECT_FALSE(isPlainPassword(twenty + QLatin1Char('u')));
    // A plain value asks to be replaced, while the fresh hash in the test above does not.
    EXPECT_TRUE(passwordNeedsRehash(QStringLiteral("Geheim")));
}

} // namespace
