/*
 * Stores window settings in a file and loads them back, for both intact and damaged content. A
 * round trip must return an equal value without logging. Damaged content is written as raw text,
 * and loading it must still give a usable placement plus one log line naming the fallback.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../../support/program_run.hpp"
#include "platform/core/log.hpp"
#include "platform/render/window_placement.hpp"

namespace fs = std::filesystem;

namespace zr {
namespace {

class WindowPlacementTest : public ::testing::Test {
 protected:
  std::string File() const { return (dir / WindowPlacement::kFileName).string(); }
  ScratchDir dir{"zr_window_placement"};
};

TEST_F(WindowPlacementTest, WhatOneRunStoresTheNextReads) {
  LogCapture log;
  // No file exists yet, and this counts as normal: the capture above also covers this call and
  // must stay empty.
  EXPECT_EQ(WindowPlacement::Load(File()), WindowPlacement{}) << "the first run opens the default window";
  WindowPlacement stored;
  stored.width = 1000;
  stored.height = 700;
  stored.position = WindowPlacement::Position{-1900, 40};  // a display left of the main one
  stored.fullscreen = true;
  ASSERT_TRUE(stored.Save(File()));
  EXPECT_EQ(WindowPlacement::Load(File()), stored);
  EXPECT_FALSE(fs::exists(File() + ".tmp"));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(WindowPlacementTest, BrokenOrAbsurdPartsFallBackToTheDefaultWithALogLine) {
  struct Case {
    const char* text;
    WindowPlacement expected;
    const char* logged;
  };
  const WindowPlacement sized{900, 600, std::nullopt, false};
  const WindowPlacement placed{900, 600, WindowPlacement::Position{10, 20}, false};
  // Damage is contained by group. A bad height also discards a good width of 900, giving the
  // default 1280x720. A bad or lone coordinate drops the whole position but keeps the size, and a
  // fullscreen value of 1 instead of a boolean keeps both. The two huge numbers are the largest
  // unsigned and the smallest signed 64-bit integers, which a narrowing conversion or a negation
  // could mangle into something plausible.
  const Case cases[] = {
      {"{\"width\": 900, \"height\"", {}, "line 1"},
      {"[900, 600]", {}, "not a JSON object"},
      {"{\"width\": 0, \"height\": 600}", {}, "opens at 1280x720"},
      {"{\"width\": 900, \"height\": 100000}", {}, "opens at 1280x720"},
      {"{\"width\": -900, \"height\": 600}", {}, "opens at 1280x720"},
      {"{\"width\": 18446744073709551615, \"height\": 600}", {}, "opens at 1280x720"},
      {"{\"width\": \"900\", \"height\": 600}", {}, "opens at 1280x720"},
      {"{\"width\": 900.5, \"height\": 600}", {}, "opens at 1280x720"},
      {"{\"width\": 900, \"height\": 600, \"x\": 10}", sized, "opens centred"},
      {"{\"width\": 900, \"height\": 600, \"x\": 10, \"y\": 9000000}", sized, "opens centred"},
      {"{\"width\": 900, \"height\": 600, \"x\": -9223372036854775808, \"y\": 0}", sized, "opens centred"},
      {"{\"width\": 900, \"height\": 600, \"x\": 10, \"y\": 20, \"fullscreen\": 1}", placed, "in a window"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(File(), std::ios::trunc) << c.text;
    // A new capture per case makes the count of one refer to this text alone.
    LogCapture log;
    EXPECT_EQ(WindowPlacement::Load(File()), c.expected);
    EXPECT_EQ(log.Count("Window settings"), 1);
    EXPECT_TRUE(log.Contains(c.logged));
  }
}

}  // namespace
}  // namespace zr
