// A stored preference value: whatever text the store holds under a key, each typed value reads
// it as a value or as its default with a warning, never worse; and a value it reads writes
// back as a text that reads as the same value. The first byte picks the type.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "lib/prefs/prefs_text.h"
#include "lib/prefs/prefs_value.h"

namespace {

using namespace lib::tuvo::PersistentDataObject;

template <class T>
bool Same(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>)
        return std::memcmp(&a, &b, sizeof a) == 0 || (a != a && b != b);
    else
        return a == b;
}

template <class T>
void ReadAs(const std::string& text, const T& fallback) {
    if (auto value = PrefsText<T>::Read(text)) {
        const auto back = PrefsText<T>::Read(PrefsText<T>::Write(*value));
        if (!back || !Same(*back, *value)) std::abort();
    }
    engine::PlayerPrefs::SetString("Fuzzed", text);
    const PrefsValue<T> stored("Fuzzed", fallback);
    const T value = stored.Value();
    if (!PrefsText<T>::Read(text) && !Same(value, fallback)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::PlayerPrefs::Open(":memory:");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::LogCapture quiet;  // an unreadable value is a warning
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            ReadAs<bool>(text, true);
            break;
        case 1:
            ReadAs<int>(text, 7);
            break;
        case 2:
            ReadAs<float>(text, 0.5f);
            break;
        default:
            ReadAs<std::string>(text, "none");
            break;
    }
    quiet.Clear();
    return 0;
}
