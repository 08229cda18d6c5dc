/*
 * Runs the alliance member list: sections by rank with an extra one for applications, the header
 * of office holders, and the actions a viewer can take on a member. The mediator reads the opening
 * data, calls Setup and then asks for the list; the reply goes through SetMemberList, which sorts
 * members into sections, and Layout, which stacks them. Rows call the view's operations by name,
 * and these ask for confirmation where needed, send the request and update the sections on the
 * reply. preMemberID is the shared lock for member requests, with 0 meaning free, while
 * impeachment and office changes have flags of their own. Replies can come after the page closed,
 * so callbacks hold the view weakly and check it first.
 */
#include "game/alliance/AllianceMembersView.h"
#include "core/text/PlayerText.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/time/Settings.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/AllianceSectionRows.h"
#include "game/alliance/AllianceTitle.h"
#include "game/alliance/AllianceVO.h"
#include "game/alliance/MarketHelpInfo.h"
#include "game/catalogue/AllianceMemberRequests.h"
#include "game/catalogue/NetProxy.h"
#include "game/map/MapCellVO.h"
#include "game/player/PlayerProxy.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRWindow.h"
#include <map>
#include "ui/list/ZRListViewShadow.h"
#include "ui/toast/ToasterProxy.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>

namespace {
// Runs during static initialisation and pairs the view with its mediator. Awake mentions the
// constant only so that it counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceMembersView, AllianceMembersViewMediator>();
constexpr std::string_view TOAST_ICON = "common_tanhao";
constexpr int32_t CENTRED = 1;

// A locked pointer is not enough: the component can still be held somewhere after its scene object
// was destroyed, so that is checked too.
std::shared_ptr<AllianceMembersView> Alive(const std::weak_ptr<AllianceMembersView>& weak)
{
    auto view = weak.lock();
    return view && view->Object() && !view->Object()->IsDestroyed() ? view : nullptr;
}

// For replies that only matter while the page is on screen. Clean-up such as freeing a lock goes
// through Alive instead, as it must also happen on a hidden page.
std::shared_ptr<AllianceMembersView> ShownView(const std::weak_ptr<AllianceMembersView>& weak)
{
    auto view = Alive(weak);
    return view && view->IsShown() ? view : nullptr;
}

void Toast(const std::string& text)
{
    if (auto toaster = ToasterProxy::Instance())
        toaster->ShowToaster(text, std::string(TOAST_ICON), 0);
}

// Passes an alliance block from a reply on to the shared alliance data. A reply without a block
// changes nothing.
void SeedAlliance(const std::shared_ptr<ZRServer::AllianceInfoVO>& block)
{
    if (auto alliances = AllianceProxy::Instance(); alliances && block)
        alliances->SeedAllianceVO(block, std::nullopt, 0, 0);
}

// Gives 0 while no player data is loaded, which fails the "greater than" tests made on it and so
// counts as the lowest rank.
int32_t ViewerRank()
{
    auto player = PlayerProxy::Instance();
    return player && player->playerVO ? player->alliancePos() : 0;
}

// Highest power first; a strict weak ordering, so equal powers may come in any order.
void SortByPower(std::vector<AllianceRank::Member>& list)
{
    // The comparison dereferences both entries, so the list must hold no null. Both callers fill
    // it with freshly made records.
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->power > b->power; });
}
}

// Section.

void AllianceRank::initData(int32_t type)
{
    // Folds the section but keeps its members and count, which stay until the next setData.
    ReadSizes(true);
    isExtend = false;
    setGrid(type);
    hideMenus();
}

void AllianceRank::setData(const std::optional<std::vector<Member>>& list, int32_t defaultPosition, int32_t type)
{
    // No list at all only sets the count to 0 and leaves the old members in place. Rows are
    // limited by the smaller of the two, so 8 kept members with a count of 0 show no row. An empty
    // list, in contrast, replaces the members.
    if (!list) {
        setNumber(0);
        return;
    }
    members = *list;
    // The searches below read each member's id without a check, so nulls are dropped here, and
    // AddMember refuses them as well.
    std::erase(members, nullptr);
    // The first member's rank stands for the whole section, so callers must pass members of one
    // rank. An empty list has none to read and uses the default.
    position = members.empty() ? defaultPosition : members.front()->alliance_pos;
    if (!members.empty())
        allianceID = members.front()->alliance_id;
    // Applications arrive with rank 0 and so get the "new" title; a section of rank 4 gets the
    // rank title with 4 in it.
    ViewEvents::SetText(lblTitle, position < 1 ? ZR::Translate("common.new") : ZR::Translate("common.rank.value", { { "0", std::to_string(position) } }));
    refreshData(type);
}

void AllianceRank::refreshData(int32_t type)
{
    // The count is taken from the members again, so adding or removing one needs no bookkeeping of
    // its own.
    setNumber(static_cast<int32_t>(members.size()));
    ViewEvents::SetActive(arrowUp, isExtend);
    ViewEvents::SetActive(arrowDown, !isExtend);
    setGrid(type);
}

void AllianceRank::setNumber(int32_t value)
{
    count = value;
    ViewEvents::SetText(lblCount, ExtraMethods::FormatWithComma(count));
    ViewEvents::SetActive(marker, count > 0);
}

void AllianceRank::setGrid(int32_t type)
{
    // A negative count is raised to 0 before the cast, as -1 would become a huge unsigned number
    // and let every member through. The limit also keeps members[i] within range.
    const size_t shown = std::min(members.size(), static_cast<size_t>(std::max(count, 0)));
    SyncRows(shown, true, [&](AllianceMembersItem& row, size_t i) { row.SetData(members[i], type); });
}

void AllianceRank::ShowRowsInView(int32_t type)
{
    // A folded section has no rows to bring up to date, so scrolling past it costs nothing.
    if (!isExtend)
        return;
    const size_t shown = std::min(members.size(), static_cast<size_t>(std::max(count, 0)));
    // A row reused for another member closes the menu it had open.
    SyncRows(shown, false, [&](AllianceMembersItem& row, size_t i) {
        row.HideMenus();
        row.SetData(members[i], type);
    });
}

void AllianceRank::onClickTitle(int32_t type)
{
    // Changes only this section. Its height changes with it, so the caller has to run Layout
    // afterwards to move the sections below.
    isExtend = !isExtend;
    refreshData(type);
}

AllianceRank::Member AllianceRank::FindMember(int64_t id) const
{
    const auto at = std::find_if(members.begin(), members.end(), [id](const auto& m) { return m->id == id; });
    return at == members.end() ? nullptr : *at;
}

void AllianceRank::RemoveMember(int64_t id, int32_t type) { (void)GetAndRemoveMember(id, type); }

AllianceRank::Member AllianceRank::GetAndRemoveMember(int64_t id, int32_t type)
{
    const auto at = std::find_if(members.begin(), members.end(), [id](const auto& m) { return m->id == id; });
    if (at == members.end())
        return nullptr;
    // The pointer is copied before the erase, which makes the iterator invalid. The caller gets
    // the same record back and can put it into another section.
    auto found = *at;
    members.erase(at);
    refreshData(type);
    return found;
}

void AllianceRank::AddMember(const Member& member, int32_t type)
{
    if (!member)
        return;
    // Appended without sorting: a member moved here by a promotion stands last, whatever their
    // power, until the next list is set.
    members.push_back(member);
    refreshData(type);
}

void AllianceRank::hideMenus()
{
    // The references are weak, so a row that is already gone is skipped.
    for (const auto& w : rows)
        if (auto row = w.Get())
            row->HideMenus();
}

void AllianceRank::RefreshAppointStatus()
{
    // A folded or empty section has no marks to renew; its rows are filled by SetData when they
    // are shown.
    if (!isExtend || members.empty())
        return;
    for (const auto& w : rows)
        if (auto row = w.Get())
            row->RefreshAppointStatus();
}

// View.

const engine::MethodTable& AllianceMembersView::Methods() const
{
    using V = AllianceMembersView;
    // Buttons and rows find these methods by their text name, so renaming a key means renaming it
    // in the templates and rows too. The table is built once, on the first call, on top of the
    // inherited one.
    static const engine::MethodTable table = engine::MethodTable::Of<V>(ZRContent::Methods(),
        { { "OnKickAllianceMember", &V::OnKickAllianceMember }, { "OnPromoteAllianceMember", &V::OnPromoteAllianceMember },
            { "OnDemoteAllianceMember", &V::OnDemoteAllianceMember }, { "OnTransferAllianceMember", &V::OnTransferAllianceMember },
            { "OnAcceptAllianceMember", &V::OnAcceptAllianceMember }, { "OnRejectAllianceMember", &V::OnRejectAllianceMember },
            { "OnLordsInfoAllianceMember", &V::OnLordsInfoAllianceMember }, { "OnAppointMars", &V::OnAppointMars },
            { "OnAppointDiplomat", &V::OnAppointDiplomat }, { "OnAppointTutor", &V::OnAppointTutor }, { "OnAppointHrofficer", &V::OnAppointHrofficer },
            { "OnCancelAppoint", &V::OnCancelAppoint }, { "CheckMarket", &V::CheckMarket }, { "OpenReinforce", &V::OpenReinforce },
            { "ShowImpeachAlert", &V::ShowImpeachAlert }, { "hideAllMemberMenus", &V::hideAllMemberMenus },
            { "onClickRankTitle5", &V::onClickRankTitle5 }, { "onClickRankTitle4", &V::onClickRankTitle4 },
            { "onClickRankTitle3", &V::onClickRankTitle3 }, { "onClickRankTitle2", &V::onClickRankTitle2 },
            { "onClickRankTitle1", &V::onClickRankTitle1 }, { "onClickRankNewTitle", &V::onClickRankNewTitle }, { "OnClickMask", &V::OnClickMask },
            { "OnClickImpeach", &V::OnClickImpeach } });
    return table;
}

void AllianceMembersView::Awake()
{
    (void)registered;
    // Sections create rows for what is in view, so the list has to follow the scrolling.
    if (auto scroll = scrollView.Get())
        AllianceSectionRows::FollowScroll(*scroll, *this);
    ViewEvents::SetText(lblImpeach, ZR::Translate("common.impeach"));
    if (auto s = shadow.Get()) {
        // The callbacks are stored in the shadow, so they hold the view weakly and give 0 once it
        // is gone.
        engine::Weak<AllianceMembersView> self(std::static_pointer_cast<AllianceMembersView>(shared_from_this()));
        const auto contentY = [self] {
            auto view = self.Get();
            auto o = view ? view->content.Get() : nullptr;
            return o ? o->LocalPosition().y : 0.0f;
        };
        // The whole content counts as one item: top and bottom item share its y, and the item's
        // height is the total that Layout stored.
        s->GetTopItemY = contentY;
        s->GetBottomItemY = contentY;
        s->GetBottomItemHeight = [self] {
            auto view = self.Get();
            return view ? view->height : 0.0f;
        };
    }
}

// The page its window shows, the window still held by its frame (an alert over it does not
// count as hiding it).
bool AllianceMembersView::IsShown() const
{
    if (!Object() || Object()->IsDestroyed() || !Object()->ActiveSelf())
        return false;
    auto w = window.Get();
    auto f = w ? w->frame.Get() : nullptr;
    // Comparing with the window the frame holds under that id tells a window still in use from one
    // that was closed or replaced.
    return f && f->GetWindow(w->id) == w;
}

// Sections come in the order of display, rank 5 down to rank 1, with the applications last.
// Missing ones are left out, so an index in the result is not a reliable index into ranks.
std::vector<std::shared_ptr<AllianceRank>> AllianceMembersView::Sections(bool withApplications) const
{
    std::vector<std::shared_ptr<AllianceRank>> out;
    for (const auto& w : ranks)
        if (auto r = w.Get())
            out.push_back(r);
    if (withApplications)
        if (auto r = rankNew.Get())
            out.push_back(r);
    return out;
}

void AllianceMembersView::Setup(int32_t mode, std::shared_ptr<ZRClient::AllianceVO> record)
{
    type = mode;
    alliance = std::move(record);
    // Frees the lock a previous use of this page may have left behind, since a held lock refuses
    // every member action.
    preMemberID = 0;
    isShowNewRank = false;
    ViewEvents::SetActive(title, type == TYPE_MEMBER);
    // Without the office header the list gains its room: 520 instead of 360 units high.
    if (auto area = scrollArea.Get())
        area->SetDimensions(1040, type == TYPE_MEMBER ? 360 : 520);
    if (auto scroll = scrollView.Get())
        scroll->ResetPosition();
    // All sections are folded before Layout reads their heights. expandTitle relies on this state
    // too.
    for (const auto& r : Sections(true))
        r->initData(type);
    // Stays hidden until SetMemberList has found that the viewer may see applications.
    ViewEvents::SetActive(rankNew, false);
    ViewEvents::SetActive(impeachPanel, false);
    Layout();
}

void AllianceMembersView::RefreshTitles()
{
    if (alliance && alliance->titles) {
        const auto& list = *alliance->titles;
        // Bounded by both sizes, as the alliance may send fewer titles than there are slots, or
        // more. Slots beyond the list keep what they show.
        for (size_t i = 0; i < titlePortraits.size() && i < list.size(); ++i) {
            const auto& t = list[i];
            // The picture can arrive later, when the slot may be gone, so the callback holds it
            // weakly and ignores an empty texture.
            engine::Weak<engine::UITexture> target = titlePortraits[i];
            PlayerProxy::loadIconTexture(t.Avatar(), this, [target](std::shared_ptr<engine::Texture> texture) {
                if (auto picture = target.Get(); picture && texture)
                    picture->SetMainTexture(std::move(texture));
            });
            ViewEvents::SetText(titleOffices[i], ZR::Translate("common.alliance." + ZRClient::AllianceTitleName(t.tid)));
            // A holder id of 0 means that the office is vacant.
            ViewEvents::SetText(titleHolders[i], t.pid != 0 ? t.name.Markup() : ZR::Translate("common.notappoint"));
        }
    }
    // Rows are renewed even without an alliance record, which only the member mode receives.
    for (const auto& r : Sections(true))
        r->RefreshAppointStatus();
}

void AllianceMembersView::SetMemberList(const std::vector<ZRServer::AllianceMemberVO>& list, int64_t listedAlliance)
{
    RefreshTitles();
    auto player = PlayerProxy::Instance();
    const bool own = player && player->playerVO && listedAlliance == player->allianceID();
    // Applications are shown only in member mode, for the player's own alliance, with a rank above
    // MANAGER_POSITION and a list that is not empty. Dropping the own-alliance test would offer
    // them while looking at a foreign alliance.
    isShowNewRank = type == TYPE_MEMBER && !list.empty() && own && ViewerRank() > AllianceProxy::MANAGER_POSITION;
    ViewEvents::SetActive(rankNew, isShowNewRank);
    // Kick, promotion, demotion and transfer requests all name this id, so it follows the list
    // that is shown.
    if (type == TYPE_MEMBER && !list.empty())
        allianceID = listedAlliance;
    if (isShowNewRank) {
        std::weak_ptr<AllianceMembersView> weak = std::static_pointer_cast<AllianceMembersView>(shared_from_this());
        // A second request, answered on its own time. The flag is tested again on the reply,
        // because another list may have arrived meanwhile that hides the applications.
        if (auto net = NetProxy::Instance())
            net->OnGetAllianceApplyList(allianceID, [weak](const ZRServer::AllianceApplyResponseVO& reply) {
                if (auto view = ShownView(weak); view && view->isShowNewRank)
                    view->SetApplyList(reply.list);
            });
    }
    // Index 0 collects rank 5 and index 4 rank 1. A member with a rank outside 1 to 5 appears in
    // no section. Ranks without members still get an empty list, which clears what they showed
    // before.
    for (int i = 0; i < 5; ++i) {
        std::vector<Member> picked;
        for (const auto& m : list)
            if (m.alliance_pos == 5 - i) {
                // Rows take one record type for members and applicants, so the member part is
                // copied into an application record. The copy is the view's own, and a later
                // change of rank does not touch the reply.
                auto vo = std::make_shared<ZRServer::AllianceApplyVO>();
                static_cast<ZRServer::AllianceMemberVO&>(*vo) = m;
                picked.push_back(std::move(vo));
            }
        SortByPower(picked);
        if (auto r = ranks[static_cast<size_t>(i)].Get())
            r->setData(picked, 5 - i, type);
    }
    Layout();
}

void AllianceMembersView::SetApplyList(const std::vector<ZRServer::AllianceApplyVO>& list)
{
    std::vector<Member> picked;
    for (const auto& a : list) {
        auto vo = std::make_shared<ZRServer::AllianceApplyVO>(a);
        // Rank 0 marks the record as an application. Without it the section would take its title
        // from whatever rank the first applicant's record carries.
        vo->alliance_pos = 0;
        picked.push_back(std::move(vo));
    }
    SortByPower(picked);
    if (auto r = rankNew.Get())
        r->setData(picked, 0, type);
    Layout();
}

void AllianceMembersView::Layout()
{
    // y is the distance used so far and positions are its negative, as the list grows downward.
    // After a first section 60 high, the second goes to -(60 + LINE_SPACE).
    float y = 0;
    auto place = [&y](const std::shared_ptr<AllianceRank>& r) {
        if (auto* o = r->Object()) {
            const auto at = o->LocalPosition();
            o->SetLocalPosition({ at.x, -y, at.z });
        }
        y += r->getHeight() + LINE_SPACE;
    };
    for (const auto& r : Sections(false))
        place(r);
    // When applications are not shown, their section takes no space in the total either.
    if (isShowNewRank)
        if (auto r = rankNew.Get())
            place(r);
    // Stored before the shadow is updated, because the shadow reads it through the callback set in
    // Awake.
    height = y;
    if (auto s = shadow.Get())
        s->UpdateShadow();
    // Comes last: which rows are in view depends on the positions just given to the sections.
    ShowRowsInView();
}

void AllianceMembersView::ShowRowsInView()
{
    for (const auto& r : Sections(true))
        r->ShowRowsInView(type);
}

void AllianceMembersView::expandTitle()
{
    // This toggles each section rather than opening it, so it opens them all only right after
    // Setup has folded them. A second call would fold them again.
    for (const auto& r : Sections(true))
        r->onClickTitle(type);
    Layout();
}

AllianceMembersView::Member AllianceMembersView::findMemberByID(int64_t id) const
{
    // Applications are left out, so an action on a member never picks up an applicant's record.
    for (const auto& r : Sections(false))
        if (auto m = r->FindMember(id))
            return m;
    return nullptr;
}

void AllianceMembersView::ClickRank(const engine::Weak<AllianceRank>& rank)
{
    if (auto r = rank.Get()) {
        r->onClickTitle(type);
        // Folding one section moves all those below it and changes the total height.
        Layout();
    }
}

// The number of a title and its index add up to 5: title 5 is ranks[0], title 3 is ranks[2].
void AllianceMembersView::onClickRankTitle5() { ClickRank(ranks[0]); }
void AllianceMembersView::onClickRankTitle4() { ClickRank(ranks[1]); }
void AllianceMembersView::onClickRankTitle3() { ClickRank(ranks[2]); }
void AllianceMembersView::onClickRankTitle2() { ClickRank(ranks[3]); }
void AllianceMembersView::onClickRankTitle1() { ClickRank(ranks[4]); }
void AllianceMembersView::onClickRankNewTitle() { ClickRank(rankNew); }

void AllianceMembersView::hideAllMemberMenus()
{
    for (const auto& r : Sections(true))
        r->hideMenus();
}

void AllianceMembersView::setMemberMenuPanelDepth(engine::SceneObject& panel) const
{
    // The menu goes one above the panel that holds the list, so a holder at depth 4 gives 5. If
    // either panel is missing, the depth stays as it is.
    auto holder = Object() ? Object()->GetComponentInParent<engine::UIPanel>() : nullptr;
    if (auto own = panel.GetComponent<engine::UIPanel>(); own && holder)
        own->SetDepth(holder->Depth() + 1);
}

void AllianceMembersView::Confirm(const std::string& text, const std::string& confirmLabel, std::function<void()> onConfirm) const
{
    // The text comes already translated, whereas the confirm label is a translation key. No
    // callback is passed for cancelling, so that answer sends nothing.
    ZRAlert::Show(text, ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT,
        ZR::Translate(confirmLabel), std::move(onConfirm), nullptr, ZR::Translate("common.cancel"), CENTRED);
}

// The kick, promotion and demotion replies: move is 0 (out), +1 or -1. The name and rank
// are kept with the request, for a reply after the list closed.
void AllianceMembersView::Reply(int64_t id, int32_t move, const std::string& toastKey)
{
    // Tested again although the caller did so before its alert: another request may have started
    // while the alert was open.
    if (preMemberID != 0)
        return;
    auto member = findMemberByID(id);
    if (!member)
        return;
    // Taken only once the member is found; returning earlier leaves the lock free for the next
    // action.
    preMemberID = id;
    std::weak_ptr<AllianceMembersView> weak = std::static_pointer_cast<AllianceMembersView>(shared_from_this());
    const ZR::OutsideText name = member->name;
    const int32_t rank = member->alliance_pos;
    // A failure changes no section and just lets the next request through.
    auto failed = [weak] {
        if (auto view = Alive(weak))
            view->preMemberID = 0;
    };
    auto done = [weak, id, move, toastKey, name, rank](const std::shared_ptr<ZRServer::AllianceInfoVO>& block) {
        // The shared alliance data is updated even if the page has closed in the meantime.
        SeedAlliance(block);
        auto alive = Alive(weak);
        auto found = alive ? alive->findMemberByID(id) : nullptr;
        // With the page gone, the name kept from the request serves for the toast. If the page is
        // still there but no longer lists the member, no toast appears.
        const bool known = alive ? found != nullptr : true;
        // Read before the sections change below, because the same record gets its new rank there.
        // A promotion from 3 must announce 3 + 1 = 4, not 5.
        const int32_t before = found ? found->alliance_pos : rank;
        if (known) {
            std::map<std::string, std::string> args { { "0", (found ? found->name : name).Markup() } };
            if (move != 0)
                args["1"] = std::to_string(before + move);
            Toast(ZR::Translate(toastKey, args));
        }
        auto view = alive && alive->IsShown() ? alive : nullptr;
        if (!view)
            return;
        if (move == 0) {
            for (const auto& r : view->Sections(false))
                r->RemoveMember(id, view->type);
        } else {
            for (size_t i = 0; i < view->ranks.size(); ++i) {
                auto r = view->ranks[i].Get();
                auto taken = r ? r->GetAndRemoveMember(id, view->type) : nullptr;
                if (!taken)
                    continue;
                // Index 0 is R5, so a promotion goes one index up.
                const bool edge = move > 0 ? i == 0 : i + 1 == view->ranks.size();
                // At either end there is no neighbour to move to: for i = 0, i - 1 would wrap
                // round to a huge index.
                if (!edge) {
                    // The rank changes before the record is added, since adding it refreshes the
                    // rows from it. A member promoted from R3 goes from ranks[2] to ranks[1].
                    taken->alliance_pos += move;
                    if (auto to = view->ranks[move > 0 ? i - 1 : i + 1].Get())
                        to->AddMember(taken, view->type);
                }
                // Without this stop a demoted member would be found again in the next section and
                // carried on down the list.
                break;
            }
        }
        view->preMemberID = 0;
        // Both sections may have changed height, so everything is stacked anew.
        view->Layout();
    };
    // The three replies are different types that each carry an alliance block, so small wrappers
    // hand that block to the one shared handler.
    if (move == 0)
        AllianceMemberRequests::Kick(
            allianceID, id, [done](const ZRServer::AllianceKickMemberResponseVO& r) { done(r.alliance); }, failed);
    else if (move > 0)
        AllianceMemberRequests::Promote(
            allianceID, id, [done](const ZRServer::AlliancePromoteMemberResponseVO& r) { done(r.alliance); }, failed);
    else
        AllianceMemberRequests::Demote(
            allianceID, id, [done](const ZRServer::AllianceDemoteMemberResponseVO& r) { done(r.alliance); }, failed);
}

void AllianceMembersView::OnKickAllianceMember(const Member& m)
{
    // This only keeps a second alert from opening while a request runs. The lock itself is taken
    // in Reply, after the confirmation, so cancelling leaves nothing to undo.
    if (preMemberID != 0 || !m)
        return;
    std::weak_ptr<AllianceMembersView> weak = std::static_pointer_cast<AllianceMembersView>(shared_from_this());
    // The alert keeps the id, not the record. Reply looks the member up again, since the list can
    // change while the alert is open.
    const int64_t id = m->id;
    Confirm(ZR::Translate("confirm.notice.kickmember", { { "player", m->name.Markup() } }), "common.confirm", [weak, id] {
        if (auto view = Alive(weak))
            view->Reply(id, 0, "toaster.alliance.member.kicked");
    });
}

void AllianceMembersView::OnPromoteAllianceMember(const Member& m)
{
    if (preMemberID != 0 || !m)
        return;
    std::weak_ptr<AllianceMembersView> weak = std::static_pointer_cast<AllianceMembersView>(shared_from_this());
    const int64_t id = m->id;
    // The alert names the rank to come: 4 for a member of rank 3. Reply works out the toast's rank
    // from the record it finds later.
    Confirm(ZR::Translate("confirm.notice.promote", { { "player", m->name.Markup() }, { "rank", std::to_string(m->alliance_pos + 1) } }), "common.confirm",
        [weak, id] {
            if (auto view = Alive(weak))
                view->Reply(id, 1, "toaster.alliance.member.promoted");
        });
}

void AllianceMembersView::OnDemoteAllianceMember(const Member& m)
{
    if (preMemberID != 0 || !m)
        return;
    std::weak_ptr<AllianceMembersView> weak = std::static_pointer_cast<AllianceMembersView>(shared_from_this());
    const int64_t id = m->id;
    // Names the rank below the present one, 2 for a member of rank 3.
    Confirm(ZR::Translate("confirm.notice.demote", { { "player", m->name.Markup() }, { "rank", std::to_string(m->alliance_pos - 1) } }), "common.confirm",
        [weak, id] {
            if (auto view = Alive(weak))
                view->Reply(id, -1, "toaster.alliance.member.demoted");
        });
}

void AllianceMembersView::OnTransferAllianceMember(const Member& m)
{
    if (preMemberID != 0 || !m)
        return;
    std::weak_ptr<AllianceMembersView> weak = std::static_pointer_cast<AllianceMembersView>(shared_from_this());
    const int64_t id = m->id;
    Confirm(ZR::Translate("confirm.notice.transferleadership", { { "player", m->name.Markup() } }), "common.confirm", [weak, id] {
        auto view = Alive(weak);
        auto net = NetProxy::Instance();
        // Does its own check after the confirmation, as a transfer does not pass through Reply.
        if (!view || !net || view->preMemberID != 0)
            return;
        view->preMemberID = id;
        net->OnTransferAllianceMember(
            view->allianceID, id,
            [weak](const ZRServer::AllianceTransferResponseVO& reply) {
                // Alliance and player data are taken over whether or not the page is still open;
                // only the list itself needs a visible page.
                if (reply.alliance) {
                    SeedAlliance(reply.alliance);
                    Toast(ZR::Translate("toaster.alliance.member.transfer.leadership", { { "0", ZR::EscapeMarkup(reply.alliance->leader_name) } }));
                }
                if (reply.player_config)
                    if (auto player = PlayerProxy::Instance())
                        player->SeedConfig(reply.player_config);
                if (auto shown = ShownView(weak)) {
                    // The list is requested again instead of moving single rows as Reply does.
                    if (shown->OnChangeMemberHandle)
                        shown->OnChangeMemberHandle();
                    shown->preMemberID = 0;
                }
            },
            [weak] {
                if (auto v = Alive(weak))
                    v->preMemberID = 0;
            });
    });
}

void AllianceMembersView::Apply(int64_t applyId, int32_t status)
{
    // Answers to applications go out without an alert, but share the lock with the member
    // requests, so two quick clicks send one answer.
    if (preMemberID != 0)
        return;
    preMemberID = applyId;
    std::weak_ptr<AllianceMembersView> weak = std::static_pointer_cast<AllianceMembersView>(shared_from_this());
    AllianceMemberRequests::Answer(
        applyId, status,
        [weak](const ZRServer::AllianceApplyReplyResponseVO&) {
            auto view = Alive(weak);
            if (!view)
                return;
            // An accepted applicant belongs in a rank section and an answered application must go,
            // so the whole list is requested again.
            if (view->IsShown() && view->OnChangeMemberHandle)
                view->OnChangeMemberHandle();
            view->preMemberID = 0;
        },
        [weak] {
            if (auto view = Alive(weak))
                view->preMemberID = 0;
        });
}

// Status 1 accepts and 2 rejects.
void AllianceMembersView::OnAcceptAllianceMember(int64_t applyId) { Apply(applyId, 1); }
void AllianceMembersView::OnRejectAllianceMember(int64_t applyId) { Apply(applyId, 2); }

void AllianceMembersView::OnLordsInfoAllianceMember(int32_t playerId)
{
    auto net = NetProxy::Instance();
    if (preMemberID != 0 || !net)
        return;
    // Holds the shared lock until the callback runs, so repeated clicks do not stack up profile
    // requests.
    preMemberID = playerId;
    std::weak_ptr<AllianceMembersView> weak = std::static_pointer_cast<AllianceMembersView>(shared_from_this());
    auto clear = [weak] {
        if (auto view = Alive(weak))
            view->preMemberID = 0;
    };
    // The profile opens on the reply.
    net->OnGetOtherPlayerInfo(playerId, std::function<void()>(clear));
}

// The office methods only name the member and the office. Asking for confirmation and sending are
// up to the mediator's handler, and once that has been cleared a click does nothing.
void AllianceMembersView::OnAppointMars(const Member& m)
{
    if (m && OnAppointHandle)
        OnAppointHandle(m->id, static_cast<int32_t>(ZRClient::AllianceTitle::mars));
}
void AllianceMembersView::OnAppointDiplomat(const Member& m)
{
    if (m && OnAppointHandle)
        OnAppointHandle(m->id, static_cast<int32_t>(ZRClient::AllianceTitle::diplomat));
}
void AllianceMembersView::OnAppointTutor(const Member& m)
{
    if (m && OnAppointHandle)
        OnAppointHandle(m->id, static_cast<int32_t>(ZRClient::AllianceTitle::tutor));
}
void AllianceMembersView::OnAppointHrofficer(const Member& m)
{
    if (m && OnAppointHandle)
        OnAppointHandle(m->id, static_cast<int32_t>(ZRClient::AllianceTitle::hrofficer));
}
void AllianceMembersView::OnCancelAppoint(const Member& m)
{
    if (m && OnCancelAppointHandle)
        OnCancelAppointHandle(m->id);
}

void AllianceMembersView::CheckMarket(const MarketHelpInfo& info)
{
    if (OnOpenMarketHandle)
        OnOpenMarketHandle(info.PlayerID, info.name);
}

void AllianceMembersView::OpenReinforce(int64_t playerId)
{
    if (OnOpenReinforceHandle)
        OnOpenReinforceHandle(static_cast<int32_t>(playerId));
}

void AllianceMembersView::ShowImpeachAlert(int32_t lastUpdate)
{
    const bool high = ViewerRank() > 2;
    const int32_t threshold = high ? IMPEACH_R3_R4 : IMPEACH_R1_R2;
    // Server time is widened to 64 bits before the subtraction. The test is strict, so an absence
    // of exactly the threshold still leaves the button disabled.
    const bool enabled = static_cast<int64_t>(Settings::ServerTime()) - lastUpdate > threshold;
    // Shown first: a button coming active takes its normal state.
    ViewEvents::SetActive(impeachPanel, true);
    if (auto button = btnImpeach.Get()) {
        if (enabled)
            Utils::enabledButton(button.get());
        else
            Utils::disabledButton(button.get());
    }
    ViewEvents::SetText(lblImpeachTitle, ZR::Translate("common.notice"));
    // Ranks 3 and up read 7 with R3 to R4, lower ranks 10 with R1 to R2. These figures are written
    // apart from the thresholds above, so a change to one needs the other changed too.
    ViewEvents::SetText(lblImpeachContent,
        ZR::Translate("alliance.impeach.content",
            { { "time", high ? "7" : "10" }, { "startlevel", high ? "R3" : "R1" }, { "endlevel", high ? "R4" : "R2" } }));
    ViewEvents::SetText(lblImpeachCost, std::to_string(IMPEACH_COST));
}

void AllianceMembersView::OnClickMask() { ViewEvents::SetActive(impeachPanel, false); }

void AllianceMembersView::OnClickImpeach()
{
    if (impeachPending || !OnImpeachHandle)
        return;
    // Set, and the button disabled, before the handler runs: with too little gold the handler ends
    // the attempt at once, resetting both, and setting them afterwards would block the panel.
    impeachPending = true;
    Utils::disabledButton(btnImpeach.Get().get());
    OnImpeachHandle();
}

// Mediator.

void AllianceMembersViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = View();
    if (!view)
        return;
    // The handlers are stored in the view itself, so a strong pointer in them would keep the view
    // alive for good.
    std::weak_ptr<AllianceMembersView> weak = view;
    view->OnOpenMarketHandle = [weak](int32_t id, const ZR::OutsideText& name) {
        auto alliances = AllianceProxy::Instance();
        if (!alliances)
            return;
        // The answer may come after the player has moved on, so the market opens only if this page
        // is still shown.
        alliances->OpenMarket(id, name, true, [weak](const MarketHelpInfo& info) {
            auto shown = ShownView(weak);
            if (auto window = shown ? shown->window.Get() : nullptr)
                window->ShowContent(std::string(ContentID::MARKET_CONTENT), std::any(std::make_shared<MarketHelpInfo>(info)));
        });
    };
    view->OnOpenReinforceHandle = [](int32_t id) {
        auto alliances = AllianceProxy::Instance();
        if (!alliances)
            return;
        // The reinforcement call takes a map cell, so one is made that carries just the player's
        // id.
        auto cell = std::make_shared<ZRClient::MapCellVO>();
        cell->playerId = id;
        alliances->ReinforcePlayer(cell);
    };
    view->OnImpeachHandle = [weak] {
        auto player = PlayerProxy::Instance();
        auto net = NetProxy::Instance();
        if (!player || !net)
            return;
        // The panel's button works again once the request is over, whatever its answer.
        const auto over = [weak](bool close) {
            auto v = Alive(weak);
            if (!v)
                return;
            v->impeachPending = false;
            Utils::enabledButton(v->btnImpeach.Get().get());
            if (close)
                v->OnClickMask();
        };
        // Without enough gold nothing is sent and the panel closes.
        if (!player->HasEnoughGold(AllianceMembersView::IMPEACH_COST, true)) {
            over(true);
            return;
        }
        // Success closes the panel; a failure leaves it open with its button enabled for another
        // try.
        net->ImpeachLeader([over] { over(true); }, [over] { over(false); });
    };
    // One office change at a time: a second confirmation while one waits sends nothing.
    const auto officeRequest = [weak](auto send) {
        auto v = Alive(weak);
        if (!v || v->officePending)
            return;
        // Taken after the confirmation, so a cancelled alert never holds it. The request gets the
        // same callback for success and failure, and either one frees the flag.
        v->officePending = true;
        const auto over = [weak] {
            if (auto shown = Alive(weak))
                shown->officePending = false;
        };
        send(over);
    };
    view->OnAppointHandle = [officeRequest](int64_t pid, int32_t office) {
        ZRAlert::Show(ZR::Translate("alert.allianceofficer.appoint"), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE,
            ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT, ZR::Translate("common.continue"),
            [officeRequest, pid, office] {
                // Capturing by reference works here because officeRequest calls this function
                // before it returns. The alert's own callback runs later and therefore copies the
                // ids.
                officeRequest([&](const auto& over) {
                    if (auto net = NetProxy::Instance())
                        net->AppointAllianceTitle(pid, office, over, over);
                });
            },
            nullptr, ZR::Translate("common.cancel"), CENTRED);
    };
    view->OnCancelAppointHandle = [officeRequest](int64_t pid) {
        ZRAlert::Show(ZR::Translate("alert.allianceofficer.depose"), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE,
            ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT, ZR::Translate("common.continue"),
            [officeRequest, pid] {
                officeRequest([&](const auto& over) {
                    if (auto net = NetProxy::Instance())
                        net->CancelAllianceTitle(pid, over, over);
                });
            },
            nullptr, ZR::Translate("common.cancel"), CENTRED);
    };
    // This handler uses the mediator itself, which is why OnRemove has to clear it.
    view->OnChangeMemberHandle = [this] { RequestList(); };
}

void AllianceMembersViewMediator::OnRemove()
{
    // The view may outlive its mediator. With the handlers cleared, later clicks are ignored
    // instead of reaching a mediator that is gone.
    if (auto view = View()) {
        view->OnOpenMarketHandle = nullptr;
        view->OnOpenReinforceHandle = nullptr;
        view->OnImpeachHandle = nullptr;
        view->OnAppointHandle = nullptr;
        view->OnCancelAppointHandle = nullptr;
        view->OnChangeMemberHandle = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void AllianceMembersViewMediator::OnCreate(const std::any& data)
{
    ZRContentMediator::OnCreate(data);
    // Back to the defaults first, so that nothing from an earlier opening remains when the data
    // leaves out a value.
    allianceId = 0;
    type = AllianceMembersView::TYPE_MEMBER;
    alliance = nullptr;
    // The data is a list of alliance id, mode and alliance record, each optional from the end. A
    // cast demands the exact type, so the id is tried as 64 and then as 32 bits; a value of
    // another type is ignored and the default stays.
    if (const auto* items = std::any_cast<std::vector<std::any>>(&data)) {
        if (!items->empty()) {
            if (const auto* id = std::any_cast<int64_t>(&(*items)[0]))
                allianceId = *id;
            else if (const auto* id32 = std::any_cast<int32_t>(&(*items)[0]))
                allianceId = *id32;
        }
        if (items->size() > 1)
            if (const auto* mode = std::any_cast<int32_t>(&(*items)[1]))
                type = *mode;
        if (items->size() > 2)
            if (const auto* record = std::any_cast<std::shared_ptr<ZRClient::AllianceVO>>(&(*items)[2]))
                alliance = *record;
    }
    // An unknown mode falls back to the member list. This must come before TITLES[type] below,
    // which would otherwise read outside its three entries.
    if (type < AllianceMembersView::TYPE_MEMBER || type > AllianceMembersView::TYPE_TROOP_SUPPORT)
        type = AllianceMembersView::TYPE_MEMBER;
    auto view = View();
    if (!view)
        return;
    // Only the member mode gets the record, so the other modes load no office portraits.
    view->Setup(type, type == AllianceMembersView::TYPE_MEMBER ? alliance : nullptr);
    constexpr std::string_view TITLES[] { "alliance.members", "common.resourcehelp", "common.reinforce" };
    SetTitle(ZR::Translate(TITLES[type]));
    // The help and reinforcement modes open with their sections unfolded. This can run before the
    // list arrives, because setData leaves the fold state alone.
    if (type != AllianceMembersView::TYPE_MEMBER)
        view->expandTitle();
    RequestList();
}

void AllianceMembersViewMediator::RequestList()
{
    auto net = NetProxy::Instance();
    auto view = View();
    if (!net || !view)
        return;
    std::weak_ptr<AllianceMembersView> weak = view;
    // The reply is handled under the id it was requested with, even if the mediator has been
    // opened for another alliance since.
    const int64_t id = allianceId;
    net->OnGetAllianceMemberList(id, [weak, id](const ZRServer::AllianceMemberResponseVO& reply) {
        if (auto shown = ShownView(weak))
            shown->SetMemberList(reply.list, id);
    });
}

ZR::MVC::NotificationInterests AllianceMembersViewMediator::ListNotificationInterests()
{
    // The first notice requests the whole list again; the second only redraws the office header
    // and the rows' office marks from data already held.
    return { { DefaultNotication::UPDATE_NOTICE_TIP, [this](const ZR::MVC::NotificationPtr&) { RequestList(); } },
        { DefaultNotication::UPDATE_ALLIANCE_TITLES, [this](const ZR::MVC::NotificationPtr&) {
             if (auto view = View())
                 view->RefreshTitles();
         } } };
}
