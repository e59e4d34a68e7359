#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

struct State {
    std::vector<Renderer*> members;
    std::vector<DrawList::Event> events;
    bool tracking = false;
    std::uint64_t colorVersion = 0;
};

State& TheState() {
    static State state;
    return state;
}

// Drops the pending event of `r` of that kind (searched from the newest, where it usually is).
void Forget(State& s, Renderer* r, DrawList::Change change) {
    const auto it = std::find_if(s.events.rbegin(), s.events.rend(), [&](const DrawList::Event& e) {
        return e.renderer == r && e.change == change;
    });
    if (it != s.events.rend()) s.events.erase(std::next(it).base());
}

// A transform tells of a move only when its placement was read since the last one; reading it
// here makes sure the next move of a renderer the drawer knows is reported.
void Settle(Renderer* r) {
    (void)r->transform()->localToWorldMatrix();
}

}  // namespace

const std::vector<Renderer*>& DrawList::renderers() {
    return TheState().members;
}

void DrawList::Track(bool on) {
    State& s = TheState();
    s.tracking = on;
    s.events.clear();
    for (Renderer* r : s.members) {
        r->joinNoted_ = r->changeNoted_ = false;
        Settle(r);
    }
}

std::vector<DrawList::Event> DrawList::TakeChanges() {
    State& s = TheState();
    for (const Event& e : s.events)
        if (e.change != Change::Left) {
            e.renderer->joinNoted_ = e.renderer->changeNoted_ = false;
            Settle(e.renderer);
        }
    return std::exchange(s.events, {});
}

std::uint64_t DrawList::colorVersion() {
    return TheState().colorVersion;
}

void DrawList::Join(Renderer* r) {
    if (r->drawIndex_ >= 0) return;
    State& s = TheState();
    r->drawIndex_ = static_cast<int>(s.members.size());
    s.members.push_back(r);
    if (!s.tracking) return;
    s.events.push_back({r, Change::Joined});
    r->joinNoted_ = true;
}

void DrawList::Leave(Renderer* r) {
    if (r->drawIndex_ < 0) return;
    State& s = TheState();
    Renderer* last = s.members.back();
    s.members[static_cast<std::size_t>(r->drawIndex_)] = last;
    last->drawIndex_ = r->drawIndex_;
    s.members.pop_back();
    r->drawIndex_ = -1;
    if (!s.tracking) return;
    if (r->changeNoted_) Forget(s, r, Change::Changed);
    if (r->joinNoted_)
        Forget(s, r, Change::Joined);  // the drawer never knew it
    else
        s.events.push_back({r, Change::Left});
    r->joinNoted_ = r->changeNoted_ = false;
}

void DrawList::NoteChanged(Renderer* r) {
    State& s = TheState();
    if (!s.tracking || r->drawIndex_ < 0 || r->joinNoted_ || r->changeNoted_) return;
    s.events.push_back({r, Change::Changed});
    r->changeNoted_ = true;
}

void DrawList::NoteColorChanged() {
    ++TheState().colorVersion;
}

}  // namespace engine
