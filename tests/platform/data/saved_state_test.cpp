/*
 * Runs SavedStateStore against real files in a scratch folder. Values are set in memory, written
 * by Flush and read back by another store opened on the same folder. The remaining tests disturb
 * that path with a value of another type, a truncated file, a process killed while writing and a
 * device that refuses every write. Throughout, the last complete file must survive and a getter
 * must fall back to the caller's default.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "../../support/program_run.hpp"
#include "platform/core/log.hpp"
#include "platform/data/json_file.hpp"
#include "platform/data/saved_state.hpp"

namespace fs = std::filesystem;

namespace zr {
namespace {

class SavedStateTest : public ::testing::Test {
 protected:
  // The store's folder, not made yet: opening the store makes it.
  ScratchDir scratch{"zr_state"};
  // Built from scratch, so it has to be declared after it.
  fs::path dir = scratch / "data";
};

TEST_F(SavedStateTest, ValuesSurviveAFlushWithTheirTypes) {
  {
    SavedStateStore store;
    store.Open(dir.string());
    EXPECT_FALSE(store.HasKey("MONEY"));
    store.SetInt("MONEY", 1250);
    store.SetFloat("VOLUME", 1.0f);
    store.SetString("Languages", "Русский");
    EXPECT_TRUE(store.HasKey("MONEY"));  // before any flush
    ASSERT_TRUE(store.Flush());
  }
  // The first store is gone by now, so what this one returns can only come from the file.
  SavedStateStore again;
  again.Open(dir.string());
  EXPECT_EQ(again.GetInt("MONEY"), 1250);
  EXPECT_FLOAT_EQ(again.GetFloat("VOLUME", 0.5f), 1.0f);  // 1.0 stays a float, not an int
  EXPECT_EQ(again.GetString("Languages"), "Русский");
  EXPECT_EQ(again.GetInt("missing", 7), 7);
}

TEST_F(SavedStateTest, AValueOfTheWrongTypeReadsAsAbsentAndIsLogged) {
  SavedStateStore store;
  store.Open(dir.string());
  store.SetString("MONEY", "lots");
  LogCapture log;
  EXPECT_EQ(store.GetInt("MONEY", 3), 3);
  EXPECT_FLOAT_EQ(store.GetFloat("MONEY", 0.5f), 0.5f);
  // One entry for each getter: neither converts the string, and both return the default passed in.
  EXPECT_EQ(log.Count("Saved state key \"MONEY\" holds the string \"lots\", read as "), 2);
}

TEST_F(SavedStateTest, AnUnreadableFileIsKeptAsideAndTheGameStartsWithDefaults) {
  fs::create_directories(dir);
  // The object is never closed, so it does not parse. The temporary stream closes at the end of
  // the statement, which puts the text on disk before the store opens it.
  std::ofstream(dir / SavedStateStore::kFileName) << "{\"MONEY\": 12";
  LogCapture log;
  SavedStateStore store;
  store.Open(dir.string());
  EXPECT_FALSE(store.HasKey("MONEY"));
  EXPECT_TRUE(fs::exists(dir / "saved_state.json.corrupt-1"));
  EXPECT_FALSE(fs::exists(dir / SavedStateStore::kFileName));
  EXPECT_TRUE(log.Contains("kept as"));
  // The broken file is not lost when the store writes again.
  store.SetInt("MONEY", 1);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(*ReadTextFile((dir / "saved_state.json.corrupt-1").string()), "{\"MONEY\": 12");
}

TEST_F(SavedStateTest, AProcessKilledDuringFlushesLeavesAReadableFile) {
  {
    SavedStateStore store;
    store.Open(dir.string());
    // One complete flush first, so there is a file to read even if a child is killed before
    // finishing its own.
    store.SetInt("n", 0);
    ASSERT_TRUE(store.Flush());
  }
  for (int round = 0; round < 5; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SavedStateStore store;
      store.Open(dir.string());
      // The child never leaves this loop, so it cannot return into the test runner; the SIGKILL
      // ends it at whatever point it has reached.
      for (int i = 1;; ++i) {
        store.SetInt("n", i);
        // The length changes from flush to flush, between 4096 and 8191 characters: i = 1 gives
        // 4097, i = 4096 gives 4096 again.
        store.SetString("padding", std::string(static_cast<std::size_t>(4096 + i % 4096), 'x'));
        store.Flush();
      }
    }
    ::usleep(static_cast<useconds_t>(20000 + round * 7000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const auto text = ReadTextFile((dir / SavedStateStore::kFileName).string());
    ASSERT_TRUE(text);
    // Which n survived depends on timing, so only the syntax is checked.
    EXPECT_TRUE(nlohmann::json::accept(*text)) << "round " << round;
  }
}

TEST_F(SavedStateTest, AFailedFlushIsLoggedEveryTimeAndKeepsTheOldFile) {
  SavedStateStore store;
  store.Open(dir.string());
  store.SetInt("MONEY", 10);
  ASSERT_TRUE(store.Flush());
  const std::string before = ReadTextFile((dir / "saved_state.json").string()).value();
  // A full disk: the temporary file is a way into /dev/full, where every write fails.
  fs::create_symlink("/dev/full", dir / "saved_state.json.tmp");
  LogCapture log;
  for (int money : {20, 30}) {
    store.SetInt("MONEY", money);
    EXPECT_FALSE(store.Flush());
    // symlink_status looks at the link itself; a plain exists would follow it and find /dev/full.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "saved_state.json.tmp"))) << "no temporary file is left";
    // The failed flush removed the link, so it is put back to make the next one fail too.
    fs::create_symlink("/dev/full", dir / "saved_state.json.tmp");
  }
  EXPECT_EQ(log.Count("the old file is kept"), 2);
  EXPECT_EQ(ReadTextFile((dir / "saved_state.json").string()).value(), before);
  // Room again: the next flush stores the latest value.
  fs::remove(dir / "saved_state.json.tmp");
  EXPECT_TRUE(store.Flush());
  SavedStateStore again;
  again.Open(dir.string());
  // The value set before the last failed flush stayed in memory and was written once there was
  // room.
  EXPECT_EQ(again.GetInt("MONEY"), 30);
}

}  // namespace
}  // namespace zr
