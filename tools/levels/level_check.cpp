/*
 * Checks an object list for faults that would keep a level from loading or from being cleared, and
 * returns them as text lines. CheckLevel goes from cheap to costly: records, templates and content
 * ids first, then gate placement, then which gates each cup can reach. It stops early when there
 * is no board or no solver state to work on, returning what it has found so far. GlobalData must
 * be loaded beforehand.
 */
#include "tools/levels/level_check.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string_view>

#include "engine/resources/resources.h"
#include "game/board/global_data.h"
#include "game/solver/level_records.h"

namespace tools::levels {
namespace {

// Indexed by the numeric gate type, so the order must follow that enum: 2 is "left".
constexpr std::string_view kSideNames[] = {"top", "bottom", "left", "right"};

// The name is appended to a folder path, so empty names, separators and the dot names are refused
// before any lookup; only an entry directly in ObjCreateLevel can match.
bool TemplateExists(const std::string& nameId) {
    if (nameId.empty() || nameId.find_first_of("/\\") != std::string::npos || nameId == "." ||
        nameId == "..")
        return false;
    static constexpr std::array<std::string_view, 1> kJson{".json"};
    return engine::Resources::Resolve("ObjCreateLevel/" + nameId, kJson).has_value();
}

// How many cup looks the cup template has (its Coffe's `_lObjCoffee`).
int CupLooks() {
    const auto text = engine::Resources::LoadText("ObjCreateLevel/Cup");
    if (!text) return 0;
    // Parsing without exceptions gives a discarded value for broken JSON, which then fails the
    // is_object test. Whatever goes wrong up to there yields 0 looks, and CheckLevel then reports
    // every content id in use.
    const auto json = nlohmann::ordered_json::parse(text->text, nullptr, false);
    if (!json.is_object() || !json.contains("components")) return 0;
    for (const auto& c : json["components"])
        if (c.is_object() && c.value("type", "") == "Coffe" && c.contains("fields") &&
            c["fields"].contains("_lObjCoffee") && c["fields"]["_lObjCoffee"].is_array())
            return static_cast<int>(c["fields"]["_lObjCoffee"].size());
    return 0;
}

}  // namespace

std::vector<std::string> CheckLevel(const nlohmann::ordered_json& objectList) {
    const solver::LevelRecords records = solver::ReadLevelRecords(objectList);
    std::vector<std::string> out = records.problems;

    // Only missing templates enter the set, so a name used by twenty objects is reported once.
    std::set<std::string> reported;
    for (const std::string& name : records.templates)
        if (!TemplateExists(name) && reported.insert(name).second)
            out.push_back("template \"" + name + "\" is not in ObjCreateLevel/");

    const int looks = CupLooks();
    // An ordered map, so the reports come in ascending order of id.
    std::map<int, int> cups;  // content id -> cups
    for (const auto& block : records.blocks)
        for (const auto& cell : block.cells) ++cups[cell.id];
    for (const auto& [id, n] : cups) {
        if (!GlobalData::GetScriptableObjjInside(id))
            out.push_back("content id " + std::to_string(id) +
                          " has no definition in Scriptable/Inside");
        // Looks are numbered from 0: with 5 looks, ids 0 to 4 pass and 5 is reported.
        if (id < 0 || id >= looks)
            out.push_back("content id " + std::to_string(id) + " has no cup look (the cup has " +
                          std::to_string(looks) + ")");
    }

    solver::LevelState level = solver::StateOfRecords(records);
    out.insert(out.end(), level.problems.begin(), level.problems.end());
    if (records.boards == 0) return out;

    // Gates on sides that face another board cell never open.
    std::set<std::pair<int, int>> boardCells;
    for (const auto& cell : records.board) boardCells.insert({cell.mapPos.x, cell.mapPos.y});
    for (const auto& cell : records.board)
        for (const GateOut& gate : cell.gates) {
            // The value comes from level data and can lie outside the enum, so it is tested before
            // it picks a step or indexes kSideNames.
            const int side = static_cast<int>(gate.Type);
            if (side < 0 || side > 3) {
                out.push_back("board cell " + solver::CellText(cell.mapPos) + ": a gate on side " +
                              std::to_string(side) + ", which is no side of a cell");
                continue;
            }
            // The cell just across the gate's side. A gate on the right of a cell is reported when
            // the board also has a cell to the right of it.
            const engine::Vector2Int beyond = cell.mapPos + reach::StepOf(gate.Type);
            if (boardCells.count({beyond.x, beyond.y}))
                out.push_back("board cell " + solver::CellText(cell.mapPos) + ": the gate on its " +
                              std::string(kSideNames[side]) + " side faces board cell " +
                              solver::CellText(beyond) + " and never opens");
        }
    // The remaining checks need the solver's layout and blocks; the problems that prevented a
    // state are already in the list.
    if (!level.state) return out;

    // Every colour with cups needs an open gate, and every cup a place its block slides to on
    // the board without other blocks that puts it on an open gate of its colour.
    const solver::BoardState& state = *level.state;
    const solver::BoardLayout& layout = *state.layout;
    std::map<int, int> gateCells;  // content id -> board cells with an open gate of it
    for (int x = 0; x < layout.columns; ++x)
        for (int y = 0; y < layout.rows; ++y) {
            // A set, so that two open gates of the same colour on one cell count that cell once.
            std::set<int> open;
            for (const GateOut& gate : layout.GatesAt({x, y}))
                if (layout.OpenGate({x, y}, gate.idType)) open.insert(gate.idType);
            for (int id : open) ++gateCells[id];
        }
    // Looking up an id without gates inserts it with count 0, which reads as no open gate.
    for (const auto& [id, n] : cups)
        if (!gateCells[id])
            out.push_back("content id " + std::to_string(id) + ": " + std::to_string(n) +
                          " cups and no open gate of that colour");
    // With the other blocks left out this is a necessary condition only: a level that passes may
    // still be impossible to clear.
    for (std::size_t b = 0; b < state.blocks.size(); ++b) {
        const solver::BlockState& block = state.blocks[b];
        const auto reached =
            reach::ReachFrom(solver::EmptyBoardView{layout}, solver::Offsets(block), block.at,
                             layout.columns, layout.rows);
        for (const auto& cell : block.cells) {
            // A colour with no open gate at all was reported above; repeating it for every cup
            // would add nothing.
            if (!gateCells[cell.id]) continue;
            const bool reachable = std::any_of(reached.begin(), reached.end(), [&](const auto& r) {
                // Each reached position is a place for the block's origin, so the cup's own offset
                // is added: origin (2, 3) with offset (1, 0) puts the cup on cell (3, 3), and that
                // cell must have the open gate.
                return layout.OpenGate(r.at + cell.offset, cell.id) != nullptr;
            });
            if (!reachable)
                out.push_back("block " + std::to_string(b + 1) + ": the cup of content id " +
                              std::to_string(cell.id) + " at " +
                              solver::CellText(block.at + cell.offset) +
                              " reaches no open gate of its colour");
        }
    }
    return out;
}

}  // namespace tools::levels
