/*
 * Ties a heartbeat subscription to the lifetime of m_beat: the subscribed callback holds it only
 * weakly and unsubscribes itself once it has expired.
 */
#include "engine/HeartbeatWatch.h"
#include "engine/Application.h"

namespace engine {

void HeartbeatWatch::Start(std::function<void()> beat)
{
    auto* app = Application::Current();
    if (m_id && m_app == app)
        return;
    Stop();
    if (!app)
        return;
    m_app = app;
    m_beat = std::make_shared<std::function<void()>>(std::move(beat));
    // The callback needs its own id, which exists only after Subscribe returns, so both share this
    // cell and it is filled in afterwards.
    auto id = std::make_shared<uint64_t>(0);
    *id = app->Heartbeat().Subscribe([handler = std::weak_ptr(m_beat), id](float) {
        if (auto h = handler.lock())
            (*h)();
        else if (auto* current = Application::Current())
            current->Heartbeat().Unsubscribe(*id);
    });
    m_id = *id;
}

void HeartbeatWatch::Stop()
{
    // Another application holds no subscription of ours.
    if (m_id && m_app && m_app == Application::Current())
        m_app->Heartbeat().Unsubscribe(m_id);
    m_id = 0;
    m_app = nullptr;
    m_beat.reset();
}

}
