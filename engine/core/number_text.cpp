#include "engine/core/number_text.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace engine {
namespace portable {
namespace {

// A decimal with `digits` significant digits (no trailing zeros): digits[0].digits[1..] × 10^exp.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

std::string ScientificText(const Decimal& d) {
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    const int e = std::abs(d.exponent);
    text += d.exponent < 0 ? "e-" : "e+";
    if (e < 10) text += '0';
    return text + std::to_string(e);
}

// The fixed form of `value`. Where the shortest digits end before the decimal point, `value`
// is a whole number and its own digits fill the places (as long, and nearer than zeros).
template <class T>
std::string FixedText(const Decimal& d, T value) {
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent < 0) return "0." + std::string(-d.exponent - 1, '0') + d.digits;
    if (n <= d.exponent + 1) {
        char buf[320];  // the largest double has 309 digits
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(value));
        return buf;
    }
    return d.digits.substr(0, d.exponent + 1) + "." + d.digits.substr(d.exponent + 1);
}

// Wider than the value's type, to tell which of two decimals that both read back is nearer.
long double ValueOf(const Decimal& d) {
    return std::strtold(ScientificText(d).c_str(), nullptr);
}

bool ReadsBackAs(const Decimal& d, float value) {
    return std::strtof(ScientificText(d).c_str(), nullptr) == value;
}

bool ReadsBackAs(const Decimal& d, double value) {
    return std::strtod(ScientificText(d).c_str(), nullptr) == value;
}

// `mantissa` (exactly `precision` digits) × 10^(exponent - precision + 1), trailing zeros dropped.
Decimal MakeDecimal(long long mantissa, int precision, int exponent) {
    std::string digits = std::to_string(mantissa);
    exponent += static_cast<int>(digits.size()) - precision;  // a carry to one more digit
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return {digits, exponent};
}

// The shortest decimal that reads back as `value` (positive and finite); of several, the
// nearest. printf gives the nearest decimal of each length (a tie to the even digit); next to a
// power of two the range that reads back is lopsided, so when the nearest does not read back
// its neighbours may.
template <class T>
Decimal Shortest(T value) {
    for (int precision = 1;; ++precision) {
        char buf[48];
        std::snprintf(buf, sizeof buf, "%.*e", precision - 1, static_cast<double>(value));
        char* e = std::strchr(buf, 'e');
        const int exponent = std::atoi(e + 1);
        std::string mantissa(buf, e);
        mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
        const long long nearest = std::atoll(mantissa.c_str());
        const Decimal best = MakeDecimal(nearest, precision, exponent);
        if (ReadsBackAs(best, value)) return best;
        std::optional<Decimal> found;
        long double foundDistance = 0;
        for (long long m : {nearest - 1, nearest + 1}) {
            const Decimal candidate = MakeDecimal(m, precision, exponent);
            if (m < 1 || !ReadsBackAs(candidate, value)) continue;
            const long double distance =
                std::fabs(ValueOf(candidate) - static_cast<long double>(value));
            if (!found || distance < foundDistance) {
                found = candidate;
                foundDistance = distance;
            }
        }
        if (found) return *found;
    }
}

std::to_chars_result Put(char* first, char* last, const std::string& text) {
    if (last - first < static_cast<std::ptrdiff_t>(text.size()))
        return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

template <class T>
std::from_chars_result Read(const char* first, const char* last, T& value) {
    T parsed{};
    const fast_float::from_chars_result r = fast_float::from_chars(first, last, parsed);
    if (r.ec != std::errc()) return {r.ptr, r.ec};
    // fast_float gives infinity or zero for a number beyond the type; the standard reports it.
    const char* p = first + (first < last && *first == '-' ? 1 : 0);
    const bool spelledInfinity = p < last && (*p == 'i' || *p == 'I');
    bool nonZeroDigit = false;
    for (; p < r.ptr && *p != 'e' && *p != 'E'; ++p) nonZeroDigit |= *p >= '1' && *p <= '9';
    if ((std::isinf(parsed) && !spelledInfinity) || (parsed == 0 && nonZeroDigit))
        return {r.ptr, std::errc::result_out_of_range};
    value = parsed;
    return {r.ptr, std::errc()};
}

template <class T>
std::to_chars_result Write(char* first, char* last, T value) {
    std::string text = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) {
        text += "nan";
    } else if (std::isinf(value)) {
        text += "inf";
    } else if (value == 0) {
        text += "0";
    } else {
        const Decimal d = Shortest(std::fabs(value));
        const std::string fixed = FixedText(d, std::fabs(value)), scientific = ScientificText(d);
        text += fixed.size() <= scientific.size() ? fixed : scientific;
    }
    return Put(first, last, text);
}

}  // namespace

std::to_chars_result FloatToChars(char* first, char* last, float value) {
    return Write(first, last, value);
}

std::to_chars_result FloatToChars(char* first, char* last, double value) {
    return Write(first, last, value);
}

std::from_chars_result NumberFromChars(const char* first, const char* last, float& value) {
    return Read(first, last, value);
}

std::from_chars_result NumberFromChars(const char* first, const char* last, double& value) {
    return Read(first, last, value);
}

}  // namespace portable

#if defined(__EMSCRIPTEN__)
std::to_chars_result FloatToChars(char* first, char* last, float value) {
    return portable::FloatToChars(first, last, value);
}
std::to_chars_result FloatToChars(char* first, char* last, double value) {
    return portable::FloatToChars(first, last, value);
}
std::from_chars_result NumberFromChars(const char* first, const char* last, float& value) {
    return portable::NumberFromChars(first, last, value);
}
std::from_chars_result NumberFromChars(const char* first, const char* last, double& value) {
    return portable::NumberFromChars(first, last, value);
}
#else
std::to_chars_result FloatToChars(char* first, char* last, float value) {
    return std::to_chars(first, last, value);
}
std::to_chars_result FloatToChars(char* first, char* last, double value) {
    return std::to_chars(first, last, value);
}
std::from_chars_result NumberFromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}
std::from_chars_result NumberFromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}
#endif

}  // namespace engine
