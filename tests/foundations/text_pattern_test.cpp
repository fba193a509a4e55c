/*
 * Checks that FillPattern puts the value wherever {0} stands in the text, and gives back a text
 * without a slot unchanged.
 */
#include <gtest/gtest.h>

#include "foundations/text_pattern.hpp"

namespace zr {
namespace {

TEST(TextPatternTest, TheValueStandsWhereTheLanguagePutsIt) {
  EXPECT_EQ(FillPattern("Watch ads to get {0} gold.", "150"), "Watch ads to get 150 gold.");
  EXPECT_EQ(FillPattern("Reklam izle, {0} altın kazan.", "150"), "Reklam izle, 150 altın kazan.");
  EXPECT_EQ(FillPattern("{0}", "7"), "7");
  EXPECT_EQ(FillPattern("no slot", "150"), "no slot");
}

}  // namespace
}  // namespace zr
