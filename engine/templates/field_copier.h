#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/serialize/fields.h"

namespace engine {

class Component;

// Maps objects and components of an original tree to their copies; references to anything
// not in the map (outside the copied tree) stay as they are.
using CopyMap = std::unordered_map<const Object*, Object*>;

// The template fields of one component, read in Serialize order, ready to be written into
// another component of the same type.
class CapturedFields {
  public:
    static CapturedFields Of(Component& original);
    // Writes the captured values into `copy`, remapping references through `map`.
    void ApplyTo(Component& copy, const CopyMap& map) const;

    using Value =
        std::variant<bool, int, float, std::string, Vector2, Vector3, Vector2Int, Quaternion, Color,
                     Object*, std::shared_ptr<Asset>, const EventList*, const void*, std::size_t>;
    std::vector<Value> values;
};

}  // namespace engine
