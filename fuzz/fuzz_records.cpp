// The record reader of every record type a level, a template or a module carries. The input
// is any text; every JSON object in it (also inside texts that hold JSON, as containers keep
// their cells) is read as each record type in turn, and the text itself too. Besides not
// crashing, what a record reads must write out as a text that reads back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/log.h"
#include "game/blocks/part_drag_info.h"
#include "game/blocks/part_drag_shape_info.h"
#include "game/blocks/part_select_info.h"
#include "game/blocks/quad_drag_info.h"
#include "game/board/gate_out.h"
#include "game/board/quad_map_info.h"
#include "game/customers/stick_move_info.h"
#include "lib/serialisation/object_other_module_info.h"
#include "lib/serialisation/read_write_data_json.h"
#include "lib/serialisation/safe_json.h"

namespace {

using Wyx::Json::ReadWriteDataJson;

template <class T>
void ReadOne(std::string_view text) {
    T record;
    try {
        record = ReadWriteDataJson::ReadJson<T>(text);
    } catch (const std::runtime_error&) {
        return;  // not JSON at all: refused, as it should be
    }
    const std::string written = ReadWriteDataJson::OutputJson(record);
    const std::string again = ReadWriteDataJson::OutputJson(ReadWriteDataJson::ReadJson<T>(written));
    if (again != written) std::abort();
}

using Records = std::tuple<QuadInfo, QuadMapInfo, QuadDragInfo, PartInfo, PartSelectInfo,
                           PartDragInfo, PartDragShapeInfo, GateOut, StickMoveInfo,
                           Wyx::Plugin::ObjSpawnInfo, Wyx::Plugin::BaseObjSpawnInfo,
                           Wyx::Plugin::ObjectOtherModuleInfo>;

template <std::size_t... I>
void ReadAsEvery(std::string_view text, std::index_sequence<I...>) {
    (ReadOne<std::tuple_element_t<I, Records>>(text), ...);
}

void ReadAsEvery(std::string_view text) {
    ReadAsEvery(text, std::make_index_sequence<std::tuple_size_v<Records>>());
}

// Objects read so far for this input; big object lists stop here, the fuzzer makes them small.
constexpr int kMaxObjects = 64;

void ReadObjectsIn(const nlohmann::ordered_json& node, int depth, int& budget) {
    if (budget <= 0 || depth > 16) return;
    if (node.is_object()) {
        --budget;
        ReadAsEvery(node.dump());
    } else if (node.is_string()) {
        const auto& text = node.get_ref<const std::string&>();
        if (!text.empty() && (text[0] == '[' || text[0] == '{'))
            if (auto inner = Wyx::Json::SafeJson::Parse(text).value)
                ReadObjectsIn(*inner, depth + 1, budget);
        return;
    }
    if (node.is_structured())
        for (const auto& child : node) ReadObjectsIn(child, depth + 1, budget);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::LogCapture quiet;  // fields of the wrong type are logged, not fuzzed
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAsEvery(text);
    int budget = kMaxObjects;
    if (auto parsed = Wyx::Json::SafeJson::Parse(text).value) ReadObjectsIn(*parsed, 0, budget);
    quiet.Clear();
    return 0;
}
