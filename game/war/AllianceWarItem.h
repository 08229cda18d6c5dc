#pragma once
#include "engine/SceneObject.h"
#include "game/war/AllianceWarItemVO.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;
}
class UICastleSlot;

// One war of the hall-of-war list, also the head of a rally's detail: the attacker, the
// middle sign, the target with its picture and place, the troops against the room, and a
// live bar of the rally's phase.
class AllianceWarItem final : public engine::Cloneable<AllianceWarItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "AllianceWarItem";
    static constexpr std::string_view REFRESH_TIME = "refreshRallyTime";
    // The middle sign's sizes.
    static constexpr int VS_WIDTH = 80, VS_HEIGHT = 44, DESTROY_WIDTH = 98, DESTROY_HEIGHT = 108;

    engine::Weak<engine::UITexture> attackAvatar;
    engine::Weak<engine::UILabel> lblAttackName, lblAttackCount;
    engine::Weak<engine::UISprite> midIco;
    engine::Weak<engine::UITexture> defenseTexture;
    engine::Weak<UICastleSlot> castleSlot;
    engine::Weak<engine::SceneObject> throneIco, towerPart;
    engine::Weak<engine::UILabel> lblDefenseName, lblDefensePos, lblDefenseCount;
    engine::Weak<engine::UILabel> lblTroops, lblTime;
    engine::Weak<engine::UIProgressBar> timeBar;

    AllianceWarItemPtr record;
    int32_t rallyStatues { 0 };
    int32_t defenseX { 0 }, defenseY { 0 };
    // List requests made since the shown phase ended; at most two.
    int32_t refreshCount { 0 };

    // value: an AllianceWarItemPtr; anything else leaves the row as it was.
    void SetData(const std::any& value) override;
    void initData(const AllianceWarItemPtr& vo);
    void refreshRallyTime();
    void OnClickItem();
    void OnClickDefense();

    std::string Type() const override { return std::string(TYPE_NAME); }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return TYPE_NAME; }
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

private:
    void askRallyList();
    void ShowTarget(const AllianceWarItemVO& vo);
};
