#pragma once

namespace engine {

// Which clock drives a tween. Unscaled tweens ignore Time::timeScale (screen animations run on
// while the game is paused). Stored in templates as numbers.
enum class UpdateType {
    Scaled = 0,
    Unscaled = 1,
};

// How a looping tween starts its next round: from the start again, or back the way it came.
// Stored in templates as numbers.
enum class LoopType {
    Restart = 0,
    Yoyo = 1,
};

}  // namespace engine
