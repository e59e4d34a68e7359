#include "lib/serialisation/base64.h"

#include <openssl/evp.h>

#include <climits>
#include <stdexcept>

namespace Wyx::Json {
namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

bool IsIgnored(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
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
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (!IsIgnored(c)) clean.push_back(c);
    if (clean.size() % 4 != 0 || clean.size() > INT_MAX) return std::nullopt;

    std::size_t padding = 0;
    while (padding < 2 && padding < clean.size() && clean[clean.size() - 1 - padding] == '=')
        ++padding;
    for (std::size_t i = 0; i + padding < clean.size(); ++i)
        if (!IsAlphabet(clean[i])) return std::nullopt;

    std::string out(clean.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(clean.data()),
                            static_cast<int>(clean.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts the zero bytes that the padding stands for; they are not data.
    out.resize(static_cast<std::size_t>(n) - padding);
    return out;
}

}  // namespace Wyx::Json
