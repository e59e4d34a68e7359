/*
 * Gathers the tween animations below a root that share an id and replays them as one group.
 * InitTween builds the list and hangs a listener on the longest member; Play then only swaps the
 * callback that listener reads, so the wiring is done once per InitTween. Members are held by
 * reference and looked up again at each use.
 */
#include "lib/ui/ui_tween_manager2.h"

#include <limits>
#include <utility>

#include "engine/core/event_list.h"
#include "engine/tween/tween_options.h"

namespace lib::tuvo::UI::Tween {

void UITweenManager2::InitTween(engine::GameObject* root, std::string id) {
    parent = root;
    tweenId = std::move(id);
    // Even an empty list marks the set as initialised, which Play tells apart from no list at all.
    tweens.emplace();
    longestTween.reset();
    float best = std::numeric_limits<float>::lowest();
    for (engine::TweenAnimation* a : root->GetComponentsInChildren<engine::TweenAnimation>(true)) {
        if (!a->isActive || !(a->duration > 0.0f) || a->id != tweenId) continue;
        a->autoGenerate = false;
        a->autoPlay = false;
        a->loops = 1;
        a->updateType = engine::UpdateType::Unscaled;
        a->autoKill = false;
        const float total = a->delay + a->duration;
        // Strictly greater, so on a tie the first in hierarchy order reports: 0.5 + 0.5 stays
        // ahead of a later 0.25 + 0.75.
        if (total > best) {
            longestTween = a;
            best = total;
        }
        tweens->emplace_back(a);
    }
    if (engine::TweenAnimation* last = longestTween.get()) {
        // Listeners wired on the longest member's own list are dropped: the set reports for it.
        last->onComplete = engine::EventList();
        last->onComplete.AddListener([slot = std::weak_ptr(onPlayComplete)] {
            if (const auto onDone = slot.lock(); onDone && *onDone) (*onDone)();
        });
    }
}

void UITweenManager2::Play(std::function<void()> onDone) {
    if (!tweens) {
        if (onDone) onDone();
        return;
    }
    *onPlayComplete = std::move(onDone);
    StopAllTween();
    for (const auto& member : *tweens) {
        engine::TweenAnimation* a = member.get();
        if (!a) continue;  // its object was destroyed since
        // InitTween turned autoGenerate off, so a member may not have its tween yet.
        if (!a->hasTween()) a->CreateTween();
        a->RestartById(tweenId);
        a->PlayById(tweenId);
    }
}

void UITweenManager2::StopAllTween() {
    if (!tweens) return;
    for (const auto& member : *tweens)
        if (engine::TweenAnimation* a = member.get()) a->Pause();
}

}  // namespace lib::tuvo::UI::Tween
