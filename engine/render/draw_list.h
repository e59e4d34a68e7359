#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Renderer;

// The renderers there are to draw: every enabled renderer on an active object of the running
// scene, kept up to date as renderers come and go, so that a drawer reads this list instead of
// walking the scene every frame.
//
// While a drawer tracks changes it also learns what happened since it last looked: renderers
// that joined, that changed (moved, or were given another mesh or other materials) and that
// left. A drawer that keeps still things merged revisits only those. Events are in the order
// things happened, with these guarantees at TakeChanges: a renderer is reported Changed at most
// once; a Joined or Changed renderer is still in the list; a renderer that joined and left
// between two looks is not reported at all. A Left renderer may already be destroyed: compare
// its address, never read it.
class DrawList {
  public:
    enum class Change { Joined, Changed, Left };
    struct Event {
        Renderer* renderer;
        Change change;
    };

    // In no particular order.
    static const std::vector<Renderer*>& renderers();
    // Starts (or stops) noting events; without a drawer that takes them nothing is noted.
    static void Track(bool on);
    // The events since the last call, after which they are forgotten.
    static std::vector<Event> TakeChanges();
    // Goes up whenever any material's colour changes, so a drawer that baked colours knows
    // when to look at them again.
    static std::uint64_t colorVersion();

  private:
    friend class Renderer;
    friend class Material;
    static void Join(Renderer* r);
    static void Leave(Renderer* r);
    static void NoteChanged(Renderer* r);
    static void NoteColorChanged();
};

}  // namespace engine
