/*
 * Checks how a file is set aside under a stamped name next to its old one. The tests put files
 * into a ScratchFolder of their own, call MoveAside with FixedTime so that the expected name can
 * be written out, and then compare the returned path and the bytes on disk. A failure shows in two
 * places together, the empty result and the error code.
 */
#include "engine/prefs/move_aside.h"

#include <gtest/gtest.h>

#include <ctime>

#include "engine/scratch_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// 2024-01-02 03:04:05 local time, whatever the machine's time zone.
std::chrono::system_clock::time_point FixedTime() {
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 2;
    local.tm_hour = 3;
    local.tm_min = 4;
    local.tm_sec = 5;
    // With -1, mktime works out daylight saving itself. A fixed 0 would shift the hour in zones
    // that have summer time in January, and the expected 030405 would no longer match.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

TEST(MoveAside, RenamesTheFileWithATimeStamp) {
    ScratchFolder scratch;
    const auto file = scratch.Write("prefs.sqlite", "damaged bytes");
    std::error_code ec;

    const auto backup = MoveAside(file, FixedTime(), ec);

    ASSERT_TRUE(backup) << ec.message();
    EXPECT_EQ(*backup, scratch / "prefs.sqlite.corrupt-20240102-030405");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(ScratchFolder::Read(*backup), "damaged bytes");
}

TEST(MoveAside, CountsUpWhileTheNameIsTaken) {
    ScratchFolder scratch;
    const auto first = scratch.Write("prefs.sqlite.corrupt-20240102-030405", "first");
    // The plain name and -1 are occupied by files, -2 by its journal alone, so the search has to
    // end at -3.
    const auto second = scratch.Write("prefs.sqlite.corrupt-20240102-030405-1", "second");
    // Only a companion of the next name is left over; that name counts as taken too.
    scratch.Write("prefs.sqlite.corrupt-20240102-030405-2-journal", "old journal");
    const auto file = scratch.Write("prefs.sqlite", "third");
    std::error_code ec;

    const auto backup = MoveAside(file, FixedTime(), ec);

    ASSERT_TRUE(backup) << ec.message();
    EXPECT_EQ(*backup, scratch / "prefs.sqlite.corrupt-20240102-030405-3");
    EXPECT_EQ(ScratchFolder::Read(*backup), "third");
    EXPECT_EQ(ScratchFolder::Read(first), "first");
    EXPECT_EQ(ScratchFolder::Read(second), "second");
}

TEST(MoveAside, TakesTheJournalFilesAlong) {
    ScratchFolder scratch;
    const auto file = scratch.Write("prefs.sqlite", "db");
    scratch.Write("prefs.sqlite-journal", "journal");
    scratch.Write("prefs.sqlite-wal", "wal");
    std::error_code ec;

    const auto backup = MoveAside(file, FixedTime(), ec);

    ASSERT_TRUE(backup) << ec.message();
    for (const std::string suffix : {"-journal", "-wal"}) {
        EXPECT_FALSE(fs::exists(scratch / ("prefs.sqlite" + suffix))) << suffix;
        // Each companion was written with its suffix minus the dash as content, so "-wal" must
        // hold "wal".
        EXPECT_EQ(ScratchFolder::Read(backup->string() + suffix), suffix.substr(1)) << suffix;
    }
    EXPECT_FALSE(fs::exists(backup->string() + "-shm"));
}

TEST(MoveAside, ReportsAFileThatCannotBeMoved) {
    ScratchFolder scratch;
    std::error_code ec;

    EXPECT_FALSE(MoveAside(scratch / "missing.sqlite", FixedTime(), ec));
    EXPECT_TRUE(ec);
}

}  // namespace
}  // namespace engine
