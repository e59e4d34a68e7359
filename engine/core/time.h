#pragma once

namespace engine {

// Frame clock. Game time is scaled by timeScale; unscaled and real time are not. Under
// Engine::Step(dt) real time advances by dt too, so tests are exact; the app's loop steps with
// the wall clock.
class Time {
public:
    static float deltaTime() { return delta_ * scale_; }
    static float unscaledDeltaTime() { return delta_; }
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static double realtimeSinceStartup() { return unscaledTime_; }
    static float timeScale() { return scale_; }
    static void timeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
    static long long frameCount() { return frames_; }

private:
    friend class Engine;
    static void Advance(float dt) {
        delta_ = dt;
        time_ += static_cast<double>(dt) * scale_;
        unscaledTime_ += dt;
        ++frames_;
    }
    static void Reset() {
        delta_ = 0;
        scale_ = 1;
        time_ = 0;
        unscaledTime_ = 0;
        frames_ = 0;
    }

    static inline float delta_ = 0;
    static inline float scale_ = 1;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline long long frames_ = 0;
};

// Process-wide application settings the game asks for.
class Application {
public:
    // Frames per second the loop aims for; -1 lets it run as fast as the display allows.
    static int targetFrameRate() { return targetFrameRate_; }
    static void targetFrameRate(int fps) { targetFrameRate_ = fps; }
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }

private:
    friend class Engine;
    static inline int targetFrameRate_ = -1;
    static inline bool quitRequested_ = false;
};

}  // namespace engine
