#pragma once

#include <map>
#include <vector>

class PartDrag;

namespace cupslide {

// The cups of the level being played, per content id, counted down as cups leave through
// their gates. It listens on the in-game screen's per-content events, as the game's counter
// badges will.
class CupTally {
  public:
    // Counts the cups the blocks' records list and registers for their content ids (after
    // forgetting every earlier registration).
    void Start(const std::vector<PartDrag*>& blocks);

    int total() const { return total_; }
    int delivered() const { return delivered_; }
    int left() const { return total_ - delivered_; }
    bool cleared() const { return total_ > 0 && left() == 0; }

  private:
    void Delivered(int id, int count);

    std::map<int, int> remaining_;
    int total_ = 0;
    int delivered_ = 0;
};

}  // namespace cupslide
