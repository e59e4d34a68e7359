/*
 * Sorts renderers into a still list, to be merged, and a moving list, drawn one by one. Follow
 * runs once a frame: it applies the draw list's events, promotes moving renderers that have been
 * quiet long enough, then deals with colour changes. entries_ records each renderer's list and
 * position, so Insert and Erase must keep it in step with both lists. merged_ holds the colours
 * last noted for the still ones, to tell whether a colour change touches the merged mesh.
 */
#include "app/platform/draw_set.h"

#include <algorithm>
#include <cstring>

#include "app/platform/instance_stream.h"
#include "app/platform/mesh_buffers.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace cupslide {
namespace {

// One packed colour per submesh, so two results compare equal only if every slot matches; no mesh
// gives an empty list.
std::vector<std::uint32_t> Colours(const engine::Renderer& r) {
    std::vector<std::uint32_t> out;
    const int slots = r.mesh() ? r.mesh()->subMeshCount() : 0;
    for (int s = 0; s < slots; ++s) {
        const auto c = PackedColor(MaterialColor(r.sharedMaterials(), s));
        std::uint32_t packed = 0;
        std::memcpy(&packed, c.data(), sizeof packed);
        out.push_back(packed);
    }
    return out;
}

// One material with alpha below 0.999 is enough; empty material slots are skipped.
bool SeeThrough(const engine::Renderer& r) {
    for (const auto& m : r.sharedMaterials())
        if (m && m->color().a < 0.999f) return true;
    return false;
}

}  // namespace

DrawSet::DrawSet() {
    engine::DrawList::Track(true);
    for (engine::Renderer* r : engine::DrawList::renderers()) Insert(r, Mergeable(*r));
    colorVersion_ = engine::DrawList::colorVersion();
    NoteColours();
}

DrawSet::~DrawSet() {
    engine::DrawList::Track(false);
}

bool DrawSet::Mergeable(const engine::Renderer& r) const {
    return r.mesh() && ClosedMesh(*r.mesh()) && !SeeThrough(r);
}

// The renderer must not be in either list yet, since entries_ has room for one position per
// renderer.
void DrawSet::Insert(engine::Renderer* r, bool still) {
    auto& list = still ? still_ : moving_;
    entries_[r] = {still, static_cast<int>(list.size()), 0};
    list.push_back(r);
}

void DrawSet::Erase(engine::Renderer* r) {
    const auto it = entries_.find(r);
    if (it == entries_.end()) return;
    auto& list = it->second.still ? still_ : moving_;
    engine::Renderer* last = list.back();
    // The last renderer fills the gap, so removal needs no shifting: erasing A from [A, B, C]
    // gives [C, B], with C's index now 0.
    list[static_cast<std::size_t>(it->second.index)] = last;
    entries_[last].index = it->second.index;
    list.pop_back();
    if (it->second.still) merged_.erase(r);
    entries_.erase(r);
}

DrawSet::Frame DrawSet::Follow() {
    Frame frame{false, false};
    for (const engine::DrawList::Event& e : engine::DrawList::TakeChanges()) {
        frame.anyChange = true;
        using Change = engine::DrawList::Change;
        const auto it = entries_.find(e.renderer);
        const bool wasStill = it != entries_.end() && it->second.still;
        if (e.change == Change::Left || e.change == Change::Changed) {
            if (wasStill) frame.stillChanged = true;
            if (e.change == Change::Changed && !wasStill && it != entries_.end()) {
                // Already drawn on its own, so it keeps its place and only its quiet count starts
                // again.
                it->second.quietFrames = 0;
                continue;
            }
            // Uses the pointer only as a key, without reading the renderer, which may have left.
            Erase(e.renderer);
        }
        if (e.change == Change::Joined) {
            const bool still = Mergeable(*e.renderer);
            Insert(e.renderer, still);
            frame.stillChanged |= still;
        } else if (e.change == Change::Changed) {
            Insert(e.renderer, false);
        }
    }
    // Moving renderers that kept still long enough join the merged ones.
    for (std::size_t i = 0; i < moving_.size();) {
        engine::Renderer* r = moving_[i];
        Entry& entry = entries_[r];
        // The count includes the frame of the move itself: it is 1 there and reaches 20 nineteen
        // calls later. The cap holds it at 20 for a renderer that cannot be merged.
        entry.quietFrames = std::min(entry.quietFrames + 1, kSettleFrames);
        if (entry.quietFrames >= kSettleFrames && Mergeable(*r)) {
            // Erase moves the last renderer into slot i, so i stays put to look at that one next.
            Erase(r);
            Insert(r, true);
            frame.stillChanged = true;
        } else {
            ++i;
        }
    }
    if (engine::DrawList::colorVersion() != colorVersion_) {
        colorVersion_ = engine::DrawList::colorVersion();
        frame.anyChange = true;
        // Asked before see-through renderers are moved out, because ColoursChanged looks only at
        // still_ and would miss them.
        if (ColoursChanged()) frame.stillChanged = true;
        // A merged renderer that became see-through is drawn on its own from now on.
        for (std::size_t i = 0; i < still_.size();) {
            engine::Renderer* r = still_[i];
            if (Mergeable(*r)) {
                ++i;
                continue;
            }
            Erase(r);
            Insert(r, false);
        }
    }
    // Noted after all moves, so the record matches the set the caller is told to merge again.
    if (frame.stillChanged) NoteColours();
    return frame;
}

bool DrawSet::ColoursChanged() const {
    for (const engine::Renderer* r : still_) {
        // A still renderer with no colours noted counts as changed.
        const auto it = merged_.find(r);
        if (it == merged_.end() || it->second != Colours(*r)) return true;
    }
    return false;
}

void DrawSet::NoteColours() {
    for (const engine::Renderer* r : still_) merged_[r] = Colours(*r);
}

}  // namespace cupslide
