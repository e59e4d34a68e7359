#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/scratch_folder.h"

namespace {

// The game writes into the user's data folder (the publisher bridge's log, for one): while
// the game's tests run, that folder is a scratch folder of their own.
class ScratchDataFolder : public ::testing::Environment {
  public:
    void SetUp() override { setenv("XDG_DATA_HOME", folder_.path().c_str(), 1); }

  private:
    ScratchFolder folder_;
};

[[maybe_unused]] const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new ScratchDataFolder);

}  // namespace
