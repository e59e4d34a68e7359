#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lib::tuvo::PersistentDataObject {

// The text form in which stored values live in the preference store, one specialisation per
// value type: Write gives the text, Read takes it back (none when the text is no value of the
// type), and TypeName names the type in warnings.
template <class T>
struct PrefsText;

template <>
struct PrefsText<bool> {
    static constexpr std::string_view TypeName = "bool";
    // "True" or "False".
    static std::string Write(bool value);
    // "true" or "false" in any letter case, with white space around it.
    static std::optional<bool> Read(std::string_view text);
};

template <>
struct PrefsText<int> {
    static constexpr std::string_view TypeName = "int";
    // Decimal digits, a leading minus when negative, no group separators.
    static std::string Write(int value);
    // Decimal digits with an optional leading sign and white space around them, in the range
    // of a 32-bit signed integer.
    static std::optional<int> Read(std::string_view text);
};

template <>
struct PrefsText<float> {
    static constexpr std::string_view TypeName = "float";
    // The shortest decimal text that reads back as the same float ("0.5", "1e-07").
    static std::string Write(float value);
    // A decimal number with an optional leading sign and white space around it.
    static std::optional<float> Read(std::string_view text);
};

template <>
struct PrefsText<std::string> {
    static constexpr std::string_view TypeName = "string";
    static std::string Write(const std::string& value) { return value; }
    static std::optional<std::string> Read(std::string_view text) { return std::string(text); }
};

}  // namespace lib::tuvo::PersistentDataObject
