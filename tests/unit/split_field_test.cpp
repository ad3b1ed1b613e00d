/*
 * Checks that fields 2 to 3 keep their delimiter.
 */
#include <gtest/gtest.h>

#include "state/utility.h"

TEST(SplitField, placeholder) { EXPECT_EQ(SplitField("8|20|3", "|", 2, 3), "20|3"); }
