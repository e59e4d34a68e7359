#include "lib/serialisation/base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>

namespace Wyx::Json {
namespace {

constexpr auto IsIgnored = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };

// The 6-bit value of each character of the standard alphabet; -1 for every other byte.
struct AlphabetTable {
    signed char value[256] = {};
    constexpr AlphabetTable() {
        for (signed char& v : value) v = -1;
        const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            value[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
    }
};
constexpr AlphabetTable kAlphabet;

int ValueOf(char c) {
    return kAlphabet.value[static_cast<unsigned char>(c)];
}

// OpenSSL's block functions take int lengths; larger inputs are refused rather than cut.
constexpr std::size_t kMaxBytes = INT_MAX / 4 * 3 - 3;

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    if (bytes.size() > kMaxBytes) throw std::length_error("Base64: input too large");
    std::string out((bytes.size() + 2) / 3 * 4 + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()),
                            static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    // Level texts are one line; only texts with blanks in them are copied without the blanks.
    std::string withoutBlanks;
    std::string_view clean = text;
    if (std::any_of(text.begin(), text.end(), IsIgnored)) {
        withoutBlanks.resize(text.size());
        auto end = std::remove_copy_if(text.begin(), text.end(), withoutBlanks.begin(), IsIgnored);
        withoutBlanks.erase(end, withoutBlanks.end());
        clean = withoutBlanks;
    }
    if (clean.size() % 4 != 0 || clean.size() > INT_MAX) return std::nullopt;

    std::size_t padding = 0;
    while (padding < 2 && padding < clean.size() && clean[clean.size() - 1 - padding] == '=')
        ++padding;
    const std::size_t data = clean.size() - padding;
    std::string out(data / 4 * 3 + (padding == 0 ? 0 : 3 - padding), '\0');
    char* dst = out.data();
    // Whole groups of four characters first, then the two or three of a padded last group.
    const auto* in = reinterpret_cast<const unsigned char*>(clean.data());
    const std::size_t whole = data / 4 * 4;
    for (std::size_t i = 0; i < whole; i += 4) {
        const int a = kAlphabet.value[in[i]], b = kAlphabet.value[in[i + 1]];
        const int c = kAlphabet.value[in[i + 2]], d = kAlphabet.value[in[i + 3]];
        if ((a | b | c | d) < 0) return std::nullopt;
        const auto group = static_cast<std::uint32_t>(a << 18 | b << 12 | c << 6 | d);
        *dst++ = static_cast<char>(group >> 16);
        *dst++ = static_cast<char>(group >> 8);
        *dst++ = static_cast<char>(group);
    }
    std::uint32_t bits = 0;
    for (std::size_t i = whole; i < data; ++i) {
        const int v = ValueOf(clean[i]);
        if (v < 0) return std::nullopt;
        bits = (bits << 6) | static_cast<std::uint32_t>(v);
    }
    // The last group stands for one byte ("xx==") or two ("xxx=").
    if (padding == 2) *dst++ = static_cast<char>(bits >> 4);
    if (padding == 1) {
        *dst++ = static_cast<char>(bits >> 10);
        *dst++ = static_cast<char>(bits >> 2);
    }
    return out;
}

}  // namespace Wyx::Json
