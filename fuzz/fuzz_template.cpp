// The template and scene file reader: the first byte says whether the rest is read as an object
// template (and, when it reads, copied into the running scene and destroyed again) or as a
// scene file that replaces the running scene. Nested templates come from the shipped
// resource folder.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/resources/resources.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/object_template.h"
#include "engine/templates/scene_loader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Engine::Reset();
    engine::Resources::SetRoot(std::string(CUPSLIDE_SOURCE_DIR) + "/resources");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::LogCapture quiet;  // a refused file gives one error line
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        if (auto objTemplate = engine::ObjectTemplate::FromText(text, "fuzz.json"))
            if (engine::GameObject* copy = engine::Instantiate(*objTemplate)) {
                engine::Engine::Step(1.0f / 60);
                engine::Object::DestroyImmediate(copy);
            }
    } else if (engine::SceneLoader::LoadText(text, "fuzz.json")) {
        engine::Engine::Step(1.0f / 60);
        engine::Engine::scene().Clear(false);
    }
    quiet.Clear();
    return 0;
}
