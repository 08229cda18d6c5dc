/*
 * Keeps one weak entry per mutex name and drives the NetIndicator component on the covered
 * control. ShowIndicator hides the holder of a name, adds or reuses the component on the new
 * trigger, registers it and shows it; HideIndicator takes the entry out and hides its component.
 * Entries do not keep components alive, so each one is checked before Hide is called on it.
 */
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetIndicator.h"
#include "net/transport/NetIndicatorConstants.h"
#include <array>
#include <utility>

NetIndicatorManager& NetIndicatorManager::Instance()
{
    static NetIndicatorManager manager;
    return manager;
}

std::string NetIndicatorManager::getMutexName(int32_t CMD)
{
    static constexpr std::array<std::pair<int32_t, std::string_view>, 3> shared { {
        { 13080, NetIndicatorConstants::FULL_SCREEN },
        { 16083, NetIndicatorConstants::ALLIANCE_STORE_HISTORY },
        { 16084, NetIndicatorConstants::ALLIANCE_STORE_HISTORY },
    } };
    for (const auto& [code, name] : shared)
        if (code == CMD)
            return std::string(name);
    return std::to_string(CMD);
}

void NetIndicatorManager::ShowIndicator(const std::string& mutexKey, const std::shared_ptr<NetIndicatorVO>& vo)
{
    if (!vo)
        return;
    auto trigger = vo->trigger.Get();
    // A vanished trigger ends the call before the current holder of the name is touched.
    if (!trigger)
        return;
    if (auto found = IndicatorList.find(mutexKey); found != IndicatorList.end()) {
        // The pointer is taken out first because erase invalidates the iterator.
        auto previous = found->second.Get();
        IndicatorList.erase(found);
        if (previous)
            previous->Hide();
    }
    auto ins = trigger->GetOrAddComponent<NetIndicator>();
    // Subscribe keeps an existing entry, so the erase above is what lets the new component take
    // the name.
    Subscribe(mutexKey, ins);
    ins->Show(mutexKey, vo);
}

void NetIndicatorManager::ShowOver(const std::string& mutexKey, const engine::Weak<engine::SceneObject>& trigger)
{
    auto vo = std::make_shared<NetIndicatorVO>();
    vo->trigger = trigger;
    vo->POS = INDICATOR_POS::CUSTOM;
    vo->delay = 0;
    ShowIndicator(mutexKey, vo);
}

void NetIndicatorManager::HideIndicator(const std::string& mutexKey)
{
    auto found = IndicatorList.find(mutexKey);
    if (found == IndicatorList.end())
        return;
    auto ins = found->second.Get();
    IndicatorList.erase(found);
    if (ins)
        ins->Hide();
}

void NetIndicatorManager::Clear()
{
    // Hide may touch the list (a destroyed trigger unregisters): walk a copy.
    auto list = IndicatorList;
    for (auto& [name, weak] : list)
        if (auto ins = weak.Get())
            ins->Hide();
}

void NetIndicatorManager::Subscribe(const std::string& Mutex, const std::shared_ptr<NetIndicator>& ins)
{
    if (!IndicatorList.contains(Mutex))
        IndicatorList.emplace(Mutex, ins);
}

// Only the entry goes; an indicator on screen stays there until its own Hide.
void NetIndicatorManager::UnSubscribe(const std::string& Mutex) { IndicatorList.erase(Mutex); }
