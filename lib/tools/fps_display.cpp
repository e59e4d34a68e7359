/*
 * Averages the unscaled frame time on each update and turns it into text and layout only when the
 * label is asked for. Starting also sets the application's target rate to 60.
 */
#include "lib/tools/fps_display.h"

#include <cmath>
#include <cstdio>

#include "engine/camera/screen.h"
#include "engine/core/component_registry.h"
#include "engine/core/time.h"

namespace lib::tuvo {

void FPSDisplay::Start() {
    engine::Application::targetFrameRate(60);
}

void FPSDisplay::Update() {
    // Moves a tenth of the way to the newest frame time, so single spikes are damped; from 0, a
    // first frame of 0.02 s gives 0.002.
    deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
}

OverlayLabel FPSDisplay::Label() const {
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    OverlayLabel label;
    // Integer arithmetic: a height of 1080 gives a band of 21 and a font size of 43.
    label.rect = {0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h * 2 / 100)};
    label.fontSize = h * 2 / 50;
    label.color = engine::Color::yellow();
    // Halves away from zero, as the text formats write them; no rate before the first frame.
    const double ms = std::round(deltaTime * 1000.0 * 10.0) / 10.0;
    const double fps = deltaTime > 0.0f ? std::round(1.0 / deltaTime) : 0.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", ms, fps);
    label.text = text;
    return label;
}

}  // namespace lib::tuvo

ENGINE_REGISTER_COMPONENT(lib::tuvo::FPSDisplay, "lib.tuvo.FPSDisplay", "lib")
