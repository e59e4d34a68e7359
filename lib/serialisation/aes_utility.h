#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Wyx::Json {

// The level file cipher: AES-CBC with PKCS#7 padding under one key and IV, written as Base64.
// Key and IV come from the settings "cipher.key" / "cipher.iv" on first use; the level tool may
// replace them for one run. The key and IV are never written to the log.
class AESUtility {
  public:
    static constexpr std::string_view KeySetting = "cipher.key";
    static constexpr std::string_view IVSetting = "cipher.iv";
    // The values files written by this game use when the settings do not name others.
    static constexpr std::string_view DefaultKey = "73915046288264173950628471930562";
    static constexpr std::string_view DefaultIV = "5820374619283746";

    // Base64 of the encrypted UTF-8 bytes. Throws std::runtime_error when no valid key and IV
    // are set, so that nothing is ever written under a broken cipher.
    static std::string Encrypt(std::string_view plainText);
    // The plain text, without a leading byte-order mark; none (and one error line) when the text
    // is not Base64, does not decrypt under the key and IV, or no valid cipher is set.
    static std::optional<std::string> Decrypt(std::string_view cipherText);

    // Uses the bytes of `key` (16, 24 or 32 of them) and `iv` (16). Invalid lengths log an error
    // and leave no cipher set, so later calls fail instead of using the wrong one.
    static bool SetKeyIV(std::string_view key, std::string_view iv);
    // Reads the key and IV from the settings again (defaults above when they are absent).
    static bool UseSettings();
};

}  // namespace Wyx::Json
