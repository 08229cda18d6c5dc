#pragma once
#include "engine/SceneObject.h"
#include "game/war/AlianceWarHistoryItemVO.h"
#include "ui/frame/ZRContent.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
}
class AllianceWarHistoryItem;
class IListItem;
class ListViewItemMoreLoading;
class ZRListView;

// The war history tab: the battles page by page, newest first as the server sends them,
// and a load-more row at the end while older ones remain.
class AllianceWarHistory final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = "alliance_war_history_content";
    static constexpr std::string_view INDICATOR = "ALLIANCE_WAR_HISTORY";
    static constexpr float LOADING_X = 507;

    int32_t type { 0 };
    engine::Weak<engine::SceneObject> emptyNotice;
    engine::Weak<engine::UILabel> lblType, lblAttacker, lblDefender, lblTime;
    engine::Weak<ZRListView> listView;
    engine::Weak<AllianceWarHistoryItem> itemTemplate;
    engine::Weak<ListViewItemMoreLoading> moreTemplate;
    std::vector<AlianceWarHistoryItemVO> titles;
    int64_t minId { 0 };
    int32_t currentPage { 1 };

    // The first page.
    void UpdateData(std::vector<AlianceWarHistoryItemVO> rows, int64_t minHisId);
    void ShowEmptyNotice(bool show);
    // Older battles remain: the last row's id is above the smallest the server has.
    bool HasMore() const;
    // The next page, after the last row shown, appended.
    void LoadMore();

    int GetTotalNum(ZRListView& list);
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    std::string_view TypeName() const override { return "AllianceWarHistory"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};
