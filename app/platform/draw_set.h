#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {
class Renderer;
}

namespace cupslide {

// Which renderers are drawn merged and which one frame at a time, kept from the engine's draw
// list as renderers come, go and move. A renderer starts still; one that moves is drawn on its
// own until it has kept still for kSettleFrames frames. Only opaque renderers of closed meshes
// are merged (the merged mesh is drawn with back faces culled).
class DrawSet {
  public:
    static constexpr int kSettleFrames = 20;

    // Starts following the draw list (with the renderers already in it).
    DrawSet();
    ~DrawSet();
    DrawSet(const DrawSet&) = delete;
    DrawSet& operator=(const DrawSet&) = delete;

    struct Frame {
        bool stillChanged;  // the merged set changed: merge again
        bool anyChange;     // something came, went, moved or changed colour
    };
    // Takes in what changed since the last frame.
    Frame Follow();

    const std::vector<engine::Renderer*>& still() const { return still_; }
    const std::vector<engine::Renderer*>& moving() const { return moving_; }

  private:
    struct Entry {
        bool still;
        int index;  // in still_ or moving_
        int quietFrames;
    };
    void Insert(engine::Renderer* r, bool still);
    void Erase(engine::Renderer* r);
    bool Mergeable(const engine::Renderer& r) const;
    // Whether a merged renderer's colours differ from the ones merged.
    bool ColoursChanged() const;

    std::unordered_map<const engine::Renderer*, Entry> entries_;
    std::vector<engine::Renderer*> still_, moving_;
    std::uint64_t colorVersion_ = 0;
    // The colours each merged renderer had when last merged, slot by slot.
    std::unordered_map<const engine::Renderer*, std::vector<std::uint32_t>> merged_;
    void NoteColours();
};

}  // namespace cupslide
