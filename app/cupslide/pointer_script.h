#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/input.h"

namespace cupslide {

// Pointer and key events replayed at given frames, for tests and demonstrations. One event per
// line; points are on the board plane (world x and z at y = 0), turned into screen pixels
// through the main camera when the event is fed, so a script works at any window size:
//
//   # comment
//   5 tap UiMenu.ClickPlay   tap the shown control whose click calls UiMenu.ClickPlay
//                            (press at frame 5, release at frame 6, at the control's centre)
//   30 down 2 0              press at frame 30 over world point (2, 0, 0)
//   31 move 1.5 0
//   40 up 1 0
//   60 drag 2 0 0 0          press at frame 60, move there over 10 frames, release at frame 71
//   90 key 2                 press key 2 at frame 90, release it at frame 91 (a letter, a
//                            digit, Return, Space or Escape)
//
// Frames count from 1, the first frame the program steps.
class PointerScript {
  public:
    enum class Kind { Down, Move, Up, TapDown, TapUp, KeyDown, KeyUp };

    // None when the file cannot be read or a line is not an event; `error` says which line.
    static std::optional<PointerScript> Load(const std::string& file, std::string& error);

    // Adds an event at `frame` over world point (x, 0, z), after those already there.
    void Add(long long frame, Kind kind, float x, float z) {
        events_[frame].push_back({kind, x, z, {}, engine::KeyCode::None});
    }
    // Adds a tap on the control whose click calls `method` (ui_controls.h): a press at `frame`
    // and a release at the next.
    void AddTap(long long frame, const std::string& method) {
        events_[frame].push_back({Kind::TapDown, 0, 0, method, engine::KeyCode::None});
        events_[frame + 1].push_back({Kind::TapUp, 0, 0, method, engine::KeyCode::None});
    }

    // Feeds the events of `frame` into the engine's input.
    void Feed(long long frame) const;
    // The frame of the last event; 0 when there is none.
    long long lastFrame() const { return events_.empty() ? 0 : events_.rbegin()->first; }

  private:
    struct Event {
        Kind kind;
        float x, z;
        std::string control;  // taps
        engine::KeyCode key;  // keys
    };
    std::map<long long, std::vector<Event>> events_;
};

}  // namespace cupslide
