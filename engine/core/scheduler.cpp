/*
 * Holds delayed work and running coroutines, and runs what has come due. Invokes, routine wake-ups
 * and actions all become Items with a clock and a due time; RunDue and RunRealtime each move their
 * due items out of items_ and pass them to RunBatch. A routine lives in routines_ under its id:
 * each wait queues an Item with that id, and Resume continues the coroutine from there. Owners are
 * checked through their life token, so work whose component is gone is dropped.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {
// Frame times are sums of float steps; a wait that ends within this margin of now is due.
constexpr double kTimeSlack = 1e-6;

// Exceptions end here as log entries, so one failing callback does not stop the rest of its batch.
template <class F>
void GuardAction(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogError(std::string(what) + ": " + e.what());
    } catch (...) {
        Debug::LogError(std::string(what) + ": unknown exception");
    }
}
}  // namespace

namespace detail {
void ScheduleRoutineWake(std::uint64_t routineId, WaitClock clock, double seconds) {
    // For NextFrame the due value is the current frame number and `seconds` is ignored: a wait
    // begun in frame 10 is due once the count reaches 11.
    double due = clock == WaitClock::Scaled     ? Time::time() + seconds
                 : clock == WaitClock::Unscaled ? Time::unscaledTime() + seconds
                                                : static_cast<double>(Time::frameCount());
    Scheduler::Push({0, Scheduler::Kind::Routine, clock, due, nullptr, nullptr, {}, routineId, {}});
}
}  // namespace detail

void Scheduler::Push(Item item) {
    item.seq = ++nextSeq_;
    items_.push_back(std::move(item));
}

bool Scheduler::Due(const Item& item) {
    switch (item.clock) {
        case WaitClock::Scaled:
            // With the slack, a wait due at 0.3 is met when the summed time is 0.2999995, instead
            // of slipping a whole frame.
            return Time::time() + kTimeSlack >= item.due;
        case WaitClock::Unscaled:
            return Time::unscaledTime() + kTimeSlack >= item.due;
        case WaitClock::NextFrame:
            return static_cast<double>(Time::frameCount()) > item.due;
    }
    return false;
}

void Scheduler::Invoke(Component* owner, std::string method, float delay) {
    Push({0, Kind::Invoke, WaitClock::Scaled, Time::time() + std::max(0.0f, delay), owner, owner->life(),
          std::move(method), 0, {}});
}

// An empty method name matches every Invoke of the owner.
void Scheduler::CancelInvoke(const Component* owner, std::string_view method) {
    std::erase_if(items_, [&](const Item& i) {
        return i.kind == Kind::Invoke && i.owner == owner && (method.empty() || i.method == method);
    });
}

bool Scheduler::IsInvoking(const Component* owner, std::string_view method) {
    return std::any_of(items_.begin(), items_.end(), [&](const Item& i) {
        return i.kind == Kind::Invoke && i.owner == owner && (method.empty() || i.method == method);
    });
}

RoutineHandle Scheduler::StartRoutine(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    const std::uint64_t id = ++nextRoutine_;
    // The id must be set before Resume, because the first co_await reads it from the promise to
    // queue its wake-up.
    h.promise().id = id;
    routines_[id] = RoutineState{h, owner, owner->life()};
    Resume(id);  // runs up to its first wait
    // A routine that finished without waiting is already gone from routines_, so the caller gets
    // the zero handle.
    return RoutineHandle{routines_.count(id) ? id : 0};
}

void Scheduler::Kill(std::uint64_t id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    // A coroutine may only be destroyed while suspended. One that stops itself is therefore just
    // flagged, and Resume destroys it at its next wait.
    if (it->second.running) {
        it->second.stopRequested = true;  // destroyed once it is back at a wait
        return;
    }
    it->second.handle.destroy();
    routines_.erase(it);
}

void Scheduler::Resume(std::uint64_t id) {
    auto it = routines_.find(id);
    // Stopping a routine leaves its wake-up in items_; when that comes due, the id is unknown and
    // the call ends here.
    if (it == routines_.end()) return;
    if (!it->second.ownerLife->object) {
        Kill(id);
        return;
    }
    Routine::Handle h = it->second.handle;
    const Component* owner = it->second.owner;
    it->second.running = true;
    h.resume();
    // The routine may have started or stopped others and so changed routines_, hence the fresh
    // lookup. Kill only flags a running entry, so it does not remove this one.
    it = routines_.find(id);
    it->second.running = false;
    if (h.done()) {
        // The promise caught the exception inside the coroutine; rethrowing it within Guard
        // reports it against the owner.
        if (auto error = h.promise().error) {
            Lifecycle::Guard(owner, "routine", [&] { std::rethrow_exception(error); });
        }
        h.destroy();
        routines_.erase(it);
    } else if (it->second.stopRequested) {
        h.destroy();
        routines_.erase(it);
    }
}

void Scheduler::StopRoutine(RoutineHandle handle) { Kill(handle.id); }

void Scheduler::StopRoutines(const Component* owner) {
    // Ids are collected first because Kill erases from the map being walked.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, state] : routines_)
        if (state.owner == owner) ids.push_back(id);
    for (auto id : ids) Kill(id);
}

bool Scheduler::IsRunning(RoutineHandle handle) { return routines_.count(handle.id) > 0; }

void Scheduler::After(float seconds, std::function<void()> action) {
    Push({0, Kind::Action, WaitClock::Scaled, Time::time() + std::max(0.0f, seconds), nullptr, nullptr, {}, 0,
          std::move(action)});
}

void Scheduler::Realtime(int milliseconds, std::function<void()> action) {
    if (!action) return;
    // With no delay the action runs before this call returns, not in a later pass.
    if (milliseconds <= 0) {
        GuardAction("delayed callback", action);
        return;
    }
    Push({0, Kind::Realtime, WaitClock::Unscaled, Time::unscaledTime() + milliseconds / 1000.0, nullptr,
          nullptr, {}, 0, std::move(action)});
}

void Scheduler::RunBatch(std::vector<Item>& batch) {
    // Items run in the order they were queued, not by due time: one queued first and due at 0.5
    // runs before a later one due at 0.2 if both are in the batch.
    std::sort(batch.begin(), batch.end(), [](const Item& a, const Item& b) { return a.seq < b.seq; });
    for (Item& item : batch) {
        switch (item.kind) {
            case Kind::Invoke: {
                // Read as each item's turn comes, since an earlier item in the batch may have
                // destroyed the owner.
                auto* owner = static_cast<Component*>(item.ownerLife->object);
                if (owner) Lifecycle::Guard(owner, item.method.c_str(), [&] { owner->CallMethod(item.method); });
                break;
            }
            case Kind::Routine:
                Resume(item.routine);
                break;
            case Kind::Action:
            case Kind::Realtime:
                GuardAction("delayed callback", item.action);
                break;
        }
    }
}

void Scheduler::RunDue() {
    std::vector<Item> batch;
    // Due items leave items_ before any of them runs, because callbacks may push new work. That
    // work waits for a later pass even if it is already due.
    auto split = std::stable_partition(items_.begin(), items_.end(),
                                       [](const Item& i) { return i.kind == Kind::Realtime || !Due(i); });
    std::move(split, items_.end(), std::back_inserter(batch));
    items_.erase(split, items_.end());
    RunBatch(batch);
}

void Scheduler::RunRealtime() {
    std::vector<Item> batch;
    // Takes only Realtime callbacks; a routine in WaitForSecondsRealtime is of Kind::Routine and
    // resumes in RunDue.
    auto split = std::stable_partition(items_.begin(), items_.end(),
                                       [](const Item& i) { return i.kind != Kind::Realtime || !Due(i); });
    std::move(split, items_.end(), std::back_inserter(batch));
    items_.erase(split, items_.end());
    RunBatch(batch);
}

void Scheduler::ForgetOwner(const Component* owner) {
    CancelInvoke(owner, {});
    StopRoutines(owner);
}

void Scheduler::Reset() {
    items_.clear();
    // Destroys the frames without looking at `running`, so it must not be called from inside a
    // routine.
    for (auto& [id, state] : routines_) state.handle.destroy();
    routines_.clear();
}

std::size_t Scheduler::pendingCount() { return items_.size(); }

}  // namespace engine
