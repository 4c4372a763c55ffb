/*
 * Checks how scanCommandLine turns program arguments into a list of commands with their numbers,
 * and when such a command counts as complete. A table pairs argument lists with the expected
 * commands; a number that is missing or unreadable appears as nullopt instead of making the
 * command disappear.
 */
#include "module/commandline.h"

#include <gtest/gtest.h>

using namespace dvl::module;

namespace {

struct Case {
    QStringList arguments;
    QVector<ModuleCommand> expected;
};

// Compares the optional numbers too, so a missing number equals only another missing one and never
// a 0.
bool operator==(const ModuleCommand &a, const ModuleCommand &b) {
    return a.word == b.word && a.numbers == b.numbers;
}

TEST(CommandLineTest, wordsAreFoundWithoutRegardToCaseWithTheirNumbers) {
    // In the row EDIT, NEW, 5 the scan looks for a number after EDIT, meets a word and records
    // nullopt, then goes on at NEW, which takes the 5.
    const Case cases[] = {
        {{}, {}},
        {{"New", "5"}, {{CommandWord::New, {5}}}},
        {{"EDIT", "12"}, {{CommandWord::Edit, {12}}}},
        {{"Delete", "3"}, {{CommandWord::Delete, {3}}}},
        {{"copy", "5", "7"}, {{CommandWord::Copy, {5, 7}}}},
        {{"print", "9"}, {{CommandWord::Print, {9}}}},
        // Leading zeros as a typed copy target; blanks inside one argument.
        {{"copy", "5", "007"}, {{CommandWord::Copy, {5, 7}}}},
        {{" copy 5 7 "}, {{CommandWord::Copy, {5, 7}}}},
        {{"", "eDiT", "4"}, {{CommandWord::Edit, {4}}}},
        // Numbers missing or not numbers.
        {{"EDIT"}, {{CommandWord::Edit, {std::nullopt}}}},
        {{"EDIT", "x"}, {{CommandWord::Edit, {std::nullopt}}}},
        {{"COPY", "5"}, {{CommandWord::Copy, {5, std::nullopt}}}},
        {{"EDIT", "1.5"}, {{CommandWord::Edit, {std::nullopt}}}},
        // The numbers are scanned too: a word in a number's place is a command of its own.
        {{"EDIT", "NEW", "5"}, {{CommandWord::Edit, {std::nullopt}}, {CommandWord::New, {5}}}},
        {{"unbekannt", "5"}, {}},
    };
    for (const Case &c : cases) {
        // Names the failing row in the output; the bar makes empty arguments and blanks inside an
        // argument visible.
        SCOPED_TRACE(c.arguments.join(QLatin1Char('|')).toStdString());
        const QVector<ModuleCommand> got = scanCommandLine(c.arguments);
        // Equal sizes are required before the loop indexes both lists in step.
        ASSERT_EQ(got.size(), c.expected.size());
        for (int i = 0; i < got.size(); ++i)
            EXPECT_TRUE(got[i] == c.expected[i]);
    }
}

TEST(CommandLineTest, aCommandIsCompleteOnlyWithEveryNumber) {
    // Complete depends on the numbers present, not on the word: one nullopt among them is enough
    // to fail.
    EXPECT_TRUE((ModuleCommand{CommandWord::Copy, {5, 7}}).complete());
    EXPECT_FALSE((ModuleCommand{CommandWord::Copy, {5, std::nullopt}}).complete());
    EXPECT_FALSE((ModuleCommand{CommandWord::Edit, {std::nullopt}}).complete());
}

} // namespace
