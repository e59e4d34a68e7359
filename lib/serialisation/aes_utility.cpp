/*
 * Encrypts text to Base64 and decrypts it again under one key and IV shared by the whole process.
 * Encrypt and Decrypt fetch that pair through Current, which loads the settings unless SetKeyIV
 * has already run, and both pass it to RunCipher. Base64 is applied after encrypting and undone
 * before decrypting. Failures differ by direction: Encrypt throws, while Decrypt logs an error and
 * returns none.
 */
#include "lib/serialisation/aes_utility.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "lib/serialisation/base64.h"

namespace Wyx::Json {
namespace {

struct CipherState {
    bool loaded = false;  // settings are read on first use, after the resource root is known
    // True only once both lengths have passed. Loaded but not valid means a pair was refused, and
    // Encrypt and Decrypt then fail without reading the settings again.
    bool valid = false;
    std::string key;
    std::string iv;
};

CipherState& State() {
    static CipherState state;
    return state;
}

const CipherState& Current() {
    if (!State().loaded) AESUtility::UseSettings();
    return State();
}

// The key length alone selects the AES variant. The default case stands for 32 bytes, the one
// other length SetKeyIV accepts.
const EVP_CIPHER* CipherFor(std::size_t keyBytes) {
    switch (keyBytes) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        default:
            return EVP_aes_256_cbc();
    }
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* Bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

// Runs the whole input through AES-CBC in one go; none when OpenSSL reports a failure, which
// on decryption means bad padding (a wrong key or a damaged text).
std::optional<std::string> RunCipher(const CipherState& c, std::string_view input, bool encrypt) {
    if (input.size() > INT_MAX - 32) return std::nullopt;  // OpenSSL counts in int
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), CipherFor(c.key.size()), nullptr, Bytes(c.key), Bytes(c.iv),
                          encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes, so 16 spare bytes are enough: 20 bytes of input become 32, and
    // 32 become 48.
    std::string out(input.size() + 16, '\0');
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int last = 0;
    // Update writes the whole blocks and Final the last, padded one behind them. For 20 bytes when
    // encrypting, `written` is 16 and `last` is 16, and the resize below keeps the sum, 32.
    if (EVP_CipherUpdate(ctx.get(), dst, &written, Bytes(input), static_cast<int>(input.size())) !=
            1 ||
        EVP_CipherFinal_ex(ctx.get(), dst + written, &last) != 1)
        return std::nullopt;
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";

}  // namespace

bool AESUtility::SetKeyIV(std::string_view key, std::string_view iv) {
    CipherState& s = State();
    // The old pair is cleared before the checks, so a refused key cannot leave the previous one in
    // use. Setting `loaded` at once keeps Current from replacing a pair given here with the one
    // from the settings.
    s = CipherState{};
    s.loaded = true;
    if (key.size() != 16 && key.size() != 24 && key.size() != 32) {
        engine::Debug::LogError("AESUtility: the cipher key must be 16, 24 or 32 bytes, not " +
                                std::to_string(key.size()) +
                                "; level texts can be neither read nor written");
        return false;
    }
    if (iv.size() != 16) {
        engine::Debug::LogError("AESUtility: the cipher IV must be 16 bytes, not " +
                                std::to_string(iv.size()) +
                                "; level texts can be neither read nor written");
        return false;
    }
    s.key = std::string(key);
    s.iv = std::string(iv);
    s.valid = true;
    return true;
}

bool AESUtility::UseSettings() {
    return SetKeyIV(engine::Settings::GetString(std::string(KeySetting), std::string(DefaultKey)),
                    engine::Settings::GetString(std::string(IVSetting), std::string(DefaultIV)));
}

std::string AESUtility::Encrypt(std::string_view plainText) {
    const CipherState& c = Current();
    if (!c.valid) throw std::runtime_error("AESUtility: no valid cipher key and IV are set");
    std::optional<std::string> cipher = RunCipher(c, plainText, true);
    if (!cipher) throw std::runtime_error("AESUtility: encryption failed");
    // Empty text still encrypts to one full padding block, 16 bytes, which becomes 24 Base64
    // characters.
    return Base64::Encode(*cipher);
}

std::optional<std::string> AESUtility::Decrypt(std::string_view cipherText) {
    const CipherState& c = Current();
    if (!c.valid) {
        engine::Debug::LogError("AESUtility: cannot decrypt, no valid cipher key and IV are set");
        return std::nullopt;
    }
    std::optional<std::string> bytes = Base64::Decode(cipherText);
    if (!bytes) {
        engine::Debug::LogError("AESUtility: cannot decrypt, the text is not valid Base64");
        return std::nullopt;
    }
    // An empty text passes the Base64 step as zero bytes and fails here, because padded cipher
    // text has at least one block.
    std::optional<std::string> plain = RunCipher(c, *bytes, false);
    if (!plain) {
        engine::Debug::LogError(
            "AESUtility: cannot decrypt, bad padding (the text is damaged or was written under "
            "another key and IV)");
        return std::nullopt;
    }
    if (plain->starts_with(kBom)) plain->erase(0, kBom.size());
    return plain;
}

}  // namespace Wyx::Json
