#pragma once

#include <memory>
#include <vector>

// The cups of one content id still to deliver in the running level. The level controller builds
// one per content id; the in-game counter badges hold the very same records and are the only
// place where NumCount falls, and the win check reads them back.
struct IdAndNum {
    int id = 0;
    int NumCount = 0;

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("NumCount", NumCount);
    }
};

// Shared, not copied: the level controller and the badges point at the same records.
using IdAndNumList = std::vector<std::shared_ptr<IdAndNum>>;
