#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "game/publisher/publisher_sdk.h"

// Our stand-in for the publisher's SDK. It sends nothing anywhere: every call becomes one JSON
// line in "publisher.log" in the user's data folder ({"time", "operation", then "location",
// "mission", "parameters" or "ready" where the call has them}). Rewarded adverts are always
// ready; interstitial and rewarded adverts show the full-screen placeholder for two seconds of
// unscaled game time and then call back (a rewarded one as earned).
class RecordingPublisherSdk : public PublisherSdk {
  public:
    static constexpr const char* kLogFile = "publisher.log";

    // The file the calls go to.
    static std::filesystem::path LogPath();

    void CoreSetUp() override;
    void BannerShow() override;
    void BannerHide() override;
    void InterstitialShow(const std::string& location, std::function<void()> onContinue) override;
    bool RewardedReady() override;
    void RewardedShow(const std::string& location, std::function<void(bool)> onResult) override;
    void MissionStarted(int mission, const ParameterMap& parameters) override;
    void MissionFailed(const ParameterMap& parameters) override;
    void MissionComplete(const ParameterMap& parameters) override;

  private:
    void Record(const char* operation, nlohmann::ordered_json details = nlohmann::ordered_json::object());
    void ShowAdvert(const char* kind, const std::string& location, std::function<void()> done);

    bool warned_ = false;
};
