// The levels the game ships: built from their sources, sound, solvable and playable in time.
#include <fstream>
#include <iterator>

#include "game/solver/level_records.h"
#include "game/solver/solve.h"
#include "levels_fixture.h"
#include "tools/levels/build_command.h"
#include "tools/levels/level_check.h"
#include "tools/levels/level_file.h"

namespace {

using levels_test::LevelsTest;

// Opens in binary mode so that the comparison sees the bytes as stored, without line-end
// conversion. A file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ShippedLevelsTest : public LevelsTest {};

TEST_F(ShippedLevelsTest, EveryLevelTextIsWhatItsSourceBuilds) {
    for (int n : ShippedLevels()) {
        const auto source = Source() / "levels" / (std::to_string(n) + ".level");
        ASSERT_TRUE(std::filesystem::exists(source)) << "level " << n << " has no source";
        const auto built = tools::levels::BuildLevel(ReadAll(source));
        // Reading front() is fine here because GoogleTest evaluates the message only when the
        // check fails, which means the list is not empty.
        ASSERT_TRUE(built.problems.empty()) << source << ": " << built.problems.front();
        EXPECT_EQ(built.text, ReadAll(Resources() / "Data" / (std::to_string(n) + ".txt")))
            << "resources/Data/" << n << ".txt is not what levels/" << n
            << ".level builds: run cupslide-levels build";
    }
    // The loop above goes from built texts to sources. This one goes the other way and catches a
    // source that was added but never built.
    for (const auto& e : std::filesystem::directory_iterator(Source() / "levels"))
        EXPECT_TRUE(
            std::filesystem::exists(Resources() / "Data" / (e.path().stem().string() + ".txt")))
            << e.path() << " is not built";
}

TEST_F(ShippedLevelsTest, FiveTutorialLevelsThenAPoolWithNoSixthFile) {
    const auto levels = ShippedLevels();
    // 25 is the 5 tutorial levels plus the 20 pool levels asked for below. As an ASSERT it also
    // guards begin() + 5 against a shorter list.
    ASSERT_GE(levels.size(), 25u);
    EXPECT_EQ(std::vector<int>(levels.begin(), levels.begin() + 5),
              (std::vector<int>{1, 2, 3, 4, 5}));
    // A stored level of 6 and more plays a random file: a file named 6 would be played forever.
    EXPECT_EQ(std::count(levels.begin(), levels.end(), 6), 0);
    EXPECT_GE(std::count_if(levels.begin(), levels.end(), [](int n) { return n > 6; }), 20);
}

TEST_F(ShippedLevelsTest, EveryLevelChecksAndClearsInAPlanThatFitsTheClock) {
    std::vector<std::size_t> drops;
    for (int n : ShippedLevels()) {
        const auto file = Resources() / "Data" / (std::to_string(n) + ".txt");
        const auto level = tools::levels::ReadLevelFile(file);
        ASSERT_TRUE(level.objectList) << file;
        const auto problems = tools::levels::CheckLevel(*level.objectList);
        EXPECT_TRUE(problems.empty()) << file << ": " << problems.front();
        const auto start = solver::StateOfRecords(solver::ReadLevelRecords(*level.objectList));
        ASSERT_TRUE(start.state) << file;
        const auto solved = solver::Solve(*start.state);
        ASSERT_TRUE(solved.plan) << file;
        // The plan, replayed drop by drop, clears the board.
        solver::BoardState at = *start.state;
        // Each state is the input of the next drop, so the order of the plan matters. A drop the
        // rules do not allow leaves no next state, and value() then throws, which fails the test.
        for (const auto& d : *solved.plan) at = solver::NextState(at, d).value();
        EXPECT_TRUE(at.Cleared()) << file;
        // About four seconds a drop leaves room within 90 seconds.
        EXPECT_LE(solved.plan->size(), 15u) << file;
        // Pushed in level order, so drops[0] belongs to level 1. The tutorial check below depends
        // on ShippedLevels being sorted and starting with 1 to 5.
        drops.push_back(solved.plan->size());
    }
    // The tutorial rises from a two-drop introduction.
    EXPECT_EQ(drops[0], 2u);
    // Compares levels 2 to 5 with the one before. Equal lengths pass, so the tutorial may stay
    // level but must not get shorter.
    for (std::size_t i = 1; i < 5; ++i) EXPECT_GE(drops[i], drops[i - 1]) << "level " << i + 1;
}

}  // namespace
