#pragma once

#include <array>
#include <cstddef>

#include "engine/core/ref.h"
#include "game/board/type_dir_quad.h"

class Quad;

// A cell's neighbour by side: a map whose only keys are the four orthogonal directions. A key,
// once set, keeps its cell until Clear, even when that cell is destroyed meanwhile.
class QuadConnections {
  public:
    bool Has(TypeDirQuad dir) const {
        const auto i = Slot(dir);
        return i < kSides && has_[i];
    }
    engine::Ref<Quad> Get(TypeDirQuad dir) const {
        const auto i = Slot(dir);
        return i < kSides && has_[i] ? quads_[i] : engine::Ref<Quad>{};
    }
    // Adds `dir` -> `quad` only while `dir` has no cell; diagonal directions are never kept.
    void AddIfAbsent(TypeDirQuad dir, engine::Ref<Quad> quad) {
        const auto i = Slot(dir);
        if (i >= kSides || has_[i]) return;
        has_[i] = true;
        quads_[i] = std::move(quad);
    }
    bool HoldsValue(const Quad* quad) const {
        for (std::size_t i = 0; i < kSides; ++i)
            if (has_[i] && quads_[i].get() == quad) return true;
        return false;
    }
    // Drops the first side holding `quad`.
    void RemoveFirstValue(const Quad* quad) {
        for (std::size_t i = 0; i < kSides; ++i)
            if (has_[i] && quads_[i].get() == quad) {
                has_[i] = false;
                quads_[i].reset();
                return;
            }
    }
    void Clear() {
        has_.fill(false);
        for (auto& q : quads_) q.reset();
    }

  private:
    static constexpr std::size_t kSides = 4;
    static std::size_t Slot(TypeDirQuad dir) { return static_cast<std::size_t>(dir); }

    std::array<engine::Ref<Quad>, kSides> quads_{};
    std::array<bool, kSides> has_{};
};
