#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

// The publisher's SDK as the bridge sees it: adverts and mission progress events. Every
// operation is static in spirit: one SDK serves the whole run. The game uses whatever Use()
// installed, and a RecordingPublisherSdk until then. Callbacks come back on the main thread.
class PublisherSdk {
  public:
    // Text keys, values of any kind: a JSON object.
    using ParameterMap = nlohmann::ordered_json;

    virtual ~PublisherSdk() = default;

    // Prepares the SDK; safe to call more than once.
    virtual void CoreSetUp() = 0;
    virtual void BannerShow() = 0;
    virtual void BannerHide() = 0;
    // A full-screen advert; `onContinue` is called when the game may go on.
    virtual void InterstitialShow(const std::string& location, std::function<void()> onContinue) = 0;
    virtual bool RewardedReady() = 0;
    // A rewarded advert; `onResult` tells whether the reward was earned.
    virtual void RewardedShow(const std::string& location, std::function<void(bool)> onResult) = 0;
    virtual void MissionStarted(int mission, const ParameterMap& parameters) = 0;
    virtual void MissionFailed(const ParameterMap& parameters) = 0;
    virtual void MissionComplete(const ParameterMap& parameters) = 0;

    static PublisherSdk& Current();
    // Installs `sdk` for the rest of the run (tests install fakes); null puts the default back.
    static void Use(std::unique_ptr<PublisherSdk> sdk);
    // A fresh empty parameter map.
    static ParameterMap NewParameters() { return ParameterMap::object(); }
};
