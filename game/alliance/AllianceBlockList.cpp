/*
 * Shows an alliance's block list as two foldable sections, players above alliances, and lifts
 * entries on request. The mediator's OnCreate prepares the view and asks BlockListProxy for the
 * lists, which come back as a notification and are copied into the sections. A row's OnClick sends
 * an AllianceUnBlock up the object tree to the view, whose handler, set by the mediator, passes it
 * to the proxy; the entry leaves its section when the removal notification arrives. Changes to a
 * section end in setRanksTransform, because the lower section's place depends on the upper one's
 * height.
 */
#include "game/alliance/AllianceBlockList.h"
#include "core/text/OutsideText.h"
#include "core/mvc/Facade.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "game/alliance/AllianceBadge.h"
#include "game/alliance/AllianceBadgeVO.h"
#include "game/alliance/AllianceSectionRows.h"
#include "game/player/PlayerProxy.h"
#include "game/social/chat/BlackListNotification.h"
#include "game/social/chat/BlockListProxy.h"
#include "ui/toast/ToasterProxy.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>

namespace {
// Runs during static initialization and ties the view to its mediator.
const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceBlockList, AllianceBlockListMediator>();
constexpr std::string_view TOAST_ICON = "common_tanhao";

// "(tag)name" as label markup.
std::string NameMarkup(const ZR::OutsideText& tag, const ZR::OutsideText& name) { return "(" + tag + ")" + name; }

std::string PairText(const std::string& key, const std::string& value)
{
    return ZR::Translate(key) + ":" + value;
}

void Toast(const std::string& text)
{
    if (auto toaster = ToasterProxy::Instance())
        toaster->ShowToaster(text, std::string(TOAST_ICON), 0);
}
}

// Entry.

const engine::MethodTable& AllianceBlockItem::Methods() const
{
    // Built once and shared by all rows. The engine finds methods by these strings, so a name here
    // must match the one a template or message uses.
    static const engine::MethodTable table =
        engine::MethodTable::Of<AllianceBlockItem>(Component::Methods(), { { "OnClick", &AllianceBlockItem::OnClick } });
    return table;
}

void AllianceBlockItem::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(badge);
    map.Remap(portrait);
    map.Remap(UpName);
    map.Remap(DownName);
}

// A row can be refilled with the other kind of entry, so both fill methods set the visibility of
// portrait and badge each time. The entry is copied, which lets OnClick use it without the
// section's list.
void AllianceBlockItem::SetPlayer(const ZRServer::ApiBlackList_player& vo)
{
    player = vo;
    EnumType = BLACK_LIST_SUBCHANNEL::ALLIANCE_PLAYER;
    if (auto b = badge.Get(); b && b->Object())
        b->Object()->SetActive(false);
    ViewEvents::SetActive(portrait, true);
    // The icon may arrive after the row is gone. The callback therefore holds a weak reference and
    // does nothing if the portrait no longer exists or no texture came.
    engine::Weak<engine::UITexture> target = portrait;
    PlayerProxy::loadIconTexture(vo.player_icon, this, [target](std::shared_ptr<engine::Texture> texture) {
        if (auto picture = target.Get(); picture && texture)
            picture->SetMainTexture(std::move(texture));
    });
    ViewEvents::SetText(UpName, vo.player_name.Markup());
    ViewEvents::SetText(DownName, PairText("common.power", ExtraMethods::FormatWithComma(vo.player_power)));
}

void AllianceBlockItem::SetAlliance(const ZRServer::ApiBlackList_alliance& vo)
{
    alliance = vo;
    EnumType = BLACK_LIST_SUBCHANNEL::ALLIANCE_ALL;
    ViewEvents::SetActive(portrait, false);
    if (auto b = badge.Get(); b && b->Object()) {
        b->Object()->SetActive(true);
        b->SetBadge(ZRClient::AllianceBadgeVO(vo.alliance_icon));
    }
    ViewEvents::SetText(UpName, NameMarkup(vo.alliance_tag, vo.alliance_name));
    ViewEvents::SetText(DownName, PairText("alliance.leader", vo.alliance_leader.Markup()));
}

void AllianceBlockItem::OnClick()
{
    AllianceUnBlock unblock;
    unblock.type = EnumType;
    // EnumType tells which of the two copies is current; the other may still hold an earlier entry
    // or its defaults. The player's id is widened to the 64 bits of blockID.
    unblock.blockID = EnumType == BLACK_LIST_SUBCHANNEL::ALLIANCE_ALL ? alliance.blockid : static_cast<int64_t>(player.blockid);
    if (auto* o = Object())
        o->SendMessageUpwards("OnUnBlock", std::any(unblock));
}

// Section.

void AllianceBlackRank::initData()
{
    ReadSizes(false);
    // A section starts folded. The flag is set before refreshData, which draws the arrows from it.
    isExtend = false;
    refreshData();
}

void AllianceBlackRank::setPlayerData(const std::vector<ZRServer::ApiBlackList_player>& list)
{
    PlayerList = list;
    refreshData();
}

void AllianceBlackRank::setAllianceData(const std::vector<ZRServer::ApiBlackList_alliance>& list)
{
    AllianceList = list;
    refreshData();
}

int32_t AllianceBlackRank::getCount() const
{
    // The kind decides which list counts, so holdsAlliances has to be set before anything is
    // refreshed.
    return static_cast<int32_t>(holdsAlliances ? AllianceList.size() : PlayerList.size());
}

void AllianceBlackRank::refreshData()
{
    // The number goes first: it stores count, from which setGrid takes its rows.
    setNumber(getCount());
    setExtend();
    setGrid();
}

void AllianceBlackRank::setNumber(int32_t value)
{
    count = value;
    ViewEvents::SetText(lblCount, "(" + std::to_string(count) + ")");
    auto title = lblTitle.Get();
    auto label = lblCount.Get();
    if (title && label && title->Object() && label->Object()) {
        // The count stands right behind the title as printed: with the title at x 10 and 120 wide,
        // it goes to 130 plus COUNT_GAP. The title's text must be set before this runs, or the
        // width is that of the old text.
        const auto at = title->Object()->LocalPosition();
        label->Object()->SetLocalPosition({ at.x + title->PrintedSize().x + AllianceBlockList::COUNT_GAP, at.y, at.z });
    }
    ViewEvents::SetActive(marker, count > 0);
}

void AllianceBlackRank::setExtend()
{
    ViewEvents::SetActive(arrowUp, isExtend);
    ViewEvents::SetActive(arrowDown, !isExtend);
}

void AllianceBlackRank::ShowRowsInView()
{
    // A folded section has nothing to update on scrolling. The clamp keeps the row index inside
    // the list: a count of 5 over a list of 3 gives 3 rows.
    if (isExtend)
        SyncRows(static_cast<size_t>(std::clamp(count, 0, getCount())), false, [this](AllianceBlockItem& row, size_t i) { Fill(row, i); });
}

void AllianceBlackRank::setGrid() { SyncRows(static_cast<size_t>(std::clamp(count, 0, getCount())), true, [this](AllianceBlockItem& row, size_t i) { Fill(row, i); }); }

// Reads the list without a bounds check and relies on the clamp in both callers.
void AllianceBlackRank::Fill(AllianceBlockItem& row, size_t i) const
{
    if (holdsAlliances)
        row.SetAlliance(AllianceList[i]);
    else
        row.SetPlayer(PlayerList[i]);
}

// Folding changes the section's height, so the caller has to place the sections again afterwards.
void AllianceBlackRank::onClickTitle()
{
    isExtend = !isExtend;
    refreshData();
}

// View.

const engine::MethodTable& AllianceBlockList::Methods() const
{
    using V = AllianceBlockList;
    static const engine::MethodTable table = engine::MethodTable::Of<V>(ZRContent::Methods(),
        { { "OnClickPlayer", &V::OnClickPlayer }, { "OnClickAlliance", &V::OnClickAlliance }, { "OnUnBlock", &V::OnUnBlock } });
    return table;
}

void AllianceBlockList::Awake()
{
    (void)registered;
    // The scroll view is looked up from the first section's parents. Without one the view does not
    // follow scrolling, and rows are updated just when the sections are refreshed or placed.
    auto first = ranks[0].Get();
    auto scroll = first && first->Object() ? first->Object()->GetComponentInParent<engine::UIScrollView>() : nullptr;
    if (scroll)
        AllianceSectionRows::FollowScroll(*scroll, *this);
}

void AllianceBlockList::ShowRowsInView()
{
    for (const auto& w : ranks)
        if (auto rank = w.Get())
            rank->ShowRowsInView();
}

void AllianceBlockList::initData(int64_t allianceId)
{
    // Kept for later: the request to lift an entry carries this id, and a removal reply is matched
    // against it.
    AllianceID = allianceId;
    constexpr std::string_view TITLES[] { "alliance.block.players", "alliance.block.alliances" };
    for (size_t i = 0; i < ranks.size(); ++i)
        if (auto rank = ranks[i].Get()) {
            // Slot 0 holds players and slot 1 alliances. Kind and title come before initData,
            // which already counts the list and measures the title.
            rank->holdsAlliances = i == 1;
            ViewEvents::SetText(rank->lblTitle, ZR::Translate(TITLES[i]));
            rank->initData();
        }
    setRanksTransform();
}

void AllianceBlockList::UpdateAllianceBlackList(const std::vector<ZRServer::ApiBlackList_player>& players,
    const std::vector<ZRServer::ApiBlackList_alliance>& alliances)
{
    if (auto rank = ranks[0].Get())
        rank->setPlayerData(players);
    if (auto rank = ranks[1].Get())
        rank->setAllianceData(alliances);
    // Placed after both lists are in, since the alliances' position needs the players' new height.
    setRanksTransform();
}

void AllianceBlockList::DeleteBlackData(const ZRServer::ApiAddOrDeleteBlackResponse& reply)
{
    // Removals on other channels, or for another alliance than the one shown, do not concern this
    // view.
    if (reply.channel != BlockListProxy::ALLIANCE_CHANNEL || reply.uid != AllianceID)
        return;
    if (reply.subchannel == static_cast<int32_t>(BLACK_LIST_SUBCHANNEL::ALLIANCE_ALL)) {
        if (auto rank = ranks[1].Get()) {
            auto& list = rank->AllianceList;
            auto it = std::find_if(list.begin(), list.end(), [&](const auto& a) { return a.blockid == reply.blockid; });
            if (it != list.end()) {
                // The message is made before the erase, which invalidates the iterator the name is
                // read from. A blockid that is not in the list changes nothing and shows no
                // message.
                Toast(ZR::Translate("toaster.blacklist.unlock",
                    { { "0", ZR::Translate("common.alliance") }, { "1", NameMarkup(it->alliance_tag, it->alliance_name) } }));
                list.erase(it);
                rank->refreshData();
            }
        }
    } else if (reply.subchannel == static_cast<int32_t>(BLACK_LIST_SUBCHANNEL::ALLIANCE_PLAYER)) {
        if (auto rank = ranks[0].Get()) {
            auto& list = rank->PlayerList;
            auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.blockid == reply.blockid; });
            if (it != list.end()) {
                Toast(ZR::Translate("toaster.blacklist.unlock", { { "0", ZR::Translate("common.lord") }, { "1", it->player_name.Markup() } }));
                list.erase(it);
                rank->refreshData();
            }
        }
    }
    setRanksTransform();
}

void AllianceBlockList::setRanksTransform()
{
    auto players = ranks[0].Get();
    auto alliances = ranks[1].Get();
    if (players && players->Object())
        players->Object()->SetLocalPosition({ 0, 0, 0 });
    // The alliances hang below the players, with y pointing up: a players' section 300 high puts
    // them at -(300 + LINE_SPACE).
    if (players && alliances && alliances->Object())
        alliances->Object()->SetLocalPosition({ 0, -(players->getHeight() + LINE_SPACE), 0 });
    // Moving a section can bring other rows into view, so the rows are updated after both have
    // their places.
    ShowRowsInView();
}

void AllianceBlockList::OnClickPlayer()
{
    if (auto rank = ranks[0].Get())
        rank->onClickTitle();
    setRanksTransform();
}

void AllianceBlockList::OnClickAlliance()
{
    if (auto rank = ranks[1].Get())
        rank->onClickTitle();
    setRanksTransform();
}

void AllianceBlockList::OnUnBlock(const AllianceUnBlock& unblock)
{
    // The handler is empty while no mediator is registered; the request is then dropped.
    if (OnUnBlockHandler)
        OnUnBlockHandler(unblock);
}

// Mediator.

void AllianceBlockListMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = View();
    if (!view)
        return;
    // The view owns the handler, so a shared pointer captured in it would make the view keep
    // itself alive.
    std::weak_ptr<AllianceBlockList> weak = view;
    view->OnUnBlockHandler = [weak](const AllianceUnBlock& unblock) {
        auto v = weak.lock();
        auto proxy = std::dynamic_pointer_cast<BlockListProxy>(ZR::MVC::Facade::Instance().RetrieveProxy(BlockListProxy::NAME));
        if (!v || !proxy)
            return;
        // The list is left alone here; the entry is taken out in DeleteBlackData, once the removal
        // is notified.
        proxy->OnDeleteBlackList(unblock.blockID, BlockListProxy::ALLIANCE_CHANNEL, static_cast<int32_t>(unblock.type), v->AllianceID, nullptr, "");
    };
}

void AllianceBlockListMediator::OnRemove()
{
    // Cleared before the base class's removal, so a row clicked later no longer reaches the proxy.
    if (auto view = View())
        view->OnUnBlockHandler = nullptr;
    ZRContentMediator::OnRemove();
}

void AllianceBlockListMediator::OnCreate(const std::any& data)
{
    ZRContentMediator::OnCreate(data);
    SetTitle(ZR::Translate("alliance.blacklist"));
    int64_t id = 0;
    // any_cast does not convert between integer types, so both widths are tried. Any other data
    // leaves the id at 0.
    if (const auto* id64 = std::any_cast<int64_t>(&data))
        id = *id64;
    else if (const auto* id32 = std::any_cast<int32_t>(&data))
        id = *id32;
    auto view = View();
    if (!view)
        return;
    // The view takes the id and resets its sections before the request, so a reply finds it ready
    // and is not wiped by the reset.
    view->initData(id);
    if (auto proxy = std::dynamic_pointer_cast<BlockListProxy>(ZR::MVC::Facade::Instance().RetrieveProxy(BlockListProxy::NAME)))
        proxy->OnGetAllianceBlackList(id, nullptr);
}

ZR::MVC::NotificationInterests AllianceBlockListMediator::ListNotificationInterests()
{
    // The view is fetched anew for each notification. One that comes without a view, or is not a
    // BlackListNotification, is ignored.
    const auto list = [this](const ZR::MVC::NotificationPtr& n) {
        auto note = std::dynamic_pointer_cast<BlackListNotification>(n);
        if (auto view = View(); view && note)
            view->UpdateAllianceBlackList(note->playerlist, note->alliancelist);
    };
    const auto removed = [this](const ZR::MVC::NotificationPtr& n) {
        auto note = std::dynamic_pointer_cast<BlackListNotification>(n);
        if (auto view = View(); view && note)
            view->DeleteBlackData(note->BlackInfo);
    };
    return { { BlackListNotification::GET_ALLIANCE_BLACK_LIST, list }, { BlackListNotification::REFRESH_ALLIANCE_BLACK_LIST, removed } };
}
