/*
 * Declares three nested pieces: a page holds item cells, and an item cell wraps the view cell that
 * draws the talent. References downwards are weak and clicks go back up by message name, so no
 * piece stores a pointer to its parent. None of them asks for per-frame updates; what changes with
 * time runs on repeating calls in the view cell.
 */
#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UISlider;
class UISprite;
class UITexture;
}
class DragonItemToolTiip;
class DragonTalentVO;
class DragonVO;

// One talent: locked with its unlock stage, or ready, cooling down (bar and time) or
// active (the selection mark). Its buttons send "UseDragonTalent" / "GotoDragonTalent" up.
class DragonTalentViewItem final : public engine::Cloneable<DragonTalentViewItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "DragonTalentViewItem";

    engine::Weak<engine::UITexture> ico;
    engine::Weak<engine::SceneObject> lockGroup;
    engine::Weak<engine::UILabel> lblLockDesc;
    engine::Weak<engine::UIButton> btnUse;
    engine::Weak<engine::UILabel> lblUse;
    engine::Weak<engine::UIButton> btnGoto;
    engine::Weak<engine::UILabel> lblGoto;
    engine::Weak<engine::UISlider> progress;
    engine::Weak<engine::UILabel> lblTime;
    engine::Weak<engine::UISprite> icoSelect;
    std::shared_ptr<DragonTalentVO> talentVO;
    // The status line last built by ShowTooltip or the countdown, colour tags included.
    // OpenTooltip puts it above the description; it is empty for a talent that is neither active
    // nor cooling down.
    std::string status;
    // Set by ShowTooltip and passed on with each opening of the tooltip. During a countdown it
    // cancels the repeat, which would otherwise open the tooltip again at the next tick; without a
    // countdown it is null.
    std::function<void()> closeCallback;

    // Ids whose active state has no countdown to show.
    static bool IsNoCountdown(int32_t talentId);

    using ViewListItem::SetData;
    void SetData(const std::shared_ptr<DragonTalentVO>& talent);
    void ClickUse();
    void ClickGoto();
    void ShowTooltip();
    void updateCooldownTime();
    void updateActiveTime();
    void repeatShowUIItemTip();

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "DragonTalentViewItem"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateUseButton();
    void UpdateSelect();
    void OpenTooltip();
};

// A talent cell of the evolve tab with its own use button ("OnClickTalent" upwards).
class DragonTalentItem final : public engine::Cloneable<DragonTalentItem> {
public:
    engine::Weak<DragonTalentViewItem> item;
    engine::Weak<engine::UIButton> btnUse;
    engine::Weak<engine::UILabel> lblUse;
    // The talent also given to the inner cell. The page reads the id from here on a click, and
    // null makes OnClickTalent return without a request.
    std::shared_ptr<DragonTalentVO> vo;

    // The definition ignores stage, and the page passes 0. A null talent leaves the use button
    // disabled.
    void SetData(int32_t stage, const std::shared_ptr<DragonTalentVO>& talent);
    void OnClickItem();

    std::string_view TypeName() const override { return "DragonTalentItem"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

// The evolve tab of the dragon properties view: the talents, the soul stones the next
// step costs, the step-up and the evolution.
class DragonTalentPage final : public engine::Cloneable<DragonTalentPage> {
public:
    // Filled by position: cell i shows entry i of the dragon's TalentList, so the order of the
    // cells matters.
    std::vector<engine::Weak<DragonTalentItem>> itemList;
    engine::Weak<engine::UITexture> txSoulIcon;
    engine::Weak<engine::UILabel> lblSoulCount;
    engine::Weak<DragonItemToolTiip> soulToolTip;
    engine::Weak<engine::UIButton> btnAddSoul;
    engine::Weak<engine::UISlider> soulSlider;
    engine::Weak<engine::UILabel> lblStatus;
    engine::Weak<engine::SceneObject> goButtonGroup;
    engine::Weak<engine::UIButton> btnEvolve;
    engine::Weak<engine::UILabel> lblEvolve;
    engine::Weak<engine::UILabel> lblEvolveTime;
    engine::Weak<engine::UIButton> btnStep;
    engine::Weak<engine::UILabel> lblStep;
    std::shared_ptr<DragonVO> dragon;

    void SetData(const std::shared_ptr<DragonVO>& vo);
    // Redoes only the soul count, bar, status line and buttons from the current dragon. Talents,
    // soul icon and tooltip are set by SetData, which ends by calling this.
    void updateStatus();
    void OnClickEvolve();
    void OnClickStep();
    void OnClickHelp();
    void OnClickAddSoul();
    // The parameter has to match what DragonTalentItem::OnClickItem sends, a shared pointer to the
    // cell itself.
    void OnClickTalent(const std::shared_ptr<DragonTalentItem>& cell);

    std::string_view TypeName() const override { return "DragonTalentPage"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};
