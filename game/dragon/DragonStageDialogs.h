/*
 * Declares three dragon dialogs, each paired with a mediator: the result of an evolution, the
 * result of a step-up and a table of steps. A mediator gets its data type-erased in OnCreate and
 * holds its view weakly, while the views hold their widgets weakly and the dragon by shared
 * pointer. The views take the dragon through SetData and opt out of per-frame updates. The table
 * is also the source of its own list: it reports the row count and supplies the cell for an index.
 */
#pragma once
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/BaseListView.h"
#include "ui/list/ViewListItem.h"
#include <any>
#include <array>
#include <cstdint>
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
class TweenColor;
class TweenPosition;
class UITweener;
}
struct DragonStepGDS;
class DragonTalentVO;
class DragonVO;

// The evolution's result: the stage and level cap before and after and the talent it
// unlocks; confirming it (OK or closing) lets the server move the dragon on, once.
class DragonStageSuccess final : public engine::Cloneable<DragonStageSuccess, ZRContent> {
public:
    std::function<void(int64_t, int32_t)> confirmUpgradeHandler;
    engine::Weak<engine::UILabel> lblFromStatus, lblToStatus, lblFromLevel, lblToLevel, lblUnlockTalent, lblOK;
    engine::Weak<engine::UITexture> icoTalent;
    engine::Weak<engine::UIButton> btnOK;
    engine::Weak<engine::UILabel> effectValue1;
    engine::Weak<engine::SceneObject> effectIcon, effectBack;
    engine::Weak<engine::TweenColor> effectTitle;
    engine::Weak<engine::TweenPosition> effectArrow, effectArrow1;
    std::shared_ptr<DragonVO> dragon;
    std::shared_ptr<DragonTalentVO> talentVO;
    // A flag of this dialog object, not of the dragon: a freshly constructed dialog starts
    // unconfirmed.
    bool confirmed { false };

    void SetData(const std::shared_ptr<DragonVO>& vo);
    void OnClickOK();
    // Sends the confirmation unless it went already; true when this call sent it.
    bool Confirm();
    void ShowTooltip();
    void hideEffectValue1();

    std::string_view TypeName() const override { return "DragonStageSuccess"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Effects();
};

// Unlike the other two mediators here, it also overrides OnRegister and OnRemove and keeps the
// dragon itself.
class DragonStageSuccessMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "DragonStageSuccessMediator";
    explicit DragonStageSuccessMediator(const std::shared_ptr<DragonStageSuccess>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    // A shared pointer of the mediator's own, so the dragon stays available here even when m_view
    // has expired.
    std::shared_ptr<DragonVO> dragon;

    // The payload has to be cast back to the exact type that was stored. std::any_cast makes no
    // conversion, so a stored shared_ptr<DragonVO> is not found when asked for as shared_ptr<const
    // DragonVO>.
    void OnCreate(const std::any& data) override;
    void OnRegister() override;
    void OnRemove() override;
    void CloseHandler();

private:
    // This pointer does not keep the view alive, so lock it and test the result before use.
    std::weak_ptr<DragonStageSuccess> m_view;
};

// The step-up's result: the step before and after and what the new step adds.
class DragonStepSuccess final : public engine::Cloneable<DragonStepSuccess, ZRContent> {
public:
    engine::Weak<engine::UILabel> lblLevelTitle, lblFromLevel, lblToLevel, lblConfirm;
    // Row 0 is the leadership; each row has "lblEffectName" and "lblFrom".
    std::vector<engine::Weak<engine::SceneObject>> goEffect;
    engine::Weak<engine::UILabel> effectValue;
    engine::Weak<engine::SceneObject> effectBack;
    engine::Weak<engine::TweenColor> effectTitle;
    engine::Weak<engine::TweenPosition> effectArrow;
    engine::Weak<engine::UIButton> btnConfirm;
    std::shared_ptr<DragonStepGDS> currStepGDS, fromStepGDS;
    std::shared_ptr<DragonVO> dragon;

    void SetData(const std::shared_ptr<DragonVO>& vo);
    void OnClickConfirm();
    void hideEffectValue();

    std::string_view TypeName() const override { return "DragonStepSuccess"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Effects();
};

class DragonStepSuccessMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "DragonStepSuccessMediator";
    explicit DragonStepSuccessMediator(const std::shared_ptr<DragonStepSuccess>& view) : ZRContentMediator(NAME, view), m_view(view) { }
    void OnCreate(const std::any& data) override;

private:
    std::weak_ptr<DragonStepSuccess> m_view;
};

// One row of the step table: stage, step and up to three effects.
class DragonStepHelpItem final : public engine::Cloneable<DragonStepHelpItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "DragonStepHelpItem";
    static constexpr std::string_view LIGHT = "common_table_light";
    static constexpr std::string_view DARK = "common_table_dark";
    static constexpr std::string_view SELECT = "common_table_select";

    engine::Weak<engine::UISprite> bg;
    std::vector<engine::Weak<engine::UILabel>> lblData;

    using ViewListItem::SetData;
    // Declaring this overload hides the base class's SetData functions by name, hence the using
    // declaration above it. The cells come in the vector type that DragonStepHelp::RowCells
    // returns.
    void SetData(const std::vector<std::string>& cells, bool isCurrent, bool isHead);

    // Type returns an owned string and TypeName a view, both from TYPE_NAME, so the two cannot
    // drift apart.
    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

// Every step of the dragon's type in a table, its current step marked and scrolled to.
class DragonStepHelp final : public BaseListView {
public:
    // Stage and step take two cells and the effects the other three, 2 + 3 = 5, so a change to
    // EFFECT_COLUMNS has to be matched here.
    static constexpr size_t CELLS = 5;
    static constexpr size_t EFFECT_COLUMNS = 3;

    engine::Weak<DragonStepHelpItem> header;
    std::vector<std::shared_ptr<DragonStepGDS>> stepList;
    std::shared_ptr<DragonVO> dragon;
    int32_t currStep { 0 };
    // Sized at compile time: valid indexes run from 0 to 4 here and from 0 to 2 in percent, and
    // operator[] does not promise to check them.
    std::array<std::string, CELLS> itemData;
    std::array<std::string, EFFECT_COLUMNS> percent;
    size_t effectCount { 0 };

    void SetData(const std::shared_ptr<DragonVO>& vo);
    // The cells of a body row.
    std::vector<std::string> RowCells(const DragonStepGDS& row) const;
    bool IsCurrent(const DragonStepGDS& row) const;
    void OnClickClose();

    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;
    // Counts the data rows only, the header being a separate member: 30 steps give 30. Before
    // stepList is filled the answer is 0, so the steps have to be in place before the list asks.
    int GetTotalNum(ZRListView& list) override { return static_cast<int>(stepList.size()); }

    std::string_view TypeName() const override { return "DragonStepHelp"; }
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

class DragonStepHelpMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "DragonStepHelpMediator";
    explicit DragonStepHelpMediator(const std::shared_ptr<DragonStepHelp>& view) : ZRContentMediator(NAME, view), m_view(view) { }
    // DragonTalentPage::OnClickHelp passes its shared_ptr<DragonVO> as the data when it opens the
    // step help.
    void OnCreate(const std::any& data) override;

private:
    std::weak_ptr<DragonStepHelp> m_view;
};
