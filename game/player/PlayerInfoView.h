#pragma once
#include "engine/SceneObject.h"
#include "game/equip/EquipVO.h"
#include "net/records/PlayerRecords.h"
#include "ui/frame/IWindowBackPanel.h"
#include "ui/frame/ZRContent.h"
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
class UITexture;
}
class ChangePlayerAvatarListView;
class PlayerAvatarView;
class PlayerDescView;
class SpecialEquipTimer;
class ThroneKingBuff;
class ThroneTitleIco;

// The profile dialog's page ("player_info_view" in "playerinfoview_dialog"): one player's
// portrait, numbers, equipment and title; for the own player renaming, the portrait
// picker, the refills and the skills, for another player a message, the alliance and a
// gift. The back key closes the portrait picker first.
class PlayerInfoView final : public engine::Cloneable<PlayerInfoView, ZRContent> {
public:
    static constexpr int32_t SLOTS = 8;
    static constexpr int32_t RENAME_ITEM = 40101;
    static constexpr int32_t AVATAR_ITEM = 40102;
    static constexpr int32_t GIFT_ITEM = 45001;
    static constexpr float RENAME_GAP = 42;
    static constexpr engine::Vector3 FIRE0_AT { 475.3f, -471.8f, 0 };
    static constexpr engine::Vector3 FIRE1_AT { 42, -476.6f, 0 };
    static constexpr float OUT_OF_VIEW_Y = -10000;
    static constexpr float TIP_GAP = 42;
    static constexpr float TIP_TITLE_PADDING = 241;
    static constexpr float TIP_BELOW = 186;

    engine::Weak<engine::SceneObject> Title_changename_btn;
    engine::Weak<PlayerAvatarView> avatarView;
    engine::Weak<PlayerDescView> descView;
    engine::Weak<engine::SceneObject> changeAvatarView;
    engine::Weak<ChangePlayerAvatarListView> changeAvatarList;
    engine::Weak<engine::UILabel> powerLabel, powerValue, killsLabel, killsValue, vipLabel, vipValue, loyaltyLabel, loyaltyValue;
    engine::Weak<engine::SceneObject> fireLeft, fireRight, fire0, fire1;
    engine::Weak<engine::SceneObject> topLine, bottomLine, btnAlliance;
    engine::Weak<engine::SceneObject> titleGroup;
    engine::Weak<ThroneTitleIco> throneTitle;
    engine::Weak<ThroneKingBuff> buffs;
    // Per slot 1..8 at index 0..7.
    std::array<engine::Weak<engine::UITexture>, SLOTS> equipIcons, equipIconBGs;
    std::array<engine::Weak<engine::UILabel>, SLOTS> equipLevels;
    std::array<engine::Weak<engine::SceneObject>, SLOTS> equipLevelsBg, equipeffect;
    std::array<engine::Weak<SpecialEquipTimer>, SLOTS> equipTimer;
    engine::Weak<engine::SceneObject> specialEquipLock1, specialEquipLock2;
    // The window title label, set by the controller.
    engine::Weak<engine::UILabel> title;
    bool isOwn { false };
    std::shared_ptr<ZRServer::ApiPlayerInfoVO> apivo;
    // Another player's equipment.
    std::vector<std::shared_ptr<ZRClient::EquipVO>> equipList;

    void initUI(const std::shared_ptr<ZRServer::ApiPlayerInfoVO>& record);
    void initData(const std::shared_ptr<ZRServer::ApiPlayerInfoVO>& record);
    void setPlayerInfos();
    void setAllianceButton();
    void setEquips();
    void setTitleGroup();
    // The one-second timer: stamina and action texts.
    void checkProperty();
    // After each window-title change: beside the title, half its width + 42 to the right.
    void PlaceRenameButton();
    void AfterResizeWindow() override { PlaceRenameButton(); }
    void ShowFires(bool visible);

    // Buttons, bound by name.
    void clickClose();
    void clickChangeName();
    void onClickSkills();
    void clickChangeAvatar();
    void clickChangePlayerAvatar(int32_t avatar);
    void clickChangePlayerAvatarClose();
    void clickAddStamina();
    void clickAddAction();
    void clickMessage();
    void clickAlliance();
    void clickSendGift();
    void clickTitle();
    // An equipment slot: the number in the slot object's name.
    void clickEquip();
    void clickEquipSlot(const std::string& slotName);

    // The lord level a slot needs: 1 for slots 1..6.
    static int32_t SlotLevel(int32_t slot);
    static std::optional<int32_t> SlotNumber(std::string_view name);

    bool BackPanelOpen() const;

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "PlayerInfoView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ZRClient::EquipVO> SlotItem(int32_t slot) const;
    void ShowSlotTip(int32_t slot, const std::shared_ptr<ZRClient::EquipVO>& item);
    void ShowQuick(std::string_view contentId, std::any data);
};

// The back key's hook beside the page: while the portrait picker is open, the key closes it.
class PlayerInfoBackPanel final : public engine::Cloneable<PlayerInfoBackPanel, IWindowBackPanel> {
public:
    engine::Weak<PlayerInfoView> view;
    bool BackPanelOpen() const override;
    void CloseBackPanel() override;
    std::string_view TypeName() const override { return "PlayerInfoBackPanel"; }
    bool WantsUpdate() const override { return false; }
};
