#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event_list.h"

// Shows the publisher's adverts: the banner, interstitials, and rewarded adverts whose reward
// raises the listeners of the latest request.
class ZarnAds : public engine::Component {
    ENGINE_COMPONENT(ZarnAds)
  public:
    using Events = std::optional<engine::EventList>;

    void ShowBanner();
    void HideBanner();
    // `eCompleteInter` (if any) is raised when the game may go on; each call keeps its own.
    void ShowInter(const std::string& stringP, Events eCompleteInter);
    // Replaces the stored list with `eCompleteReward`, then shows a rewarded advert when one
    // is ready; when none is, nothing is shown and nothing is ever raised.
    void OnRewardedAdsButtonClicked(const std::string& stringP, Events eCompleteReward);

  private:
    void OnRewardedAdsResult(bool isSuccess);

    Events _eCompleteReward;
};
