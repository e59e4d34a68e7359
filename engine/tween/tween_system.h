#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween_core.h"

namespace engine {

// Advances every tween once per frame, after delayed calls and routines. It joins the engine's
// frame the first time it is used and forgets all tweens when the engine resets.
class TweenSystem final : public FrameSystem {
  public:
    static TweenSystem& Get();

    // Takes the tween into the frame loop; it first advances in the frame after this one.
    void Add(std::shared_ptr<TweenCore> tween);
    // Every tween still in the loop (killed ones leave at the end of the frame's pass).
    template <class F>
    void ForEach(F&& visit) const {
        for (const auto& t : tweens_)
            if (!t->killed) visit(t);
    }
    std::size_t size() const { return tweens_.size(); }

    void AfterDelayedWork() override;
    void Reset() override;

    // Marks the tween complete (removing it unless it is kept) and raises its completion at
    // the engine's callback boundary.
    static void Complete(TweenCore& tween);
    // Kill-with-complete: jumps to the end value and completes, unless it already had.
    static void Finish(TweenCore& tween);

  private:
    TweenSystem() = default;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace engine
