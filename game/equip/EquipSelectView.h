/*
 * Declares the window for choosing the lower piece of a recipe, from its grid row to its mediator.
 * The mediator receives the untyped window data and hands it on as a list of numbers; the view
 * keeps that list and derives both the grid's pieces and the requirement text from it. The row
 * type reuses the player's equipment row and only switches on scaled cells.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/equip/EquipVO.h"
#include "game/equip/PlayerEquipListView.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/GridItemListView.h"
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
}
class IListItem;

// A row of the select grid: the player's cells at 125 and a scale of 0.89.
class EquipSelectGridItem final : public engine::Cloneable<EquipSelectGridItem, PlayerEquipGridItem> {
public:
    static constexpr std::string_view TYPE_NAME = "EquipSelectGridItem";
    EquipSelectGridItem() { isScaledCells = true; }

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return "EquipSelectGridItem"; }
};

// The owned pieces a recipe takes as its lower piece ("equip_select_content"). Its data:
// the acceptable levels, then the outer flag, then the piece already chosen (0 for none).
class EquipSelectView final : public GridItemListView {
public:
    // How long the warning about a worn piece stays before initDesc puts the requirement text
    // back.
    static constexpr float RESTORE_DELAY = 4;

    engine::Weak<engine::UILabel> lblHeader;
    engine::Weak<engine::UILabel> lblName;
    engine::Weak<engine::UILabel> lblDesc;
    // Shown only while the grid has pieces to choose from.
    engine::Weak<engine::SceneObject> buttons;
    engine::Weak<engine::UIButton> btnSet;
    engine::Weak<engine::UILabel> lblSet;

    std::vector<int64_t> data;
    // Unset until initDesc first builds the text, then reused. The trailing underscore is needed
    // because "requires" is a keyword from C++20 on.
    std::optional<std::string> requires_;

    std::vector<std::shared_ptr<ZRClient::EquipVO>> getPlayerEquips() const;
    void setData(std::vector<int64_t> array);
    void initDesc();
    void autoSelect();
    void clickItem(std::shared_ptr<ZRClient::EquipVO> piece);
    void OnClickInlay();
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    int GetTotalNum(ZRListView& list) { return GridItemListView::GetTotalNum(list); }
    // Null when the piece has no cell on show, so callers must check the result.
    std::shared_ptr<PlayerEquipItem> VisibleCell(int64_t id) const;

    std::string_view TypeName() const override { return "EquipSelectView"; }
    const engine::MethodTable& Methods() const override;
    // The view has no work per frame; its one timed step runs through Invoke.
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    // Marks the new cell but does not unmark an earlier one; clickItem does that for taps.
    void Select(const std::shared_ptr<ZRClient::EquipVO>& piece);
    void HideWindow();
};

class EquipSelectViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "EquipSelectViewMediator";
    explicit EquipSelectViewMediator(const std::shared_ptr<EquipSelectView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;

private:
    // Weak, so the mediator does not keep the view alive; OnCreate locks it and does nothing more
    // if it is gone.
    std::weak_ptr<EquipSelectView> m_view;
};
