/*
 * Implements the tween handle: static functions build a core for a target and give it to
 * TweenSystem, which steps it, while the handle keeps only a weak pointer. Settings and controls
 * go through live(), which yields the core only while it is usable, so calls on a finished or
 * empty handle fall through harmlessly. Killing sets a flag on the core, and completion goes
 * through TweenSystem::Finish.
 */
#include "engine/tween/tween.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_kinds.h"
#include "engine/tween/tween_system.h"

namespace engine {
namespace {
void RequireTarget(const Object* target, const char* what) {
    if (!target) throw MissingReferenceError(std::string(what) + " tween without a target");
}

// Resuming or restarting inside a frame: that frame's time is already spent.
void HoldThisFrame(TweenCore& core) {
    if (Engine::inFrame()) core.holdFrame = Time::frameCount();
}
}  // namespace

Tween::Tween(std::shared_ptr<TweenCore> core) : core_(core) {}

// A target already being destroyed gives an empty handle, and the core is dropped without reaching
// the system. The handle is made before the move, because `core` is empty afterwards.
Tween Tween::Start(std::shared_ptr<TweenCore> core) {
    if (!core->targetAlive()) return Tween();
    Tween handle(core);
    TweenSystem::Get().Add(std::move(core));
    return handle;
}

// A core can outlast its usefulness while something still holds it, so a successful lock is not
// enough: the killed flag and the target are checked too. The returned shared pointer keeps the
// core alive for the rest of the caller's work.
std::shared_ptr<TweenCore> Tween::live() const {
    auto core = core_.lock();
    return core && !core->killed && core->targetAlive() ? core : nullptr;
}

Tween Tween::Move(Transform* target, Vector3 to, float duration) {
    RequireTarget(target, "move");
    // The accessors capture the raw pointer and do not own the target. The first argument gives
    // the core the same object, through which targetAlive can tell when they must no longer be
    // called.
    return Start(std::make_shared<PropertyTween<Vector3>>(
        target, [target] { return target->position(); },
        [target](const Vector3& p) { target->position(p); }, to, duration));
}

Tween Tween::LocalMove(Transform* target, Vector3 to, float duration) {
    RequireTarget(target, "local move");
    return Start(std::make_shared<PropertyTween<Vector3>>(
        target, [target] { return target->localPosition(); },
        [target](const Vector3& p) { target->localPosition(p); }, to, duration));
}

Tween Tween::Jump(Transform* target, Vector3 to, float power, int jumps, float duration) {
    RequireTarget(target, "jump");
    return Start(std::make_shared<JumpTween>(target, to, power, jumps, duration));
}

Tween Tween::Scale(Transform* target, Vector3 to, float duration) {
    RequireTarget(target, "scale");
    return Start(std::make_shared<PropertyTween<Vector3>>(
        target, [target] { return target->localScale(); },
        [target](const Vector3& s) { target->localScale(s); }, to, duration));
}

Tween Tween::PunchScale(Transform* target, Vector3 punch, float duration, int vibrato,
                        float elasticity) {
    RequireTarget(target, "punch-scale");
    return Start(std::make_shared<PunchScaleTween>(target, punch, duration, vibrato, elasticity));
}

Tween Tween::Fade(IFadeable* target, float to, float duration) {
    if (!target) throw MissingReferenceError("fade tween without a target");
    // IFadeable is not an Object, so this casts across to the implementer's other base. The core
    // needs that Object to follow the target's lifetime, while the accessors use the interface.
    auto* object = dynamic_cast<Object*>(target);
    if (!object) throw std::invalid_argument("fade tween on something that is not a scene object");
    return Start(std::make_shared<PropertyTween<float>>(
        object, [target] { return target->alpha(); },
        [target](const float& a) { target->alpha(a); }, to, duration));
}

// Works in three steps: collect, mark, finish. Collecting first means no callback runs inside
// ForEach, and the shared pointers in `hit` keep the cores alive through the callbacks. The result
// counts the tweens collected, with or without `complete`; for two tweens on the target it is 2.
int Tween::KillAll(const Object* target, bool complete) {
    std::vector<std::shared_ptr<TweenCore>> hit;
    TweenSystem::Get().ForEach([&](const std::shared_ptr<TweenCore>& t) {
        if (t->target() == target && t->targetAlive()) hit.push_back(t);
    });
    // Completion callbacks may start or kill tweens: mark them all first, then call back.
    for (const auto& t : hit) t->killed = true;
    if (complete)
        for (const auto& t : hit) TweenSystem::Finish(*t);
    return static_cast<int>(hit.size());
}

bool Tween::IsTweening(const Object* target) {
    bool found = false;
    TweenSystem::Get().ForEach([&](const std::shared_ptr<TweenCore>& t) {
        // running() is what excludes a tween that was kept after completing; it still sits in the
        // system but does not count here.
        if (t->target() == target && t->running()) found = true;
    });
    return found;
}

int Tween::ActiveCount() {
    int n = 0;
    TweenSystem::Get().ForEach([&](const std::shared_ptr<TweenCore>& t) {
        if (t->targetAlive()) ++n;
    });
    return n;
}

// Like the setters below, it returns *this even when the tween is gone, so a chain started on an
// empty handle runs through without effect.
Tween& Tween::SetEase(Ease ease) {
    if (auto c = live()) c->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto c = live()) c->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto c = live()) {
        c->loops = count;
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(UpdateType type) {
    if (auto c = live()) c->updateType = type;
    return *this;
}

Tween& Tween::SetAutoKill(bool on) {
    if (auto c = live()) c->autoKill = on;
    return *this;
}

Tween& Tween::SetRelative(bool on) {
    if (auto c = live()) c->relative = on;
    return *this;
}

Tween& Tween::From() {
    if (auto c = live()) c->MakeFrom();
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto c = live()) c->onComplete = std::move(callback);
    return *this;
}

void Tween::Play() {
    auto c = live();
    // A tween that already plays returns before the hold; otherwise a redundant Play would cost it
    // a frame of progress.
    if (!c || c->playing) return;
    c->playing = true;
    HoldThisFrame(*c);
}

void Tween::Pause() {
    if (auto c = live()) c->playing = false;
}

// Unlike Play it also acts on a tween that is already playing, so the rewind and the hold take
// place in either case.
void Tween::Restart() {
    auto c = live();
    if (!c) return;
    c->Rewind();
    c->playing = true;
    HoldThisFrame(*c);
}

void Tween::Kill(bool complete) {
    auto c = live();
    if (!c) return;
    // Set before Finish, so a completion callback that uses this handle already finds the tween
    // gone and cannot finish it a second time.
    c->killed = true;
    if (complete) TweenSystem::Finish(*c);
}

bool Tween::active() const {
    return live() != nullptr;
}

// A kept tween may still have its playing flag set after completing, so completion is tested
// separately.
bool Tween::playing() const {
    auto c = live();
    return c && c->playing && !c->complete;
}

bool Tween::complete() const {
    auto c = live();
    return c && c->complete;
}

}  // namespace engine
