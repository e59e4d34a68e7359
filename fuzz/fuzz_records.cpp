// The record reader of every record type a level, a template or a module carries. The first
// byte picks the type, the rest is the record's JSON text. Besides not crashing, what a record
// reads must write out as a text that reads back to the same record.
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
void ReadAs(std::size_t pick, std::string_view text, std::index_sequence<I...>) {
    ((pick == I ? ReadOne<std::tuple_element_t<I, Records>>(text) : void()), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::LogCapture quiet;  // fields of the wrong type are logged, not fuzzed
    if (size == 0) return 0;
    constexpr std::size_t kTypes = std::tuple_size_v<Records>;
    ReadAs(data[0] % kTypes, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1),
           std::make_index_sequence<kTypes>());
    quiet.Clear();
    return 0;
}
