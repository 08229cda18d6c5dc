#include "game/items/ItemProxy.h"

std::recursive_mutex& ItemProxy::Locker()
{
    static std::recursive_mutex locker;
    return locker;
}

void ItemProxy::useItem(int32_t itemId, int32_t count, std::any target, Action callback, Action error)
{
    netItem(itemId, count, std::move(target), false, true, std::move(callback), std::move(error));
}

void ItemProxy::getAndUseItem(int32_t itemId, int32_t count, std::any target, Action callback, Action error)
{
    netItem(itemId, count, std::move(target), true, true, std::move(callback), std::move(error));
}

void ItemProxy::buyItem(int32_t itemId, int32_t count, std::any target, Action callback, Action error)
{
    netItem(itemId, count, std::move(target), true, false, std::move(callback), std::move(error));
}

void ItemProxy::netItem(int32_t itemId, int32_t count, std::any target, bool buy, bool use, Action callback, Action error)
{
    std::lock_guard lock(Locker());
    m_current = { itemId, count, target, buy, use };
    setItem(itemId, count, std::move(target), buy, use, std::move(callback), std::move(error));
}

void ItemProxy::setItem(int32_t, int32_t, std::any, bool, bool, Action, Action) { }
void ItemProxy::onBuyItem(int32_t, int32_t, Action, Action) { }
void ItemProxy::showUseItemConfirm(const std::string&, const std::string&, Action, Action, int32_t) { }

void ItemProxy::confirmUseCallback(const ItemRequest& request, Action callback, Action error)
{
    std::lock_guard lock(Locker());
    setItem(request.itemId, request.count, request.target, request.buy, request.use, std::move(callback), std::move(error));
}

void ItemProxy::itemSuccessCallback(const ItemRequest&, Action callback)
{
    std::lock_guard lock(Locker());
    if (callback)
        callback();
}

void ItemProxy::itemSuccessCallback(Action callback) { itemSuccessCallback(m_current, std::move(callback)); }
void ItemProxy::showBuyItemWindow(int32_t) { }
void ItemProxy::GetAllianceTeleportCoords() { }
