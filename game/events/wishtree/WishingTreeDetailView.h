/*
 * Declares the wishing tree's level table: a row, the view that feeds rows to the list, and the
 * mediator that supplies the data. Text flows one way, from the mediator's strList to the view's
 * rows and on to a row's labels. The view copies the rows, so it doesn't depend on the mediator's
 * list afterwards.
 */
#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/BaseListView.h"
#include "ui/list/ViewListItem.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
}

// One level of the tree's table; the tree's own level stands out.
class WishingTreeDetailItem final : public engine::Cloneable<WishingTreeDetailItem, ViewListItem> {
public:
    // Serves as the list's row type, the component's type name and the name of the model row's
    // object.
    static constexpr std::string_view TYPE_NAME = "WishingTreeDetailItem";
    // Background sprites: two for the stripes and one for the tree's own level.
    static constexpr std::string_view LIGHT = "common_table_light";
    static constexpr std::string_view DARK = "common_table_dark";
    static constexpr std::string_view SELECT = "common_table_select";

    engine::Weak<engine::UISprite> bg;
    // One label per column, matched by position to the strings given to setData.
    std::vector<engine::Weak<engine::UILabel>> lblArray;

    // Reads the inherited itemIndex for the stripe, so the index must be set first.
    void setData(const std::vector<std::string>& strList, int32_t wishingTreeLevel);

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
    void RemapReferences(const engine::ReferenceMap& map) override;
};

// The table of every tree level ("wishing_tree_detail_content"), shown in the tree's window.
class WishingTreeDetailView final : public BaseListView {
public:
    using Rows = std::vector<std::vector<std::string>>;

    // Outer entries are tree levels, inner ones the columns' text; the outer size is the list's
    // row count.
    Rows rows;
    // The hint above the table and the column captions, whose texts Awake sets.
    engine::Weak<engine::UILabel> lblDetailTips, lblLevel, lblWood, lblFood, lblStone, lblOre, lblSliver, Free;

    void initData(const Rows& data);
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;
    int GetTotalNum(ZRListView& list) override { return static_cast<int>(rows.size()); }

    std::string_view TypeName() const override { return "WishingTreeDetailView"; }
    void Awake() override;
};

class WishingTreeDetailViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "WishingTreeDetailViewMediator";
    explicit WishingTreeDetailViewMediator(const std::shared_ptr<WishingTreeDetailView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    // Built once per mediator.
    WishingTreeDetailView::Rows strList;

    void OnCreate(const std::any& data) override;

private:
    // Held weakly, so OnCreate has to check that the view still exists.
    engine::Weak<WishingTreeDetailView> m_view;
};
