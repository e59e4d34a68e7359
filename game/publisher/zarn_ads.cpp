/*
 * Forwards advert requests to the current publisher SDK and raises the caller's listeners when the
 * advert reports back: an interstitial's listeners travel inside its callback, while a rewarded
 * advert's wait in a member of the component.
 */
#include "game/publisher/zarn_ads.h"

#include "engine/core/component_registry.h"
#include "engine/core/ref.h"
#include "game/publisher/publisher_sdk.h"

void ZarnAds::ShowBanner() {
    PublisherSdk::Current().BannerShow();
}

void ZarnAds::HideBanner() {
    PublisherSdk::Current().BannerHide();
}

void ZarnAds::ShowInter(const std::string& stringP, Events eCompleteInter) {
    PublisherSdk::Current().InterstitialShow(stringP, [eCompleteInter] {
        if (eCompleteInter) eCompleteInter->Invoke();
    });
}

void ZarnAds::OnRewardedAdsButtonClicked(const std::string& stringP, Events eCompleteReward) {
    // Stored before the readiness check, so a refused request still replaces the earlier list.
    _eCompleteReward = std::move(eCompleteReward);
    PublisherSdk& sdk = PublisherSdk::Current();
    if (!sdk.RewardedReady()) return;
    // The result may come after this component is gone (a scene change during the advert).
    sdk.RewardedShow(stringP, [self = engine::Ref<ZarnAds>(this)](bool isSuccess) {
        if (self) self->OnRewardedAdsResult(isSuccess);
    });
}

void ZarnAds::OnRewardedAdsResult(bool isSuccess) {
    if (isSuccess && _eCompleteReward) _eCompleteReward->Invoke();
}

ENGINE_REGISTER_COMPONENT(ZarnAds, "Game.Publisher.ZarnAds", "game")
