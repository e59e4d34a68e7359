#include "app/platform/antialiasing.h"

namespace cupslide {

bool ParseAntialiasing(std::string_view text, Antialiasing& out) {
    if (text == "auto")
        out = Antialiasing::Auto;
    else if (text == "msaa")
        out = Antialiasing::Multisample;
    else if (text == "smooth")
        out = Antialiasing::EdgeSmooth;
    else
        return false;
    return true;
}

Antialiasing AntialiasingFor(std::string_view glRenderer) {
    // A browser names every GPU so; WebGL cannot resolve a multisampled frame into the page's
    // canvas (a blit there needs the canvas's own format and no samples of its own).
    if (glRenderer == "WebKit WebGL") return Antialiasing::EdgeSmooth;
    for (std::string_view software : {"llvmpipe", "softpipe", "SwiftShader", "Software"})
        if (glRenderer.find(software) != std::string_view::npos) return Antialiasing::EdgeSmooth;
    return Antialiasing::Multisample;
}

}  // namespace cupslide
