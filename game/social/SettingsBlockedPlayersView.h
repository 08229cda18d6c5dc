#pragma once
#include "game/player/settings/SettingsSearchPlayerListItem.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <memory>
#include <string>
#include <string_view>

// The blocked players page ("settings_blockedPlayers" in the settings window); its list
// comes with the block list's dialogs.
class SettingsBlockedPlayersView final : public engine::Cloneable<SettingsBlockedPlayersView, ZRContent> {
public:
    // Keeps the mediator registration of its source linked in.
    void Awake() override;
    std::string_view TypeName() const override { return "SettingsBlockedPlayersView"; }
    bool WantsUpdate() const override { return false; }
};

class SettingsBlockedPlayersViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "SettingsBlockedPlayersViewMediator";
    explicit SettingsBlockedPlayersViewMediator(const std::shared_ptr<SettingsBlockedPlayersView>& view) : ZRContentMediator(NAME, view) { }
};

// A blocked player's row: the search row over the same player record.
class SettingsBlockedPlayersViewListItem final : public engine::Cloneable<SettingsBlockedPlayersViewListItem, SettingsSearchPlayerListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "SettingsBlockedPlayersViewListItem";
    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "SettingsBlockedPlayersViewListItem"; }
};
