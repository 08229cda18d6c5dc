#include "game/war/ThroneBattleProxy.h"
#include "game/catalogue/NetProxy.h"

void ThroneBattleProxy::GetThroneInfo(std::function<void()> callback)
{
    if (auto net = NetProxy::Instance())
        net->OnGetThroneDetails(std::move(callback));
}
