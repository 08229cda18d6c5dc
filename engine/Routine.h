#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

// A routine: a C++20 coroutine hosted by a component, resumed by the frame loop.
//   Routine Blink() { co_await WaitSeconds(0.3f); ...; co_await NextFrame(); }
//   StartCoroutine(Blink());
class Routine final {
public:
    enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until, Routine };
    struct Wait {
        WaitKind kind { WaitKind::None };
        double until { 0 };            // Seconds, RealSeconds: the clock value to wait for
        float seconds { 0 };
        std::function<bool()> condition; // Until
        std::shared_ptr<struct RoutineState> inner; // Routine: a nested routine to finish first
    };

    struct promise_type {
        Wait wait;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { }
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) { }
    Routine(Routine&& o) noexcept : m_handle(o.m_handle) { o.m_handle = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(m_handle); }
    Handle Release() { Handle h = m_handle; m_handle = {}; return h; }

    // Awaiting a routine inside a routine runs it nested and resumes when it is done.
    struct NestedAwaiter;
    NestedAwaiter operator co_await() &&;

private:
    Handle m_handle {};
};

// The scheduler's record of one running routine.
struct RoutineState {
    Routine::Handle handle {};
    std::weak_ptr<class Component> host;
    const void* hostRaw { nullptr };
    bool done { false };
    bool armed { false };       // a timed wait has its deadline
    int64_t waitFrame { 0 };    // the frame it last suspended in
    int waitPhase { 0 };        // and the loop phase
    ~RoutineState();
};

// What StartCoroutine returns; empty when the routine did not start.
class RoutineHandle final {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : m_state(std::move(s)) { }
    bool Valid() const { return m_state != nullptr; }
    bool Done() const { return !m_state || m_state->done; }
    const std::shared_ptr<RoutineState>& State() const { return m_state; }

private:
    std::shared_ptr<RoutineState> m_state;
};

namespace detail {
struct WaitAwaiter {
    Routine::Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept { }
};
}

namespace detail {
inline WaitAwaiter MakeWait(Routine::WaitKind kind, float seconds = 0, std::function<bool()> condition = {})
{
    WaitAwaiter a;
    a.wait.kind = kind;
    a.wait.seconds = seconds;
    a.wait.condition = std::move(condition);
    return a;
}
}

// Resume in the next frame's routine pass.
inline detail::WaitAwaiter NextFrame() { return detail::MakeWait(Routine::WaitKind::NextFrame); }
// Resume at the end of this frame (after LateUpdate).
inline detail::WaitAwaiter EndOfFrame() { return detail::MakeWait(Routine::WaitKind::EndOfFrame); }
// Resume once this many scaled seconds have passed.
inline detail::WaitAwaiter WaitSeconds(float seconds) { return detail::MakeWait(Routine::WaitKind::Seconds, seconds); }
// Resume once this many real (unscaled) seconds have passed.
inline detail::WaitAwaiter WaitRealSeconds(float seconds) { return detail::MakeWait(Routine::WaitKind::RealSeconds, seconds); }
// Resume in the first routine pass, from the next frame on, where the condition holds.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) { return detail::MakeWait(Routine::WaitKind::Until, 0, std::move(condition)); }

struct Routine::NestedAwaiter {
    Routine inner;
    bool await_ready() const noexcept { return !inner.Valid(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept { }
};

}
