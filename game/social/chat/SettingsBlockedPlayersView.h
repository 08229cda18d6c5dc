#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "game/player/PlayerVO.h"
#include "game/player/settings/SettingsSearchPlayerListItem.h"
#include "ui/list/SimpleListView.h"
#include "ui/list/SimpleListViewMediator.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The blocked players page ("settings_blockedPlayers" in the settings window): the own
// block list in one page, under a header with the count that shows whenever the list is
// not empty.
class SettingsBlockedPlayersView final : public engine::Cloneable<SettingsBlockedPlayersView, SimpleListView> {
public:
    engine::Weak<engine::UILabel> HeaderLabel;
    engine::Weak<engine::SceneObject> HeaderTab;
    // With the row's player.
    std::function<void(const std::shared_ptr<ZRClient::PlayerVO>&)> OnClickUnblock;

    // Also sets the header: "alliance.block.players" and the count of rows listed.
    void AddItemsPage(const std::vector<std::any>& items, int totalNumItemsOnServer) override;
    using SimpleListView::AddItemsPage;
    // The header shows exactly when the empty warning does not.
    void setEmptyWarning() override;
    // A row's unblock, sent upwards.
    void OnClickUnblockMessage(std::any player);

    void Awake() override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "SettingsBlockedPlayersView"; }
    bool WantsUpdate() const override { return false; }
};

class SettingsBlockedPlayersMediator final : public SimpleListViewMediator {
public:
    static constexpr std::string_view NAME = "SettingsBlockedPlayers";
    explicit SettingsBlockedPlayersMediator(const std::shared_ptr<SettingsBlockedPlayersView>& view) : SimpleListViewMediator(NAME, view) { }

    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

    // The list cleared, then the block list's copy as one page.
    void Reload();
    void OnClickUnblock(const std::shared_ptr<ZRClient::PlayerVO>& player);
};

// A blocked player's row: the search row with an unblock button.
class SettingsBlockedPlayersViewListItem final : public engine::Cloneable<SettingsBlockedPlayersViewListItem, SettingsSearchPlayerListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "SettingsBlockedPlayersViewListItem";

    void OnClickUnblock();

    std::string Type() const override { return std::string(TYPE_NAME); }
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "SettingsBlockedPlayersViewListItem"; }
};
