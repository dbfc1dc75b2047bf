// The left-padding column helper of the text reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TextColumns.h"

// Checks padding with spaces on the left: "7" at width 3 gains two spaces, while a text that
// already fills or exceeds the width comes back uncut, as it does for a zero or negative width.
TEST(TextColumns, PadLeftToWidth) {
    struct CCase {
        std::string text;
        int width;
        std::string expected;
    };
    for (const CCase& c : std::vector<CCase>{{"7", 3, "  7"},
                                             {"123", 3, "123"},
                                             {"1234", 3, "1234"},
                                             {"", 4, "    "},
                                             {"ab", 0, "ab"},
                                             {"ab", -2, "ab"}})
        EXPECT_EQ(PadLeftToWidth(c.text, c.width), c.expected) << "'" << c.text << "' " << c.width;
}
