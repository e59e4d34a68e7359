#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "lib/serialisation/record_visit.h"

// Records to JSON objects and back; record_visit.h says how records list their fields.
namespace Wyx::Json {

using ordered_json = nlohmann::ordered_json;

namespace record_detail {

// A float goes into the JSON value through its shortest decimal text, so 0.1f is written as 0.1
// rather than as the double 0.10000000149011612.
inline double ShortestDouble(float f) {
    if (!std::isfinite(f)) return f;
    char buf[32];
    auto [end, ec] = engine::FloatToChars(buf, buf + sizeof buf, f);
    double d = f;
    if (ec == std::errc()) engine::NumberFromChars(buf, end, d);
    return d;
}

template <class F>
ordered_json ValueToJson(const F& value);

struct Writer {
    ordered_json& out;
    template <class F>
    void operator()(std::string_view name, const F& field) {
        out[std::string(name)] = ValueToJson(field);
    }
};

template <class F>
ordered_json ValueToJson(const F& value) {
    if constexpr (std::same_as<F, std::string>) {
        return value;
    } else if constexpr (std::same_as<F, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<F>) {
        return static_cast<std::int64_t>(static_cast<std::underlying_type_t<F>>(value));
    } else if constexpr (std::integral<F>) {
        return value;
    } else if constexpr (std::floating_point<F>) {
        return ShortestDouble(static_cast<float>(value));
    } else if constexpr (IsVector<F>::value) {
        ordered_json array = ordered_json::array();
        for (const auto& item : value) array.push_back(ValueToJson(item));
        return array;
    } else {
        static_assert(Composite<F>,
                      "a record field must be text, number, bool, enum, vector, "
                      "list or record");
        ordered_json object = ordered_json::object();
        Writer writer{object};
        // Visiting only reads here; Visit is written once, non-const, for reading and writing.
        VisitComposite(const_cast<F&>(value), writer);
        return object;
    }
}

// Where a field sits in a record ("lGateOut[1].Type"); written out only when a warning names
// it, so reading good records builds no path texts.
struct FieldPath {
    const FieldPath* parent = nullptr;  // none for the record itself
    std::string_view name;              // the key; empty for a list element
    std::size_t index = 0;              // the list element's index

    std::string Text() const {
        if (!parent) return {};
        std::string text = parent->Text();
        if (name.empty()) return text + "[" + std::to_string(index) + "]";
        if (!text.empty()) text += ".";
        return text.append(name);
    }
};

// Logs why a field was not taken from the text; always false, so readers can return it.
inline bool Reject(const FieldPath& path, std::string_view expected) {
    engine::Debug::LogWarning("record field \"" + path.Text() + "\" is not " +
                              std::string(expected) + "; it keeps its default");
    return false;
}

template <std::integral I>
bool IntegerFromJson(const ordered_json& j, I& out) {
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (!std::in_range<I>(u)) return false;
        out = static_cast<I>(u);
        return true;
    }
    if (j.is_number_integer()) {
        auto i = j.get<std::int64_t>();
        if (!std::in_range<I>(i)) return false;
        out = static_cast<I>(i);
        return true;
    }
    return false;
}

template <class F>
bool ReadValue(const ordered_json& j, F& field, const FieldPath& path);

struct Reader {
    const ordered_json& in;
    const FieldPath& at;
    template <class F>
    void operator()(std::string_view name, F& field) {
        auto it = in.find(std::string(name));
        if (it != in.end()) ReadValue(*it, field, FieldPath{&at, name});
    }
};

// Sets `field` from `j` when `j` has the field's shape; otherwise leaves it, logs one warning
// naming the field and returns false. Composite values are read key by key, so their absent or
// wrong keys keep their own defaults.
template <class F>
bool ReadValue(const ordered_json& j, F& field, const FieldPath& path) {
    if constexpr (std::same_as<F, std::string>) {
        if (!j.is_string()) return Reject(path, "a string");
        field = j.get<std::string>();
    } else if constexpr (std::same_as<F, bool>) {
        if (!j.is_boolean()) return Reject(path, "true or false");
        field = j.get<bool>();
    } else if constexpr (std::is_enum_v<F>) {
        std::underlying_type_t<F> raw{};
        if (!IntegerFromJson(j, raw)) return Reject(path, "an integer in range");
        field = static_cast<F>(raw);
    } else if constexpr (std::integral<F>) {
        F value{};
        if (!IntegerFromJson(j, value)) return Reject(path, "an integer in range");
        field = value;
    } else if constexpr (std::floating_point<F>) {
        if (!j.is_number()) return Reject(path, "a number");
        double d = j.get<double>();
        if (std::fabs(d) > std::numeric_limits<F>::max()) return Reject(path, "a number in range");
        field = static_cast<F>(d);
    } else if constexpr (IsVector<F>::value) {
        if (!j.is_array()) return Reject(path, "an array");
        F items(j.size());
        for (std::size_t i = 0; i < j.size(); ++i)
            if (!ReadValue(j[i], items[i], FieldPath{&path, {}, i})) return false;
        field = std::move(items);
    } else {
        static_assert(Composite<F>,
                      "a record field must be text, number, bool, enum, vector, "
                      "list or record");
        if (!j.is_object()) return Reject(path, "an object");
        Reader reader{j, path};
        VisitComposite(field, reader);
    }
    return true;
}

}  // namespace record_detail

// The record as one JSON object, its fields in visiting order (base record first).
template <class T>
ordered_json RecordToJson(const T& record) {
    static_assert(record_detail::HasVisit<T>, "records list their fields in Visit");
    return record_detail::ValueToJson(record);
}

// Sets every field of `record` whose key is present in `json`; absent keys keep the values the
// caller gave (the record's defaults), other keys are ignored. A value of the wrong type or out
// of range leaves its field as it was and logs one warning naming it. False when `json` is not
// an object (then nothing is changed).
template <class T>
bool RecordFromJson(const ordered_json& json, T& record) {
    static_assert(record_detail::HasVisit<T>, "records list their fields in Visit");
    if (!json.is_object()) return false;
    const record_detail::FieldPath root;
    record_detail::Reader reader{json, root};
    record.Visit(reader);
    return true;
}

}  // namespace Wyx::Json
