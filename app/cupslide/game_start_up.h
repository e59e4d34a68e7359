#pragma once

#include "app/cupslide/program_options.h"

namespace cupslide {

// What runs once before the first frame: the resource folder, preference store and random
// seed the options name, the start-up hooks (level texts, object templates, content and shape
// definitions, the player profile), then the game scene. False (after an error
// line) when the scene cannot be loaded.
bool StartUpGame(const ProgramOptions& options);

}  // namespace cupslide
