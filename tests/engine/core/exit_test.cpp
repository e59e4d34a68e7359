// A program may end with its scene still full and routines still waiting: the objects are then
// destroyed while the process exits, after lists that other files keep may already be gone. Run in a child process,
// so that the sanitizer build sees any use of a destroyed list as a failed exit.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/render/light.h"

namespace engine {
namespace {

// Waits far longer than the program runs.
class Waiter : public Component {
    ENGINE_COMPONENT(Waiter)
  protected:
    void Start() override { StartCoroutine(Wait()); }
    Routine Wait() { co_await WaitForSeconds{1000.0f}; }
};

TEST(ExitTest, ObjectsStillInTheSceneAtExitAreDestroyedCleanly) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the web build starts no processes";
#endif
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Engine::Reset();
        GameObject* go = GameObject::Create("Lit");
        go->AddComponent<Light>();
        go->AddComponent<Camera>();
        go->AddComponent<BoxCollider>();
        go->AddComponent<ParticleSystem>()->Play(true);
        go->AddComponent<Waiter>();
        Engine::Step(1.0f / 60);
        std::exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit status " << status;
}

}  // namespace
}  // namespace engine
