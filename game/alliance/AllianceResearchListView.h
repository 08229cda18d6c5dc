/*
 * Declares the research list and the mediator that drives it. The mediator passes the group in
 * through initData, and the view keeps it in type. On a change notification the mediator hands
 * that same number back to updateData. The view has no per-frame update, so it changes only
 * through these calls.
 */
#pragma once
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/GridItemListView.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

class IListItem;
namespace engine {
class UILabel;
}
namespace ZRClient {
struct AllianceResearchVO;
}

// The researches of one group as a grid of cells, under a header of the alliance's level
// sum and the recommended research.
class AllianceResearchListView final : public GridItemListView {
public:
    static constexpr std::string_view CONTENT_ID = "alliance_research_listview";
    static constexpr std::string_view DETAIL_CONTENT_ID = "alliance_research_detail";

    engine::Weak<engine::UILabel> lblTotal;
    engine::Weak<engine::UILabel> lblTotalValue;
    engine::Weak<engine::UILabel> lblCurrent;
    engine::Weak<engine::UILabel> lblCurrentValue;
    // The group last given to initData; 0 until then.
    int32_t type { 0 };

    void initData(int32_t group);
    void updateData(int32_t group);
    void setOverview();
    // Called by the list after Awake has registered this view as the source of rows; index counts
    // entries of datas.
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    int GetTotalNum(ZRListView& list) { return GridItemListView::GetTotalNum(list); }
    void OnAllianceResearchItemClick(std::shared_ptr<ZRClient::AllianceResearchVO> record);

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "AllianceResearchListView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

class AllianceResearchListViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AllianceResearchListViewMediator";
    explicit AllianceResearchListViewMediator(const std::shared_ptr<AllianceResearchListView>& view) : ZRContentMediator(NAME, view) { }

    // The data is the group number.
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void allianceResearchChange();

private:
    // Null when there is no page or it is of another class, so callers check it before use.
    std::shared_ptr<AllianceResearchListView> View() const { return std::dynamic_pointer_cast<AllianceResearchListView>(Page()); }
};
