#include "game/quest/QuestTutorialMonitor.h"
#include "core/mvc/RegisterAttribute.h"
#include "engine/input/Input.h"
#include "game/player/PlayerProxy.h"
#include "game/quest/QuestTutorialMonitorMediator.h"
#include <algorithm>
#include <string>

namespace {
const bool registered = ZR::MVC::RegisterAttribute::Register<QuestTutorialMonitor, QuestTutorialMonitorMediator>();

template <typename Chain, typename Change>
void Replace(std::atomic<std::shared_ptr<const Chain>>& chain, Change change)
{
    auto current = chain.load();
    for (;;) {
        auto next = std::make_shared<Chain>(*current);
        change(*next);
        std::shared_ptr<const Chain> replacement = std::move(next);
        if (chain.compare_exchange_weak(current, replacement))
            return;
    }
}
}

QuestTutorialMonitor::Id QuestTutorialMonitor::SubscribeInactivity(Handler handler)
{
    const Id id = ++m_lastId;
    Replace(m_onInactivityTimeElapsed, [&](Chain& c) { c.emplace_back(id, std::move(handler)); });
    return id;
}

void QuestTutorialMonitor::UnsubscribeInactivity(Id id)
{
    Replace(m_onInactivityTimeElapsed, [&](Chain& c) { std::erase_if(c, [id](const auto& entry) { return entry.first == id; }); });
}

void QuestTutorialMonitor::Update()
{
    if (engine::Input::GetMouseButtonDown(0))
        ResetInactivityTimer(false);
}

void QuestTutorialMonitor::ResetInactivityTimer(bool activeNow)
{
    if (!PlayerProxy::FTEComplete())
        return;
    const std::string timer(TIMER);
    CancelInvoke(timer);
    InvokeRepeating(timer, activeNow ? 0 : INACTIVITY_SECONDS, INACTIVITY_SECONDS);
}

void QuestTutorialMonitor::RaiseOnInactivityTimerElapsed()
{
    const auto chain = m_onInactivityTimeElapsed.load();
    if (!chain)
        return;
    for (const auto& [id, handler] : *chain)
        if (handler)
            handler();
}

const engine::MethodTable& QuestTutorialMonitor::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<QuestTutorialMonitor>(Component::Methods(),
        { { std::string(TIMER), &QuestTutorialMonitor::RaiseOnInactivityTimerElapsed } });
    return table;
}
