#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of the 32 object layers as bits (bit n = layer n), as physics queries take it.
//
// Layer names belong to the game: they are read from the "layers" object of settings.json,
// which maps a layer number to its name ({"layers": {"8": "Drag", "9": "QuadCheck"}}), and
// can be set in code with SetLayerName. Layer 0 is "Default" unless the game renames it.
//
// In templates a mask is a plain int field: list it as f("_dragLayer", dragLayer_.value).
struct LayerMask {
    static constexpr int kLayerCount = 32;
    static constexpr int kEverything = ~0;
    static constexpr int kNothing = 0;

    int value = kNothing;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }

    // Whether `layer` is in the mask; a layer outside [0, 32) is in no mask.
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount &&
               (static_cast<unsigned>(value) & (1u << layer)) != 0;
    }

    // The layer of that name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of `layer`; empty for an unnamed layer or a number outside [0, 32).
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing (and are logged as warnings).
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(Names... names) {
        return GetMask({std::string_view(names)...});
    }

    // Names (or with an empty name, unnames) a layer in code; it wins over settings.json until
    // the names are read again. A number outside [0, 32) is refused with an error.
    static void SetLayerName(int layer, std::string name);
    // Reads the names from settings.json again, dropping names set in code.
    static void ReloadLayerNames();
};

}  // namespace engine
