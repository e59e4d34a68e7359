/*
 * Feeds pointer and key events, steps the engine and reads the state back through the queries.
 * What was fed shows after the next Step: down and up are true for that one frame, while held
 * lasts from the press until the release.
 */
#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "engine_test.h"

namespace engine::test {
namespace {

class InputTest : public EngineTest {};

TEST_F(InputTest, DownHeldUpEachForTheRightFrames) {
    Input::FeedPointerDown(10, 20);
    Engine::Step(0.1f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition().x, 10);
    EXPECT_EQ(Input::mousePosition().y, 20);

    Input::FeedPointerMove(30, 40);
    Engine::Step(0.1f);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition().x, 30);

    Input::FeedPointerUp(30, 40);
    Engine::Step(0.1f);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Engine::Step(0.1f);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, ClickBetweenTwoFramesIsNotLost) {
    Input::FeedPointerDown(1, 1);
    Input::FeedPointerUp(1, 1);
    Input::FeedKeyDown(KeyCode::Alpha1);
    Input::FeedKeyUp(KeyCode::Alpha1);
    Engine::Step(0.1f);
    // Press and release both came before the one Step, so down and up are true in the same frame
    // while held is already false. Keeping just the final state would lose the click.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Alpha1));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Alpha2));
    Engine::Step(0.1f);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Alpha1));
}

TEST_F(InputTest, OutOfRangeButtonsAndKeysReadFalse) {
    Input::FeedPointerDown(0, 0, 7);
    Engine::Step(0.1f);
    // Button 7 was fed as pressed and still reads false; -1 and 9999 were not fed and must be
    // answered just the same.
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButtonDown(-1));
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(9999)));
}

}  // namespace
}  // namespace engine::test
