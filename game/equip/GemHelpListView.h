/*
 * Defines the gem showcase as nested parts: a cell for one gem, a row for one gem class, and a
 * list view that owns the choice and the description. The list view takes its choosing logic from
 * GemGridList, which reaches cells through vo and setSelect. The mediator starts the filling when
 * the content is created.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/equip/EquipGemVO.h"
#include "game/equip/GemGridList.h"
#include "game/items/ItemGridRow.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/GridItem.h"
#include <any>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class BoxCollider;
class UIGrid;
class UILabel;
class UIPanel;
class UIScrollView;
class UISprite;
class UITexture;
}
class IListItem;

// One gem of the showcase: icon and frame in its level's colour.
class GemHelpItem final : public engine::Cloneable<GemHelpItem, GridItem> {
public:
    engine::Weak<engine::UITexture> quality;
    // Shown while the cell is unmarked; setSelect keeps it the opposite of select.
    engine::Weak<engine::SceneObject> normal;
    engine::Weak<engine::SceneObject> select;
    // autoSelect reads the gem back from the visible cell through this, so it has to match what
    // the cell shows.
    ZRClient::EquipGemPtr vo;

    void setData(const ZRClient::EquipGemPtr& gem);
    void setSelect(bool on);
    void OnClickItem();

    std::string_view TypeName() const override { return "GemHelpItem"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void RemapReferences(const engine::ReferenceMap& map) override;
};

// A row of one gem class, with its title and a background as tall as its lines.
class GemHelpGridItem final : public ItemGridRow<GemHelpGridItem, GemHelpItem, ZRClient::EquipGemVO> {
public:
    static constexpr std::string_view TYPE_NAME = "GemHelpGridItem";
    engine::Weak<engine::UILabel> lblTitle;
    // Its height is set from the number of grid lines whenever records are put into the row.
    engine::Weak<engine::UISprite> bg;

    static std::shared_ptr<engine::SceneObject> Make(const std::shared_ptr<engine::SceneObject>& parent,
        const std::shared_ptr<engine::SceneObject>& cellTemplate, const ZRClient::EquipGemPtr& gem);
    void addItemIntoGrid(const std::vector<std::shared_ptr<ZRClientVO>>& records) override;
    std::string_view TypeName() const override { return "GemHelpGridItem"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
};

// Every gem class with its highest-level gems, and the chosen one's bonuses
// ("gem_list_content").
class GemHelpListView final : public GemGridList<GemHelpGridItem, GemHelpItem> {
public:
    // formatDatas keeps the table rows of exactly this level.
    static constexpr int32_t TOP_LEVEL = 6;
    // The tallest the description's clip may become; longer descriptions have to be scrolled.
    static constexpr float CLIP_MAX = 392;

    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UILabel> lblName;
    // The description lines, made from the line template under the grid.
    engine::Weak<engine::UIGrid> descGrid;
    engine::Weak<engine::SceneObject> lineTemplate;
    // Resized with the description lines, so that the draggable area covers them.
    engine::Weak<engine::BoxCollider> dragArea;
    engine::Weak<engine::UIPanel> scrollPanel;
    engine::Weak<engine::UIScrollView> scrollView;

    // Hides the base's initData that takes records, which is why the body calls that one by its
    // qualified name.
    void initData();
    void formatDatas(const std::vector<std::shared_ptr<ZRClientVO>>& records) override;
    // Reached by name from a tapped cell's message.
    void clickItem(ZRClient::EquipGemPtr gem) { Choose(gem); }
    // Also records the gem as the current choice, besides showing its text.
    void setItemDesc(const ZRClient::EquipGemVO& gem) override;
    ZRClient::EquipGemPtr getItem(int32_t id) const;
    void ListResetPosition();

    std::string_view TypeName() const override { return "GemHelpListView"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
};

class GemHelpListViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "GemHelpListViewMediator";
    explicit GemHelpListViewMediator(const std::shared_ptr<GemHelpListView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;

private:
    // Weak, so the view has to be locked before use and may be gone by then.
    std::weak_ptr<GemHelpListView> m_view;
};
