// The preference store under a writer that is killed at random moments: every write that
// returned survives, at most the one in flight is lost, and the store opens cleanly after.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scratch_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string EntryKey(int n) {
    return "Entry" + std::to_string(n);
}

// The child: continues the numbered writes after what the store already holds, and after each
// write has returned tells the parent its number through `ack`. Never returns.
[[noreturn]] void WriteForever(const fs::path& file, int ack) {
    PlayerPrefs::Open(file);
    for (int n = PlayerPrefs::GetInt("Count") + 1;; ++n) {
        PlayerPrefs::SetString(EntryKey(n), std::string(50 + n % 700, static_cast<char>('a' + n % 26)));
        PlayerPrefs::SetInt("Count", n);
        if (write(ack, &n, sizeof n) != sizeof n) _exit(2);
    }
}

// Reads the acknowledgements until `wanted` more have come (or, with wanted 0, until the pipe
// is closed and empty); gives the last number seen, or `last` when none came.
int ReadAcks(int ack, int last, int wanted) {
    int n = 0;
    for (int seen = 0; wanted == 0 || seen < wanted; ++seen) {
        if (read(ack, &n, sizeof n) != sizeof n) break;
        last = n;
    }
    return last;
}

TEST(StoreFaultsTest, AWriterKilledAtRandomMomentsLosesAtMostTheWriteInFlight) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the web build starts no processes";
#endif
    ScratchFolder scratch;
    const fs::path file = scratch / "prefs.sqlite";
    std::mt19937 random(20261223);
    int acknowledged = 0;
    constexpr int kRounds = 15;
    for (int round = 0; round < kRounds; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(pipeEnds[0]);
            WriteForever(file, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        // Some writes in, then a kill at a random moment in the middle of the next ones.
        acknowledged = ReadAcks(pipeEnds[0], acknowledged,
                                std::uniform_int_distribution<int>(1, 40)(random));
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;
        acknowledged = ReadAcks(pipeEnds[0], acknowledged, 0);
        close(pipeEnds[0]);

        LogCapture log;
        PlayerPrefs::Open(file);
        EXPECT_TRUE(log.entries().empty()) << "round " << round << ": " << log.entries()[0].message;
        const int count = PlayerPrefs::GetInt("Count");
        // The write that was told back is there; the one in flight may be too.
        EXPECT_TRUE(count == acknowledged || count == acknowledged + 1)
            << "round " << round << ": " << count << " stored, " << acknowledged << " acknowledged";
        for (int n = 1; n <= count; ++n)
            ASSERT_EQ(PlayerPrefs::GetString(EntryKey(n)),
                      std::string(50 + n % 700, static_cast<char>('a' + n % 26)))
                << "round " << round << ", entry " << n;
        EXPECT_FALSE(PlayerPrefs::HasKey(EntryKey(count + 2)));
        PlayerPrefs::Close();
        acknowledged = count;
    }
    for (const auto& entry : fs::directory_iterator(scratch.path()))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
            << entry.path();
    EXPECT_GT(acknowledged, kRounds);
}

}  // namespace
}  // namespace engine
