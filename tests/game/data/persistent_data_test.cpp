/*
 * Checks the saved player values against a real store file: defaults, the first-run wipe,
 * persistence over restarts, recovery from a damaged file, and change notifications. Each test has
 * its own scratch folder, and a restart is imitated by closing and reopening the store and running
 * Init again. What was written is verified twice, through the game's own accessors and by reading
 * the file directly with SQLite. The values and relays are static, so listeners have to be removed
 * after each test.
 */
#include "game/data/persistent_data.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scratch_folder.h"

namespace {

using Data::PersistentData;
using engine::PlayerPrefs;

// Every entry of a store file as (key, SQLite type of the value), read as another program
// would, so the test sees what is really on disk.
std::vector<std::pair<std::string, std::string>> EntriesOnDisk(const std::filesystem::path& file) {
    std::vector<std::pair<std::string, std::string>> entries;
    sqlite3* db = nullptr;
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns one. This is a second connection beside the game's open one, so it sees only
    // committed writes.
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key, typeof(value) FROM prefs ORDER BY key", -1,
                                 &query, nullptr),
              SQLITE_OK);
    // The text pointers are valid only until the next sqlite3_step, so each row is copied into
    // strings at once.
    while (sqlite3_step(query) == SQLITE_ROW)
        entries.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)),
                             reinterpret_cast<const char*>(sqlite3_column_text(query, 1)));
    // The statement has to be finalized first; sqlite3_close refuses to close a connection that
    // still has one.
    sqlite3_finalize(query);
    sqlite3_close(db);
    return entries;
}

class PersistentDataTest : public ::testing::Test {
  protected:
    // Init is left to the tests, because one of them must fill the store before Init looks for the
    // marker.
    void SetUp() override { PlayerPrefs::Open(file_); }
    void TearDown() override {
        PlayerPrefs::Close();
        // The relays outlive the test while their listeners hold references to its local
        // variables, so none may stay registered.
        for (auto* relay : Relays()) relay->Clear();
    }
    // A new run of the program on the same store file.
    void Restart() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(file_);
        PersistentData::Init();
    }
    // The order matters: the relay test uses these positions as indices, with music at 0 and coins
    // at 3.
    static std::vector<engine::Action<>*> Relays() {
        return {&PersistentData::onMusicChange,  &PersistentData::onSoundChange,
                &PersistentData::onVibrationChange, &PersistentData::onCoinChange,
                &PersistentData::onRemoveChange, &PersistentData::onRenewChange,
                &PersistentData::onRefillChange};
    }

    // Must be declared before file_, whose initializer uses it; members are initialized in
    // declaration order.
    ScratchFolder scratch_;
    std::filesystem::path file_ = scratch_ / "prefs.sqlite";
};

using Entries = std::vector<std::pair<std::string, std::string>>;

TEST_F(PersistentDataTest, TheFirstRunLeavesOnlyTheMarkerAndEveryValueAtItsDefault) {
    PersistentData::Init();

    EXPECT_EQ(EntriesOnDisk(file_), (Entries{{"FirstTimePlay", "integer"}}));
    EXPECT_EQ(PlayerPrefs::GetInt("FirstTimePlay"), 1);
    EXPECT_EQ(PersistentData::Level.Value(), 1);
    EXPECT_EQ(PersistentData::RemoveAmount.Value(), 1);
    EXPECT_EQ(PersistentData::RenewAmount.Value(), 1);
    EXPECT_EQ(PersistentData::RefillAmount.Value(), 1);
    EXPECT_EQ(PersistentData::CoinAmount.Value(), 0);
    EXPECT_TRUE(PersistentData::music.Value());
    EXPECT_TRUE(PersistentData::sound.Value());
    EXPECT_TRUE(PersistentData::vibration.Value());
    EXPECT_EQ(EntriesOnDisk(file_).size(), 1u) << "reading wrote nothing";
}

TEST_F(PersistentDataTest, AStoreFromAnEarlierInstallWithoutTheMarkerIsWipedCompletely) {
    // Written before Init, so the store has entries but no marker. The third key shows that the
    // wipe also takes entries that belong to none of the game's values.
    PlayerPrefs::SetString("Level", "4");
    PlayerPrefs::SetString("Music", "False");
    PlayerPrefs::SetFloat("SomethingElse", 2.5f);
    PlayerPrefs::Close();
    PlayerPrefs::Open(file_);

    PersistentData::Init();

    EXPECT_EQ(EntriesOnDisk(file_), (Entries{{"FirstTimePlay", "integer"}}));
    EXPECT_EQ(PersistentData::Level.Value(), 1);
    EXPECT_TRUE(PersistentData::music.Value());
}

TEST_F(PersistentDataTest, AStoreWithTheMarkerKeepsEveryEntryAcrossStarts) {
    PersistentData::Init();
    PersistentData::Level.Value(4);
    PersistentData::vibration.Value(false);
    PlayerPrefs::SetString("Other", "kept");

    // Two restarts, so the marker has to survive a start that found it, not just the one that
    // created it.
    Restart();
    Restart();

    EXPECT_EQ(PersistentData::Level.Value(), 4);
    EXPECT_FALSE(PersistentData::vibration.Value());
    EXPECT_EQ(PlayerPrefs::GetString("Other"), "kept");
    // Values that were never set, such as the music switch, have no entry. Numbers and switches
    // are stored as text, "4" and "False"; the marker alone is an integer.
    EXPECT_EQ(EntriesOnDisk(file_), (Entries{{"FirstTimePlay", "integer"},
                                             {"Level", "text"},
                                             {"Other", "text"},
                                             {"Vibration", "text"}}));
    EXPECT_EQ(PlayerPrefs::GetString("Level"), "4");
    EXPECT_EQ(PlayerPrefs::GetString("Vibration"), "False");
}

TEST_F(PersistentDataTest, ADamagedStoreIsMovedAsideWithOneLineAndTheGameStartsOnDefaults) {
    // Three kinds of damage: a valid start with missing pages, a file shorter than SQLite's
    // 100-byte header, and a file of the right size without any valid content.
    const struct {
        const char* damage;
        std::string (*make)(const std::string& intact);
    } cases[] = {
        {"cut in half", [](const std::string& intact) { return intact.substr(0, intact.size() / 2); }},
        {"cut to its first bytes", [](const std::string& intact) { return intact.substr(0, 30); }},
        {"overwritten with garbage",
         [](const std::string& intact) { return std::string(intact.size(), '\x7f'); }},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so the search for files moved aside finds those of this case
        // alone. The Restart below closes the previous store before opening the new path.
        ScratchFolder folder;
        file_ = folder / "prefs.sqlite";
        Restart();
        PersistentData::Level.Value(5);
        PersistentData::music.Value(false);
        PersistentData::CoinAmount.Value(300);
        // Enough entries for the store to span several pages, as a long-played one does.
        for (int i = 0; i < 30; ++i) PlayerPrefs::SetString("Note" + std::to_string(i), std::string(900, 'n'));
        // Closed before the file is read and overwritten, so no open connection can write to it
        // afterwards and the next open meets the damage.
        PlayerPrefs::Close();
        const std::string damaged = c.make(ScratchFolder::Read(file_));
        ScratchFolder::WriteFile(file_, damaged);

        // Created after the damage is done, so it captures only what the restart logs. One entry
        // in total and one matching warning together mean nothing else was reported.
        engine::LogCapture log;
        Restart();

        EXPECT_EQ(log.entries().size(), 1u) << c.damage;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "moved it to"), 1) << c.damage;
        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
                aside.push_back(entry.path());
        ASSERT_EQ(aside.size(), 1u) << c.damage;
        // The damaged file must be kept byte for byte, not repaired or shortened.
        EXPECT_EQ(ScratchFolder::Read(aside[0]), damaged) << c.damage;
        // 5, false and 300 were stored before the damage, so these defaults show that nothing was
        // carried over.
        EXPECT_EQ(PersistentData::Level.Value(), 1) << c.damage;
        EXPECT_TRUE(PersistentData::music.Value()) << c.damage;
        EXPECT_EQ(PersistentData::CoinAmount.Value(), 0) << c.damage;
        EXPECT_EQ(EntriesOnDisk(file_), (Entries{{"FirstTimePlay", "integer"}})) << c.damage;
        PlayerPrefs::Close();
    }
}

TEST_F(PersistentDataTest, EachValueRaisesItsOwnRelayOncePerWriteAndLevelNone) {
    PersistentData::Init();
    // Listeners added after Init are reached: the relays are looked up at each write.
    std::vector<int> raised(Relays().size(), 0);
    for (std::size_t i = 0; i < Relays().size(); ++i) Relays()[i]->Add([&raised, i] { ++raised[i]; });

    // Level has no relay of its own, so all seven counters must stay at 0.
    PersistentData::Level.Value(2);
    EXPECT_EQ(raised, std::vector<int>(7, 0));

    PersistentData::CoinAmount.Value(10);
    // Writing the same value again still counts: a relay reports writes, not changes, hence the 2
    // at index 3. In the same way, sound and vibration are written below with their default, true,
    // and still raise theirs.
    PersistentData::CoinAmount.Value(10);
    EXPECT_EQ(raised, (std::vector<int>{0, 0, 0, 2, 0, 0, 0}));

    PersistentData::music.Value(false);
    PersistentData::sound.Value(true);
    PersistentData::vibration.Value(true);
    PersistentData::RemoveAmount.Value(3);
    PersistentData::RenewAmount.Value(3);
    PersistentData::RefillAmount.Value(3);
    EXPECT_EQ(raised, (std::vector<int>{1, 1, 1, 2, 1, 1, 1}));
}

TEST_F(PersistentDataTest, InitRunningAgainDoesNotDoubleTheRelays) {
    PersistentData::Init();
    PersistentData::Init();
    int coins = 0;
    // Added after both Init calls, so a relay hooked up twice would show as 2 for the single write
    // below.
    PersistentData::onCoinChange.Add([&] { ++coins; });
    PersistentData::CoinAmount.Value(1);
    EXPECT_EQ(coins, 1);
}

}  // namespace
