/*
 * Shared support for engine tests: a fixture that resets the engine around each test and steps it
 * by hand, and a component that writes its lifecycle calls to one list, so tests can compare their
 * order.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace engine::test {

// Every test starts and ends with a fresh world.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
    // Steps with a fixed time and no real clock, so results repeat; n of zero or less does
    // nothing.
    static void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) Engine::Step(dt);
    }
};

// Shared record of lifecycle calls, as "name:Event".
inline std::vector<std::string>& Calls() {
    // Being static inside an inline function, this is one list for the whole test program, and it
    // keeps its entries until a test clears it.
    static std::vector<std::string> calls;
    return calls;
}

class Recorder : public Component {
    ENGINE_COMPONENT(Recorder)
public:
    std::string tag;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // A tag tells apart recorders that share an object name.
    void Note(const char* what) { Calls().push_back((tag.empty() ? name() : tag) + ":" + what); }
};

}  // namespace engine::test
