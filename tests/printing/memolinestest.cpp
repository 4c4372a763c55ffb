/*
 * Feeds memoLines() a table of texts and compares the resulting lines: a break at the end adds no
 * line, while "\n\r" counts as two breaks and leaves an empty line between them.
 */
#include "print/memolines.h"

#include <gtest/gtest.h>

using dvl::print::memoLines;

namespace {

struct Case {
    const char *text;
    QStringList lines;
};

TEST(MemoLinesTest, breaksAreCrLfLfOrCrAndATrailingBreakAddsNoLine) {
    const Case cases[] = {
        {"", {}},
        {"eine Zeile", {"eine Zeile"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\rc", {"a", "b", "c"}},
        {"a\r\n", {"a"}},
        {"\r\n", {""}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"  eingerückt \r\n", {"  eingerückt "}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(memoLines(QString::fromUtf8(c.text)), c.lines) << c.text;
}

} // namespace
