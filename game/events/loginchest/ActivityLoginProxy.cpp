/*
 * Holds the login chests and hands the chest requests to NetProxy. Seeding stores the server's
 * records and then sends GET_LOGIN_CHEST_LIST, which ActivityLoginViewMediator listens for to
 * refill the dialog. Without a NetProxy instance the requests are dropped and their callbacks do
 * not run.
 */
#include "game/events/loginchest/ActivityLoginProxy.h"
#include "core/mvc/DefaultNotication.h"
#include "engine/SceneObject.h"
#include "game/catalogue/NetProxy.h"
#include "net/records/LoginChestRecords.h"
#include "net/transport/NetAPI.h"
#include "net/transport/NetIndicatorManager.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include <any>
#include <map>
#include <string>

void ActivityLoginProxy::SeedChests(const std::vector<ZRServer::ApiLoginChestVO>& list)
{
    std::vector<ZRClient::LoginChestPtr> chests;
    chests.reserve(list.size());
    for (const auto& c : list) {
        auto chest = std::make_shared<ZRClient::LoginChestVO>();
        chest->Seed(c);
        chests.push_back(std::move(chest));
    }
    // The list is swapped in only once it is complete. Even an empty list counts as held
    // afterwards, so GetLoginChestList stops asking.
    loginChests = std::move(chests);
    SendNotification(std::make_shared<DefaultNotication>(GET_LOGIN_CHEST_LIST));
}

void ActivityLoginProxy::SeedChest(const ZRServer::ApiLoginChestVO& chest)
{
    // Updates the held object in place, so widgets that share the pointer see the new values.
    if (auto held = GetLoginBoxByType(chest.chest_type))
        held->Seed(chest);
    SendNotification(std::make_shared<DefaultNotication>(GET_LOGIN_CHEST_LIST));
}

void ActivityLoginProxy::GetLoginChestList(std::function<void()> callback)
{
    if (loginChests) {
        if (callback)
            callback();
        return;
    }
    if (auto net = NetProxy::Instance())
        net->OnGetLoginChestList(std::move(callback));
}

// Ignores whether chests are held and leaves them in place, so the dialog keeps its current ones
// until new ones are seeded.
void ActivityLoginProxy::CheckResetTime()
{
    if (auto net = NetProxy::Instance())
        net->OnGetLoginChestList();
}

void ActivityLoginProxy::LoginChest(const std::shared_ptr<engine::SceneObject>& trigger, const ZRClient::LoginChestPtr& chest, RewardsCallback callback)
{
    if (!chest)
        return;
    auto busy = std::make_shared<NetIndicatorVO>();
    busy->trigger = trigger;
    // The indicator is filed under the same request that OpenChest is about to send. The trigger
    // may be null, as the mediator passes null when the bronze button is missing.
    NetIndicatorManager::Instance().ShowIndicator(NetAPI::SendAPI::OPEN_LOGIN_CHEST, busy);
    OpenChest(chest->chest_type, [callback = std::move(callback)](const ZRServer::ApiReceiveRewardsVO& rewards) {
        if (callback)
            callback(rewards);
    });
}

void ActivityLoginProxy::OpenChest(int32_t chestType, RewardsCallback callback)
{
    if (auto net = NetProxy::Instance())
        net->OnOpenLoginChest(chestType, std::move(callback));
}

void ActivityLoginProxy::OpenChestRewards(const ZRClient::LoginChestPtr& chest, RewardsCallback open)
{
    std::map<std::string, std::any> data { { "chest", chest }, { "open", std::move(open) } };
    if (auto frames = ZRFrameManager::Instance())
        frames->Show(std::string(WindowID::OBTAIN_CHEST_DIALOG), std::string(ContentID::OBTAIN_CHEST_CONTENT), std::move(data),
            std::string(WindowStyle::TRANSFORM_WINDOW));
}

void ActivityLoginProxy::UnLockChest(int32_t chestType, int32_t itemId, std::function<void()> callback, std::function<void()> error)
{
    auto net = NetProxy::Instance();
    if (!net)
        return;
    NetProxy::ErrorCallback onError;
    // The wrapper drops the error's details. Without an error function an empty ErrorCallback goes
    // to NetProxy.
    if (error)
        onError = [error = std::move(error)](const NetProxy::Error&) { error(); };
    net->OnUnlockLoginChest(chestType, itemId, std::move(callback), std::move(onError));
}

void ActivityLoginProxy::GetChestRewardsList(int32_t chestId, std::function<void(const ZRServer::ReceiveLoginRewardsVO&)> callback)
{
    if (auto net = NetProxy::Instance())
        net->OnGetChestRewardsList(chestId, std::move(callback));
}

ZRClient::LoginChestPtr ActivityLoginProxy::GetLoginBoxByType(int32_t type) const
{
    // A short list from the server has no chest of the missing type.
    if (!loginChests || type < LoginChestType::bronze || type > LoginChestType::gold || static_cast<size_t>(type) > loginChests->size())
        return nullptr;
    // The position in the list decides, not the chest_type in the record. Types count from one:
    // type 3 reads index 2, and in a list of two chests it was already turned away because 3 > 2.
    return (*loginChests)[static_cast<size_t>(type - 1)];
}
