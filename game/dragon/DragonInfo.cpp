#include "game/dragon/DragonProxy.h"
#include "game/catalogue/NetProxy.h"
#include <algorithm>

void DragonProxy::GetDragonInfo(std::function<void()> callback)
{
    if (auto net = NetProxy::Instance())
        net->GetDragonInfo(-1, std::move(callback));
}

DragonProxy::DragonPtr DragonProxy::getDefaultDragon() const
{
    const auto home = std::find_if(dragonList.begin(), dragonList.end(), [](const DragonPtr& d) { return d && d->status == DragonStatus::IDLE; });
    if (home != dragonList.end())
        return *home;
    return dragonList.empty() ? nullptr : dragonList.front();
}
