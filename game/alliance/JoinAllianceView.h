#pragma once
#include "engine/SceneObject.h"
#include "net/records/RewardRecords.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UIInput;
class UILabel;
}
namespace ZRServer {
struct AllianceRecommentResponseVO;
}
class IListItem;
class JoinAllianceItem;
class ListViewItemMore;
class ZRListView;

// The alliances to join: the recommended ones page by page, or those a search by name
// found, each row with its join button.
class JoinAllianceView final : public ZRContent {
public:
    static constexpr std::string_view WINDOW_ID = "joinallianceview_dialog";
    static constexpr std::string_view CONTENT_ID = "joinallianceview_content";
    static constexpr float DOTS_PERIOD = 0.5f;

    engine::Weak<ZRListView> listView;
    engine::Weak<JoinAllianceItem> itemTemplate;
    engine::Weak<ListViewItemMore> moreTemplate;
    engine::Weak<engine::SceneObject> emptyWarning;
    engine::Weak<engine::UIInput> input;
    engine::Weak<engine::UIButton> btnSearch;
    engine::Weak<engine::UILabel> lblSearch;

    std::vector<ZRServer::AllianceInfoVO> alliances;
    int32_t page { 1 };
    int32_t maxCount { 0 };
    // None: the recommended list.
    std::optional<std::string> searchKey;
    // The search waiting for its reply.
    std::optional<std::string> tempSearchKey;
    bool isButtonDoing { false };
    float searchLabelX { 0 };

    std::function<void(const std::string&)> OnSearchHandler;
    std::function<void()> OnLoadMoreHandler;
    std::function<void(const ZRServer::AllianceInfoVO&)> OnClickRowHandler, OnJoinHandler;

    // The list emptied, page 1, no search, the search button as new.
    void ResetList();
    // A page is due: none asked yet, or fewer loaded than the server has.
    bool WantsPage() const { return maxCount == 0 || static_cast<int32_t>(alliances.size()) < maxCount; }
    // At least one loaded, but not all.
    bool ShowsLoadMore() const { return !alliances.empty() && static_cast<int32_t>(alliances.size()) < maxCount; }
    // count becomes the total, the entries are appended, the next page is due.
    void AddPage(const ZRServer::AllianceRecommentResponseVO& reply);
    void Redraw();
    void ShowEmpty(bool show);
    // Disabled with growing dots while a search waits; back to "common.search" after.
    void SetSearchWaiting(bool waiting);
    void UpdateDots();
    void onClickSearch();

    int GetTotalNum(ZRListView& list);
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "JoinAllianceView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDisable() override;
};

class JoinAllianceViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "JoinAllianceViewMediator";
    static constexpr std::string_view TOAST_ICON = "common_tanhao";
    static constexpr int32_t ALLIANCE_EVENTS_CHANNEL = 5;
    explicit JoinAllianceViewMediator(const std::shared_ptr<JoinAllianceView>& view) : ZRContentMediator(NAME, view) { }

    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
    void LoadPage();
    void OnSearch(const std::string& text);
    void OnClickRow(const ZRServer::AllianceInfoVO& alliance);
    void OnJoin(const ZRServer::AllianceInfoVO& alliance);

private:
    std::shared_ptr<JoinAllianceView> View() const { return std::dynamic_pointer_cast<JoinAllianceView>(Page()); }
    // The view still open and shown, for a reply.
    static std::shared_ptr<JoinAllianceView> Shown(const std::weak_ptr<JoinAllianceView>& view);
    // The registered mediator of the view, for a reply.
    static std::shared_ptr<JoinAllianceViewMediator> Of(const std::shared_ptr<JoinAllianceView>& view);
    std::shared_ptr<struct NetIndicatorVO> Busy() const;
};
