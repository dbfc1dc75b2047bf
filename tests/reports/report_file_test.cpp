/*
 * Checks that InningsText puts whole innings before the point and leftover outs after it.
 */
#include <gtest/gtest.h>

#include "reports/ReportFile.h"

TEST(InningsTextTest, WholeInningsPointAndOuts) {
    EXPECT_EQ(InningsText(45, 2), "45.2");
    EXPECT_EQ(InningsText(7, 0), "7.0");
    EXPECT_EQ(InningsText(0, 2), "0.2");
    EXPECT_EQ(InningsText(1203, 1), "1203.1");
}
