#pragma once

#include <string_view>

namespace cupslide {

// How edges are smoothed. Multisampling (4×) is the best look and cheap on a GPU, but on a
// software rasteriser it costs more than the whole scene; there the frame is drawn without it
// and one pass over the finished picture softens the steps along its edges.
enum class Antialiasing {
    Auto,  // chosen from the OpenGL renderer's name (AntialiasingFor)
    Multisample,
    EdgeSmooth,
};

// "auto", "msaa" or "smooth"; false (and `out` untouched) for anything else.
bool ParseAntialiasing(std::string_view text, Antialiasing& out);
// The choice for a renderer: edge smoothing on Mesa's llvmpipe and softpipe, SwiftShader and
// other software rasterisers, and in a browser; multisampling elsewhere.
Antialiasing AntialiasingFor(std::string_view glRenderer);

}  // namespace cupslide
