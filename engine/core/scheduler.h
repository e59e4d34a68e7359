#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class Component;

// Delayed work. Items owned by a component (Invoke by name, routines) die with it; the rest
// (timed actions, real-time callbacks) belong to no object. Items that fall due in the same frame
// run in the order they were requested.
class Scheduler {
public:
    static void Invoke(Component* owner, std::string method, float delay);
    // An empty name cancels every pending Invoke of `owner`.
    static void CancelInvoke(const Component* owner, std::string_view method);
    static bool IsInvoking(const Component* owner, std::string_view method);

    static RoutineHandle StartRoutine(Component* owner, Routine routine);
    static void StopRoutine(RoutineHandle handle);
    static void StopRoutines(const Component* owner);
    static bool IsRunning(RoutineHandle handle);

    // Runs `action` after `seconds` of game time (scaled), owned by no object.
    static void After(float seconds, std::function<void()> action);
    // Runs `action` after `milliseconds` of real time, owned by no object; 0 (or less) runs it
    // before this call returns. Failures of the action are logged at error level.
    static void Realtime(int milliseconds, std::function<void()> action);

    // Frame phases, called by Engine::Step.
    static void RunDue();
    static void RunRealtime();
    static void ForgetOwner(const Component* owner);
    static void Reset();
    static std::size_t pendingCount();

private:
    friend void detail::ScheduleRoutineWake(std::uint64_t, WaitClock, double);

    enum class Kind { Invoke, Routine, Action, Realtime };
    struct Item {
        std::uint64_t seq;
        Kind kind;
        WaitClock clock;
        double due;  // seconds on its clock, or the frame number for NextFrame
        const Component* owner = nullptr;
        std::shared_ptr<LifeToken> ownerLife;
        std::string method;
        std::uint64_t routine = 0;
        std::function<void()> action;
    };
    struct RoutineState {
        Routine::Handle handle;
        const Component* owner;
        std::shared_ptr<LifeToken> ownerLife;
        bool running = false;
        bool stopRequested = false;
    };

    static void Push(Item item);
    static bool Due(const Item& item);
    static void RunBatch(std::vector<Item>& batch);
    static void Resume(std::uint64_t routineId);
    static void Kill(std::uint64_t routineId);

    static inline std::uint64_t nextSeq_ = 0;
    static inline std::uint64_t nextRoutine_ = 0;
    static inline std::vector<Item> items_;
    // Routines still waiting when the process ends are freed with the table.
    struct RoutineTable : std::unordered_map<std::uint64_t, RoutineState> {
        ~RoutineTable() {
            for (auto& entry : *this) entry.second.handle.destroy();
        }
    };
    static inline RoutineTable routines_;
};

}  // namespace engine
