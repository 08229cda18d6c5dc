#pragma once
#include "engine/SceneObject.h"
#include "game/alliance/AllianceVO.h"
#include "game/social/chat/ChatVO.h"
#include "ui/frame/ZRContent.h"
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
class TweenPosition;
}
class AllianceBadge;
class AllianceDynamicView;
class AlliancePageOneItem;
class AlliancePageThreeItem;
class AlliancePageTwoItem;
class IListItem;
class LoopText;
class ZRListView;

// One alliance: its header, the notice line that doubles as the news ticker and, for the
// player's own alliance, three swipeable pages of functions, management and description;
// any other alliance shows the description and a join button. Every tap is raised as an
// event for the mediator.
class AllianceDialog final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = "alliance_dialog";
    static constexpr std::string_view UPDATE_TIP = "updatetip";
    static constexpr std::string_view DYNAMIC_NUMBER_KEY = "alliance_dynamic_number";
    static constexpr float TIP_PERIOD = 5;
    static constexpr float MOVE_TIME = 0.5f;
    static constexpr float MOVE_END_DELAY = 0.55f;
    static constexpr int32_t PAGE_FUNCTIONS = 0, PAGE_MANAGEMENT = 1, PAGE_DESCRIPTION = 2;

    using Event = std::function<void()>;
    Event OnSendMessageHandler, OnMassMessageHandler, OnAllianceGiftHandler, OnEditNoticeHandler, OnAllianceBattlesHandler, OnAllianceStoreHander,
        OnAllianceHelpHandler, OnAllianceTerritoryHandler, OnAllianceSettingsHandler, OnAllianceSendInvitesHandler, OnAllianceMessageBlockHandler,
        OnAllianceViewRankHandler, OnAllianceDonateRankHandler, OnAllianceDisbandQuitHandler, OnAllianceCommentsHandler, OnAllianceMembersHandler,
        OnAllianceJoinHandler, OnOpenMarketHandler, OnOpenReinforceHandler, OnAllianceTechHandler;
    std::function<void(const std::string& desc)> OnAllianceEditDescHandler;
    std::function<void(int32_t count)> OnUpdateDynamicNumberHandler;
    std::function<void(int32_t type, int32_t page, const std::shared_ptr<engine::SceneObject>& row)> OnGetDynamicMsgListHandler;

    // Widgets.
    engine::Weak<AllianceBadge> badge;
    engine::Weak<engine::UILabel> lblName, lblLeader, lblPower, lblMembers, lblLanguage, lblGiftLevel, lblGiftCount, lblNotice, lblDesc,
        lblCommentCount, lblMembersNew, lblJoin;
    engine::Weak<engine::SceneObject> imgMembersNew, noticeLine, buttonGroup;
    engine::Weak<LoopText> noticeScroll;
    engine::Weak<engine::UIButton> btnSendMessage, btnGift, btnEditNotice, btnEditDesc, btnComments, btnMembers, btnMassMessage, btnJoin;
    engine::Weak<ZRListView> pageList;
    engine::Weak<AlliancePageOneItem> pageOneTemplate;
    engine::Weak<AlliancePageTwoItem> pageTwoTemplate;
    engine::Weak<AlliancePageThreeItem> pageThreeTemplate;
    std::array<engine::Weak<engine::UISprite>, 3> indicators;
    engine::Weak<engine::SceneObject> indicatorGroup, leftArrow, rightArrow;
    engine::Weak<engine::TweenPosition> leftTween, rightTween;
    engine::Weak<AllianceDynamicView> dynamicView;

    // State.
    std::shared_ptr<ZRClient::AllianceVO> allianceVO;
    int32_t from { 1 };
    std::vector<int32_t> pages;
    int currentIndex { 0 };
    bool init { false };
    bool isAppliedAlliance { false };
    // Shared with the news view, which shows it as it grows.
    std::shared_ptr<ZRView::ChatList> msgList { std::make_shared<ZRView::ChatList>() };
    int32_t msgTotal { 0 };
    // The first row of each page kind.
    std::weak_ptr<AlliancePageOneItem> pageOne;
    std::weak_ptr<AlliancePageTwoItem> pageTwo;
    std::weak_ptr<AlliancePageThreeItem> pageThree;

    void OnCreate(const std::shared_ptr<ZRClient::AllianceVO>& vo, int32_t from);
    void UpdateNotice(const std::string& notice);
    void UpdateDesc(const std::string& desc);
    // A page of news: the first page (0) replaces those held, a later one is appended.
    void UpdateDynamic(const ZRView::ChatList& list, int32_t maxCount, int32_t page);
    void UpdateDynamic(const std::shared_ptr<ZRView::ChatVO>& vo);
    void setJoinButton();
    void RestoreAllianceDesc();
    void SetRedFlags();
    void CloseDynView();
    // Chooses the notice line's text from the news and the notice (own mode).
    void UpdateNoticeLine();
    bool IsOwnAlliance() const;
    bool IsDynamicViewOpen() const;

    // Button handlers.
    void OnSendMessage();
    void OnMassMessage();
    void OnAllianceGift();
    void OnEditNotice();
    void OnAllianceBattles();
    void OnAllianceStore();
    void OnAllianceHelp();
    void OnAllianceTerritory();
    void OnAllianceTech();
    void OnOpenMarket();
    void OnOpenReinforce();
    void OnAllianceSettings();
    void OnSendInvites();
    void OnManageBlock();
    void OnViewRank();
    void OnDonateRank();
    void OnDisbandQuit();
    void OnComments();
    void OnAllianceMembers();
    void OnJoin();
    void OnClickLeftArrow();
    void OnClickRightArrow();
    void OnClickAllianceDynamic();
    void OnCloseAllianceDynamic();
    // The edit-description button: the description's editor takes the typing.
    void OnClickEditDesc();
    void OnSubmitInput(const std::string& value);
    // The news view's upward ask for older news: [type, page, the asking row].
    void DynLoadMore(const std::any& arg);

    int GetTotalNum(ZRListView& list);
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "AllianceDialog"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void ShowHeader();
    void ShowPages();
    void OnDragBegin();
    void OnMoveEnd();
    void MoveBy(int step);
    void updatetip();
    void SetNoticeText(const ZR::OutsideText& text, bool restart);
    static void Raise(const Event& event);
};
