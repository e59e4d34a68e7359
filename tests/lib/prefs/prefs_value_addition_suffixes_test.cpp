/*
 * Checks a stored value that is spread over several keys, one per suffix, in a scratch prefs store
 * opened for each test. Values go in through SetValue, or as raw text through PlayerPrefs, and
 * come back through GetValue, which falls back to the default when the key is missing or its text
 * does not read as the type.
 */
#include "lib/prefs/prefs_value_addition_suffixes.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scratch_folder.h"

namespace {

using engine::PlayerPrefs;
using lib::tuvo::PersistentDataObject::PrefsValueAdditionSuffixes;

// Visit names each field once, and the visitor passed in decides what is done with it.
struct Best {
    int moves = 0;
    float seconds = 0;
    template <class V>
    void Visit(V& v) {
        v("moves", moves);
        v("seconds", seconds);
    }
};

class PrefsValueAdditionSuffixesTest : public ::testing::Test {
  protected:
    void SetUp() override { PlayerPrefs::Open(scratch_ / "prefs.sqlite"); }
    void TearDown() override { PlayerPrefs::Close(); }

    ScratchFolder scratch_;
    engine::LogCapture log_;
};

TEST_F(PrefsValueAdditionSuffixesTest, EachSuffixHasItsOwnKeyAfterAnUnderscore) {
    PrefsValueAdditionSuffixes<int> stars("Stars", 0);
    EXPECT_EQ(stars.GetValue("3"), 0);

    stars.SetValue("3", 2);
    // An empty suffix still gets the underscore, so its key differs from the bare "Stars".
    stars.SetValue("", 5);
    EXPECT_EQ(PlayerPrefs::GetString("Stars_3"), "2");
    EXPECT_EQ(PlayerPrefs::GetString("Stars_"), "5");
    EXPECT_EQ(stars.GetValue("3"), 2);
    EXPECT_EQ(stars.GetValue(""), 5);
    EXPECT_EQ(stars.GetValue("4"), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("Stars"));
}

TEST_F(PrefsValueAdditionSuffixesTest, RecordsReadFromTheirJsonText) {
    PrefsValueAdditionSuffixes<Best> best("Best", Best{99, 90.0f});
    PlayerPrefs::SetString("Best_2", R"({"moves": 4, "seconds": 31.5})");
    const Best b = best.GetValue("2");
    EXPECT_EQ(b.moves, 4);
    EXPECT_EQ(b.seconds, 31.5f);
    EXPECT_EQ(best.GetValue("1").moves, 99);
}

TEST_F(PrefsValueAdditionSuffixesTest, TextThatIsNoJsonOfTheTypeGivesTheDefaultAndStays) {
    PrefsValueAdditionSuffixes<int> stars("Stars", 1);
    PlayerPrefs::SetString("Stars_a", "{not json");
    // Valid JSON, but a string and not a number, so it is refused for an int as well.
    PlayerPrefs::SetString("Stars_b", "\"3\"");
    EXPECT_EQ(stars.GetValue("a"), 1);
    EXPECT_EQ(stars.GetValue("b"), 1);
    // The text stops before the suffix, so it counts one warning for each of the two keys.
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning, "Failed to deserialize PlayerPrefs key 'Stars_"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("Stars_a"), "{not json");
}

}  // namespace
