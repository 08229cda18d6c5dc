#include "game/hud/ChromeMediator.h"
#include "core/mvc/DefaultNotication.h"
#include "core/scene/SearchMapNotification.h"
#include "engine/Routine.h"
#include "game/hud/Chrome.h"
#include "game/items/ItemNotication.h"
#include "game/items/ResQuickGetListView.h"
#include "game/items/ResQuickGetNotication.h"
#include "game/player/PlayerLevelupNotication.h"
#include "game/player/PlayerLevelupView.h"
#include "game/player/PlayerProxy.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/WindowID.h"
#include "ui/popup/QuickWindow.h"
#include <any>

namespace {

engine::Routine ShowLater(engine::Weak<PlayerLevelupView> panel, int32_t to)
{
    co_await engine::WaitSeconds(ChromeMediator::LEVELUP_DELAY);
    if (auto view = panel.Get())
        view->show(to);
}

}

ChromeMediator::ChromeMediator(const std::shared_ptr<::Chrome>& view) : Mediator(NAME, view), m_view(view) { }

ZR::MVC::NotificationInterests ChromeMediator::ListNotificationInterests()
{
    return {
        { DefaultNotication::SHOW_CITY, [this](const ZR::MVC::NotificationPtr&) { SwitchChromeView(SceneState::CITY); } },
        { SearchMapNotification::SHOW_MAP, [this](const ZR::MVC::NotificationPtr&) { SwitchChromeView(SceneState::MAP); } },
        { PlayerLevelupNotication::PLAYER_LEVELUP,
            [this](const ZR::MVC::NotificationPtr& n) {
                if (auto levelup = std::dynamic_pointer_cast<PlayerLevelupNotication>(n))
                    ShowPlayerLevelup(levelup->to);
            } },
        { CloseWindowNotication::NAME,
            [this](const ZR::MVC::NotificationPtr& n) {
                if (auto closed = std::dynamic_pointer_cast<CloseWindowNotication>(n))
                    OnCloseWindow(closed->ID);
            } },
        { ResQuickGetNotication::RES_QUICK_GET,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto panel = ResQuickGet();
                if (auto asked = std::dynamic_pointer_cast<ResQuickGetNotication>(n); panel && asked)
                    panel->show(asked->itemType);
            } },
        { DefaultNotication::RESOURCE_CHANGE,
            [this](const ZR::MVC::NotificationPtr&) {
                if (auto panel = ResQuickGet())
                    panel->updateOwn();
            } },
        { ItemNotication::PLAYER_ITEM_CHANGE,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto panel = ResQuickGet();
                auto changed = std::dynamic_pointer_cast<ItemNotication>(n);
                if (panel && panel->isShow() && changed && changed->item)
                    panel->setChangedItem(changed->item);
            } },
        { DefaultNotication::GOLD_NOT_ENOUGH,
            [this](const ZR::MVC::NotificationPtr&) {
                if (auto quick = QuickWindow::instance.Get())
                    quick->Hide();
                if (auto panel = ResQuickGet())
                    panel->closeImmediately();
            } },
    };
}

std::shared_ptr<ResQuickGetListView> ChromeMediator::ResQuickGet() const
{
    auto chrome = Chrome();
    return chrome ? chrome->resQuickGet.Get() : nullptr;
}

void ChromeMediator::SwitchChromeView(SceneState state)
{
    CurrentScene::state = state;
    if (auto player = PlayerProxy::Instance())
        player->playerLevelup(player->Level());
}

void ChromeMediator::ShowPlayerLevelup(int32_t to)
{
    auto chrome = Chrome();
    if (!chrome || !chrome->Object() || !chrome->Object()->ActiveInHierarchy())
        return;
    chrome->StartCoroutine(ShowLater(chrome->playerLevelup, to));
}

// The dragon's dialog has had its turn: the first player level waiting behind it runs.
void ChromeMediator::OnCloseWindow(const std::string& windowId)
{
    if (windowId != WindowID::DRAGON_UPGRADE_SUCCESS_DIALOG)
        return;
    auto player = PlayerProxy::Instance();
    if (!player)
        return;
    while (!player->levelups.empty()) {
        LevelupData next = std::move(player->levelups.front());
        player->levelups.pop_front();
        if (next.type != LevelupData::LEVELUP_TYPE::Player)
            continue;
        if (const auto* level = std::any_cast<int32_t>(&next.obj))
            player->playerLevelup(*level);
        return;
    }
}
