/*
 * Checks the helpers that build runs of numbered field names and lists of equally sized text
 * fields.
 */
#include "db/fieldnames.h"

#include <gtest/gtest.h>

using namespace dvl::db;

TEST(FieldNamesTest, runsOfBoxLinesAreSpelledAsTheTablesSpellThem) {
    EXPECT_EQ(fieldRun("we1_", 1, 3), (QStringList{"we1_1", "we1_2", "we1_3"}));
    // The fourth argument is the first number spelled with a capital W: 3 and 4 stay small, 5 and
    // 6 change. At or below the start, the whole run is capital.
    EXPECT_EQ(fieldRun("we13_", 3, 6, 5), (QStringList{"we13_3", "we13_4", "We13_5", "We13_6"}));
    EXPECT_EQ(fieldRun("we2_", 1, 2, 2), (QStringList{"we2_1", "We2_2"}));
    EXPECT_EQ(fieldRun("we14_", 7, 8, 1), (QStringList{"We14_7", "We14_8"}));
    EXPECT_TRUE(fieldRun("we1_", 2, 1).isEmpty());
}

TEST(FieldNamesTest, textFieldsOfOneSizeKeepTheNamesOrder) {
    const QVector<Field> fields = strFields({"a", "B", "c"}, 37);
    ASSERT_EQ(fields.size(), 3);
    for (const Field &f : fields) {
        EXPECT_EQ(f.type, FieldType::String);
        EXPECT_EQ(f.size, 37);
    }
    EXPECT_EQ(fields[1].name, "B");
}
