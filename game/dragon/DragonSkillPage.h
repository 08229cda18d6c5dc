/*
 * Declares the skill tab and its row. The page owns the data and serves the list's requests for a
 * row count and for single rows, while a row shows one skill and reports clicks through a handler
 * that the page installs. Page and row refer to scene parts weakly but share ownership of the
 * dragon and skill records.
 */
#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
class UITexture;
}
class DragonSkillVO;
class DragonVO;
class IListItem;
class ZRListView;

// One skill of the skill tab: locked with its unlock level, or its stars and the button
// that opens the star dialog.
class DragonSkillItem final : public engine::Cloneable<DragonSkillItem, ViewListItem> {
public:
    // The page asks the list for reusable rows under this name and Type returns it, so both have
    // to keep using the one constant.
    static constexpr std::string_view TYPE_NAME = "DragonSkillItem";

    std::function<void(const std::shared_ptr<DragonSkillVO>&)> onClickUpgradeHandler;
    engine::Weak<engine::UITexture> skillIco;
    engine::Weak<engine::SceneObject> lockGroup;
    engine::Weak<engine::UILabel> lblSkillName;
    engine::Weak<engine::UILabel> lblUnLockDesc;
    engine::Weak<engine::SceneObject> unlockGroup;
    // In display order: ShowStar lights them from the front.
    std::vector<engine::Weak<engine::UISprite>> stars;
    engine::Weak<engine::UILabel> lblUpgrade;
    engine::Weak<engine::UIButton> btnUpgrade;
    std::shared_ptr<DragonSkillVO> skill;

    using ViewListItem::SetData;
    // The using declaration above keeps the base class's SetData overloads visible, which this one
    // would otherwise hide.
    void SetData(const std::shared_ptr<DragonSkillVO>& skillVO, const std::shared_ptr<DragonVO>& dragon);
    void ShowStar(int n);
    void OnClickUpgrade();
    void ShowTooltip();

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "DragonSkillItem"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

// The skill tab of the dragon properties view: the dragon's skills by unlock level.
class DragonSkillPage final : public engine::Cloneable<DragonSkillPage> {
public:
    engine::Weak<ZRListView> listView;
    engine::Weak<DragonSkillItem> itemTemplate;
    std::shared_ptr<DragonVO> dragon;
    // Row indexes of the list are indexes into this copy, which SetData replaces as a whole.
    std::vector<std::shared_ptr<DragonSkillVO>> skillList;

    void SetData(const std::shared_ptr<DragonVO>& dragonVO);
    void OnClickUpgrade(const std::shared_ptr<DragonSkillVO>& skill);

    int GetTotalNum(ZRListView& list) const { return static_cast<int>(skillList.size()); }
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    std::string_view TypeName() const override { return "DragonSkillPage"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};
