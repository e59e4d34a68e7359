/*
 * Tests the customer figure from its orders down to the pose of its limbs. Walk orders set the
 * animator's Speed and state, carry the figure to its target and then run end steps through an
 * event list; Init and its variants dress the figure in a content's material and choose idle or
 * sitting. Time passes only through the fixture's Frames and PressKey, in steps of 1/100 s, so
 * each test must step the engine before it looks for a result. The last tests cover the figure's
 * handle, its record and its place in a level file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/event_list.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "figure_fixture.h"
#include "game/customers/stick.h"
#include "game/customers/stick_move_info.h"
#include "lib/serialisation/obj_spawn_from_json.h"
#include "lib/serialisation/read_write_data_json.h"

namespace {

using engine::Vector3;

class FigureTest : public FigureFixture {};

TEST_F(FigureTest, MoveEndsIdleOrKeepsRunningAsAsked) {
    struct Case {
        bool isUseIdle;
        const char* stateAfter;
    };
    // A fresh figure is built for each case, so the state left by the first walk cannot decide the
    // second.
    for (const Case& c : {Case{true, "Idle"}, Case{false, "Move"}}) {
        StickSimple* s = Figure();
        engine::Animator* animator = AnimatorOf(s);
        s->Move({6, 0, 0}, std::nullopt, 0.0f, c.isUseIdle);
        Frames(1);
        EXPECT_TRUE(animator->IsInState("Move"));
        EXPECT_TRUE(s->isMoving());
        // Speed depends on the length of the walk: 6 units give 0.6, so a longer walk plays its
        // clip faster.
        EXPECT_NEAR(animator->GetFloat("Speed"), 6.0f / 10.0f, 1e-5) << "distance / 10";
        Frames(300);
        EXPECT_FALSE(s->isMoving());
        EXPECT_EQ(s->transform()->position(), Vector3(6, 0, 0));
        EXPECT_TRUE(animator->IsInState(c.stateAfter)) << "isUseIdle " << c.isUseIdle;
    }
}

TEST_F(FigureTest, MovingToItsOwnSpotTakesNoTimeAndSetsSpeedZero) {
    StickSimple* s = Figure();
    s->transform()->position({2, 0, 3});
    // A distance of zero must give Speed 0 and finish within a single frame, not leave the figure
    // stuck in its walking state.
    s->Move({2, 0, 3}, std::nullopt, 0.0f, true);
    EXPECT_EQ(AnimatorOf(s)->GetFloat("Speed"), 0.0f);
    Frames(1);
    EXPECT_FALSE(s->isMoving());
    EXPECT_TRUE(AnimatorOf(s)->IsInState("Idle"));
}

TEST_F(FigureTest, MoveToTrainRemovesTheFigureAfterTheCallersListeners) {
    StickSimple* s = Figure();
    // The reference turns empty when the object is destroyed, which lets the test ask about the
    // figure after the walk. The plain pointer s must not be used from then on.
    engine::Ref<engine::GameObject> go(s->gameObject());
    std::vector<std::string> seen;
    engine::EventList e;
    // The listener is registered before the order, so it runs ahead of the removal step that
    // MoveToTrain adds and can still use the figure.
    e.AddListener([&] { seen.push_back(go ? "listener saw the figure" : "listener saw nothing"); });
    s->MoveToTrain(2, {3, 0, 0}, e);
    EXPECT_EQ(s->ItemInfo().IdType, 2) << "the content id is worn first";
    Frames(200);
    EXPECT_EQ(seen, std::vector<std::string>{"listener saw the figure"});
    EXPECT_FALSE(go) << "removed at the end of the frame it arrived in";
}

TEST_F(FigureTest, ASharedListCollectsOneEndStepPerOrder) {
    StickSimple* s = Figure();
    int raised = 0;
    engine::EventList e;
    e.AddListener([&] { ++raised; });
    s->Move({1, 0, 0}, e, 0.0f, false);
    // The second order comes before any frame has passed, and it does not cancel the end of the
    // first: both are over within the 100 frames, one second.
    s->Move({1, 0, 0}, e, 0.0f, false);
    Frames(100);
    EXPECT_EQ(raised, 2) << "both walks raise the one list";
    // Raising it once more runs the caller's listener and each walk's end step again.
    AnimatorOf(s)->Play("Sit");
    e.Invoke();
    // The caller's listener was registered once, so one more Invoke takes the count from 2 to 3
    // however many walks have used the list.
    EXPECT_EQ(raised, 3);
}

TEST_F(FigureTest, MoveNormalAndPathsEndIdleFacingTheirWay) {
    StickSimple* s = Figure();
    s->MoveNormal({0, 0, -4}, std::nullopt, 0.5f);
    // The walk is 4 units long, but MoveNormal does not set 4 / 10 as Move would; here Speed is
    // -0.1.
    EXPECT_NEAR(AnimatorOf(s)->GetFloat("Speed"), -1.0f / 10.0f, 1e-6);
    Frames(1);
    EXPECT_TRUE(AnimatorOf(s)->IsInState("Move"));
    // The target lies towards negative z, and the figure has already turned that way after the
    // first frame.
    EXPECT_NEAR(s->transform()->forward().z, -1.0f, 1e-5);
    Frames(60);
    EXPECT_TRUE(AnimatorOf(s)->IsInState("Idle"));

    // The path starts at (0, 0, -4), where the walk before ended. Its legs are 1 and 0.5 long, yet
    // Speed is 0.1 and not 0.15, so it does not follow the total length.
    s->MoveAlongPath({{1, 0, -4}, {1, 0.5f, -4}}, std::nullopt, 0, std::nullopt);
    EXPECT_FLOAT_EQ(AnimatorOf(s)->GetFloat("Speed"), 1.0f / 10.0f);
    Frames(300);
    EXPECT_EQ(s->transform()->position(), Vector3(1, 0.5f, -4));
    EXPECT_TRUE(AnimatorOf(s)->IsInState("Idle"));
}

TEST_F(FigureTest, InitWearsTheContentsColoursOrKeepsItsOwn) {
    StickSimple* s = Figure();
    auto* body = Part(s, "Torso/Body")->GetComponent<engine::MeshRenderer>();
    const auto own = body->sharedMaterial();
    // Sitting first makes the later idle check meaningful, since a new figure could be idle
    // without Init doing anything.
    AnimatorOf(s)->Play("Sit");

    engine::LogCapture log;
    // No content has id 99. The figure keeps its material and logs an error, but still records the
    // id and goes idle, so a recorded IdType is no proof that a definition exists.
    s->Init(99);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "sai Id r kia dm"));
    EXPECT_EQ(body->sharedMaterial(), own);
    EXPECT_EQ(s->combinedObject(), nullptr);
    EXPECT_EQ(s->ItemInfo().IdType, 99);
    EXPECT_TRUE(AnimatorOf(s)->IsInState("Idle")) << "idle all the same";

    s->Init(3);
    EXPECT_EQ(body->sharedMaterial(), GlobalData::GetScriptableObjjInside(3)->MaterialStick);
    EXPECT_EQ(s->ItemInfo().IdType, 3);

    // This form changes the material and seats the figure while IdType stays 3, so looks and
    // record now disagree; InitInSeat below updates both.
    s->Init(1, true, true);
    EXPECT_EQ(body->sharedMaterial(), GlobalData::GetScriptableObjjInside(1)->MaterialStick);
    EXPECT_EQ(s->ItemInfo().IdType, 3) << "the three-argument Init records no id";
    EXPECT_TRUE(AnimatorOf(s)->IsInState("Sit"));
    s->InitInSeat(2);
    EXPECT_EQ(s->ItemInfo().IdType, 2);
    EXPECT_TRUE(AnimatorOf(s)->IsInState("Sit"));
}

TEST_F(FigureTest, IdleFacesTheParentsForwardDirection) {
    StickSimple* s = Figure();
    s->transform()->localEulerAngles({0, 75, 0});
    AnimatorOf(s)->Play("Move");
    s->Idle();
    EXPECT_TRUE(AnimatorOf(s)->IsInState("Idle"));
    // Local angles of zero mean that the figure faces the same way as its parent; the turn of 75
    // degrees must be gone at once, without a frame.
    EXPECT_EQ(s->transform()->localEulerAngles(), Vector3(0, 0, 0));
}

TEST_F(FigureTest, AnInactiveFigurePlaysNothing) {
    StickSimple* s = Figure();
    s->gameObject()->SetActive(false);
    // The sitting order is given while the object is inactive and is not made up for later: once
    // active again, the figure is idle.
    s->InitInSeat(1);
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(AnimatorOf(s)->IsInState("Idle"));
}

TEST_F(FigureTest, TheWaveKeyWavesOnlyFiguresThatMayAndOnlyAsItGoesDown) {
    StickSimple* waver = Figure();
    // The second figure nests the same template and overrides a single field, isWaving, so the two
    // differ in nothing else.
    StickSimple* still = Figure(R"({"template": "ObjCreateLevel/StickSimple",
        "components": [{"type": "AnimatorController", "fields": {"isWaving": false}}]})");
    Frames(1);
    engine::Input::FeedKeyDown(engine::KeyCode::L);
    Frames(1);
    EXPECT_TRUE(AnimatorOf(waver)->IsInState("Waving"));
    EXPECT_TRUE(AnimatorOf(still)->IsInState("Idle"));

    Frames(300);  // the key is still held: no new wave
    EXPECT_TRUE(AnimatorOf(waver)->IsInState("Idle")) << "the wave is over and the figure idles";
    engine::Input::FeedKeyUp(engine::KeyCode::L);
    // The release needs a frame of its own. Without it the next press would follow a key still
    // seen as held, and would not count as going down.
    Frames(1);
    PressKey(engine::KeyCode::L);
    EXPECT_TRUE(AnimatorOf(waver)->IsInState("Waving"));
}

// The states pose the figure's parts: the template's clips, played by the engine's animator.
TEST_F(FigureTest, EachStatePosesTheFigure) {
    StickSimple* s = Figure();
    engine::Transform* hips = Part(s, "");
    engine::Transform* torso = Part(s, "Torso");
    engine::Transform* legL = Part(s, "LegL");
    engine::Transform* armR = Part(s, "Torso/ArmR");
    ASSERT_TRUE(hips && torso && legL && armR);
    // The height is taken before any frame is stepped, as the measure for the sitting pose further
    // down.
    const float standing = hips->localPosition().y;

    Frames(120);
    EXPECT_GT(torso->localScale().y, 1.02f) << "breathing in at idle";

    // Walking: the leg swings, and faster when the speed is higher.
    auto swingAfter = [&](float distance, int frames) {
        s->Move(s->transform()->position() + Vector3(distance, 0, 0), std::nullopt, 0.0f, true);
        Frames(frames);
        const float angle = legL->localRotation().eulerAngles().x;
        s->GetComponent<MovingController>()->CancelAllMove();
        s->Idle();
        Frames(60);
        // Euler angles may be reported from 0 to 360, so a backward swing of 10 degrees reads as
        // 350. Mapping it to -10 keeps the difference between two swings meaningful.
        return angle > 180 ? angle - 360 : angle;
    };
    const float slow = swingAfter(10, 30);   // speed 1: a quarter cycle in a little over 0.12 s
    const float fast = swingAfter(20, 30);   // speed 2: the same time covers twice the cycle
    EXPECT_GT(std::abs(slow - fast), 10.0f) << "slow " << slow << ", fast " << fast;

    s->InitInSeat(0);
    Frames(60);
    EXPECT_LT(hips->localPosition().y, standing - 0.3f) << "sitting down";
    // Together the two limits ask for an angle near 270 degrees, which is the same as -90: the leg
    // is turned a quarter circle from hanging down.
    EXPECT_LT(legL->localRotation().eulerAngles().x, 300.0f);
    EXPECT_GT(legL->localRotation().eulerAngles().x, 260.0f) << "legs forward";

    s->Idle();
    PressKey(engine::KeyCode::L);
    Frames(60);
    // The point lies 0.42 down the arm in the arm's own space. With the arm hanging it would be
    // below the shoulder, so it can only be higher if the arm is raised.
    const Vector3 hand = armR->TransformPoint({0, -0.42f, 0});
    EXPECT_GT(hand.y, armR->position().y) << "the waving hand is above the shoulder";
}

TEST_F(FigureTest, TheHandleReachesTheFigureAndItsRecord) {
    StickSimple* s = Figure();
    Stick* handle = s->GetComponent<Stick>();
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->iStick(), static_cast<IStick*>(s));
    s->Check(true);
    // Check went to the figure, and the flag is read back through the handle, which shows that the
    // handle gives out the figure's own record.
    ASSERT_TRUE(handle->stickInfo());
    EXPECT_TRUE(handle->stickInfo()->isCanMove);
    EXPECT_EQ(handle->stickInfo()->nameId, "StickSimple");

    handle->iStick(nullptr);
    // Passing null leaves the handle on its present figure, so it cannot be used to detach one.
    EXPECT_EQ(handle->iStick(), static_cast<IStick*>(s)) << "none is ignored";

    StickSimple* other = Figure();
    handle->iStick(other);
    EXPECT_EQ(handle->stick.get(), other);
    handle->Click();  // a figure's click does nothing, and must not fail
}

TEST(StickMoveInfoTest, CloneCopiesOnlyWhatTheFigureStores) {
    StickMoveInfo info;
    // Every field gets a value other than its default, so a field that Clone drops can be told
    // from one that it copies.
    info.nameId = "StickSimple";
    info.Position = {1, 2, 3};
    info.IdType = 4;
    info.isCanMove = true;
    const StickMoveInfo clone = info.Clone();
    EXPECT_EQ(clone.IdType, 4);
    EXPECT_TRUE(clone.isCanMove);
    EXPECT_EQ(clone.nameId, "");
    EXPECT_EQ(clone.Position, Vector3(0, 0, 0));
    const StickMoveInfo copy = info;
    EXPECT_EQ(copy.Position, Vector3(1, 2, 3)) << "an ordinary copy keeps everything";
}

}  // namespace

namespace {

// A level file may place a figure with its own record, and a saved level writes it back.
TEST_F(FigureFixture, ALevelRecordPlacesAFigureAndSavingWritesItBack) {
    Wyx::Plugin::ObjSpawnFromJson::Init();
    engine::GameObject* level = engine::GameObject::Create("Level");
    // The outer array holds the objects to build, each an array of its own, with the figure's
    // record under "Info0".
    const auto built = Wyx::Plugin::ObjSpawnFromJson::ReadObjectListText(
        R"([[{"Info0": {"nameId": "StickSimple", "Position": {"x": 3, "y": 0, "z": 2},
              "Roatate": {"x": 0, "y": 90, "z": 0}, "Scale": {"x": 1, "y": 1, "z": 1},
              "IdType": 4, "isCanMove": true}}]])",
        level->transform());
    ASSERT_EQ(built.size(), 1u);
    auto* figure = built[0]->GetComponent<StickSimple>();
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->transform()->localPosition(), engine::Vector3(3, 0, 2));
    EXPECT_EQ(figure->ItemInfo().IdType, 4);

    // The figure is moved through its transform and the record is left alone, so finding x = 5 in
    // the saved text shows that saving reads the position from the scene. IdType and isCanMove
    // come back as loaded.
    figure->transform()->localPosition({5, 0, 1});
    const auto saved = nlohmann::ordered_json::parse(
        Wyx::Json::ReadWriteDataJson::ICreateJsonConverToString({figure->gameObject()}));
    const auto& record = saved[0][0]["Info0"];
    EXPECT_EQ(record["nameId"], "StickSimple");
    EXPECT_EQ(record["Position"]["x"], 5);
    EXPECT_EQ(record["IdType"], 4);
    EXPECT_EQ(record["isCanMove"], true);
}

}  // namespace
