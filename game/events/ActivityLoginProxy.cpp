/*
 * Caches the login chests and passes requests for them to NetProxy. SeedChests fills the cache and
 * notifies; GetLoginChestList answers from it when it holds anything, while CheckResetTime
 * requests regardless.
 */
#include "game/events/ActivityLoginProxy.h"
#include "core/mvc/DefaultNotication.h"
#include "core/time/Settings.h"
#include "net/records/LoginChestRecords.h"
#include "game/catalogue/NetProxy.h"

void ActivityLoginProxy::SeedChests(const std::vector<ZRServer::ApiLoginChestVO>& list)
{
    // An empty list leaves the cache empty, so the next GetLoginChestList sends a request again.
    chests.clear();
    for (const auto& c : list)
        chests.push_back({ c.id, c.chest_type, c.chest_id, c.start_time, c.end_time, c.continu_count, c.max_count, c.free_opend_count, c.reward_data });
    SendNotification(std::make_shared<DefaultNotication>(GET_LOGIN_CHEST_LIST));
}

void ActivityLoginProxy::GetLoginChestList(std::function<void()> callback)
{
    if (!chests.empty()) {
        if (callback)
            callback();
        return;
    }
    if (auto net = NetProxy::Instance())
        net->OnGetLoginChestList(std::move(callback));
}

void ActivityLoginProxy::CheckResetTime()
{
    if (auto net = NetProxy::Instance())
        net->OnGetLoginChestList();
}

void ActivityLoginProxy::UnLockChest(int32_t chestType, int32_t itemId, std::function<void()> callback, std::function<void()> error)
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    NetProxy::ErrorCallback onError;
    // The wrapper drops the error details; without a handler onError stays empty.
    if (error)
        onError = [error = std::move(error)](const NetProxy::Error&) { error(); };
    net->OnUnlockLoginChest(chestType, itemId, std::move(callback), std::move(onError));
}

int64_t ZRClient::LoginChestVO::LeftTime() const { return int64_t { endTime } - Settings::ServerTime(); }

const ZRClient::LoginChestVO* ActivityLoginProxy::GetLoginBoxByType(int32_t type) const
{
    if (type < LoginChestType::BRONZE || type > LoginChestType::GOLD || static_cast<size_t>(type) > chests.size())
        return nullptr;
    // Types count from 1: type 3 needs three chests and reads chests[2]. The pointer goes stale at
    // the next SeedChests.
    return &chests[static_cast<size_t>(type - 1)];
}
