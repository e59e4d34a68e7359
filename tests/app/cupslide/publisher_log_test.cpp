/*
 * Plays levels headless and compares the mission events in the game's log with the order that the
 * play should give. RunGame sends the log to one data folder for the whole test program, so it is
 * removed before each test, while the profile is the test's own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scratch_folder.h"
#include "program_run.h"

namespace {

// The publisher bridge's log that runs of the game leave in the data folder: the mission
// events of the levels played, as "started N", "complete" and "failed".
class PublisherLogTest : public ::testing::Test {
  protected:
    // Without this, events from an earlier test's run could be read as this one's. Removing a file
    // that does not exist is no error.
    void SetUp() override { std::filesystem::remove(LogFile()); }
    static std::filesystem::path LogFile() {
        return ScratchDataHome() / "cupslide" / "publisher.log";
    }
    // Expects one JSON object per line. Other operations are skipped, but a line without
    // "operation" throws and fails the test.
    static std::vector<std::string> Missions() {
        std::vector<std::string> missions;
        std::ifstream in(LogFile());
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::ordered_json::parse(line);
            const std::string op = j.at("operation");
            if (op == "MissionStarted") missions.push_back("started " + std::to_string(j.at("mission").get<int>()));
            if (op == "MissionComplete") missions.push_back("complete");
            if (op == "MissionFailed") missions.push_back("failed");
        }
        return missions;
    }
    std::vector<std::string> Args(std::vector<std::string> more) const {
        std::vector<std::string> args{"--prefs", (scratch_ / "prefs.sqlite").string()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    ScratchFolder scratch_;
};

TEST_F(PublisherLogTest, AutoplayLogsAStartAndACompleteForEachLevelInOrder) {
    const ProgramRun run = RunGame(Args({"--headless", "--autoplay", "--frames", "30000"}));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto missions = Missions();
    ASSERT_GE(missions.size(), 6u) << run.output;
    // The run goes on past the third level, so only the first three start and complete pairs are
    // compared.
    missions.resize(6);
    EXPECT_EQ(missions, (std::vector<std::string>{"started 1", "complete", "started 2", "complete",
                                                  "started 3", "complete"}));
}

// 6000 frames are 100 s, past the 90 s clock. The whole list is compared, so a restart after the
// loss would fail.
TEST_F(PublisherLogTest, AnIdleRunLogsAStartAndAFailure) {
    const ProgramRun run = RunGame(Args({"--headless", "--idle", "--frames", "6000"}));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Missions(), (std::vector<std::string>{"started 1", "failed"})) << run.output;
}

}  // namespace
