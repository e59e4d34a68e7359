/*
 * Converts levels between an editable text, the LevelSource struct, the JSON object list and the
 * solver's board state. Parsing first sorts the lines into sections, then reads the grid, the
 * gates and the blocks in that order, because gates and blocks are checked against the grid.
 * Throughout, a block's cells and cups are parallel lists in reading order, and that order alone
 * ties a cup in the text to its cell. The text has its top row first while y counts up from the
 * bottom, so both reading and writing flip the rows.
 */
#include "tools/levels/level_source.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "game/blocks/part_drag_info.h"
#include "game/blocks/part_select_info.h"
#include "game/board/quad_map_info.h"
#include "lib/serialisation/record_json.h"

namespace tools::levels {
namespace {

// The order must match the values of TypeDirQuad: parsing casts the index to that type, and
// writing uses the value as an index.
constexpr std::string_view kSides[] = {"top", "bottom", "left", "right"};

// Gives an empty string for a line of blanks only. Removing '\r' lets files with Windows line ends
// read the same.
std::string Trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Accepts plain digits only, so a sign or a decimal point is refused, while "007" reads as 7. The
// limit of six characters keeps the value at 999999 or less, so the int cannot overflow. A range
// with hi below lo accepts nothing.
std::optional<int> Number(const std::string& word, int lo, int hi) {
    if (word.empty() || word.size() > 6) return std::nullopt;
    int value = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < lo || value > hi) return std::nullopt;
    return value;
}

// Compares against ASCII ranges, so the result does not depend on the locale.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Wraps a record as a one-element array, [{"Info0": record}], the form used here for the board,
// the blocks and the cells alike.
nlohmann::ordered_json Entry(const nlohmann::ordered_json& record) {
    return nlohmann::ordered_json::array({{{"Info0", record}}});
}

// The grid's y becomes the z coordinate, with height 0: (2, 3) gives (2, 0, 3).
engine::Vector3 Flat(engine::Vector2Int p) {
    return {static_cast<float>(p.x), 0.0f, static_cast<float>(p.y)};
}

}  // namespace

// Problems are collected rather than ending the parse at the first one, so one run reports as many
// as possible. Only an oversized board returns early.
SourceRead ParseLevelSource(std::string_view text) {
    SourceRead out;
    const auto problem = [&](int line, const std::string& what) {
        out.problems.push_back("line " + std::to_string(line) + ": " + what);
    };
    LevelSource level;
    std::vector<std::pair<int, std::string>> gridLines;
    std::vector<std::pair<int, std::vector<std::string>>> gateLines, blockLines;
    enum class Section { None, Board, Gates, Blocks } section = Section::None;
    // True until the first line with content. Comment lines up to there are kept as the level's
    // comment, and blank lines do not end the run; later comments are dropped.
    bool leading = true;
    std::istringstream in{std::string(text)};
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        const auto hash = raw.find('#');
        if (leading && hash != std::string::npos && Trim(raw.substr(0, hash)).empty()) {
            level.comment += (level.comment.empty() ? "" : "\n") + Trim(raw.substr(hash + 1));
            continue;
        }
        const std::string line = Trim(hash == std::string::npos ? raw : raw.substr(0, hash));
        if (line.empty()) continue;
        leading = false;
        // Only the bare word switches section, so a grid row written "g a t e s" stays a row.
        // Sections may come in any order or be repeated, since their lines are only gathered here.
        if (line == "board")
            section = Section::Board;
        else if (line == "gates")
            section = Section::Gates;
        else if (line == "blocks")
            section = Section::Blocks;
        else if (section == Section::Board)
            gridLines.push_back({number, line});
        else if (section == Section::Gates)
            gateLines.push_back({number, Words(line)});
        else if (section == Section::Blocks)
            blockLines.push_back({number, Words(line)});
        else
            problem(number, "\"" + line + "\" before any section (board, gates, blocks)");
    }
    // Here `number` is the count of lines read, so the message points at the end of the text.
    if (gridLines.empty()) problem(number, "no board");

    // The grid: rows top first.
    std::vector<std::string> rows;
    // Spacing inside a row has no meaning: "A A . -" and "AA.-" are the same row. The first row
    // sets the width, and an uneven row is reported but still kept, so that its characters get
    // checked too.
    for (const auto& [n, line] : gridLines) {
        std::string row;
        for (char c : line)
            if (c != ' ' && c != '\t') row += c;
        if (!rows.empty() && row.size() != rows.front().size())
            problem(n, "a row of " + std::to_string(row.size()) + " cells; the first has " +
                           std::to_string(rows.front().size()));
        rows.push_back(row);
    }
    level.rows = static_cast<int>(rows.size());
    level.columns = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    // Tested before the cell array is allocated, so its size stays bounded.
    if (level.rows > kMaxSourceSide || level.columns > kMaxSourceSide) {
        problem(gridLines.front().first, "the board is larger than " +
                                             std::to_string(kMaxSourceSide) + " x " +
                                             std::to_string(kMaxSourceSide));
        return out;
    }
    level.cells.assign(static_cast<std::size_t>(level.columns) * level.rows, false);
    std::map<char, std::vector<engine::Vector2Int>> drawn;
    for (int r = 0; r < level.rows; ++r) {
        // With 7 rows, the first line of text (r = 0) is y = 6 and the last is y = 0.
        const int row = level.rows - 1 - r;
        // The second bound covers rows shorter than the first, which were reported above but are
        // still walked here.
        for (int x = 0; x < level.columns && x < static_cast<int>(rows[r].size()); ++x) {
            const char c = rows[r][x];
            if (c == '-') continue;
            if (c != '.' && !IsLetter(c)) {
                problem(gridLines[r].first,
                        std::string("'") + c + "' is no cell ('.', '-' or a letter)");
                continue;
            }
            // A letter marks a board cell as well as a block, so the cell under a block needs no
            // mark of its own.
            level.cells[static_cast<std::size_t>(x) * level.rows + row] = true;
            if (IsLetter(c)) drawn[c].push_back({x, row});
        }
    }

    for (const auto& [n, w] : gateLines) {
        if (w.size() != 4) {
            problem(n, "a gate is: column row side colour");
            continue;
        }
        // Coordinates count from the lower left corner, from 0. Without a board the upper limit is
        // -1, so every gate is reported as off the grid.
        const auto x = Number(w[0], 0, level.columns - 1), y = Number(w[1], 0, level.rows - 1);
        const auto side = std::find(std::begin(kSides), std::end(kSides), w[2]);
        const auto id = Number(w[3], 0, 999);
        if (!x || !y)
            problem(n, "gate cell (" + w[0] + ", " + w[1] + ") is not on the board's grid");
        else if (side == std::end(kSides))
            problem(n, "\"" + w[2] + "\" is no side (top, bottom, left, right)");
        else if (!id)
            problem(n, "\"" + w[3] + "\" is no colour (a content id, 0 or more)");
        else if (!level.IsCell({*x, *y}))
            problem(n, "gate cell (" + w[0] + ", " + w[1] + ") is a hole");
        else
            level.gates.push_back(
                {{*x, *y}, {static_cast<TypeDirQuad>(side - std::begin(kSides)), *id}});
    }

    std::map<char, int> listed;
    for (const auto& [n, w] : blockLines) {
        if (w.empty() || w[0].size() != 1 || !IsLetter(w[0][0])) {
            problem(n, "a block line is: letter colour...");
            continue;
        }
        const char letter = w[0][0];
        if (listed.count(letter)) {
            problem(n, std::string("block ") + letter + " is listed twice");
            continue;
        }
        // Recorded before the remaining checks, so a block with a faulty line is not also reported
        // as unlisted at the end.
        listed[letter] = n;
        const auto it = drawn.find(letter);
        if (it == drawn.end()) {
            problem(n, std::string("block ") + letter + " is not drawn on the board");
            continue;
        }
        SourceBlock block{letter, {}, {}};
        // Reading order: top row first, then left to right.
        block.cells = it->second;
        // The cups on the line follow this order. If A covers (0, 1) and (1, 0), then "A 2 0" puts
        // 2 at (0, 1), the upper cell, and 0 at (1, 0).
        std::stable_sort(block.cells.begin(), block.cells.end(), ReadingOrder);
        // The first word is the letter, so the cups are one fewer than the words.
        if (w.size() - 1 != block.cells.size()) {
            problem(n, std::string("block ") + letter + " has " +
                           std::to_string(block.cells.size()) + " cells and " +
                           std::to_string(w.size() - 1) + " cups");
            continue;
        }
        bool ok = true;
        for (std::size_t k = 1; k < w.size(); ++k) {
            const auto id = Number(w[k], 0, 999);
            if (!id) {
                problem(n, "\"" + w[k] + "\" is no colour (a content id, 0 or more)");
                ok = false;
                break;
            }
            block.cups.push_back(*id);
        }
        if (ok) level.blocks.push_back(std::move(block));
    }
    // A letter can only be in `drawn` if there was a grid line, so gridLines.front() exists here.
    for (const auto& [letter, cells] : drawn)
        if (!listed.count(letter))
            problem(gridLines.front().first,
                    std::string("block ") + letter + " is drawn but not listed under blocks");
    // All or nothing: a single problem withholds the level, so callers do not get a partly read
    // one.
    if (out.problems.empty()) out.level = std::move(level);
    return out;
}

// Produces text that ParseLevelSource reads. The grid shows which cells a block has but not their
// order, so each block's cells must already be in reading order or its cups would change places.
// Gates and blocks must lie inside the grid, since positions are not checked here.
std::string WriteLevelSource(const LevelSource& level) {
    std::ostringstream out;
    std::istringstream comment(level.comment);
    // Each line of the comment gets its own mark, so a comment of several lines is read back as
    // one.
    for (std::string line; std::getline(comment, line);) out << "# " << line << "\n";
    // Starts with every position as a hole; board cells and then blocks are drawn over it. Blocks
    // must come last, or the dots would hide their letters.
    std::vector<std::string> grid(static_cast<std::size_t>(level.rows),
                                  std::string(static_cast<std::size_t>(level.columns), '-'));
    const auto put = [&](engine::Vector2Int p, char c) {
        grid[static_cast<std::size_t>(level.rows - 1 - p.y)][static_cast<std::size_t>(p.x)] = c;
    };
    for (int x = 0; x < level.columns; ++x)
        for (int y = 0; y < level.rows; ++y)
            if (level.IsCell({x, y})) put({x, y}, '.');
    for (const SourceBlock& b : level.blocks)
        for (const auto& p : b.cells) put(p, b.letter);
    out << "board\n";
    for (const std::string& row : grid) {
        out << " ";
        for (char c : row) out << ' ' << c;
        out << "\n";
    }
    out << "gates\n";
    // The mask keeps the index within the four side names.
    for (const SourceGate& g : level.gates)
        out << "  " << g.at.x << ' ' << g.at.y << ' ' << kSides[static_cast<int>(g.gate.Type) & 3]
            << ' ' << g.gate.idType << "\n";
    out << "blocks\n";
    for (const SourceBlock& b : level.blocks) {
        out << "  " << b.letter;
        for (int id : b.cups) out << ' ' << id;
        out << "\n";
    }
    return out.str();
}

// The list starts with the board, followed by one entry per block in the order of level.blocks.
// Cell lists are stored inside their owner as JSON text, not as nested arrays, hence the dump()
// calls.
nlohmann::ordered_json ObjectListOf(const LevelSource& level) {
    auto cells = nlohmann::ordered_json::array();
    for (int x = 0; x < level.columns; ++x)
        for (int y = 0; y < level.rows; ++y) {
            // A hole is expressed by having no entry, while MapSize below still gives the full
            // grid.
            if (!level.IsCell({x, y})) continue;
            QuadMapInfo cell;
            cell.nameId = "QuadMap";
            cell.Position = Flat({x, y});
            cell.MapPos = {x, y};
            for (const SourceGate& g : level.gates)
                if (g.at == engine::Vector2Int{x, y}) cell.lGateOut.push_back(g.gate);
            cells.push_back(Entry(Wyx::Json::RecordToJson(cell)));
        }
    PartSelectInfo board;
    board.nameId = "PartSelect";
    board.sAllQuadInfo = cells.dump();
    board.MapSize = {level.columns, level.rows};
    board.Spacing = 1.0f;
    auto list = nlohmann::ordered_json::array({Entry(Wyx::Json::RecordToJson(board))});

    for (const SourceBlock& b : level.blocks) {
        // The block stands where its first cell does; its own grid starts at the lowest
        // column and row it covers.
        engine::Vector2Int lo = b.cells.front(), hi = lo;
        // Finds the block's bounding box. Cells (2, 3), (1, 2) and (2, 2) give lo (1, 2) and hi
        // (2, 3).
        for (const auto& p : b.cells) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        PartDragInfo block;
        auto blockCells = nlohmann::ordered_json::array();
        for (std::size_t k = 0; k < b.cells.size(); ++k) {
            QuadDragInfo cell;
            cell.nameId = "QuadDrag";
            // The two positions have different origins: Position counts from the block's first
            // cell, MapPos from the box's lowest corner. With first cell (2, 3) and lo (1, 2), the
            // cell (1, 2) gets Position (-1, 0, -1) and MapPos (0, 0).
            cell.Position = Flat(b.cells[k] - b.cells.front());
            cell.MapPos = b.cells[k] - lo;
            cell.IdInside = b.cups[k];
            blockCells.push_back(Entry(Wyx::Json::RecordToJson(cell)));
            // The cup ids are also stored in a list of the block's own, in the same order as its
            // cells, with only IdInside filled in.
            QuadDragInfo content;
            content.IdInside = b.cups[k];
            block.LQuadDragInfos.push_back(content);
        }
        block.nameId = "PartDrag";
        block.Position = Flat(b.cells.front());
        block.sAllQuadInfo = blockCells.dump();
        // Both ends belong to the box, hence the added 1: lo (1, 2) and hi (2, 3) make a 2 x 2
        // size.
        block.MapSize = hi - lo + engine::Vector2Int{1, 1};
        block.Spacing = 1.0f;
        list.push_back(Entry(Wyx::Json::RecordToJson(block)));
    }
    return list;
}

// Gives no level when the board is too large for the text format or more blocks remain than there
// are letters.
std::optional<LevelSource> SourceOfState(const solver::BoardState& state, std::string comment) {
    const solver::BoardLayout& layout = *state.layout;
    if (layout.columns > kMaxSourceSide || layout.rows > kMaxSourceSide) return std::nullopt;
    LevelSource level;
    level.comment = std::move(comment);
    level.columns = layout.columns;
    level.rows = layout.rows;
    // Copied as it is, because both sides index cells as x * rows + y.
    level.cells = layout.cells;
    for (int x = 0; x < layout.columns; ++x)
        for (int y = 0; y < layout.rows; ++y)
            for (const GateOut& g : layout.GatesAt({x, y})) level.gates.push_back({{x, y}, g});
    for (const solver::BlockState& b : state.blocks) {
        // Blocks already gone take no letter, so the letters run without gaps over those that
        // remain.
        if (b.gone) continue;
        if (level.blocks.size() == kBlockLetters.size()) return std::nullopt;
        SourceBlock block{kBlockLetters[level.blocks.size()], {}, {}};
        std::vector<std::pair<engine::Vector2Int, int>> cells;
        // Offsets are turned into board positions, and each is paired with its id so that sorting
        // keeps the two together.
        for (const auto& c : b.cells) cells.push_back({b.at + c.offset, c.id});
        std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
            return ReadingOrder(a.first, b.first);
        });
        for (const auto& [p, id] : cells) {
            block.cells.push_back(p);
            block.cups.push_back(id);
        }
        level.blocks.push_back(std::move(block));
    }
    return level;
}

}  // namespace tools::levels
