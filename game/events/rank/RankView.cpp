/*
 * Runs the leaderboard page and links it to the network. A group or tab click checks its toggle,
 * then hands a ranking type through the view's callback to the mediator, which shows the stored
 * ranking if it is fresh and otherwise asks the server. When RankProxy announces stored rows, the
 * mediator copies them into the view and the list reloads. A countdown running once a second also
 * watches for a new UTC hour, which empties the store and asks for the shown ranking again. The
 * callbacks are set in the mediator's OnRegister and cleared in OnRemove, so the view tests them
 * before each call.
 */
#include "game/events/rank/RankView.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Formatter.h"
#include "core/utils/TimeText.h"
#include "core/utils/Translate.h"
#include "engine/Application.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "game/alliance/AllianceBadge.h"
#include "game/alliance/AllianceProxy.h"
#include "game/catalogue/NetProxy.h"
#include "game/events/rank/RankConstants.h"
#include "game/events/rank/RankNotification.h"
#include "game/events/rank/RankProxy.h"
#include "game/events/rank/RankViewItem.h"
#include "game/player/PlayerProxy.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"
#include <chrono>
#include <map>
#include <string>
#include <utility>

namespace {

// Set while this unit's static objects are initialised, which registers the view with its
// mediator; the mention in Awake only marks the constant as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<RankView, RankViewMediator>();

void SetText(const engine::Weak<engine::UILabel>& label, const std::string& key) { ViewEvents::SetText(label, ZR::Translate(key)); }

// A toggle that no longer exists counts as off.
bool IsOn(const engine::Weak<engine::UIToggle>& toggle)
{
    auto t = toggle.Get();
    return t && t->Value();
}

void SwitchOn(const engine::Weak<engine::UIToggle>& toggle)
{
    if (auto t = toggle.Get(); t && !t->Value())
        t->SetValue(true);
}

}

int32_t RankView::CurrentUtcHour()
{
    const auto hours = std::chrono::floor<std::chrono::hours>(engine::Time::UtcNow().time_since_epoch()).count();
    // The second modulo keeps the result in 0 to 23 even before 1970: -1 gives -1, then 23, then
    // 23, while 49 gives 1, then 25, then 1.
    return static_cast<int32_t>(((hours % 24) + 24) % 24);
}

void RankView::Awake()
{
    (void)registered;
    if (auto list = listView.Get()) {
        list->Init();
        // The list gets the page as a weak pointer, so the two don't keep each other alive.
        list->AskRowsAndHeightsOf(std::weak_ptr<RankView>(std::static_pointer_cast<RankView>(shared_from_this())), HEIGHTS[2]);
    }
    // Closed at first; ClickKingdom opens it when its toggle is on.
    ViewEvents::SetActive(btnKingdomGroup, false);
    SetText(lblAlliance, "common.alliance");
    SetText(lblKingdom, "common.kingdom");
    SetText(lblTimeTitle, "rank.ui.refreshtime");
    SetText(lblAlliancePower, "rank.tab.common.power");
    SetText(lblKingdomPower, "rank.tab.common.power");
    SetText(lblAllianceKill, "rank.tab.common.kill");
    SetText(lblKingdomKill, "rank.tab.common.kill");
    SetText(lblKingdomCityLevel, "rank.tab.kingdom.city.level");
    SetText(lblKingdomLordLevel, "rank.tab.kingdom.lord.level");
    // Must come before the first HandleCountDown, which would otherwise compare with -1, see a new
    // hour and clear rankings that are still fresh.
    m_RequestHour = CurrentUtcHour();
    HandleCountDown();
    // The direct call above fills the label at once; the repeated one is found by its name in
    // Methods().
    InvokeRepeating("HandleCountDown", 1, 1);
}

void RankView::Start()
{
    // The toggles' start values make the first choice: start the shown ones now so their
    // change events reach the handlers, the closed group first. A hidden group's tabs start
    // when it opens, with their group's members there to keep one on.
    for (const auto* t : { &btnAlliance, &btnKingdom, &btnAlliancePower, &btnAllianceKill, &btnKingdomPower, &btnKingdomKill, &btnKingdomCityLevel,
             &btnKingdomLordLevel })
        if (auto toggle = t->Get(); toggle && toggle->Object()->ActiveInHierarchy())
            toggle->Start();
    // The open group is handled last, so its heading and its ranking request are the ones that
    // remain.
    if (IsOn(btnAlliance)) {
        ClickKingdom();
        ClickAlliance();
    } else {
        ClickAlliance();
        ClickKingdom();
    }
}

void RankView::HandleCountDown()
{
    ViewEvents::SetText(lblTime, Formatter::FormatTime(Utils::getToNextHourSeconds(), false));
    const int32_t hour = CurrentUtcHour();
    if (hour == m_RequestHour)
        return;
    // Stored before the request, so the next tick sees the same hour and doesn't ask again.
    m_RequestHour = hour;
    if (auto ranks = RankProxy::Instance())
        ranks->RankDict().clear();
    // CurrentType is 0 until a ranking is chosen, so there is nothing to ask for yet. The request
    // goes straight to NetProxy because the mediator's OnGetRankList returns early for the type
    // already shown.
    if (auto net = NetProxy::Instance(); net && CurrentType != 0)
        net->OnGetRankList(CurrentType);
}

// More than a query: a true answer also drops the stored ranking, so call it only when a request
// follows.
bool RankView::CanRequestServer(int32_t type)
{
    // By the hour of the ranking's own fetch, not of the view's opening: one fetched before
    // the full hour is stale after it.
    auto ranks = RankProxy::Instance();
    if (ranks && ranks->IsFresh(type))
        return false;
    // Marks this hour as seen, so the next tick doesn't clear and ask again on top of this
    // request. Other types from an earlier hour may stay stored, but IsFresh rejects them when
    // they are chosen.
    m_RequestHour = CurrentUtcHour();
    if (ranks)
        ranks->RankDict().erase(type);
    return true;
}

// Takes the rows by value, so the page keeps its own copy and stays filled when the proxy's store
// is cleared or an entry is erased.
void RankView::UpdateRankList(int32_t place, std::vector<ZRClient::RankVO> rows)
{
    myRank = place;
    ViewEvents::SetText(lblRank, ExtraMethods::FormatWithComma(place));
    // Has to be in place before ReloadData, since the row count and the rows are read from it.
    rankList = std::move(rows);
    if (auto list = listView.Get()) {
        list->ResetPosition();
        list->ReloadData();
    }
}

void RankView::getUserInfo(const std::any& playerId)
{
    // This form of any_cast gives null unless the value is exactly an int32_t, so any other type
    // is ignored; rows send player_id, which is one.
    if (const auto* id = std::any_cast<int32_t>(&playerId); id && OnGetUserInfo)
        OnGetUserInfo(*id);
}

void RankView::getAllianceInfo(const std::any& allianceId)
{
    // Alliance ids are int64_t; an int32_t sent here would not match and nothing would open.
    if (const auto* id = std::any_cast<int64_t>(&allianceId); id && OnGetAllianceInfo)
        OnGetAllianceInfo(*id);
}

void RankView::Raise(int32_t type)
{
    // The list's scene object goes along as the trigger for the busy indicator, or null if the
    // list is gone.
    if (OnGetRankList)
        OnGetRankList(type, listView.Get() ? listView.Get()->ObjectPtr() : nullptr);
}

// The alliance line needs a loaded player, an alliance id above 0 and the alliance's own record;
// if one is lacking, the player's line is shown instead, even on an alliance ranking.
void RankView::ShowOwnLine(bool asAlliance)
{
    auto player = PlayerProxy::Instance();
    auto alliances = AllianceProxy::Instance();
    if (asAlliance && player && player->playerVO && player->allianceID() > 0 && alliances && alliances->alliance) {
        ViewEvents::SetActive(badge, true);
        ViewEvents::SetActive(avatar, false);
        if (auto b = badge.Get())
            b->SetBadge(alliances->alliance->badge);
        ViewEvents::SetText(lblUserName, "(" + alliances->alliance->tag + ")" + alliances->alliance->Name);
        return;
    }
    ViewEvents::SetActive(badge, false);
    ViewEvents::SetActive(avatar, true);
    if (!player || !player->playerVO)
        return;
    ViewEvents::SetText(lblUserName, player->Name().Markup());
    // The callback holds a weak copy, so a texture that arrives after the picture is gone is
    // dropped.
    engine::Weak<engine::UITexture> target = avatar;
    PlayerProxy::loadIconTexture(player->Avatar(), this, [target](std::shared_ptr<engine::Texture> texture) {
        if (auto picture = target.Get(); picture && texture)
            picture->SetMainTexture(std::move(texture));
    });
}

void RankView::ClickAlliance()
{
    const bool on = IsOn(btnAlliance);
    ViewEvents::SetActive(btnAllianceOpen, on);
    ViewEvents::SetActive(btnAllianceGroup, on);
    ViewEvents::SetActive(btnAllianceClose, !on);
    if (on) {
        SetText(lblRankName, "rank.ui.alliancerank");
        // Opening the group returns to its power tab, whichever tab was on before.
        SwitchOn(btnAlliancePower);
        // Needed when the power tab was already on, as SwitchOn then changes nothing. If the
        // switch did raise the type through the tab's handler, the mediator drops this repeat
        // because CurrentType already matches.
        Raise(RankConstants::ALLIANCE_POWER);
    }
    // Runs with the group off as well, which brings back the player's name and avatar;
    // ClickKingdom doesn't touch that line.
    ShowOwnLine(on);
}

void RankView::ClickKingdom()
{
    const bool on = IsOn(btnKingdom);
    ViewEvents::SetActive(btnKingdomOpen, on);
    ViewEvents::SetActive(btnKingdomGroup, on);
    ViewEvents::SetActive(btnKingdomClose, !on);
    auto toggle = btnKingdom.Get();
    if (toggle) {
        const auto at = toggle->Object()->LocalPosition();
        // Only y changes: -190 with the group on and -278 with it off, 88 units apart.
        toggle->Object()->SetLocalPosition({ at.x, on ? -190.0f : -278.0f, at.z });
    }
    if (!on)
        return;
    SetText(lblRankName, "rank.ui.myrank");
    SwitchOn(btnKingdomPower);
    Raise(RankConstants::PLAYER_POWER);
}

// Both toggles must be on: a tab also reports being switched off, and one left on inside a closed
// group must not load its ranking.
void RankView::RaiseTab(const engine::Weak<engine::UIToggle>& tab, const engine::Weak<engine::UIToggle>& group, int32_t type)
{
    if (IsOn(tab) && IsOn(group))
        Raise(type);
}

void RankView::ClickAlliancePower() { RaiseTab(btnAlliancePower, btnAlliance, RankConstants::ALLIANCE_POWER); }
void RankView::ClickAllianceKill() { RaiseTab(btnAllianceKill, btnAlliance, RankConstants::ALLIANCE_KILLCOUNT); }
void RankView::ClickKingdomPower() { RaiseTab(btnKingdomPower, btnKingdom, RankConstants::PLAYER_POWER); }
void RankView::ClickKingdomKill() { RaiseTab(btnKingdomKill, btnKingdom, RankConstants::PLAYER_KILLCOUNT); }
void RankView::ClickKingdomCityLevel() { RaiseTab(btnKingdomCityLevel, btnKingdom, RankConstants::CITY_LEVEL); }
void RankView::ClickKingdomLordLevel() { RaiseTab(btnKingdomLordLevel, btnKingdom, RankConstants::HERO_LEVEL); }

int RankView::GetTotalNum(ZRListView&) { return static_cast<int>(rankList.size()); }

std::shared_ptr<IListItem> RankView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    // The index is tested for being negative before the cast to size_t, which would turn -1 into a
    // huge number.
    if (index < 0 || static_cast<size_t>(index) >= rankList.size())
        return nullptr;
    const auto style = StyleOf(index);
    // The order must follow StyleOf: index 0 takes the big template, 1 and 2 the middle one, 3 and
    // up the small one.
    const engine::Weak<RankViewItem>* templates[] { &rankViewBigItemPrefab, &rankViewMiddleItemPrefab, &rankViewSmallItemPrefab };
    auto tmpl = templates[style]->Get();
    if (!tmpl)
        return nullptr;
    // Reuse is asked for by style, so a recycled row has the layout its place needs; a new one is
    // created only when none is available.
    auto row = std::dynamic_pointer_cast<RankViewItem>(list.DequeueReusableItem(RankViewItem::TypeOf(style)));
    if (!row)
        row = list.CreateNewItem(tmpl);
    if (!row)
        return nullptr;
    // Wrapped as exactly a RankVO, the one type RankViewItem::SetData accepts.
    row->SetData(std::any(rankList[static_cast<size_t>(index)]));
    return row;
}

const engine::MethodTable& RankView::Methods() const
{
    // Built once on the first call, on top of the base class's table. Handlers are reached by
    // these strings, such as getUserInfo from a clicked row, so renaming a key breaks its callers
    // without a compile error.
    static const engine::MethodTable t = engine::MethodTable::Of<RankView>(ZRContent::Methods(),
        { { "HandleCountDown", &RankView::HandleCountDown }, { "getUserInfo", &RankView::getUserInfo }, { "getAllianceInfo", &RankView::getAllianceInfo },
            { "ClickAlliance", &RankView::ClickAlliance }, { "ClickKingdom", &RankView::ClickKingdom },
            { "ClickAlliancePower", &RankView::ClickAlliancePower }, { "ClickAllianceKill", &RankView::ClickAllianceKill },
            { "ClickKingdomPower", &RankView::ClickKingdomPower }, { "ClickKingdomKill", &RankView::ClickKingdomKill },
            { "ClickKingdomCityLevel", &RankView::ClickKingdomCityLevel }, { "ClickKingdomLordLevel", &RankView::ClickKingdomLordLevel } });
    return t;
}

// Each reference to a scene object or widget goes through the map, so a new one must be added here
// as well as in the class.
void RankView::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    map.Remap(listView);
    map.Remap(rankViewBigItemPrefab);
    map.Remap(rankViewMiddleItemPrefab);
    map.Remap(rankViewSmallItemPrefab);
    for (auto* t : { &btnAlliance, &btnKingdom, &btnAlliancePower, &btnAllianceKill, &btnKingdomPower, &btnKingdomKill, &btnKingdomCityLevel,
             &btnKingdomLordLevel })
        map.Remap(*t);
    for (auto* o : { &btnAllianceGroup, &btnKingdomGroup, &btnAllianceOpen, &btnAllianceClose, &btnKingdomOpen, &btnKingdomClose })
        map.Remap(*o);
    for (auto* l : { &lblAlliance, &lblKingdom, &lblAlliancePower, &lblAllianceKill, &lblKingdomPower, &lblKingdomKill, &lblKingdomCityLevel,
             &lblKingdomLordLevel, &lblTimeTitle, &lblTime, &lblRankName, &lblRank, &lblUserName })
        map.Remap(*l);
    map.Remap(badge);
    map.Remap(avatar);
}

ZR::MVC::NotificationInterests RankViewMediator::ListNotificationInterests()
{
    return { { std::string(RankNotification::UPDATE_RANK_LIST), [this](const ZR::MVC::NotificationPtr& n) {
                  auto note = std::dynamic_pointer_cast<RankNotification>(n);
                  auto view = m_view.lock();
                  auto ranks = RankProxy::Instance();
                  if (!note || !view || !ranks)
                      return;
                  // The notification carries only the type; rows and place are read from the
                  // proxy, and a type with nothing stored leaves the page unchanged.
                  if (const auto* stored = ranks->getRankListByType(note->m_Type))
                      view->UpdateRankList(stored->myRank, stored->rankList);
              } } };
}

void RankViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = m_view.lock()) {
        // Captures the mediator itself, so it must not outlive it; OnRemove clears it. The two
        // below call static methods and capture nothing.
        view->OnGetRankList = [this](int32_t type, const std::shared_ptr<engine::SceneObject>& trigger) { OnGetRankList(type, trigger); };
        view->OnGetUserInfo = [](int32_t id) { OnGetUserInfo(id); };
        view->OnGetAllianceInfo = [](int64_t id) { OnGetAllianceInfo(id); };
    }
}

void RankViewMediator::OnRemove()
{
    if (auto view = m_view.lock()) {
        view->OnGetRankList = nullptr;
        view->OnGetUserInfo = nullptr;
        view->OnGetAllianceInfo = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void RankViewMediator::OnCreate(const std::any& data)
{
    ZRContentMediator::OnCreate(data);
    SetTitle(ZR::Translate("settings.ui.leader.board"));
}

void RankViewMediator::OnGetRankList(int32_t type, const std::shared_ptr<engine::SceneObject>& trigger)
{
    auto view = m_view.lock();
    // A repeat of the shown type ends here, which absorbs the double raise from a group click.
    if (!view || type == view->CurrentType)
        return;
    // Set before the request, so that an hour change while waiting asks for the newly chosen type.
    view->CurrentType = type;
    if (view->CanRequestServer(type)) {
        auto busy = std::make_shared<NetIndicatorVO>();
        busy->trigger = trigger;
        busy->POS = INDICATOR_POS::LIST;
        busy->Mask = true;
        if (auto net = NetProxy::Instance())
            net->OnGetRankList(type, std::move(busy));
        // Nothing to show yet: CanRequestServer has just erased the entry, and the rows come with
        // UPDATE_RANK_LIST.
        return;
    }
    auto ranks = RankProxy::Instance();
    if (const auto* stored = ranks ? ranks->getRankListByType(type) : nullptr)
        view->UpdateRankList(stored->myRank, stored->rankList);
}

void RankViewMediator::OnGetUserInfo(int32_t playerId)
{
    if (auto net = NetProxy::Instance())
        net->OnGetOtherPlayerInfo(playerId);
}

void RankViewMediator::OnGetAllianceInfo(int64_t allianceId)
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Show(std::string(WindowID::ALLIANCE_DIALOG), std::string(ContentID::ALLIANCE_DIALOG),
            std::any(std::map<std::string, std::any> { { "id", allianceId }, { "from", int32_t { 0 } } }), std::string(WindowStyle::POP_BIG_WINDOW));
}
