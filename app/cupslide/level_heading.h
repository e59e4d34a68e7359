#pragma once

namespace cupslide {

class LevelBuilder;

// Shows the level's number and the cups still to go in the scene's heading
// ("Canvas/Heading/Level", "Canvas/Heading/Cups"), and the "Canvas/Cleared" banner once every
// cup is out. Missing objects are left alone: a scene without a heading still plays.
void ShowLevelHeading(const LevelBuilder& level);

}  // namespace cupslide
