#pragma once

#include <optional>
#include <string>

// The full-screen advert that the recording SDK pretends to show: the app draws it over the
// game while it is up.
class AdvertPlaceholder {
  public:
    struct Showing {
        std::string kind;      // "interstitial" or "rewarded"
        std::string location;  // the caller's location text
    };

    static constexpr int kMilliseconds = 2000;

    static const std::optional<Showing>& Current() { return current_; }
    static void Show(Showing advert) { current_ = std::move(advert); }
    static void Hide() { current_.reset(); }

  private:
    static inline std::optional<Showing> current_;
};
