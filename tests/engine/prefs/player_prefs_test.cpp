/*
 * Tests a key-value store kept in an SQLite file and reached through static PlayerPrefs calls. The
 * open store is shared state, so PlayerPrefsTest opens a file in a scratch folder before each test
 * and closes it afterwards. Tests that change the file from outside close the store first, alter
 * the file with RunSql or plain writes, then open it again and look at entries, log messages and
 * backup files. DamagedStoreTest builds on this to run one recovery test over a table of damages.
 */
#include "engine/prefs/player_prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/scratch_folder.h"
#include "scoped_env.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Runs SQL on a database file directly, as another program (or a damaged install) would.
void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // sqlite3_open creates a missing file, which the damages that remove the store first depend
    // on. A failed ASSERT leaves only this helper, not the calling test.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Looks for the marker in file names of this folder only, not of its subfolders. The order of the
// result is unspecified, so a test should rely on the count before it picks an element.
std::vector<fs::path> Backups(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            found.push_back(entry.path());
    return found;
}

// scratch_ has to stay the first member: xdg_ and file_ are built from it, and since members are
// destroyed in reverse order it also outlives them.
class PlayerPrefsTest : public ::testing::Test {
  protected:
    void SetUp() override { PlayerPrefs::Open(file_); }
    void TearDown() override { PlayerPrefs::Close(); }

    ScratchFolder scratch_;
    // Should anything fall back to the default store, it lands in the scratch folder too.
    ScopedEnv xdg_{"XDG_DATA_HOME", (scratch_ / "xdg").c_str()};
    fs::path file_ = scratch_ / "prefs.sqlite";
};

TEST_F(PlayerPrefsTest, StoresEachKindOfEntry) {
    PlayerPrefs::SetString("Name", "Ann");
    PlayerPrefs::SetString("Blank", "");
    PlayerPrefs::SetInt("Level", 7);
    PlayerPrefs::SetInt("Min", std::numeric_limits<int>::min());
    PlayerPrefs::SetInt("Max", std::numeric_limits<int>::max());
    // Read back below with exact equality, so a store that rounded floats, for instance through a
    // short decimal text, would fail.
    PlayerPrefs::SetFloat("Volume", 0.1f);
    PlayerPrefs::SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
    PlayerPrefs::SetFloat("Huge", -std::numeric_limits<float>::infinity());

    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ann");
    EXPECT_EQ(PlayerPrefs::GetString("Blank", "fallback"), "");
    EXPECT_TRUE(PlayerPrefs::HasKey("Blank"));
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("Min"), std::numeric_limits<int>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("Max"), std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("Tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(PlayerPrefs::GetFloat("Huge"), -std::numeric_limits<float>::infinity());
}

TEST_F(PlayerPrefsTest, MissingKeysGiveTheFallback) {
    EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
    EXPECT_EQ(PlayerPrefs::GetString("Level"), "");
    EXPECT_EQ(PlayerPrefs::GetString("Level", "x"), "x");
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("Level"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("Level", 2.5f), 2.5f);
}

TEST_F(PlayerPrefsTest, AGetterOfAnotherKindGivesTheFallback) {
    // SQLite can fold "3", 3 and 3.0 into one number when a column has numeric affinity. Using the
    // same value in three kinds shows that the kind is kept and no getter converts.
    PlayerPrefs::SetString("Text", "3");
    PlayerPrefs::SetInt("Integer", 3);
    PlayerPrefs::SetFloat("Float", 3.0f);

    EXPECT_EQ(PlayerPrefs::GetInt("Text", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("Text", -1), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("Integer", "fb"), "fb");
    EXPECT_EQ(PlayerPrefs::GetFloat("Integer", -1), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("Float", "fb"), "fb");
    EXPECT_EQ(PlayerPrefs::GetInt("Float", -1), -1);
    for (const auto* key : {"Text", "Integer", "Float"}) EXPECT_TRUE(PlayerPrefs::HasKey(key));
}

TEST_F(PlayerPrefsTest, AWriteReplacesAnEntryOfAnyKind) {
    PlayerPrefs::SetInt("Level", 3);
    PlayerPrefs::SetString("Level", "3");

    EXPECT_EQ(PlayerPrefs::GetInt("Level", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("Level"), "3");

    PlayerPrefs::SetFloat("Level", 4.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Level", "gone"), "gone");
    EXPECT_EQ(PlayerPrefs::GetFloat("Level"), 4.5f);
}

TEST_F(PlayerPrefsTest, EntriesSurviveClosingAndOpeningAgain) {
    PlayerPrefs::SetString("Name", "Ann");
    PlayerPrefs::SetInt("Level", 12);
    PlayerPrefs::SetFloat("Volume", 0.75f);
    PlayerPrefs::Save();
    PlayerPrefs::Close();

    PlayerPrefs::Open(file_);

    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ann");
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 12);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.75f);
}

TEST_F(PlayerPrefsTest, AKilledProcessLosesNoWriteThatReturned) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the web build starts no processes";
#endif
    // An SQLite connection must not be carried across fork, so the parent closes its own and the
    // child opens a fresh one.
    PlayerPrefs::Close();
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        PlayerPrefs::Open(file_);
        PlayerPrefs::SetInt("Level", 9);
        PlayerPrefs::SetString("Name", "Bo");
        PlayerPrefs::DeleteKey("Name");
        PlayerPrefs::SetFloat("Volume", 0.5f);
        // SIGKILL cannot be caught, so neither Close nor a destructor runs, and only what the
        // calls above already put into the file can be found later.
        raise(SIGKILL);
        // Reached only if raise fails; it keeps the child from running on into the remaining
        // tests, and the parent's status check then fails.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    PlayerPrefs::Open(file_);

    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 9);
    EXPECT_FALSE(PlayerPrefs::HasKey("Name"));
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
}

TEST_F(PlayerPrefsTest, DeletesOneKeyOrAll) {
    PlayerPrefs::SetInt("Level", 3);
    PlayerPrefs::SetString("Name", "Ann");
    PlayerPrefs::SetFloat("Volume", 1.0f);

    PlayerPrefs::DeleteKey("Level");
    PlayerPrefs::DeleteKey("Never written");

    EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 1);
    EXPECT_TRUE(PlayerPrefs::HasKey("Name"));
    EXPECT_TRUE(PlayerPrefs::HasKey("Volume"));

    PlayerPrefs::DeleteAll();
    // Opening again shows that the deletion reached the file and not just the open store.
    PlayerPrefs::Close();
    PlayerPrefs::Open(file_);

    EXPECT_FALSE(PlayerPrefs::HasKey("Name"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Volume"));
    PlayerPrefs::SetInt("FirstTimePlay", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("FirstTimePlay"), 1);
}

TEST_F(PlayerPrefsTest, KeysAndTextsAreStoredVerbatim) {
    // Each text serves as both key and value. The explicit length 8 (3 + 1 + 4) is needed because
    // a std::string built from a plain literal would end at the NUL.
    const std::vector<std::string> texts{
        "'; DROP TABLE prefs; --",
        "\"); DELETE FROM prefs; --",
        "it's",
        "a%",
        "_",
        "key with spaces",
        "\xC3\xBC\xC3\xB1\xC3\xAF\xC3\xA7\xC3\xB8\xC3\xB0\xC3\xA9",
        std::string("nul\0byte", 8),
        "",
    };
    for (std::size_t i = 0; i < texts.size(); ++i) PlayerPrefs::SetString(texts[i], texts[i]);
    PlayerPrefs::SetInt("ab", 1);

    for (const auto& text : texts) {
        EXPECT_TRUE(PlayerPrefs::HasKey(text)) << text;
        EXPECT_EQ(PlayerPrefs::GetString(text, "missing"), text) << text;
    }
    // No pattern matching and no cutting at NUL: near misses stay distinct keys.
    EXPECT_FALSE(PlayerPrefs::HasKey("nul"));
    // Under SQL LIKE, "a_" would match "ab" and "a%", and "A%" would match them too because LIKE
    // ignores ASCII case.
    EXPECT_FALSE(PlayerPrefs::HasKey("a_"));
    EXPECT_FALSE(PlayerPrefs::HasKey("A%"));
    EXPECT_EQ(PlayerPrefs::GetInt("ab"), 1);
}

TEST_F(PlayerPrefsTest, AnIntegerOutOfRangeReadsAsTheFallbackAndStaysStored) {
    PlayerPrefs::Close();
    // SetInt cannot produce this value, since 3000000000 is above the int maximum of 2147483647,
    // so it goes in through SQL. The prefs table exists already because SetUp opened the store.
    RunSql(file_, "INSERT INTO prefs (key, value) VALUES ('Coins', 3000000000)");
    PlayerPrefs::Open(file_);
    LogCapture log;

    EXPECT_EQ(PlayerPrefs::GetInt("Coins", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("Coins", 5), 5);

    EXPECT_EQ(log.Count(LogLevel::Warning, "\"Coins\""), 2);
    EXPECT_TRUE(PlayerPrefs::HasKey("Coins"));
}

TEST_F(PlayerPrefsTest, AFloatThatCannotBeStoredIsReportedAndTheOldValueKept) {
    PlayerPrefs::SetFloat("Volume", 0.5f);
    LogCapture log;

    // SQLite turns a bound NaN into NULL, so it cannot keep this value as a number; the 0.5
    // written before has to remain.
    PlayerPrefs::SetFloat("Volume", std::nanf(""));

    EXPECT_EQ(log.Count(LogLevel::Error, "\"Volume\""), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
}

// Each kind of damage, written over the store file before it is opened.
struct Damage {
    const char* name;
    void (*make)(const fs::path& file);
};

// The cases run from bytes that are no database to intact databases with the wrong content. The
// last one keeps all entries and changes only user_version.
const Damage kDamages[] = {
    {"garbage bytes",
     [](const fs::path& file) { ScratchFolder::WriteFile(file, std::string(5000, '\x5A')); }},
    {"header cut short",
     [](const fs::path& file) {
         ScratchFolder::WriteFile(file, ScratchFolder::Read(file).substr(0, 40));
     }},
    {"last pages cut off",
     [](const fs::path& file) {
         const auto bytes = ScratchFolder::Read(file);
         ScratchFolder::WriteFile(file, bytes.substr(0, bytes.size() / 2));
     }},
    {"a database of another program",
     [](const fs::path& file) {
         // Without the removal the SQL would only add a table to the valid store from SetUp.
         fs::remove(file);
         RunSql(file,
                "CREATE TABLE scores (name TEXT, points INTEGER);"
                "INSERT INTO scores VALUES ('x', 1);");
     }},
    {"a preference table of another shape",
     [](const fs::path& file) {
         // The file has to go first, as CREATE TABLE would fail on the prefs table that is already
         // there.
         fs::remove(file);
         RunSql(file, "CREATE TABLE prefs (key TEXT, value TEXT); PRAGMA user_version = 1;");
     }},
    {"a store of an unknown version",
     [](const fs::path& file) { RunSql(file, "PRAGMA user_version = 99"); }},
};

class DamagedStoreTest : public PlayerPrefsTest, public ::testing::WithParamInterface<Damage> {
  protected:
    // A real store with enough entries to fill several pages, then damaged.
    void SetUp() override {
        // The order is fixed: open, fill, close, damage, then remember the bytes. Closing comes
        // before the damage so that the entries are in the file and no connection holds it. The
        // store stays closed for the test to open.
        PlayerPrefsTest::SetUp();
        for (int i = 0; i < 40; ++i)
            PlayerPrefs::SetString("key" + std::to_string(i), std::string(1000, 'v'));
        PlayerPrefs::Close();
        GetParam().make(file_);
        // Taken after the damage, because the backup must equal the damaged file byte for byte,
        // not the good one.
        original_ = ScratchFolder::Read(file_);
    }

    std::string original_;
};

TEST_P(DamagedStoreTest, IsMovedAsideAndAFreshStoreStarted) {
    LogCapture log;

    PlayerPrefs::Open(file_);

    const auto backups = Backups(scratch_.path());
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(ScratchFolder::Read(backups[0]), original_);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    const auto& line = log.entries().at(0).message;
    // The space matters: the backup path begins with the store's own path, as in
    // prefs.sqlite.corrupt-, so without it the backup alone would satisfy the search.
    EXPECT_NE(line.find(file_.string() + " "), std::string::npos) << line;
    EXPECT_NE(line.find(backups[0].string()), std::string::npos) << line;
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
    PlayerPrefs::SetInt("Level", 4);
    // The second opening must accept the fresh store as it is, so the counts of warnings and
    // backups stay at 1.
    PlayerPrefs::Close();
    PlayerPrefs::Open(file_);
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 4);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(Backups(scratch_.path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStoreTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores here, so
                             // "header cut short" becomes "header_cut_short". The names must stay
                             // distinct after this replacement.
                             std::string name = info.param.name;
                             for (auto& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST_F(PlayerPrefsTest, AnEmptyFileIsAFreshStoreNotDamage) {
    PlayerPrefs::Close();
    const auto empty = scratch_.Write("empty.sqlite", "");
    LogCapture log;

    PlayerPrefs::Open(empty);
    PlayerPrefs::SetString("Name", "Ann");

    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ann");
    EXPECT_TRUE(log.entries().empty());
    EXPECT_TRUE(Backups(scratch_.path()).empty());
}

TEST_F(PlayerPrefsTest, AnUnusablePathKeepsEntriesInMemoryAndMovesNothing) {
    PlayerPrefs::Close();
    const auto folder = scratch_ / "a folder";
    // A folder cannot be opened as a database file, yet it must not be renamed like a damaged
    // store. One error covers the opening and the later write and read.
    fs::create_directories(folder);
    LogCapture log;

    PlayerPrefs::Open(folder);
    PlayerPrefs::SetInt("Level", 2);

    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 2);
    EXPECT_EQ(log.Count(LogLevel::Error, folder.string()), 1);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(Backups(scratch_.path()).empty());
}

TEST_F(PlayerPrefsTest, CreatesTheFoldersOfItsFile) {
    PlayerPrefs::Close();
    const auto nested = scratch_ / "deep" / "er" / "prefs.sqlite";

    PlayerPrefs::Open(nested);
    PlayerPrefs::SetInt("Level", 2);

    EXPECT_TRUE(fs::is_regular_file(nested));
}

TEST_F(PlayerPrefsTest, DefaultPathIsTheStoreFileInTheGamesDataFolder) {
    Settings::Override("app.name", "cupslide");
    EXPECT_EQ(PlayerPrefs::DefaultPath(), scratch_ / "xdg/cupslide/prefs.sqlite");
    Settings::ClearOverrides();
}

TEST_F(PlayerPrefsTest, FirstUseWithoutOpenUsesTheDefaultStore) {
    // Undoes the Open from SetUp, so that SetInt below is the first use and has to open the
    // default store itself.
    PlayerPrefs::Close();
    Settings::Override("app.name", "cupslide");

    PlayerPrefs::SetInt("Level", 6);

    EXPECT_TRUE(fs::is_regular_file(scratch_ / "xdg/cupslide/prefs.sqlite"));
    PlayerPrefs::Open(file_);
    EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
    PlayerPrefs::Open(scratch_ / "xdg/cupslide/prefs.sqlite");
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 6);
    Settings::ClearOverrides();
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(PlayerPrefsPathTest, TheSettingNamesTheStoreElseTheUsersDataFolder) {
    ScratchFolder scratch;
    ScopedEnv xdg{"XDG_DATA_HOME", (scratch / "xdg").c_str()};
    // A leftover prefs.file override would decide the first check, so the test begins with none.
    Settings::ClearOverrides();
    Settings::Override("app.name", "cupslide");
    EXPECT_EQ(PlayerPrefs::DefaultPath(), scratch / "xdg" / "cupslide" / "prefs.sqlite");
    Settings::Override("prefs.file", (scratch / "mine.sqlite").string());
    EXPECT_EQ(PlayerPrefs::DefaultPath(), scratch / "mine.sqlite");
    Settings::ClearOverrides();
}

}  // namespace
}  // namespace engine
