#include "engine/core/start_up_hooks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The catalogues and the profile are ready before the first scene only if each of them
// registered its hook, exactly once.
TEST(GameStartUpHooksTest, TheGameRegistersItsFourHooks) {
    const auto names = engine::StartUpHooks::Names();
    for (const char* hook : {"LevelDataLoad::LoadData", "Wyx::Plugin::ObjSpawnFromJson::Init",
                             "GlobalData::LoadData", "Data::PersistentData::Init"})
        EXPECT_EQ(std::count(names.begin(), names.end(), hook), 1) << hook;
}

}  // namespace
