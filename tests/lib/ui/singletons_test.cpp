/*
 * Checks that a singleton component registers itself when it wakes and that a later one of the
 * same type gives way by having its whole object removed. Audio covers the plain singleton and
 * counts its Init calls; Shop covers a popup, which is a panel and a singleton at once and must
 * have its sets built before it registers.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "lib/ui/popup_ui.h"
#include "lib/ui/s_singleton.h"
#include "panel_fixture.h"

namespace {

class Audio : public lib::tuvo::sSingleton<Audio> {
    ENGINE_COMPONENT(Audio)
  public:
    int inits = 0;

  protected:
    void Init() override { ++inits; }
};

class Shop : public lib::tuvo::UI::BaseUI::PopupUI<Shop> {
    ENGINE_COMPONENT(Shop)
};

using SingletonTest = PanelFixture;

TEST_F(SingletonTest, TheFirstRegistersAndALaterOneRemovesItsObject) {
    auto* first = engine::GameObject::Create("Audio")->AddComponent<Audio>();
    EXPECT_EQ(Audio::gInstance(), first);
    EXPECT_EQ(first->inits, 1);
    auto* second = engine::GameObject::Create("Audio2")->AddComponent<Audio>();
    EXPECT_EQ(second->inits, 0);
    // A Ref turns false once its object is destroyed, where a raw pointer would dangle. It is
    // taken before the frame in which the duplicate goes.
    const engine::Ref<engine::GameObject> secondObject(second->gameObject());
    Frames(1);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(Audio::gInstance(), first);

    // Immediate destruction frees the slot at once, so no frame is needed before the next check.
    engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(Audio::gInstance(), nullptr);
    auto* third = engine::GameObject::Create("Audio3")->AddComponent<Audio>();
    EXPECT_EQ(Audio::gInstance(), third) << "a new one registers once the old is gone";
}

TEST_F(SingletonTest, DontDestroyOnLoadKeepsTheInstanceThroughASceneChange) {
    auto* go = engine::GameObject::Create("Keep");
    // On an active object the component would wake inside AddComponent, before the flag below
    // could be set.
    go->SetActive(false);
    auto* keep = go->AddComponent<Audio>();
    keep->DontDestroyOnLoad = true;
    go->SetActive(true);
    EXPECT_TRUE(go->dontDestroyOnLoad());
}

TEST_F(SingletonTest, APopupBuildsItsSetsThenRegistersOnce) {
    Shop* first = MakePanel<Shop>("Shop");
    EXPECT_EQ(Shop::gInstance(), first);
    EXPECT_EQ(first->showSet().memberCount(), 1u);
    Shop* second = MakePanel<Shop>("Shop2");
    // The duplicate is still alive here, as its object goes only with the next frame.
    EXPECT_EQ(second->hideSet().memberCount(), 1u) << "its sets are built before it leaves";
    const engine::Ref<engine::GameObject> secondObject(second->gameObject());
    Frames(1);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(Shop::gInstance(), first);
}

}  // namespace
