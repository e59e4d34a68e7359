// The level text decoder end to end: Base64, AES-CBC, UTF-8 and the JSON reader, as a level
// file read from the resource folder goes through them. The first byte picks the stage the
// rest is handed to, so every stage also sees input that the one before would have refused.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "lib/serialisation/aes_utility.h"
#include "lib/serialisation/base64.h"
#include "lib/serialisation/read_write_data_json.h"
#include "lib/serialisation/safe_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::LogCapture quiet;  // refusals are logged; the log is not what is fuzzed
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            Wyx::Json::Base64::Decode(text);
            break;
        case 1:
            Wyx::Json::AESUtility::Decrypt(text);
            break;
        case 2:
            Wyx::Json::SafeJson::Parse(text);
            break;
        default:
            Wyx::Json::ReadWriteDataJson::StringToJsonArray(text);
            break;
    }
    quiet.Clear();
    return 0;
}
