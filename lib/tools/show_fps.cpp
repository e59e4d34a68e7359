/*
 * Counts frames over unscaled time and turns them into a rate for an on-screen label. Update
 * renews the rate once more than half a second has gathered, and Label builds its text from the
 * latest figure, which is 0 until the first such window closes.
 */
#include "lib/tools/show_fps.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/camera/screen.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/number_text.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

void ShowFps::Awake() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    UpdateLayout();
}

void ShowFps::UpdateLayout() {
    screenLongSide = std::max(engine::Screen::width(), engine::Screen::height());
    // Whole-number division: a long side of 1920 gives a 192 × 64 box and a font size of 52.
    boxRect = {1.0f, 1.0f, static_cast<float>(screenLongSide / 10),
               static_cast<float>(screenLongSide / 30)};
    style.fontSize = static_cast<int>(screenLongSide / 36.8);
    style.textColor = engine::Color::white();
}

void ShowFps::Update() {
    ++frameCount;
    elapsedTime += engine::Time::unscaledDeltaTime();
    if (elapsedTime <= 0.5f) return;
    // Rounded to one decimal: 31 frames in 0.52 s make 59.615, kept as 59.6.
    frameRate = std::round(frameCount / static_cast<double>(elapsedTime) * 10.0) / 10.0;
    frameCount = 0;
    elapsedTime = 0.0f;
    // Only the longer side matters, so swapping width and height leaves the layout alone.
    if (std::max(engine::Screen::width(), engine::Screen::height()) != screenLongSide) UpdateLayout();
}

lib::tuvo::OverlayLabel ShowFps::Label() const {
    char rate[32];
    const auto written = engine::FloatToChars(rate, rate + sizeof rate, frameRate);
    lib::tuvo::OverlayLabel label;
    label.rect = boxRect;
    label.box = true;
    label.fontSize = style.fontSize;
    label.color = style.textColor;
    label.text = " " + std::string(rate, written.ptr) + "fps";
    return label;
}

ENGINE_REGISTER_COMPONENT(ShowFps, "ShowFps", "lib")
