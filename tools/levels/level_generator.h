#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levels/level_source.h"

namespace tools::levels {

struct GenerateOptions {
    std::uint64_t seed = 1;
    int count = 1;
    int columns = 6, rows = 7;
    int colours = 3;                  // content ids 0 .. colours - 1
    int blocks = 8;                   // blocks placed on each board
    int minDrops = 6, maxDrops = 10;  // the band of the shortest plan's length
    std::size_t maxStates = 20000;    // the solver's bound per board tried: quick to solve
    int attempts = 4000;              // boards tried per level before giving up
};

struct GeneratedLevel {
    LevelSource source;
    int drops = 0;           // length of the shortest plan
    std::size_t states = 0;  // states the solver searched
    int attempts = 0;        // boards tried for this one
};

// `count` random boards that pass CheckLevel, can be cleared, and whose shortest plan falls in
// [minDrops, maxDrops]. The board of number i depends only on (seed, i): the same seed gives
// the same levels. Fewer than `count` when a level is not found within `attempts` boards.
std::vector<GeneratedLevel> Generate(const GenerateOptions& options);

// What is wrong with the options (sizes, counts, band), one line each.
std::vector<std::string> CheckOptions(const GenerateOptions& options);

}  // namespace tools::levels
