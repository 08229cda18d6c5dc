/*
 * Shows the block list as a single page and passes unblock requests back to it. The mediator fills
 * the view when it registers and again on each REFRESH_MESSAGE_BLACK_LIST notification. A tap
 * travels the other way: the row sends its data upwards, the view unpacks the player and calls its
 * callback, and the mediator hands id and name to BlockListProxy. The tap itself changes no rows;
 * they are rebuilt in Reload.
 */
#include "game/social/chat/SettingsBlockedPlayersView.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "game/social/chat/BlackListNotification.h"
#include "game/social/chat/BlockListProxy.h"

namespace {

// The pairing of view and mediator happens as a side effect of initialising this constant. Awake
// reads it only so that it counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<SettingsBlockedPlayersView, SettingsBlockedPlayersMediator>();

}

void SettingsBlockedPlayersView::Awake()
{
    (void)registered;
    SimpleListView::Awake();
}

const engine::MethodTable& SettingsBlockedPlayersView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<SettingsBlockedPlayersView>(SimpleListView::Methods(),
        { { "OnClickUnblockMessage", &SettingsBlockedPlayersView::OnClickUnblockMessage } });
    return t;
}

void SettingsBlockedPlayersView::AddItemsPage(const std::vector<std::any>& items, int totalNumItemsOnServer)
{
    SimpleListView::AddItemsPage(items, totalNumItemsOnServer);
    // Read after the base call, so the count covers the page just added. It is the size of
    // listData, not totalNumItemsOnServer.
    if (auto label = HeaderLabel.Get())
        label->SetText(ZR::Translate("alliance.block.players") + " (" + std::to_string(listData.size()) + ")");
}

void SettingsBlockedPlayersView::setEmptyWarning()
{
    // The base call settles the warning's state first, since the header is derived from it. With
    // no warning object the header is shown.
    SimpleListView::setEmptyWarning();
    auto header = HeaderTab.Get();
    if (!header)
        return;
    auto warning = emptyWarning.Get();
    header->SetActive(!(warning && warning->ActiveSelf()));
}

void SettingsBlockedPlayersView::OnClickUnblockMessage(std::any player)
{
    // The pointer form of any_cast gives null for another type instead of throwing, so a foreign
    // payload is ignored, as is a null player.
    const auto* vo = std::any_cast<std::shared_ptr<ZRClient::PlayerVO>>(&player);
    if (vo && *vo && OnClickUnblock)
        OnClickUnblock(*vo);
}

void SettingsBlockedPlayersMediator::OnRegister()
{
    SimpleListViewMediator::OnRegister();
    if (auto view = std::dynamic_pointer_cast<SettingsBlockedPlayersView>(Page()))
        view->OnClickUnblock = [this](const std::shared_ptr<ZRClient::PlayerVO>& player) { OnClickUnblock(player); };
    Reload();
}

void SettingsBlockedPlayersMediator::OnRemove()
{
    // The callback captures a raw this, so it is dropped before the mediator goes. A later tap
    // then finds an empty function and does nothing.
    if (auto view = std::dynamic_pointer_cast<SettingsBlockedPlayersView>(Page()))
        view->OnClickUnblock = nullptr;
    SimpleListViewMediator::OnRemove();
}

void SettingsBlockedPlayersMediator::OnCreate(const std::any&) { SetTitle(ZR::Translate("common.manage.block.list")); }

ZR::MVC::NotificationInterests SettingsBlockedPlayersMediator::ListNotificationInterests()
{
    return { { BlackListNotification::REFRESH_MESSAGE_BLACK_LIST, [this](const ZR::MVC::NotificationPtr&) { Reload(); } } };
}

void SettingsBlockedPlayersMediator::Reload()
{
    auto view = ListView();
    if (!view)
        return;
    // Every reload starts from an empty list, so players already listed do not appear twice.
    view->ClearList();
    std::vector<std::any> items;
    if (auto blocks = BlockListProxy::Instance())
        for (const auto& player : blocks->PlayerBlockList())
            items.emplace_back(player);
    view->AddItemsPage(items);
}

void SettingsBlockedPlayersMediator::OnClickUnblock(const std::shared_ptr<ZRClient::PlayerVO>& player)
{
    if (auto blocks = BlockListProxy::Instance(); blocks && player)
        blocks->UnBlockPlayer(player->id, player->name.Raw());
}

const engine::MethodTable& SettingsBlockedPlayersViewListItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<SettingsBlockedPlayersViewListItem>(SettingsSearchPlayerListItem::Methods(),
        { { "OnClickUnblock", &SettingsBlockedPlayersViewListItem::OnClickUnblock } });
    return t;
}

void SettingsBlockedPlayersViewListItem::OnClickUnblock()
{
    // The name must match the entry in the view's method table.
    if (auto* o = Object())
        o->SendMessageUpwards("OnClickUnblockMessage", data);
}
