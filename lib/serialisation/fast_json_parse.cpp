#include "lib/serialisation/fast_json_parse.h"

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/number_text.h"

namespace Wyx::Json {
namespace {

using json = nlohmann::ordered_json;

// Bytes a string run can take without a closer look: printable ASCII other than '"' and '\'.
constexpr std::array<bool, 256> kPlainStringByte = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    return plain;
}();

// Whether any of the 8 bytes in `word` is not a plain string byte. Only a word with none is
// skipped whole, so an occasional false alarm (from the borrow of a matching byte) only sends
// that word to the byte-by-byte loop.
constexpr bool HasSpecialByte(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highs = 0x8080808080808080u;
    const auto hasZeroByte = [](std::uint64_t x) { return (x - ones) & ~x & highs; };
    const std::uint64_t below0x20 = (word - ones * 0x20) & ~word & highs;
    return (hasZeroByte(word ^ (ones * '"')) | hasZeroByte(word ^ (ones * '\\')) | below0x20 |
            (word & highs)) != 0;
}

// The length of the well-formed UTF-8 sequence starting at `p` (whose first byte is 0x80 or
// above), or 0: overlong forms, UTF-16 surrogates and code points above U+10FFFF are refused,
// as nlohmann refuses them.
std::size_t Utf8SequenceLength(const unsigned char* p, const unsigned char* end) {
    const auto continues = [&](std::size_t i, unsigned char low, unsigned char high) {
        return end - p > static_cast<std::ptrdiff_t>(i) && p[i] >= low && p[i] <= high;
    };
    const unsigned char lead = p[0];
    if (lead >= 0xC2 && lead <= 0xDF) return continues(1, 0x80, 0xBF) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return continues(1, low, high) && continues(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return continues(1, low, high) && continues(2, 0x80, 0xBF) && continues(3, 0x80, 0xBF) ? 4
                                                                                               : 0;
    }
    return 0;
}

// Writes `codePoint` as UTF-8 at `out` and moves `out` past it.
void WriteUtf8(char*& out, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        *out++ = static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        *out++ = static_cast<char>(0xC0 | (codePoint >> 6));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (codePoint >> 12));
        *out++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (codePoint >> 18));
        *out++ = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A container still being read: where its values (and an object's keys) start on the parser's
// stacks. When it closes it takes them from there in one move, into storage of the exact size.
struct OpenContainer {
    std::size_t firstValue;
    std::size_t firstKey;
    bool isObject;
};

class Parser {
  public:
    Parser(std::string_view text, std::size_t maxDepth)
        : p_(text.data()),
          end_(text.data() + text.size()),
          textSize_(text.size()),
          maxDepth_(maxDepth) {
        // Level texts are lists of small records: room for those without regrowing.
        values_.reserve(64);
        keys_.reserve(32);
        open_.reserve(16);
    }

    std::optional<json> Run() {
        SkipByteOrderMark();
        if (!ReadDocument()) return std::nullopt;
        return std::move(values_.front());
    }

  private:
    void SkipByteOrderMark() {
        if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
    }

    void SkipWhitespace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool ReadDocument() {
        for (;;) {
            // A value starts here.
            SkipWhitespace();
            if (p_ == end_) return false;
            const char c = *p_;
            if (c == '[' || c == '{') {
                if (open_.size() >= maxDepth_) return false;
                const bool isObject = c == '{';
                ++p_;
                SkipWhitespace();
                if (p_ < end_ && *p_ == (isObject ? '}' : ']')) {
                    ++p_;
                    values_.emplace_back(isObject ? json::value_t::object : json::value_t::array);
                } else {
                    open_.push_back({values_.size(), keys_.size(), isObject});
                    if (isObject && !ReadKey()) return false;
                    continue;
                }
            } else if (!ReadScalar()) {
                return false;
            }
            // A value ended: close the containers that end with it, up to the next element.
            for (;;) {
                SkipWhitespace();
                if (open_.empty()) return p_ == end_;
                if (p_ == end_) return false;
                const bool isObject = open_.back().isObject;
                if (*p_ == ',') {
                    ++p_;
                    if (isObject && !ReadKey()) return false;
                    break;
                }
                if (*p_ != (isObject ? '}' : ']')) return false;
                ++p_;
                CloseContainer();
            }
        }
    }

    bool ReadKey() {
        SkipWhitespace();
        if (p_ == end_ || *p_ != '"') return false;
        ++p_;
        keys_.emplace_back();
        if (!ReadString(keys_.back())) return false;
        SkipWhitespace();
        if (p_ == end_ || *p_ != ':') return false;
        ++p_;
        return true;
    }

    void CloseContainer() {
        const OpenContainer open = open_.back();
        open_.pop_back();
        const auto first = values_.begin() + static_cast<std::ptrdiff_t>(open.firstValue);
        const std::size_t count = values_.size() - open.firstValue;
        json container(open.isObject ? json::value_t::object : json::value_t::array);
        if (open.isObject) {
            auto& members = container.get_ref<json::object_t&>();
            auto key = keys_.begin() + static_cast<std::ptrdiff_t>(open.firstKey);
            if (HasDuplicateKey(open.firstKey)) {
                // As nlohmann: a repeated key keeps its first place and takes the last value.
                for (auto value = first; value != values_.end(); ++value, ++key)
                    members[std::move(*key)] = std::move(*value);
            } else {
                members.reserve(count);
                for (auto value = first; value != values_.end(); ++value, ++key)
                    members.emplace_back(std::move(*key), std::move(*value));
            }
            keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(open.firstKey), keys_.end());
        } else {
            auto& elements = container.get_ref<json::array_t&>();
            elements.reserve(count);
            for (auto value = first; value != values_.end(); ++value)
                elements.push_back(std::move(*value));
        }
        values_.erase(first, values_.end());
        values_.push_back(std::move(container));
    }

    bool HasDuplicateKey(std::size_t firstKey) const {
        const std::size_t count = keys_.size() - firstKey;
        if (count <= 16) {
            for (std::size_t i = firstKey; i < keys_.size(); ++i)
                for (std::size_t j = i + 1; j < keys_.size(); ++j)
                    if (keys_[i] == keys_[j]) return true;
            return false;
        }
        std::unordered_set<std::string_view> seen;
        seen.reserve(count);
        for (std::size_t i = firstKey; i < keys_.size(); ++i)
            if (!seen.insert(keys_[i]).second) return true;
        return false;
    }

    bool ReadScalar() {
        switch (*p_) {
            case '"': {
                ++p_;
                std::string text;
                if (!ReadString(text)) return false;
                values_.emplace_back(std::move(text));
                return true;
            }
            case 't':
                return ReadLiteral("true", json(true));
            case 'f':
                return ReadLiteral("false", json(false));
            case 'n':
                return ReadLiteral("null", json(nullptr));
            default:
                return ReadNumber();
        }
    }

    bool ReadLiteral(std::string_view word, json value) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() ||
            std::memcmp(p_, word.data(), word.size()) != 0)
            return false;
        p_ += word.size();
        values_.push_back(std::move(value));
        return true;
    }

    // Past the bytes that need no attention, at most up to the end.
    void SkipPlainStringBytes() {
        while (end_ - p_ >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p_, 8);
            if (HasSpecialByte(word)) break;
            p_ += 8;
        }
        while (p_ < end_ && kPlainStringByte[static_cast<unsigned char>(*p_)]) ++p_;
    }

    // Reads the rest of a string whose opening quote is behind. A string without escapes is
    // copied whole from the text; one with escapes is decoded into the scratch buffer first.
    bool ReadString(std::string& result) {
        const char* run = p_;
        char* out = nullptr;  // the end of the decoded text, once an escape is met
        for (;;) {
            SkipPlainStringBytes();
            if (p_ == end_) return false;
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                if (out) {
                    out = CopyRun(run, out);
                    result.assign(decoded_.data(), out);
                } else {
                    result.assign(run, p_);
                }
                ++p_;
                return true;
            }
            if (c == '\\') {
                out = CopyRun(run, out ? out : ScratchBuffer());
                if (!ReadEscape(out)) return false;
                run = p_;
                continue;
            }
            if (c < 0x20) return false;  // control characters must be escaped
            const std::size_t length =
                Utf8SequenceLength(reinterpret_cast<const unsigned char*>(p_),
                                   reinterpret_cast<const unsigned char*>(end_));
            if (length == 0) return false;
            p_ += length;
        }
    }

    // Room for any string of the text decoded: escapes never decode longer than they are.
    char* ScratchBuffer() {
        if (decoded_.empty()) decoded_.resize(textSize_);
        return decoded_.data();
    }

    char* CopyRun(const char* run, char* out) const {
        const auto length = static_cast<std::size_t>(p_ - run);
        if (length) std::memcpy(out, run, length);
        return out + length;
    }

    bool ReadHex4(std::uint32_t& value) {
        if (end_ - p_ < 4) return false;
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexDigit(p_[i]);
            if (digit < 0) return false;
            value = value << 4 | static_cast<std::uint32_t>(digit);
        }
        p_ += 4;
        return true;
    }

    // At a backslash inside a string.
    bool ReadEscape(char*& out) {
        ++p_;
        if (p_ == end_) return false;
        const char c = *p_++;
        switch (c) {
            case '"':
            case '\\':
            case '/':
                *out++ = c;
                return true;
            case 'b':
                *out++ = '\b';
                return true;
            case 'f':
                *out++ = '\f';
                return true;
            case 'n':
                *out++ = '\n';
                return true;
            case 'r':
                *out++ = '\r';
                return true;
            case 't':
                *out++ = '\t';
                return true;
            case 'u':
                break;
            default:
                return false;
        }
        std::uint32_t codePoint;
        if (!ReadHex4(codePoint)) return false;
        if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) return false;  // low half first
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
            // A high surrogate is only whole with an escaped low one right after it.
            std::uint32_t low;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
            p_ += 2;
            if (!ReadHex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
        }
        WriteUtf8(out, codePoint);
        return true;
    }

    // JSON's number grammar exactly. Integers become unsigned when not negative and signed when
    // negative, as long as they fit 64 bits; everything else is a double, as in nlohmann.
    bool ReadNumber() {
        const char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_ || !IsDigit(*p_)) return false;
        std::uint64_t magnitude = 0;
        bool fits = true;
        if (*p_ == '0') {
            ++p_;
        } else {
            for (; p_ < end_ && IsDigit(*p_); ++p_) {
                const auto digit = static_cast<std::uint64_t>(*p_ - '0');
                if (magnitude > (UINT64_MAX - digit) / 10) fits = false;
                magnitude = magnitude * 10 + digit;
            }
        }
        // The digits after the point join the integer's as one decimal mantissa.
        std::uint64_t mantissa = magnitude;
        bool mantissaFits = fits;
        int decimalExponent = 0;
        bool isInteger = true;
        if (p_ < end_ && *p_ == '.') {
            ++p_;
            if (p_ == end_ || !IsDigit(*p_)) return false;
            for (; p_ < end_ && IsDigit(*p_); ++p_) {
                const auto digit = static_cast<std::uint64_t>(*p_ - '0');
                if (mantissa > (UINT64_MAX - digit) / 10) mantissaFits = false;
                mantissa = mantissa * 10 + digit;
                --decimalExponent;
            }
            isInteger = false;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            const bool negativeExponent = p_ < end_ && *p_ == '-';
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !IsDigit(*p_)) return false;
            int exponent = 0;
            for (; p_ < end_ && IsDigit(*p_); ++p_)
                if (exponent < 100000) exponent = exponent * 10 + (*p_ - '0');
            decimalExponent += negativeExponent ? -exponent : exponent;
            isInteger = false;
        }
        if (isInteger && fits) {
            constexpr std::uint64_t int64Limit = std::uint64_t{1} << 63;
            if (!negative) {
                values_.emplace_back(magnitude);
                return true;
            }
            if (magnitude <= int64Limit) {
                values_.emplace_back(
                    magnitude == int64Limit ? INT64_MIN : -static_cast<std::int64_t>(magnitude));
                return true;
            }
        }
        double value = 0;
        if (mantissaFits && ExactDouble(mantissa, decimalExponent, value)) {
            if (negative) value = -value;
        } else if (!ReadDouble(start, p_, value)) {
            return false;
        }
        values_.emplace_back(value);
        return true;
    }

    // Most numbers in level texts, like 0.5 or -12.25, are a mantissa of at most 2^53 and a
    // power of ten of at most 22: both are exact doubles, so one division or multiplication
    // rounds correctly, giving the double strtod gives.
    static bool ExactDouble(std::uint64_t mantissa, int decimalExponent, double& value) {
        static constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        if (mantissa > (std::uint64_t{1} << 53) || decimalExponent < -22 || decimalExponent > 22)
            return false;
        const auto exact = static_cast<double>(mantissa);
        value = decimalExponent < 0 ? exact / powersOfTen[-decimalExponent]
                                    : exact * powersOfTen[decimalExponent];
        return true;
    }

    // The correctly rounded double of a checked number token; none when it overflows.
    static bool ReadDouble(const char* first, const char* last, double& value) {
        const std::from_chars_result result = engine::NumberFromChars(first, last, value);
        if (result.ec == std::errc::result_out_of_range) {
            // from_chars gives no value here; strtod gives nlohmann's (zero for an underflow,
            // infinity for an overflow), reading the decimal point of the current locale.
            std::string token(first, last);
            for (char& c : token)
                if (c == '.') c = *std::localeconv()->decimal_point;
            value = std::strtod(token.c_str(), nullptr);
        } else if (result.ec != std::errc() || result.ptr != last) {
            return false;
        }
        return std::isfinite(value);
    }

    const char* p_;
    const char* const end_;
    const std::size_t textSize_;
    const std::size_t maxDepth_;
    std::string decoded_;  // strings with escapes are decoded here
    std::vector<json> values_;
    std::vector<std::string> keys_;
    std::vector<OpenContainer> open_;
};

}  // namespace

std::optional<json> FastJsonParse(std::string_view text, std::size_t maxDepth) {
    return Parser(text, maxDepth).Run();
}

}  // namespace Wyx::Json
