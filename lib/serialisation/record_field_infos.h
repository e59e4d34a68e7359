/*
 * Describes a record type by running its own Visit with a visitor that notes each field's name and
 * static type, so the list follows the same Visit that reads and writes the record.
 */
#pragma once

#include <string>
#include <vector>

#include "lib/serialisation/record_visit.h"

namespace Wyx::Json {

// One field of a record type, as the level editor lists them.
struct FieldInfo {
    std::string name;
    std::string type;
};

namespace record_detail {

template <class F>
std::string TypeName() {
    // bool must be tested before the integral case, which would also accept it. Integers of every
    // width read "int" and a double reads "float"; a list names its element type by recursion, so
    // a vector of strings gives "list<string>".
    if constexpr (std::same_as<F, std::string>)
        return "string";
    else if constexpr (std::same_as<F, bool>)
        return "bool";
    else if constexpr (std::is_enum_v<F>)
        return "enum";
    else if constexpr (std::integral<F>)
        return "int";
    else if constexpr (std::floating_point<F>)
        return "float";
    else if constexpr (std::same_as<F, engine::Vector3>)
        return "Vector3";
    else if constexpr (std::same_as<F, engine::Vector2>)
        return "Vector2";
    else if constexpr (std::same_as<F, engine::Vector2Int>)
        return "Vector2Int";
    else if constexpr (IsVector<F>::value)
        return "list<" + TypeName<typename F::value_type>() + ">";
    else
        return "record";
}

struct Describer {
    std::vector<FieldInfo>& out;
    template <class F>
    void operator()(std::string_view name, F&) {
        out.push_back({std::string(name), TypeName<F>()});
    }
};

}  // namespace record_detail

// The fields of record type T in visiting order, with their value types.
template <class T>
std::vector<FieldInfo> RecordFieldInfos() {
    static_assert(record_detail::HasVisit<T>, "records list their fields in Visit");
    std::vector<FieldInfo> fields;
    record_detail::Describer describer{fields};
    // Visit needs an object to run on, so T must be default constructible; the field values are
    // never looked at.
    T probe{};
    probe.Visit(describer);
    return fields;
}

}  // namespace Wyx::Json
