#pragma once
#include "engine/SceneObject.h"
#include "net/records/PlayerRecords.h"
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class UILabel;
class UIProgressBar;
class UITexture;
class UIWidget;
}

// The profile's portrait side: the animated portrait, level, experience, and for the own
// player the stamina and action bars with their refill buttons; for others the message,
// alliance and gift buttons.
class PlayerAvatarView final : public engine::Cloneable<PlayerAvatarView> {
public:
    static constexpr engine::Vector3 AVATAR_AT { 309, -534, 0 };
    static constexpr engine::Vector3 AVATAR_SCALE { 100, 100, 100 };
    static constexpr std::string_view INDICATOR = "hero_avatar_spine";
    static constexpr std::string_view LAYER = "UI";
    static constexpr int32_t GIFT_ITEM = 45001;

    engine::Weak<engine::UIProgressBar> expBar, staminaBar, actionBar;
    engine::Weak<engine::UILabel> expLabel, staminaLabel, actionLabel, levelLabel;
    engine::Weak<engine::UITexture> Avatar_avatar;
    engine::Weak<engine::SceneObject> btnMessage, btnAlliance, btnSkills, btnSendGift, btnChangeAvatar, btnAddStamina, btnAddAction;
    engine::Weak<engine::UILabel> lblMessage, lblAlliance, lblSkills, lblSendGift;
    engine::Weak<engine::SceneObject> Avatar_more_points, indictor;
    // The widget whose depth orders the animation among the dialog's widgets.
    engine::Weak<engine::UIWidget> avatarWidget;
    bool isOwn { false };
    // The portrait of the loaded animation; 0 before any.
    int32_t preAvatar { 0 };
    engine::Weak<engine::SceneObject> avatar;
    // The panel's starting draw queue the animation was last ordered for; 0 forces it.
    int32_t avatarRenderQueue { 0 };
    std::shared_ptr<ZRServer::ApiPlayerInfoVO> playerInfo;

    void SetOwn(bool own);
    void SetData(const std::shared_ptr<ZRServer::ApiPlayerInfoVO>& info);
    // The stamina and action texts from the player model (the dialog's one-second timer).
    void UpdateProperty();
    // Another player: the gift button while item 45001 is held.
    void UpdateSendGift();
    // "player_status_change": portrait, name and level from the player model.
    void OnPlayerStatusChange();
    void Show(bool visible);
    bool IsShown() const;

    std::string_view TypeName() const override { return "PlayerAvatarView"; }
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void LoadAvatar(int32_t number);
    void ReleaseAvatar();
};
