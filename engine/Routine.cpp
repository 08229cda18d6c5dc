/*
 * Manages who owns a coroutine frame and hands nested routines to the running application. A
 * handle has one owner at a time, which destroys the frame; moves empty the source so it is not
 * destroyed twice.
 */
#include "engine/Routine.h"
#include "engine/Application.h"
#include "engine/Component.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept
{
    if (this != &o) {
        if (m_handle)
            m_handle.destroy();
        m_handle = o.m_handle;
        o.m_handle = {};
    }
    return *this;
}

Routine::~Routine()
{
    if (m_handle)
        m_handle.destroy();
}

RoutineState::~RoutineState()
{
    if (handle)
        handle.destroy();
}

Routine::NestedAwaiter Routine::operator co_await() &&
{
    return NestedAwaiter { std::move(*this) };
}

void Routine::NestedAwaiter::await_suspend(Routine::Handle outer)
{
    auto* app = Application::Current();
    auto running = app ? app->RunningRoutine() : nullptr;
    auto host = running ? running->host.lock() : nullptr;
    if (!app || !host) {
        // Not inside a hosted routine: nothing can resume the inner one; go on next frame.
        outer.promise().wait = {};
        // The inner routine starts suspended and was never resumed, so none of its body runs; it
        // is destroyed with this awaiter.
        outer.promise().wait.kind = Routine::WaitKind::NextFrame;
        return;
    }
    app->StartNested(host, std::move(inner), outer);
}

}
