#pragma once

#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// The full-screen advert that the recording SDK pretends to show: a canvas above every other
// (the template "Publisher/AdvertPlaceholder") that the app draws like any screen and that
// takes every tap while it is up. It lives across scene changes until it is hidden.
class AdvertPlaceholder {
  public:
    struct Showing {
        std::string kind;      // "interstitial" or "rewarded"
        std::string location;  // the caller's location text
    };

    static constexpr int kMilliseconds = 2000;
    static constexpr const char* kTemplate = "Publisher/AdvertPlaceholder";

    static const std::optional<Showing>& Current() { return current_; }
    // The screen's object, none while hidden (or when the template could not be loaded).
    static engine::GameObject* Screen() { return screen_.get(); }
    // Shows `advert`, replacing one already up.
    static void Show(Showing advert);
    static void Hide();

  private:
    static inline std::optional<Showing> current_;
    static inline engine::Ref<engine::GameObject> screen_;
};
