#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// A hash table from grid cell keys to what each cell holds, kept in one flat array (open
// addressing with linear probing): a look-up reads one or two neighbouring slots instead of
// chasing list nodes, which keeps queries cheap when the index is large.
template <class Value>
class CellTable {
  public:
    using Key = std::uint64_t;

    Value* Find(Key key) {
        if (slots_.empty()) return nullptr;
        for (std::size_t i = Home(key);; i = Next(i)) {
            Slot& s = slots_[i];
            if (s.key == key) return &s.value;
            if (s.key == kEmpty) return nullptr;
        }
    }
    const Value* Find(Key key) const { return const_cast<CellTable*>(this)->Find(key); }

    Value& operator[](Key key) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        std::size_t i = Home(key);
        for (; slots_[i].key != kEmpty; i = Next(i))
            if (slots_[i].key == key) return slots_[i].value;
        slots_[i].key = key;
        ++count_;
        return slots_[i].value;
    }

    void Erase(Key key) {
        if (slots_.empty()) return;
        std::size_t i = Home(key);
        while (slots_[i].key != key) {
            if (slots_[i].key == kEmpty) return;
            i = Next(i);
        }
        // Backward-shift deletion: later slots of the same run move up, so no tombstones.
        for (std::size_t j = Next(i);; j = Next(j)) {
            if (slots_[j].key == kEmpty) break;
            const std::size_t home = Home(slots_[j].key);
            // Slot j may fill the gap at i only if its home does not lie in (i, j].
            const bool between = i <= j ? (home > i && home <= j) : (home > i || home <= j);
            if (between) continue;
            slots_[i] = std::move(slots_[j]);
            i = j;
        }
        slots_[i] = Slot{};
        --count_;
    }

    std::size_t size() const { return count_; }
    void clear() {
        slots_.clear();
        count_ = 0;
    }

  private:
    static constexpr Key kEmpty = ~Key{0};
    // A key and its value side by side: a look-up that finds the key has the value at hand.
    struct Slot {
        Key key = kEmpty;
        Value value{};
    };

    std::size_t Home(Key key) const {
        // splitmix64 finaliser: neighbouring cells land far apart in the table.
        key ^= key >> 30;
        key *= 0xbf58476d1ce4e5b9ULL;
        key ^= key >> 27;
        key *= 0x94d049bb133111ebULL;
        key ^= key >> 31;
        return static_cast<std::size_t>(key) & (slots_.size() - 1);
    }
    std::size_t Next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_ = std::vector<Slot>(old.empty() ? 64 : old.size() * 2);
        count_ = 0;
        for (Slot& s : old)
            if (s.key != kEmpty) (*this)[s.key] = std::move(s.value);
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

}  // namespace engine
