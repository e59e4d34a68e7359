/*
 * Checks a single stored value of type bool, int, float or string. A write turns the value into
 * text under its key and then raises onValueChange; a read goes back to the store, so changes made
 * elsewhere show up. Unreadable text gives the default and a warning. The tests compare the typed
 * value with the raw PlayerPrefs text, which fixes the stored form as well as the result, and a
 * table of texts runs as a parameterised suite.
 */
#include "lib/prefs/prefs_value.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/scratch_folder.h"

namespace {

using engine::LogLevel;
using engine::PlayerPrefs;
using lib::tuvo::PersistentDataObject::PrefsValue;

class PrefsValueTest : public ::testing::Test {
  protected:
    void SetUp() override { PlayerPrefs::Open(scratch_ / "prefs.sqlite"); }
    // Closes the store before the scratch folder that holds its file is destroyed with the
    // fixture.
    void TearDown() override { PlayerPrefs::Close(); }

    ScratchFolder scratch_;
    engine::LogCapture log_;
};

TEST_F(PrefsValueTest, AFreshStoreReadsTheDefaultAndStaysEmpty) {
    PrefsValue<int> level("Level", 1);
    EXPECT_EQ(level.Value(), 1);
    // Reading the default does not write it.
    EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
    EXPECT_TRUE(log_.entries().empty());
}

TEST_F(PrefsValueTest, EveryWriteStoresTextAndNotifiesEvenWhenUnchanged) {
    PrefsValue<int> level("Level", 1);
    int changes = 0;
    level.onValueChange.Add([&] { ++changes; });

    // The value equals the default, yet the write still creates the entry and raises the event.
    level.Value(1);
    EXPECT_EQ(PlayerPrefs::GetString("Level", "none"), "1");
    EXPECT_EQ(changes, 1);
    level.Value(1);
    EXPECT_EQ(changes, 2);

    level.Value(-42);
    EXPECT_EQ(PlayerPrefs::GetString("Level"), "-42");
    EXPECT_EQ(level.Value(), -42);
}

TEST_F(PrefsValueTest, BoolsAreWrittenAsTrueAndFalse) {
    PrefsValue<bool> music("Music", true);
    music.Value(false);
    EXPECT_EQ(PlayerPrefs::GetString("Music"), "False");
    EXPECT_FALSE(music.Value());
    music.Value(true);
    EXPECT_EQ(PlayerPrefs::GetString("Music"), "True");
    EXPECT_TRUE(music.Value());
}

TEST_F(PrefsValueTest, AWriteByAnotherPathShowsAtTheNextRead) {
    PrefsValue<int> level("Level", 1);
    level.Value(3);
    // Goes round the PrefsValue. The next read gives 5, so the 3 written before is not served from
    // a cached copy.
    PlayerPrefs::SetString("Level", "5");
    EXPECT_EQ(level.Value(), 5);
    PlayerPrefs::DeleteAll();
    EXPECT_EQ(level.Value(), 1);
}

TEST_F(PrefsValueTest, AWriteReplacesAnEntryOfAnotherKind) {
    // Puts an integer under the key that the PrefsValue is about to write as text.
    PlayerPrefs::SetInt("Level", 9);
    PrefsValue<int> level("Level", 1);
    level.Value(4);
    EXPECT_EQ(PlayerPrefs::GetString("Level"), "4");
    // Asks with -1 as the fallback, so getting -1 means that the key no longer holds an integer.
    EXPECT_EQ(PlayerPrefs::GetInt("Level", -1), -1) << "no integer entry is left behind";
}

TEST_F(PrefsValueTest, AFailingListenerReachesTheWriterAfterTheValueIsStored) {
    PrefsValue<int> coins("CoinAmount", 0);
    coins.onValueChange.Add(engine::Action<>::Function([] { throw std::runtime_error("listener failed"); }));
    // The value is stored before the listeners run, so the exception leaves Value(12) with 12
    // already in place.
    EXPECT_THROW(coins.Value(12), std::runtime_error);
    EXPECT_EQ(coins.Value(), 12);
}

// What a stored text reads as. An unreadable text gives the default (99 for ints, false for
// bools here, so a wrong parse cannot pass for the default) and one warning per read, and the
// entry stays as it was.
struct ReadCase {
    const char* stored;
    bool isBool;          // read through a PrefsValue<bool>, else a PrefsValue<int>
    int expected;         // the int read, or 0/1 for a bool
    bool warns;
};

class PrefsValueReadTest : public PrefsValueTest,
                           public ::testing::WithParamInterface<ReadCase> {};

TEST_P(PrefsValueReadTest, ReadsTheTextOrFallsBackWithOneWarningPerRead) {
    const ReadCase& c = GetParam();
    PlayerPrefs::SetString("Key", c.stored);
    // Both objects use the same key, and the case decides which of them is read.
    PrefsValue<bool> asBool("Key", false);
    PrefsValue<int> asInt("Key", 99);
    auto read = [&] { return c.isBool ? static_cast<int>(asBool.Value()) : asInt.Value(); };

    EXPECT_EQ(read(), c.expected);
    // The second read warns again, so unreadable text gives two warnings in all: a failed read is
    // not remembered.
    EXPECT_EQ(read(), c.expected);

    const std::string warning = std::string("Failed to deserialize PlayerPrefs key 'Key' to type '") +
                                (c.isBool ? "bool" : "int") + "'. Using default value.";
    EXPECT_EQ(log_.Count(LogLevel::Warning, warning), c.warns ? 2 : 0);
    // Counts warnings of whatever text, so an extra one beside the expected message would fail.
    EXPECT_EQ(log_.Count(LogLevel::Warning), c.warns ? 2 : 0);
    EXPECT_EQ(PlayerPrefs::GetString("Key", "none"), c.stored) << "reading never writes";
}

// Blanks around the text are accepted, as are letter case for bools and a sign or leading zeros
// for ints. Blanks inside, fractions, hex and numbers outside 32 bits are not: 2147483647 is read,
// while 2147483648 gives 99 and a warning. A stored False and a fallback both read as 0, so
// `warns` tells them apart. The smallest int is written as a subtraction because 2147483648 itself
// does not fit an int.
const ReadCase kReadCases[] = {
    {"True", true, 1, false},
    {"False", true, 0, false},
    {"  TRUE \t", true, 1, false},
    {"fAlSe", true, 0, false},
    {"1", true, 0, true},
    {"yes", true, 0, true},
    {"", true, 0, true},
    {"True False", true, 0, true},
    {"12", false, 12, false},
    {"007", false, 7, false},
    {"-3", false, -3, false},
    {"+4", false, 4, false},
    {" 15\n", false, 15, false},
    {"2147483647", false, 2147483647, false},
    {"-2147483648", false, -2147483647 - 1, false},
    {"2147483648", false, 99, true},
    {"-2147483649", false, 99, true},
    {"abc", false, 99, true},
    {"12abc", false, 99, true},
    {"1 000", false, 99, true},
    {"1.5", false, 99, true},
    {"0x10", false, 99, true},
    {"--3", false, 99, true},
    {"", false, 99, true},
};
INSTANTIATE_TEST_SUITE_P(StoredTexts, PrefsValueReadTest, ::testing::ValuesIn(kReadCases));

TEST_F(PrefsValueTest, AnEntryOfIntegerKindIsNoTextAndReadsAsTheDefault) {
    PlayerPrefs::SetInt("Level", 4);
    PrefsValue<int> level("Level", 1);
    EXPECT_EQ(level.Value(), 1);
    // An entry of the wrong kind is treated like unreadable text, with the default and a warning,
    // and the stored 4 stays.
    EXPECT_EQ(log_.Count(LogLevel::Warning, "Failed to deserialize PlayerPrefs key 'Level'"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 4);
}

TEST_F(PrefsValueTest, FloatsAndTextsRoundTrip) {
    PrefsValue<float> volume("Volume", 1.0f);
    volume.Value(0.1f);
    // The short decimal form, not the longer digits of the nearest float. It still reads back to
    // the same float, so the next line can compare exactly.
    EXPECT_EQ(PlayerPrefs::GetString("Volume"), "0.1");
    EXPECT_EQ(volume.Value(), 0.1f);
    PlayerPrefs::SetString("Volume", "loud");
    EXPECT_EQ(volume.Value(), 1.0f);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "to type 'float'"), 1);

    PrefsValue<std::string> name("Name", "Ann");
    EXPECT_EQ(name.Value(), "Ann");
    // The blanks are part of a string value and come back, unlike those around a bool or an int.
    name.Value(" Bo ");
    EXPECT_EQ(name.Value(), " Bo ");
}

}  // namespace
