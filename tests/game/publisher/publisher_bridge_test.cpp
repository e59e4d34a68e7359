/*
 * Builds a small bridge hierarchy from a JSON template over an SDK that only records, then checks
 * which calls reach that SDK and which event lists are raised in return. Calls enter through the
 * bridge, its ads child or its event child and end up in the fake's vectors. An advert finishes
 * only when a test invokes a stored callback, so each test decides the order of requests and
 * results. Engine and SDK are process-wide, so the fixture replaces both around every test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/event_list.h"
#include "engine/core/game_object.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/object_template.h"
#include "game/publisher/publisher_sdk.h"
#include "game/publisher/zarn_ads.h"
#include "game/publisher/zarn_bridge_ctl.h"
#include "game/publisher/zarn_event.h"

namespace {

// An SDK that notes every call and keeps the rewarded result callbacks for the test to answer.
class FakeSdk : public PublisherSdk {
  public:
    std::vector<std::string> calls;
    // Filled by started, failed and complete alike, while `missions` grows only on started, so the
    // two do not share indexes: start, start, complete, failed leaves four maps but two missions.
    std::vector<ParameterMap> maps;
    std::vector<int> missions;
    // Callbacks stay here after being invoked, which lets a test answer the same advert twice.
    std::vector<std::function<void(bool)>> rewardResults;
    std::vector<std::function<void()>> continues;
    // Only the answer to RewardedReady; RewardedShow does not look at it, so a show made despite
    // false would still turn up in `calls`.
    bool ready = true;

    void CoreSetUp() override { calls.push_back("set-up"); }
    void BannerShow() override { calls.push_back("banner show"); }
    void BannerHide() override { calls.push_back("banner hide"); }
    void InterstitialShow(const std::string& location, std::function<void()> c) override {
        calls.push_back("interstitial " + location);
        continues.push_back(std::move(c));
    }
    bool RewardedReady() override {
        calls.push_back("ready?");
        return ready;
    }
    void RewardedShow(const std::string& location, std::function<void(bool)> r) override {
        calls.push_back("rewarded " + location);
        rewardResults.push_back(std::move(r));
    }
    void MissionStarted(int mission, const ParameterMap& p) override {
        calls.push_back("started");
        missions.push_back(mission);
        maps.push_back(p);
    }
    void MissionFailed(const ParameterMap& p) override {
        calls.push_back("failed");
        maps.push_back(p);
    }
    void MissionComplete(const ParameterMap& p) override {
        calls.push_back("complete");
        maps.push_back(p);
    }
};

constexpr const char* kBridge = R"({"name": "Bridge", "components": [{"type": "ZarnBridgeCtl"}],
    "children": [{"name": "Ads", "components": [{"type": "ZarnAds"}]},
                 {"name": "Events", "components": [{"type": "ZarnEvent"}]}]})";

class PublisherBridgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        auto fake = std::make_unique<FakeSdk>();
        // Taken before the move, which hands ownership over and leaves `fake` empty. The pointer
        // is for use only until TearDown replaces the SDK.
        sdk_ = fake.get();
        PublisherSdk::Use(std::move(fake));
        bridgeTemplate_ = engine::ObjectTemplate::FromText(kBridge, "bridge");
        ASSERT_TRUE(bridgeTemplate_);
    }
    void TearDown() override {
        engine::Engine::Reset();
        PublisherSdk::Use(nullptr);
    }
    ZarnBridgeCtl* NewBridge() {
        return engine::Instantiate(*bridgeTemplate_)->GetComponent<ZarnBridgeCtl>();
    }
    // A list that notes `tag` when raised.
    engine::EventList Noting(std::string tag) {
        // The listener holds `this` and its own copy of the tag, so a list may outlive the local
        // `tag` but must not be raised after the fixture is gone.
        engine::EventList list;
        list.AddListener([this, tag] { raised_.push_back(tag); });
        return list;
    }

    FakeSdk* sdk_ = nullptr;
    std::shared_ptr<engine::ObjectTemplate> bridgeTemplate_;
    std::vector<std::string> raised_;
};

TEST_F(PublisherBridgeTest, TheFirstBridgeRegistersAndOneFromALaterSceneRemovesItself) {
    ZarnBridgeCtl* first = NewBridge();
    EXPECT_EQ(ZarnBridgeCtl::instance(), first);
    EXPECT_TRUE(first->gameObject()->dontDestroyOnLoad());

    ZarnBridgeCtl* second = NewBridge();
    // The Ref turns false once the object is destroyed, whereas `second` would merely dangle, so
    // it has to be taken before the step.
    engine::Ref<engine::GameObject> secondObject(second->gameObject());
    EXPECT_EQ(sdk_->calls, (std::vector<std::string>{"set-up", "set-up"})) << "set up again";
    engine::Engine::Step(0.01f);
    EXPECT_FALSE(secondObject) << "removed at the end of the frame";
    EXPECT_EQ(ZarnBridgeCtl::instance(), first);

    // Takes effect at once, unlike the second bridge's removal, so the third can be made without a
    // step in between.
    engine::Object::DestroyImmediate(first->gameObject());
    ZarnBridgeCtl* third = NewBridge();
    EXPECT_EQ(ZarnBridgeCtl::instance(), third) << "a destroyed bridge no longer counts";
}

TEST_F(PublisherBridgeTest, ProgressGoesToTheSdkWithAFreshEmptyMapEachTime) {
    ZarnBridgeCtl* bridge = NewBridge();
    // Creating the bridge has already noted "set-up"; clearing lets the comparisons below cover
    // the test's own calls alone.
    sdk_->calls.clear();
    bridge->PushEMissionStart(3);
    bridge->PushEMissionStart(3);
    bridge->PushEMissionComplete();
    bridge->PushEMissionFailed();
    EXPECT_EQ(sdk_->calls, (std::vector<std::string>{"started", "started", "complete", "failed"}));
    EXPECT_EQ(sdk_->missions, (std::vector<int>{3, 3}));
    // Stricter than asking for emptiness: a null JSON value is empty too, but does not equal an
    // empty object.
    for (const auto& map : sdk_->maps) EXPECT_EQ(map, nlohmann::ordered_json::object());

    // Scene event lists reach the same operations by name.
    engine::EventList scene;
    scene.AddPersistentCall(bridge->gameObject(), "PushEMissionStart", 7);
    scene.AddPersistentCall(bridge->gameObject(), "PushEMissionComplete");
    scene.AddPersistentCall(bridge->gameObject(), "HideBanner");
    scene.Invoke();
    // The 7 bound in the list arrives as the mission number, and "banner hide" coming last shows
    // that the calls ran through to the third.
    EXPECT_EQ(sdk_->missions.back(), 7);
    EXPECT_EQ(sdk_->calls.back(), "banner hide");

    // The event sender passes the caller's parameters on unchanged.
    auto* events = bridge->GetComponentInChildren<ZarnEvent>();
    events->PushEMissionStart(5, {{"stars", 2}});
    EXPECT_EQ(sdk_->maps.back(), (nlohmann::ordered_json{{"stars", 2}}));
}

TEST_F(PublisherBridgeTest, TheBridgesOwnBannerAndInterstitialDoNothing) {
    ZarnBridgeCtl* bridge = NewBridge();
    sdk_->calls.clear();
    bridge->ShowBanner();
    bridge->ShowInter("end", Noting("done"));
    EXPECT_TRUE(sdk_->calls.empty());

    auto* ads = bridge->GetComponentInChildren<ZarnAds>();
    ads->ShowBanner();
    ads->ShowInter("end", Noting("first"));
    ads->ShowInter("home", Noting("second"));
    // A request without a list still reaches the SDK and gets a callback, hence three callbacks
    // but only two tags raised.
    ads->ShowInter("plain", std::nullopt);
    ASSERT_EQ(sdk_->continues.size(), 3u);
    // Answering only after all three requests exposes any shared slot: the later requests would
    // have overwritten "first". The comparison also shows that "done", given to the bridge, was
    // not raised.
    for (auto& c : sdk_->continues) c();
    EXPECT_EQ(raised_, (std::vector<std::string>{"first", "second"})) << "each keeps its own list";
    EXPECT_EQ(sdk_->calls.front(), "banner show");
}

TEST_F(PublisherBridgeTest, RewardedRequestsRaiseTheLatestListOnlyWhenEarned) {
    ZarnBridgeCtl* bridge = NewBridge();
    auto* ads = bridge->GetComponentInChildren<ZarnAds>();

    // Two requests before the first result: the first advert's reward raises the second list.
    bridge->ShowReward("revive", Noting("first"));
    bridge->ShowReward("coins", Noting("second"));
    ASSERT_EQ(sdk_->rewardResults.size(), 2u);
    sdk_->rewardResults[0](true);
    EXPECT_EQ(raised_, std::vector<std::string>{"second"});
    sdk_->rewardResults[1](false);
    EXPECT_EQ(raised_, std::vector<std::string>{"second"}) << "a reward not earned raises nothing";

    // Nothing ready: nothing is shown, yet the new list replaces the stored one.
    sdk_->ready = false;
    sdk_->calls.clear();
    // No show follows the readiness question, so `rewardResults` still has two entries and the old
    // second callback is the one answered below.
    ads->OnRewardedAdsButtonClicked("skip", Noting("third"));
    EXPECT_EQ(sdk_->calls, std::vector<std::string>{"ready?"});
    // This callback was made for "coins" and already answered false, yet it raises "third": the
    // list is looked up when the result arrives, not when the advert is requested.
    sdk_->rewardResults[1](true);
    EXPECT_EQ(raised_, (std::vector<std::string>{"second", "third"}));
}

TEST_F(PublisherBridgeTest, AResultAfterTheAdvertsObjectIsGoneIsIgnored) {
    ZarnBridgeCtl* bridge = NewBridge();
    bridge->ShowReward("revive", Noting("reward"));
    // Takes the ads child along with the root while the fake still holds the callback, so the late
    // result arrives with no component left to receive it.
    engine::Object::DestroyImmediate(bridge->gameObject());
    sdk_->rewardResults[0](true);
    EXPECT_TRUE(raised_.empty());
}

}  // namespace
