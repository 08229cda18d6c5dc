#include "game/player/PlayerInfoMediator.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "engine/ui/UILabel.h"
#include "game/catalogue/NetProxy.h"
#include "game/equip/EquipNotication.h"
#include "game/equip/EquipProxy.h"
#include "game/items/ItemNotication.h"
#include "game/player/ChangePlayerAvatarListView.h"
#include "game/player/PlayerAvatarView.h"
#include "game/player/PlayerInfoView.h"
#include "game/player/PlayerProxy.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/WindowID.h"
#include <array>

namespace {

// The windows whose close brings the fire decorations back.
constexpr std::array<std::string_view, 3> FIRE_HIDING_WINDOWS { WindowID::ALLIANCE_DIALOG, WindowID::THRONE_TITLE_INFO_DIALOG, WindowID::PLAYER_ITEM_DIALOG };

}

PlayerInfoMediator::PlayerInfoMediator(const std::shared_ptr<PlayerInfoView>& view) : ZRContentMediator(NAME, view) { }

std::shared_ptr<PlayerInfoView> PlayerInfoMediator::View() const { return std::dynamic_pointer_cast<PlayerInfoView>(Page()); }

void PlayerInfoMediator::SetTitle(const ZR::OutsideText& name)
{
    ZRContentMediator::SetTitle(name.Markup());
    auto view = View();
    if (!view)
        return;
    view->title = getTitleLabel();
    view->PlaceRenameButton();
}

void PlayerInfoMediator::OnCreate(const std::any& data)
{
    const auto* record = std::any_cast<std::shared_ptr<ZRServer::ApiPlayerInfoVO>>(&data);
    auto view = View();
    if (!record || !*record || !view) {
        ZRLog::PrintfWarning(std::string(NAME) + ": the dialog data is no profile record");
        return;
    }
    apiv = *record;
    view->initUI(apiv);
    SetTitle(apiv->name);
    view->initData(apiv);
    if (!view->isOwn)
        return;
    const auto net = NetProxy::Instance();
    if (!net)
        return;
    engine::Weak<PlayerInfoView> weak(view);
    net->OnGetPlayerInfo([weak] {
        auto v = weak.Get();
        auto player = PlayerProxy::Instance();
        if (!v || !player)
            return;
        v->apivo = player->getApiPlayerInfoVO();
        v->setPlayerInfos();
    });
}

void PlayerInfoMediator::OnRemove()
{
    if (auto view = View())
        view->CancelInvoke();
    ZRContentMediator::OnRemove();
}

ZR::MVC::NotificationInterests PlayerInfoMediator::ListNotificationInterests()
{
    using ZR::MVC::NotificationPtr;
    return {
        { DefaultNotication::PLAYER_STATUS_CHANGE,
            [this](const NotificationPtr&) {
                auto view = View();
                auto player = PlayerProxy::Instance();
                if (!view || !view->isOwn || !player || !view->apivo)
                    return;
                if (auto avatar = view->avatarView.Get()) {
                    avatar->OnPlayerStatusChange();
                    auto& record = *view->apivo;
                    record.currentEXP = player->CurrentExp();
                    record.totalEXP = player->TotalExp();
                    avatar->SetData(view->apivo);
                }
                view->apivo->name = player->Name();
                view->apivo->level = player->Level();
                const auto equip = EquipProxy::Instance();
                view->apivo->EquipmentPower = equip ? equip->equipmentsPower() : 0;
                view->apivo->TotalPower = player->Power();
                view->setPlayerInfos();
                SetTitle(player->Name());
            } },
        { DefaultNotication::PLAYER_AVATAR_CHANGE,
            [this](const NotificationPtr&) {
                auto view = View();
                if (!view)
                    return;
                if (auto picker = view->changeAvatarList.Get(); picker && picker->isShow())
                    view->clickChangePlayerAvatarClose();
            } },
        { DefaultNotication::CITY_STATE_UPDATE,
            [this](const NotificationPtr&) {
                auto view = View();
                auto player = PlayerProxy::Instance();
                if (!view || !view->isOwn || !player)
                    return;
                view->apivo = player->getApiPlayerInfoVO();
                view->setTitleGroup();
            } },
        { CloseWindowNotication::NAME,
            [this](const NotificationPtr& n) {
                auto closed = std::dynamic_pointer_cast<CloseWindowNotication>(n);
                auto view = View();
                if (!closed || !view)
                    return;
                for (auto id : FIRE_HIDING_WINDOWS)
                    if (closed->ID == id)
                        view->ShowFires(true);
            } },
        { ItemNotication::PLAYER_ITEM_CHANGE,
            [this](const NotificationPtr&) {
                auto view = View();
                if (!view || view->isOwn)
                    return;
                if (auto avatar = view->avatarView.Get())
                    avatar->UpdateSendGift();
            } },
        { EquipNotication::PLAYER_EQUIP_CHANGE,
            [this](const NotificationPtr&) {
                auto view = View();
                if (view && view->isOwn)
                    view->setEquips();
            } },
    };
}
