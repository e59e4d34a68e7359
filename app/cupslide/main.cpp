// The game program. Until the window front end exists it steps the game's scene headless.
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
    int frames = 60;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::atoi(argv[++i]);
    for (int i = 0; i < frames; ++i) engine::Engine::Step(1.0f / 60.0f);
    engine::Debug::Log("cupslide: stepped " + std::to_string(frames) +
                       " frames of an empty scene (headless; the window front end is not built yet)");
    return 0;
}
