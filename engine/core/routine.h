#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/coroutine.h"

namespace engine {

// A delayed routine: a C++20 coroutine that a component starts with StartCoroutine and that
// waits with `co_await WaitForSeconds{0.1f}`, `co_await WaitForSecondsRealtime{...}` or
// `co_await NextFrame{}`. It runs up to its first wait inside StartCoroutine, resumes on the
// main thread in later frames, and dies with its component.
class Routine {
public:
    struct promise_type {
        std::uint64_t id = 0;  // set by the scheduler once the routine is started
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Identifies a started routine, for StopCoroutine. Zero is "no routine".
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

enum class WaitClock { Scaled, Unscaled, NextFrame };

namespace detail {
void ScheduleRoutineWake(std::uint64_t routineId, WaitClock clock, double seconds);
}

struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::ScheduleRoutineWake(h.promise().id, WaitClock::Scaled, seconds);
    }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::ScheduleRoutineWake(h.promise().id, WaitClock::Unscaled, seconds);
    }
    void await_resume() const noexcept {}
};

// Waits until the delayed-work phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::ScheduleRoutineWake(h.promise().id, WaitClock::NextFrame, 0);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
