#include "lib/serialisation/compact_json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Wyx::Json {
namespace {

using ordered_json = nlohmann::ordered_json;

// Length of the UTF-8 sequence starting at s[i] when it is a well-formed one (no overlong
// forms, no surrogates, nothing above U+10FFFF), else 0.
std::size_t Utf8SequenceLength(const std::string& s, std::size_t i) {
    const auto byte = [&](std::size_t k) {
        return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u;
    };
    const auto continuation = [&](std::size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) {
        const unsigned b = byte(k);
        return b >= lo && b <= hi;
    };
    const unsigned lead = byte(i);
    if (lead >= 0xC2 && lead <= 0xDF) return continuation(i + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned lo = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned hi = lead == 0xED ? 0x9F : 0xBF;
        return continuation(i + 1, lo, hi) && continuation(i + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned lo = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned hi = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(i + 1, lo, hi) && continuation(i + 2) && continuation(i + 3) ? 4 : 0;
    }
    return 0;
}

// How each byte is written inside a JSON text, as dump() writes it: most as themselves, quotes,
// back slashes and the usual control characters as a back slash and a letter, the other
// control characters as \u00xx. Bytes from 0x80 up are parts of UTF-8 sequences, kept as they
// are once the text is known to be valid UTF-8.
struct EscapeTable {
    // The written length of the byte, plus 1 << 32 for bytes that are not ASCII, so one sum
    // over a text gives both its written length and whether it needs the UTF-8 check.
    std::uint64_t measure[256] = {};
    char letter[256] = {};
    constexpr EscapeTable() {
        for (int c = 0; c < 256; ++c)
            measure[c] = c < 0x20 ? 6 : c < 0x80 ? 1 : 1 + (std::uint64_t{1} << 32);
        const char escaped[][2] = {{'"', '"'},  {'\\', '\\'}, {'\b', 'b'}, {'\t', 't'},
                                   {'\n', 'n'}, {'\f', 'f'},  {'\r', 'r'}};
        for (const auto& [c, l] : escaped) {
            measure[static_cast<unsigned char>(c)] = 2;
            letter[static_cast<unsigned char>(c)] = l;
        }
    }
    bool Plain(char c) const { return (measure[static_cast<unsigned char>(c)] & 0xffffffff) == 1; }
};
constexpr EscapeTable kEscape;

void CheckUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(s, i);
        if (length == 0)
            throw nlohmann::ordered_json::type_error::create(
                316, "invalid UTF-8 byte at index " + std::to_string(i), nullptr);
        i += length;
    }
}

// Measures the escaped text first, so it is written in one go without growing the output,
// copying the runs of bytes that need no escape as they are.
void WriteString(const std::string& s, std::string& out) {
    std::uint64_t measure = 0;
    for (char c : s) measure += kEscape.measure[static_cast<unsigned char>(c)];
    if (measure >> 32) CheckUtf8(s);
    const std::size_t start = out.size();
    out.resize(start + (measure & 0xffffffff) + 2);
    char* p = out.data() + start;
    *p++ = '"';
    const char* from = s.data();
    const char* const end = from + s.size();
    while (from < end) {
        const char* run = from;
        while (from < end && kEscape.Plain(*from)) ++from;
        std::memcpy(p, run, static_cast<std::size_t>(from - run));
        p += from - run;
        if (from == end) break;
        const auto byte = static_cast<unsigned char>(*from++);
        *p++ = '\\';
        if (kEscape.letter[byte]) {
            *p++ = kEscape.letter[byte];
        } else {
            static constexpr char kHex[] = "0123456789abcdef";
            const char code[] = {'u', '0', '0', kHex[byte >> 4], kHex[byte & 15]};
            std::memcpy(p, code, sizeof code);
            p += sizeof code;
        }
    }
    *p = '"';
}

template <class Number>
void WriteInteger(Number n, std::string& out) {
    std::array<char, 24> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n);
    out.append(buffer.data(), result.ptr);
}

void WriteFloat(double d, std::string& out) {
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    // The library's own shortest round-trip form, so the text matches dump() exactly.
    std::array<char, 64> buffer;
    char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), d);
    out.append(buffer.data(), end);
}

void Write(const ordered_json& value, std::string& out) {
    switch (value.type()) {
        case ordered_json::value_t::object: {
            out.push_back('{');
            bool first = true;
            for (const auto& [key, item] : *value.get_ptr<const ordered_json::object_t*>()) {
                if (!first) out.push_back(',');
                first = false;
                WriteString(key, out);
                out.push_back(':');
                Write(item, out);
            }
            out.push_back('}');
            break;
        }
        case ordered_json::value_t::array: {
            out.push_back('[');
            bool first = true;
            for (const ordered_json& item : *value.get_ptr<const ordered_json::array_t*>()) {
                if (!first) out.push_back(',');
                first = false;
                Write(item, out);
            }
            out.push_back(']');
            break;
        }
        case ordered_json::value_t::string:
            WriteString(*value.get_ptr<const ordered_json::string_t*>(), out);
            break;
        case ordered_json::value_t::boolean:
            out += *value.get_ptr<const ordered_json::boolean_t*>() ? "true" : "false";
            break;
        case ordered_json::value_t::number_integer:
            WriteInteger(*value.get_ptr<const ordered_json::number_integer_t*>(), out);
            break;
        case ordered_json::value_t::number_unsigned:
            WriteInteger(*value.get_ptr<const ordered_json::number_unsigned_t*>(), out);
            break;
        case ordered_json::value_t::number_float:
            WriteFloat(*value.get_ptr<const ordered_json::number_float_t*>(), out);
            break;
        case ordered_json::value_t::null:
            out += "null";
            break;
        default:  // binary values and discarded ones: not found in parsed text
            out += value.dump();
    }
}

}  // namespace

std::string CompactJsonText(const ordered_json& value) {
    std::string out;
    out.reserve(256);  // a cell's record, without growing on the way
    Write(value, out);
    return out;
}

}  // namespace Wyx::Json
