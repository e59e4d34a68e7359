#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace lib::tuvo::Extension {

class ListExtension {
  public:
    // `elementsCount` elements of `list` in random order (the whole list, shuffled, when it is
    // shorter); each element is drawn with a fresh random key and the list is ordered by it.
    template <class T>
    static std::vector<T> GetRandomElements(const std::vector<T>& list, std::size_t elementsCount) {
        std::random_device seed;
        std::mt19937_64 keys(seed());
        std::vector<std::pair<std::uint64_t, std::size_t>> order;
        for (std::size_t i = 0; i < list.size(); ++i) order.emplace_back(keys(), i);
        std::sort(order.begin(), order.end());
        std::vector<T> picked;
        for (std::size_t i = 0; i < order.size() && i < elementsCount; ++i)
            picked.push_back(list[order[i].second]);
        return picked;
    }

    // Shuffles in place with a newly seeded generator: for n from the count down to 2, swaps
    // element n − 1 with one drawn uniformly from 0 … n − 1.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        std::random_device seed;
        std::mt19937 generator(seed());
        for (std::size_t n = list.size(); n > 1; --n) {
            std::uniform_int_distribution<std::size_t> draw(0, n - 1);
            std::swap(list[draw(generator)], list[n - 1]);
        }
    }
};

}  // namespace lib::tuvo::Extension
