// The flat hash table behind the collider grid, checked against std::map through long runs of
// insertions and removals (removal shifts later slots back, the easiest place to lose a cell).
#include "engine/physics/cell_table.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace engine {
namespace {

TEST(CellTableTest, AgreesWithAnOrderedMapThroughInsertsAndErases) {
    CellTable<int> table;
    std::map<std::uint64_t, int> expected;
    std::mt19937_64 random(7);
    // Few distinct keys, so that runs of colliding slots form and get erased from the middle.
    std::uniform_int_distribution<std::uint64_t> keys(0, 300);
    for (int step = 0; step < 20000; ++step) {
        const std::uint64_t key = keys(random);
        if (random() % 3 == 0) {
            table.Erase(key);
            expected.erase(key);
        } else {
            table[key] = step;
            expected[key] = step;
        }
        ASSERT_EQ(table.size(), expected.size()) << "step " << step;
    }
    for (std::uint64_t key = 0; key <= 300; ++key) {
        const int* found = table.Find(key);
        const auto it = expected.find(key);
        if (it == expected.end()) {
            EXPECT_EQ(found, nullptr) << key;
        } else {
            ASSERT_NE(found, nullptr) << key;
            EXPECT_EQ(*found, it->second) << key;
        }
    }
}

TEST(CellTableTest, EmptyTableFindsNothing) {
    CellTable<int> table;
    EXPECT_EQ(table.Find(42), nullptr);
    table.Erase(42);
    EXPECT_EQ(table.size(), 0u);
}

}  // namespace
}  // namespace engine
