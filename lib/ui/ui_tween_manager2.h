#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/tween/tween_animation.h"

namespace lib::tuvo::UI::Tween {

// The animations of one id below a root, played together: a panel's show set or its hide set.
// It reports once, when the member with the greatest delay plus duration completes.
class UITweenManager2 {
  public:
    UITweenManager2() = default;
    // The longest member calls back into this very set.
    UITweenManager2(const UITweenManager2&) = delete;
    UITweenManager2& operator=(const UITweenManager2&) = delete;

    // Gathers the members: every TweenAnimation on `parent` and its descendants (inactive ones
    // included), in hierarchy order, that is active, lasts more than 0 s and has exactly the id
    // `id`. Members are made replayable and independent of the game's time scale, and the
    // longest one's completion list is replaced by this set's listener.
    void InitTween(engine::GameObject* parent, std::string id);
    // Restarts every member from its beginning and calls `onDone` once the longest has
    // completed. A set never initialised calls `onDone` at once; a set without members never.
    void Play(std::function<void()> onDone);
    // Pauses every member where it is.
    void StopAllTween();

    const std::string& id() const { return tweenId; }
    std::size_t memberCount() const { return tweens ? tweens->size() : 0; }
    engine::TweenAnimation* longest() const { return longestTween.get(); }

  protected:
    engine::Ref<engine::GameObject> parent;
    std::optional<std::vector<engine::Ref<engine::TweenAnimation>>> tweens;
    engine::Ref<engine::TweenAnimation> longestTween;
    std::string tweenId;

  private:
    // The callback of the latest Play. The longest member's listener reaches it through a weak
    // handle, so an animation that outlives its panel calls nothing.
    std::shared_ptr<std::function<void()>> onPlayComplete =
        std::make_shared<std::function<void()>>();
};

}  // namespace lib::tuvo::UI::Tween
