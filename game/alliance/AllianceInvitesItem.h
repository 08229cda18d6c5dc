/*
 * Declares one half of an invitation row: a player comes in through SetData, and presses go out
 * through two handlers.
 */
#pragma once
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UITexture;
}
namespace ZRClient {
class PlayerVO;
}

// One search result: avatar, name, power, and the invite button, off once invited.
class AllianceInvitesItem final : public engine::Cloneable<AllianceInvitesItem, ViewListItem> {
public:
    engine::Weak<engine::UITexture> avatar;
    engine::Weak<engine::UILabel> lblName, lblPower, lblInvite;
    engine::Weak<engine::UIButton> btnInvite;
    // Shared with the result list that supplied it, not a copy. It is null until SetData first
    // gets a player.
    std::shared_ptr<ZRClient::PlayerVO> player;
    // Both receive the player's id and may be empty, in which case the press goes nowhere.
    std::function<void(int32_t)> OnInviteHandler, OnCheckPlayerInfoHandler;

    void SetData(const std::any& value) override;
    void OnInvite();
    void OnCheckInfo();

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceInvitesItem"; }
    bool WantsUpdate() const override { return false; }
};
