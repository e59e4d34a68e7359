/*
 * Translates between layer numbers and names through one table of strings shared by the whole
 * process. The table is filled from the settings when a lookup or a rename first needs it, and a
 * rename then changes the loaded copy, not the settings. GetMask goes through NameToLayer for each
 * name, so both match names the same way.
 */
#include "engine/physics/layer_mask.h"

#include <array>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace engine {
namespace {

using Names = std::array<std::string, LayerMask::kLayerCount>;

std::optional<Names>& Table() {
    static std::optional<Names> names;
    return names;
}

Names ReadFromSettings() {
    Names names;
    // Set before the loop, so that "Default" serves as layer 0's own fallback; the other layers
    // fall back to an empty string.
    names[0] = "Default";
    for (int layer = 0; layer < LayerMask::kLayerCount; ++layer)
        names[layer] = Settings::GetString("layers." + std::to_string(layer), names[layer]);
    return names;
}

// Read once on first use: layer names are looked up in Awake of many objects.
Names& Loaded() {
    auto& table = Table();
    if (!table) table = ReadFromSettings();
    return *table;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so an empty name would match the first of them.
    if (name.empty()) return -1;
    const Names& names = Loaded();
    // When two layers share a name, the lower number wins.
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (names[layer] == name) return layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Loaded()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned bits = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Debug::LogWarning("LayerMask: no layer is named \"" + std::string(name) + "\"");
            continue;
        }
        // Layers 8 and 9 give 0x100 | 0x200 = 768. The shift is unsigned because layer 31 lands on
        // the sign bit of an int.
        bits |= 1u << layer;
    }
    return static_cast<int>(bits);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Debug::LogError("LayerMask: layer " + std::to_string(layer) +
                        " does not exist; layers are numbered 0 to 31");
        return;
    }
    Loaded()[layer] = std::move(name);
}

void LayerMask::ReloadLayerNames() {
    Table() = ReadFromSettings();
}

}  // namespace engine
