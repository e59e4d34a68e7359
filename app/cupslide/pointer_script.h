#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cupslide {

// Pointer events replayed at given frames, for tests and demonstrations. One event per line;
// points are on the board plane (world x and z at y = 0), turned into screen pixels through the
// main camera when the event is fed, so a script works at any window size:
//
//   # comment
//   30 down 2 0        press at frame 30 over world point (2, 0, 0)
//   31 move 1.5 0
//   40 up 1 0
//   60 drag 2 0 0 0    press at frame 60, move there over 10 frames, release at frame 71
//
// Frames count from 1, the first frame the program steps.
class PointerScript {
  public:
    enum class Kind { Down, Move, Up };

    // None when the file cannot be read or a line is not an event; `error` says which line.
    static std::optional<PointerScript> Load(const std::string& file, std::string& error);

    // Adds an event at `frame` over world point (x, 0, z), after those already there.
    void Add(long long frame, Kind kind, float x, float z) {
        events_[frame].push_back({kind, x, z});
    }

    // Feeds the events of `frame` into the engine's input.
    void Feed(long long frame) const;
    // The frame of the last event; 0 when there is none.
    long long lastFrame() const { return events_.empty() ? 0 : events_.rbegin()->first; }

  private:
    struct Event {
        Kind kind;
        float x, z;
    };
    std::map<long long, std::vector<Event>> events_;
};

}  // namespace cupslide
