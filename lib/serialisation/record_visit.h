#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector2_int.h"
#include "engine/math/vector3.h"

// Records are plain structs that list their fields in one member template:
//
//     template <class V> void Visit(V& v) { BaseRecord::Visit(v); v("MapPos", MapPos); ... }
//
// base record first, then the record's own fields in declaration order. record_json.h turns any
// such record into its JSON object (keys in that order) and back; record_field_infos.h lists the
// fields for the level editor.
//
// Value shapes: text -> string, int -> integer, float -> number, bool -> true/false,
// enum -> its integer, Vector3 -> {"x","y","z"}, Vector2 -> {"x","y"},
// Vector2Int -> {"m_X","m_Y"}, std::vector -> array, nested record -> object.
namespace Wyx::Json::record_detail {

struct ProbeVisitor {
    template <class F>
    void operator()(std::string_view, F&) {}
};

template <class T>
concept HasVisit = requires(T& t, ProbeVisitor& v) {
    t.Visit(v);
};

template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {};

// Values written as JSON objects: records, and the engine's vector types, whose keys are the
// names under which the platform stores their components.
template <class T>
concept Composite = HasVisit<T> || std::same_as<T, engine::Vector3> ||
    std::same_as<T, engine::Vector2> || std::same_as<T, engine::Vector2Int>;

template <class T, class V>
void VisitComposite(T& value, V& v) {
    if constexpr (std::same_as<T, engine::Vector3>) {
        v("x", value.x);
        v("y", value.y);
        v("z", value.z);
    } else if constexpr (std::same_as<T, engine::Vector2>) {
        v("x", value.x);
        v("y", value.y);
    } else if constexpr (std::same_as<T, engine::Vector2Int>) {
        v("m_X", value.x);
        v("m_Y", value.y);
    } else {
        value.Visit(v);
    }
}

}  // namespace Wyx::Json::record_detail
