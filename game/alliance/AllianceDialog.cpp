/*
 * Drives an alliance's window: a header, a list of up to three pages, a news view and the red
 * counters. OnCreate is the entry; it stores the alliance and the mode in from, fills header and
 * pages, then sets counters and arrows, and for the player's own alliance starts a repeating tip
 * request. The page list takes its rows from ItemForRowAtIndexPath, and the rows are remembered
 * weakly as pageOne to pageThree so that later updates can reach them. Clicks come in by name
 * through Methods and go out through the handlers. What is visible follows from pages and
 * currentIndex, which have to stay in range of each other.
 */
#include "game/alliance/AllianceDialog.h"
#include "core/text/PlayerText.h"
#include "content/LanguageManager.h"
#include "core/mvc/RegisterAttribute.h"
#include "game/alliance/AllianceDialogMediator.h"
#include "core/text/TextCompose.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/alliance/AllianceBadge.h"
#include "game/alliance/AllianceDynamicView.h"
#include "game/alliance/AlliancePageItems.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/AllianceTipProxy.h"
#include "game/player/PlayerProxy.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/LoopText.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <any>
#include <cstdlib>
#include <vector>

namespace {
// Here, beside the view, so that linking the view links its mediator.
const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceDialog, AllianceDialogMediator>();

// Accepts a weak reference to a scene object or to a component. The choice is made at compile
// time: an object is switched itself, a component switches the object it sits on. A reference that
// no longer resolves is ignored.
template <typename T>
void SetShown(const engine::Weak<T>& w, bool shown)
{
    if constexpr (std::is_base_of_v<engine::SceneObject, T>) {
        if (auto o = w.Get())
            o->SetActive(shown);
    } else if (auto c = w.Get(); c && c->Object()) {
        c->Object()->SetActive(shown);
    }
}

// Reads the object's own active flag and gives false when the reference no longer resolves.
template <typename T>
bool IsShown(const engine::Weak<T>& w)
{
    if constexpr (std::is_base_of_v<engine::SceneObject, T>) {
        auto o = w.Get();
        return o && o->ActiveSelf();
    } else {
        auto c = w.Get();
        return c && c->Object() && c->Object()->ActiveSelf();
    }
}

// 0 stands both for a player without an alliance and for player data that is not there yet, so
// callers test for more than 0 before comparing ids.
int64_t PlayerAllianceId()
{
    auto player = PlayerProxy::Instance();
    return player && player->playerVO ? player->playerVO->allianceID() : 0;
}

// 0 without player data, which fails the rank tests in ShowHeader and SetRedFlags, so nothing
// reserved for high ranks appears.
int32_t PlayerRank()
{
    auto player = PlayerProxy::Instance();
    return player && player->playerVO ? player->playerVO->alliancePos : 0;
}
}

const engine::MethodTable& AllianceDialog::Methods() const
{
    // Not all entries are buttons: UPDATE_TIP and OnMoveEnd are here for InvokeRepeating and
    // Invoke, which are given the method by name. Dropping either entry would leave its timer
    // without a target.
    static const engine::MethodTable table = engine::MethodTable::Of<AllianceDialog>(ZRContent::Methods(),
        { { "OnSendMessage", &AllianceDialog::OnSendMessage }, { "OnMassMessage", &AllianceDialog::OnMassMessage },
            { "OnAllianceGift", &AllianceDialog::OnAllianceGift }, { "OnEditNotice", &AllianceDialog::OnEditNotice },
            { "OnAllianceBattles", &AllianceDialog::OnAllianceBattles }, { "OnAllianceStore", &AllianceDialog::OnAllianceStore },
            { "OnAllianceHelp", &AllianceDialog::OnAllianceHelp }, { "OnAllianceTerritory", &AllianceDialog::OnAllianceTerritory },
            { "OnAllianceTech", &AllianceDialog::OnAllianceTech }, { "OnOpenMarket", &AllianceDialog::OnOpenMarket },
            { "OnOpenReinforce", &AllianceDialog::OnOpenReinforce }, { "OnAllianceSettings", &AllianceDialog::OnAllianceSettings },
            { "OnSendInvites", &AllianceDialog::OnSendInvites }, { "OnManageBlock", &AllianceDialog::OnManageBlock },
            { "OnViewRank", &AllianceDialog::OnViewRank }, { "OnDonateRank", &AllianceDialog::OnDonateRank },
            { "OnDisbandQuit", &AllianceDialog::OnDisbandQuit }, { "OnComments", &AllianceDialog::OnComments },
            { "OnAllianceMembers", &AllianceDialog::OnAllianceMembers }, { "OnJoin", &AllianceDialog::OnJoin },
            { "OnClickLeftArrow", &AllianceDialog::OnClickLeftArrow }, { "OnClickRightArrow", &AllianceDialog::OnClickRightArrow },
            { "OnClickAllianceDynamic", &AllianceDialog::OnClickAllianceDynamic },
            { "OnCloseAllianceDynamic", &AllianceDialog::OnCloseAllianceDynamic }, { std::string(UPDATE_TIP), &AllianceDialog::updatetip },
            { "OnMoveEnd", &AllianceDialog::OnMoveEnd }, { "OnClickEditDesc", &AllianceDialog::OnClickEditDesc },
            { std::string(AllianceDynamicView::LOAD_MORE), &AllianceDialog::DynLoadMore } });
    return table;
}

void AllianceDialog::Awake()
{
    (void)registered;
    ViewEvents::SetText(lblNotice, ZR::Translate("alliance.default.notice"));
    SetShown(dynamicView, false);
    SetShown(buttonGroup, true);
    if (auto list = pageList.Get()) {
        list->Init();
        // The callbacks are stored in the list, so they hold the window weakly: they neither keep
        // it alive nor run on it once it is gone.
        std::weak_ptr<AllianceDialog> self = std::static_pointer_cast<AllianceDialog>(shared_from_this());
        list->AskRowsOf(self);
        list->onListViewDragBegin = [self] {
            if (auto me = self.lock())
                me->OnDragBegin();
        };
        list->onListViewDragFinished = [self] {
            if (auto me = self.lock())
                me->OnMoveEnd();
        };
    }
    SetShown(leftArrow, false);
    SetShown(rightArrow, false);
    SetShown(indicatorGroup, false);
}

// The test for own > 0 matters for an alliance whose Id is 0: a player without an alliance also
// yields 0, and the two would otherwise match.
bool AllianceDialog::IsOwnAlliance() const
{
    const auto own = PlayerAllianceId();
    return allianceVO && own > 0 && allianceVO->Id == own;
}

bool AllianceDialog::IsDynamicViewOpen() const { return IsShown(dynamicView); }

// Can run again for another alliance or for fresh data. A null alliance changes nothing, and what
// was shown before stays.
void AllianceDialog::OnCreate(const std::shared_ptr<ZRClient::AllianceVO>& vo, int32_t shownFrom)
{
    if (!vo)
        return;
    allianceVO = vo;
    from = shownFrom;
    ShowHeader();
    ShowPages();
    // Comes after ShowHeader, which blanks the gift count and shows its label; here the label gets
    // its number or is hidden.
    SetRedFlags();
    // ShowPages has already brought currentIndex into range, so a refresh returns to the page the
    // player was on, without a scroll.
    if (auto list = pageList.Get(); list && !pages.empty())
        list->Focus(currentIndex, 0, true);
    OnMoveEnd();
    // Stops the timer of an earlier OnCreate first. Otherwise a second call would add another one,
    // or the timer would go on after a change to a foreign alliance.
    CancelInvoke(std::string(UPDATE_TIP));
    const auto own = PlayerAllianceId();
    if (own > 0 && own == allianceVO->Id)
        InvokeRepeating(std::string(UPDATE_TIP), 0, TIP_PERIOD);
}

// Dereferences allianceVO without a test, so it may run only after OnCreate has stored one.
void AllianceDialog::ShowHeader()
{
    const auto& vo = *allianceVO;
    if (auto b = badge.Get())
        b->SetBadge(vo.badge);
    ViewEvents::SetText(lblName, Utils::AddBrackets(vo.tag, vo.Name));
    if (auto leader = lblLeader.Get()) {
        leader->SetText(ZR::Translate("alliance.leader") + ": " + vo.leaderName);
        if (auto button = btnSendMessage.Get()) {
            // Read after SetText, because the width depends on the name. With the label at x -100
            // and 80 wide, the button goes to -100 + 80 + 34 = 14, or in a right-to-left language,
            // which counts half the width, to -100 + 40 + 34 = -26.
            const int width = leader->Width();
            const float shift = LanguageManager::isGameLangRTL() ? static_cast<float>(width / 2) : static_cast<float>(width);
            const auto at = button->Object()->LocalPosition();
            button->Object()->SetLocalPosition({ leader->Object()->LocalPosition().x + shift + 34, at.y, 0 });
        }
    }
    ViewEvents::SetText(lblPower, ZR::FormatN0(vo.Power));
    ViewEvents::SetText(lblMembers, std::to_string(vo.MemberCount) + "/" + std::to_string(AllianceProxy::getMaxMemberCount(vo.MaxMemberCount)));
    ViewEvents::SetText(lblLanguage, LanguageManager::GetLangName(vo.Language));
    if (auto gift = btnGift.Get())
        gift->SetIsEnabled(IsOwnAlliance());
    ViewEvents::SetText(lblGiftLevel, ZR::Translate("common.alliancegiftlevel", { { "giftlevel", std::to_string(vo.allianceGiftLevel()) } }));
    ViewEvents::SetText(lblGiftCount, "");
    SetShown(lblGiftCount, true);
    // With from at 0 the notice and both edit buttons are hidden, whatever the player's rank.
    if (from != 0) {
        SetShown(noticeLine, true);
        UpdateNoticeLine();
        SetShown(btnEditNotice, ZRClient::AllianceVO::CanEditNotice());
        // The scroll is started here once per window. On later calls a restart comes from
        // SetNoticeText.
        if (!init) {
            init = true;
            if (auto scroll = noticeScroll.Get())
                scroll->Play();
        }
        // Ranks 4 and above may edit the description.
        SetShown(btnEditDesc, PlayerRank() > 3);
    } else {
        SetShown(noticeLine, false);
        SetShown(btnEditNotice, false);
        SetShown(btnEditDesc, false);
    }
    // Page three exists only once the list has asked for it. Before that the text is left to
    // ItemForRowAtIndexPath, which sets it on the new row.
    if (auto page = pageThree.lock())
        ViewEvents::SetText(page->lblDesc, vo.desc);
}

// With from set, the player's own alliance gets all three pages, and a foreign one leaves pages
// empty. With from at 0 there is just the description, together with the Join button. The code
// below has to cope with none, one or three pages.
void AllianceDialog::ShowPages()
{
    pages.clear();
    if (from != 0) {
        if (IsOwnAlliance()) {
            pages = { PAGE_FUNCTIONS, PAGE_MANAGEMENT, PAGE_DESCRIPTION };
            SetShown(btnComments, true);
            SetShown(btnMembers, true);
            SetShown(btnMassMessage, true);
            SetShown(btnJoin, false);
        }
    } else {
        pages = { PAGE_DESCRIPTION };
        SetShown(btnComments, true);
        SetShown(btnMembers, true);
        SetShown(btnJoin, true);
        SetShown(btnMassMessage, false);
        auto alliances = AllianceProxy::Instance();
        // A player who already has an alliance sees the button, but disabled.
        if (alliances && alliances->HasAlliance())
            Utils::disabledButton(btnJoin.Get().get());
        else
            Utils::enabledButton(btnJoin.Get().get());
        setJoinButton();
    }
    // Keeps the index valid when the number of pages shrinks: index 2 of three pages becomes 0
    // when one is left. The empty case is handled apart, since size minus one would give -1.
    if (currentIndex >= static_cast<int>(pages.size()))
        currentIndex = pages.empty() ? 0 : static_cast<int>(pages.size()) - 1;
    // A single page has nothing to scroll to, so dragging and the indicator dots are switched off.
    const bool several = pages.size() > 1;
    if (auto list = pageList.Get()) {
        list->ReloadData();
        if (auto drag = list->dragPanel.Get())
            drag->SetEnabled(several);
    }
    SetShown(indicatorGroup, several);
}

int AllianceDialog::GetTotalNum(ZRListView&) { return static_cast<int>(pages.size()); }

// Each page follows the same path: reuse a row of its type, else create one from the template and
// run initUI, which a reused row has already had. An index out of range, or a row that can be
// neither reused nor created, gives null.
std::shared_ptr<IListItem> AllianceDialog::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= pages.size())
        return nullptr;
    switch (pages[static_cast<size_t>(index)]) {
    case PAGE_FUNCTIONS: {
        auto tmpl = pageOneTemplate.Get();
        auto row = std::dynamic_pointer_cast<AlliancePageOneItem>(list.DequeueReusableItem(std::string(AlliancePageOneItem::TYPE_NAME)));
        if (!row && tmpl && (row = list.CreateNewItem(tmpl)))
            row->initUI();
        if (!row)
            return nullptr;
        row->SetVisible(true);
        // The remembered row is replaced only once it has gone, so a second row of the same type
        // does not take over the updates.
        if (!pageOne.lock())
            pageOne = row;
        // Fills the counters of the row just made. SetRedFlags finds it through pageOne, so that
        // has to be set first.
        SetRedFlags();
        return row;
    }
    case PAGE_MANAGEMENT: {
        auto tmpl = pageTwoTemplate.Get();
        auto row = std::dynamic_pointer_cast<AlliancePageTwoItem>(list.DequeueReusableItem(std::string(AlliancePageTwoItem::TYPE_NAME)));
        if (!row && tmpl && (row = list.CreateNewItem(tmpl)))
            row->initUI();
        if (!row)
            return nullptr;
        row->SetVisible(true);
        if (!pageTwo.lock())
            pageTwo = row;
        row->SetData(PlayerRank());
        return row;
    }
    default: {
        auto tmpl = pageThreeTemplate.Get();
        auto row = std::dynamic_pointer_cast<AlliancePageThreeItem>(list.DequeueReusableItem(std::string(AlliancePageThreeItem::TYPE_NAME)));
        if (!row && tmpl && (row = list.CreateNewItem(tmpl)))
            row->initUI();
        if (!row)
            return nullptr;
        row->SetVisible(true);
        std::weak_ptr<AllianceDialog> self = std::static_pointer_cast<AllianceDialog>(shared_from_this());
        // Set on each request, for reused rows too, and holds the window weakly because the row
        // stores it.
        row->submitHandler = [self](const std::string& text) {
            if (auto me = self.lock())
                me->OnSubmitInput(text);
        };
        if (!pageThree.lock())
            pageThree = row;
        if (allianceVO) {
            ViewEvents::SetText(row->lblDesc, allianceVO->desc);
            RestoreAllianceDesc();
        }
        return row;
    }
    }
}

// Writes the stored description back to page three, or the translated default line when it is
// empty. Does nothing until that page exists.
void AllianceDialog::RestoreAllianceDesc()
{
    auto page = pageThree.lock();
    if (!page || !allianceVO)
        return;
    page->SetDesc(allianceVO->desc.empty() ? ZR::OutsideText(ZR::Translate("dialogs.alliance.desc.default")) : allianceVO->desc);
}

// Takes the text from allianceVO and not from the argument, so the stored description has to be
// changed before this call.
void AllianceDialog::UpdateDesc(const std::string&)
{
    if (auto page = pageThree.lock(); page && allianceVO)
        ViewEvents::SetText(page->lblDesc, allianceVO->desc);
    RestoreAllianceDesc();
}

// Counters on page one are skipped while that page does not exist; ItemForRowAtIndexPath calls
// this again once it does. The other counters belong to the window and are set each time.
void AllianceDialog::SetRedFlags()
{
    static const ZRClient::AllianceVO none;
    const int64_t id = allianceVO ? allianceVO->Id : none.Id;
    auto tips = AllianceTipProxy::Instance();
    // Gives 0 without the tip proxy, which hides the counters of the window itself.
    const auto count = [&](AllianceTipConstants type) { return tips ? tips->GetTipCountByType(id, type) : 0; };
    if (auto page = pageOne.lock()) {
        page->ShowBattlePoint(count(AllianceTipConstants::RALLY));
        page->ShowAllianceNumber(count(AllianceTipConstants::HELP));
        page->ShowAllianceTerrioryTip(count(AllianceTipConstants::BUILDING));
    }
    const int32_t rank = PlayerRank();
    // New members are marked only for ranks 4 and 5, even if the tip count is above 0 for others.
    const bool membersNew = (rank == 4 || rank == 5) && count(AllianceTipConstants::MEMBER) > 0;
    SetShown(lblMembersNew, membersNew);
    SetShown(imgMembersNew, membersNew);
    if (membersNew)
        ViewEvents::SetText(lblMembersNew, ZR::Translate("common.new"));
    const int32_t gifts = count(AllianceTipConstants::GIFT);
    SetShown(lblGiftCount, gifts >= 1);
    if (gifts >= 1)
        ViewEvents::SetText(lblGiftCount, ZR::FormatN0(int64_t { gifts }));
    const int32_t comments = count(AllianceTipConstants::COMMENTS);
    SetShown(lblCommentCount, comments != 0);
    if (comments != 0)
        ViewEvents::SetText(lblCommentCount, std::to_string(comments));
}

// With restart false a running line is left to go on with the new text; with true it is stopped
// and played again.
void AllianceDialog::SetNoticeText(const ZR::OutsideText& text, bool restart)
{
    ViewEvents::SetText(lblNotice, text);
    if (auto scroll = noticeScroll.Get(); scroll && restart) {
        scroll->Stop();
        scroll->Play();
    }
}

// Prefers news the player has not seen. With 5 stored as seen and msgTotal at 8, the first entry
// of msgList is shown; with 8 stored, the alliance's notice is. If neither has anything to show,
// the line keeps its text.
void AllianceDialog::UpdateNoticeLine()
{
    const int32_t seen = engine::PlayerPrefs::GetInt(DYNAMIC_NUMBER_KEY, 0);
    if (seen < msgTotal && !msgList->empty() && msgList->front())
        SetNoticeText(ZR::OutsideText(msgList->front()->chatMSG()), true);
    else if (allianceVO && !allianceVO->notice.empty())
        SetNoticeText(allianceVO->notice, true);
}

void AllianceDialog::UpdateNotice(const std::string& notice) { SetNoticeText(ZR::OutsideText(notice), true); }

// Changes msgList in place, because the news view is handed this same list. Later pages are
// appended as they arrive, so they have to be asked for in order.
void AllianceDialog::UpdateDynamic(const ZRView::ChatList& list, int32_t maxCount, int32_t page)
{
    // The first page is asked again (after a join): it holds the newest, not more of them.
    if (page == 0)
        msgList->assign(list.begin(), list.end());
    else
        msgList->insert(msgList->end(), list.begin(), list.end());
    msgTotal = maxCount; // the server's count of the news
    if (auto view = dynamicView.Get())
        view->Show(msgList, msgTotal);
}

void AllianceDialog::UpdateDynamic(const std::shared_ptr<ZRView::ChatVO>& vo)
{
    if (!vo)
        return;
    // The list runs from newest to oldest, so a single new entry goes to the front, and the total
    // grows with it to keep the unseen test in UpdateNoticeLine right.
    msgList->insert(msgList->begin(), vo);
    ++msgTotal;
    if (auto view = dynamicView.Get())
        view->Show(msgList, msgTotal);
    // With the news view open the entry can be seen there, so the notice line is left alone.
    if (!IsDynamicViewOpen())
        SetNoticeText(vo->chatMSG(), false);
}

void AllianceDialog::setJoinButton()
{
    auto alliances = AllianceProxy::Instance();
    // The applied alliances are keyed by the id as decimal text, so the id is converted before the
    // lookup.
    isAppliedAlliance = alliances && allianceVO && alliances->AppliedDictionary().count(std::to_string(allianceVO->Id)) > 0;
    if (isAppliedAlliance)
        ViewEvents::SetText(lblJoin, ZR::Translate("common.cancel"));
    else
        ViewEvents::SetText(lblJoin, ZR::Translate(allianceVO && allianceVO->recruitment ? "common.apply" : "common.join"));
}

// The news view and the button group share the same space in turn: wherever one is shown the other
// is hidden, and both have to be switched together.
void AllianceDialog::CloseDynView()
{
    SetShown(dynamicView, false);
    SetShown(buttonGroup, true);
}

void AllianceDialog::OnClickAllianceDynamic()
{
    if (!IsOwnAlliance())
        return;
    // A hidden button group means that the news is open, so the same click closes it again.
    if (!IsShown(buttonGroup)) {
        CloseDynView();
        return;
    }
    SetShown(buttonGroup, false);
    SetShown(dynamicView, true);
    if (auto view = dynamicView.Get())
        view->Show(msgList, msgTotal);
    // Reports how many news entries there are at the moment of opening; UpdateNoticeLine compares
    // this total with the number stored as seen.
    if (OnUpdateDynamicNumberHandler)
        OnUpdateDynamicNumberHandler(msgTotal);
}

void AllianceDialog::OnCloseAllianceDynamic() { CloseDynView(); }

// Expects exactly three values: an int32_t type, an int32_t page and a shared_ptr to the row's
// SceneObject. any_cast matches exact types only, so an int64_t page, or a pointer to a class
// derived from SceneObject, drops the request silently.
void AllianceDialog::DynLoadMore(const std::any& arg)
{
    const auto* args = std::any_cast<std::vector<std::any>>(&arg);
    if (!args || args->size() != 3 || !OnGetDynamicMsgListHandler)
        return;
    const auto* type = std::any_cast<int32_t>(&(*args)[0]);
    const auto* page = std::any_cast<int32_t>(&(*args)[1]);
    const auto* row = std::any_cast<std::shared_ptr<engine::SceneObject>>(&(*args)[2]);
    if (type && page && row)
        OnGetDynamicMsgListHandler(*type, *page, *row);
}

// The arrows stay hidden during a move and come back in OnMoveEnd, once the new page is known.
void AllianceDialog::OnDragBegin()
{
    SetShown(leftArrow, false);
    SetShown(rightArrow, false);
}

// Takes the page from the list and brings dots and arrows in line with it. With three pages, index
// 0 shows the right arrow, 1 shows both and 2 the left one. It runs after a drag, after MoveBy's
// delay and directly from OnCreate.
void AllianceDialog::OnMoveEnd()
{
    auto list = pageList.Get();
    const int count = static_cast<int>(pages.size());
    // Clamped, because the list's index is used as it comes and must not lead outside pages.
    if (list && count > 0)
        currentIndex = std::clamp(list->FocusedItemIndex(), 0, count - 1);
    for (size_t i = 0; i < indicators.size(); ++i) {
        auto sprite = indicators[i].Get();
        if (!sprite)
            continue;
        sprite->Object()->SetActive(static_cast<int>(i) < count);
        sprite->SetSpriteName(static_cast<int>(i) == currentIndex ? "common_lighton" : "common_lightoff");
    }
    const bool left = currentIndex > 0 && count > 1;
    const bool right = count >= 2 && currentIndex < count - 1;
    SetShown(leftArrow, left);
    SetShown(rightArrow, right);
    // With both arrows visible their tweens are restarted together, so that they move in step.
    if (left && right)
        for (const auto& tween : { leftTween.Get(), rightTween.Get() })
            if (tween) {
                tween->ResetToBeginning();
                tween->PlayForward();
            }
}

// Leaves currentIndex alone; OnMoveEnd reads the new value from the list after the scroll. That
// call is scheduled even when the target is out of range, as otherwise the arrows hidden here
// would not return.
void AllianceDialog::MoveBy(int step)
{
    OnDragBegin();
    const int target = currentIndex + step;
    if (auto list = pageList.Get(); list && target >= 0 && target < static_cast<int>(pages.size()))
        list->Focus(target, MOVE_TIME, false);
    Invoke("OnMoveEnd", MOVE_END_DELAY);
}

void AllianceDialog::OnClickLeftArrow() { MoveBy(-1); }

void AllianceDialog::OnClickRightArrow() { MoveBy(1); }

// Only asks for the tip list. The counters change when SetRedFlags is next called.
void AllianceDialog::updatetip()
{
    if (auto tips = AllianceTipProxy::Instance())
        tips->GetTipList();
}

void AllianceDialog::Raise(const Event& event)
{
    // A copy: the handler may close the window, and the mediator then detaches this event.
    if (auto run = event)
        run();
}

// Like OnComments and OnAllianceMembers, does nothing until an alliance is stored.
void AllianceDialog::OnSendMessage()
{
    if (allianceVO)
        Raise(OnSendMessageHandler);
}
void AllianceDialog::OnMassMessage() { Raise(OnMassMessageHandler); }
void AllianceDialog::OnAllianceGift()
{
    // Repeats the condition under which ShowHeader enables the gift button, so a click that
    // arrives by name on a foreign alliance is ignored too.
    if (IsOwnAlliance())
        Raise(OnAllianceGiftHandler);
}
void AllianceDialog::OnEditNotice() { Raise(OnEditNoticeHandler); }
void AllianceDialog::OnAllianceBattles() { Raise(OnAllianceBattlesHandler); }
void AllianceDialog::OnAllianceStore() { Raise(OnAllianceStoreHander); }
void AllianceDialog::OnAllianceHelp() { Raise(OnAllianceHelpHandler); }
void AllianceDialog::OnAllianceTerritory() { Raise(OnAllianceTerritoryHandler); }
void AllianceDialog::OnAllianceTech() { Raise(OnAllianceTechHandler); }
void AllianceDialog::OnOpenMarket() { Raise(OnOpenMarketHandler); }
void AllianceDialog::OnOpenReinforce() { Raise(OnOpenReinforceHandler); }
void AllianceDialog::OnAllianceSettings() { Raise(OnAllianceSettingsHandler); }
void AllianceDialog::OnSendInvites() { Raise(OnAllianceSendInvitesHandler); }
void AllianceDialog::OnManageBlock() { Raise(OnAllianceMessageBlockHandler); }
void AllianceDialog::OnViewRank() { Raise(OnAllianceViewRankHandler); }
void AllianceDialog::OnDonateRank() { Raise(OnAllianceDonateRankHandler); }
void AllianceDialog::OnDisbandQuit() { Raise(OnAllianceDisbandQuitHandler); }
void AllianceDialog::OnComments()
{
    if (allianceVO)
        Raise(OnAllianceCommentsHandler);
}
void AllianceDialog::OnAllianceMembers()
{
    if (allianceVO)
        Raise(OnAllianceMembersHandler);
}
void AllianceDialog::OnJoin() { Raise(OnAllianceJoinHandler); }

// Only puts the input field into editing. The text comes back later through the row's
// submitHandler, which calls OnSubmitInput.
void AllianceDialog::OnClickEditDesc()
{
    auto page = pageThree.lock();
    if (auto field = page ? page->input.Get() : nullptr)
        field->SetSelected(true);
}

// Passes the text on as entered, an empty one included. allianceVO is not changed here, so the
// page goes on using the stored description until that is updated.
void AllianceDialog::OnSubmitInput(const std::string& value)
{
    if (OnAllianceEditDescHandler)
        OnAllianceEditDescHandler(value);
}
