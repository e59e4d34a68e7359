#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event_list.h"
#include "engine/core/ref.h"

class ZarnAds;
class ZarnEvent;

// The game's one way to the publisher's SDK, on an object that lives across scenes. The first
// bridge registers; one that comes with a later scene removes itself. Its operations are for
// the scene's buttons and event lists: by name, "PushEMissionStart" (its argument is the
// mission number; without one, the level the player's profile holds), "PushEMissionFailed",
// "PushEMissionComplete", "ShowBanner" and "HideBanner".
class ZarnBridgeCtl : public engine::Component {
    ENGINE_COMPONENT(ZarnBridgeCtl)
  public:
    using Events = std::optional<engine::EventList>;

    ZarnBridgeCtl();

    static ZarnBridgeCtl* instance() { return instance_.get(); }

    void PushEMissionStart(int missionID);
    void PushEMissionFailed();
    void PushEMissionComplete();
    void HideBanner();
    void ShowReward(const std::string& stringP, Events eCompleteReward);
    // Do nothing: the advert component shows banners and interstitials itself.
    void ShowBanner();
    void ShowInter(const std::string& stringP, Events eDoneInter);

  protected:
    void Awake() override;

  private:
    static inline engine::Ref<ZarnBridgeCtl> instance_;

    engine::Ref<::ZarnEvent> ZarnEvent;
    engine::Ref<::ZarnAds> ZarnAds;
};
