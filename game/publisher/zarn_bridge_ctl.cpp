/*
 * Offers publisher operations both by name and as direct calls, from one bridge kept across scene
 * loads. The constructor binds the names; Awake claims the shared reference, sets up the SDK and
 * looks up the advert and event components among the children. Mission calls go straight to the
 * SDK with parameters from NewParameters, while ShowReward goes through the child advert component
 * and so needs Awake to have run.
 */
#include "game/publisher/zarn_bridge_ctl.h"

#include <variant>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "game/data/persistent_data.h"
#include "game/publisher/publisher_sdk.h"
#include "game/publisher/zarn_ads.h"
#include "game/publisher/zarn_event.h"

ZarnBridgeCtl::ZarnBridgeCtl() {
    RegisterMethod("PushEMissionStart", [this](const engine::MethodArg& arg) {
        // get_if gives null when the argument holds no int; the profile's level is then read at
        // the time of the call.
        const int* mission = std::get_if<int>(&arg);
        PushEMissionStart(mission ? *mission : Data::PersistentData::Level.Value());
    });
    RegisterMethod("PushEMissionFailed", [this] { PushEMissionFailed(); });
    RegisterMethod("PushEMissionComplete", [this] { PushEMissionComplete(); });
    RegisterMethod("ShowBanner", [this] { ShowBanner(); });
    RegisterMethod("HideBanner", [this] { HideBanner(); });
}

void ZarnBridgeCtl::Awake() {
    // The reference tests false once its bridge is gone, so a later one can take its place.
    if (!instance_) {
        instance_ = engine::Ref<ZarnBridgeCtl>(this);
        engine::GameObject::DontDestroyOnLoad(gameObject());
    } else {
        engine::Object::Destroy(gameObject());
    }
    PublisherSdk::Current().CoreSetUp();
    // The leading :: picks the type, because the member of the same name hides it here.
    ZarnEvent = GetComponentInChildren<::ZarnEvent>();
    ZarnAds = GetComponentInChildren<::ZarnAds>();
}

void ZarnBridgeCtl::PushEMissionStart(int missionID) {
    PublisherSdk::Current().MissionStarted(missionID, PublisherSdk::NewParameters());
}

void ZarnBridgeCtl::PushEMissionFailed() {
    PublisherSdk::Current().MissionFailed(PublisherSdk::NewParameters());
}

void ZarnBridgeCtl::PushEMissionComplete() {
    PublisherSdk::Current().MissionComplete(PublisherSdk::NewParameters());
}

void ZarnBridgeCtl::HideBanner() {
    PublisherSdk::Current().BannerHide();
}

void ZarnBridgeCtl::ShowReward(const std::string& stringP, Events eCompleteReward) {
    ZarnAds->OnRewardedAdsButtonClicked(stringP, std::move(eCompleteReward));
}

void ZarnBridgeCtl::ShowBanner() {}

void ZarnBridgeCtl::ShowInter(const std::string&, Events) {}

ENGINE_REGISTER_COMPONENT(ZarnBridgeCtl, "Game.Publisher.ZarnBridgeCtl", "game")
