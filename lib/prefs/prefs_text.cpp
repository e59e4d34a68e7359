/*
 * Turns bool, int and float values into preference text and back. Each Read trims white space, the
 * numeric ones also drop a leading plus, and then the whole remaining text must match: "12x" gives
 * none, not 12. PrefsValue answers that none with its default and the warning, so nothing is
 * logged here.
 */
#include "lib/prefs/prefs_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "engine/core/number_text.h"

namespace lib::tuvo::PersistentDataObject {
namespace {

// Tab, line feed, vertical tab, form feed, carriage return and space.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Only `text` is folded, so `lowerWord` must already be lower case: "TRUE" matches "true", but
// nothing matches "True".
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerWord[i]) return false;
    }
    return true;
}

// from_chars takes a minus but no plus sign; a plus is allowed here when a digit follows.
std::string_view DropPlus(std::string_view text) {
    // The test of the second character leaves "+-5" whole, so that from_chars rejects it; dropping
    // the plus there would read it as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

}  // namespace

std::string PrefsText<bool>::Write(bool value) { return value ? "True" : "False"; }

std::optional<bool> PrefsText<bool>::Read(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

std::string PrefsText<int>::Write(int value) { return std::to_string(value); }

std::optional<int> PrefsText<int>::Read(std::string_view text) {
    text = DropPlus(Trim(text));
    // Read wider than 32 bits, so that a number just out of range is told from garbage.
    std::int64_t wide = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), wide);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // 2147483648 fits in `wide` but is one above the int maximum, so it gives none here instead of
    // a changed number from the cast below.
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(wide);
}

std::string PrefsText<float>::Write(float value) {
    char buffer[32];
    const auto [end, ec] = engine::FloatToChars(buffer, buffer + sizeof buffer, value);
    // `buffer` is not null-terminated, so the string is built from the returned end.
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

std::optional<float> PrefsText<float>::Read(std::string_view text) {
    text = DropPlus(Trim(text));
    float value = 0;
    const auto [end, ec] = engine::NumberFromChars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace lib::tuvo::PersistentDataObject
