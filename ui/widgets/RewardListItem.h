#pragma once
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include "ui/widgets/RewardVO.h"
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class Texture;
class UILabel;
class UISprite;
class UITexture;
}

// The row of every reward list: an item, a piece of equipment or a configured reward (a
// sprite by name), with its count, quality frame, gem level and first-kill mark. A tap on
// its icon explains the reward. Rows are recycled, so every fill sets each part it touches.
class RewardListItem final : public engine::Cloneable<RewardListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "RewardListItem";
    static constexpr std::string_view GEM_LEVEL_CHILD = "gem_level";
    // Where the count sits in right-to-left languages.
    static constexpr float RTL_NUMBER_X = 15;

    // The first-kill mark and its label, both optional.
    engine::Weak<engine::SceneObject> firstreward;
    engine::Weak<engine::UILabel> lblFirstblood;
    engine::Weak<engine::UITexture> ico_item;
    engine::Weak<engine::UILabel> lblNumber;
    // Hidden when the row first becomes active.
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<engine::UITexture> qualityTexture;
    // The sprite of a configured reward, optional.
    engine::Weak<engine::UISprite> configReward;
    // The reward shown; read by the views that offer it.
    RewardPtr vo;

    std::string Type() const override { return std::string(TYPE_NAME); }
    // Takes a RewardPtr (or a RewardVO); anything else is kept as data, with no reward.
    void SetData(const std::any& value) override;
    void SetData(const RewardPtr& reward);
    // Equipment and gems open the equipment detail dialog, other items the shared tooltip.
    void ShowTooltip(bool isChangeWidth);
    // Bound to a tap on the icon in the templates.
    void ShowTooltip1() { ShowTooltip(false); }

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "RewardListItem"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void ShowItem(engine::SceneObject* gemLevel);
    void ShowEquip(engine::SceneObject* gemLevel);
    void ShowConfigured(engine::SceneObject* gemLevel);
    // Mirrors the picture and moves the count in right-to-left languages.
    void FlipForRtl(engine::SceneObject* picture);
    // A callback that puts a loaded icon on the row while it still shows that reward.
    std::function<void(std::shared_ptr<engine::Texture>)> IconSetter();
    void OpenEquipDetail(int32_t type, std::any equip, std::any item);

    // Counts the fills, so that an icon still loading for an earlier reward of a recycled
    // row never lands on a later one.
    uint64_t m_fill { 0 };
};
