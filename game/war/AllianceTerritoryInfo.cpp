/*
 * Drives the window of one building. SetData stores the building and its map cell, writes the
 * labels, starts up to two timers of one second and lets UpdateUIWithStatus decide whether the
 * list shows and in which form. The list view then asks back through GetTotal, GetItems and
 * GetHeight, which read the stored building, so a change to it shows in the rows after ReloadList.
 * Clicks open alerts and other windows whose callbacks hold this view weakly, as it may be gone
 * when they run. Awake has to come before SetData, because it connects the list and remembers the
 * button position SetData restores.
 */
#include "game/war/AllianceTerritoryInfo.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/records/ZRGameVO.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "core/widgets/LabelLayout.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemProxy.h"
#include "game/map/MapCellVO.h"
#include "game/march/MarchVO.h"
#include "game/player/PlayerProxy.h"
#include "game/war/AllianceTerritoryInfoBuffs.h"
#include "game/war/AllianceTerritoryInfoListItem.h"
#include "game/war/AllianceTerritoryInfoMediator.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "game/war/AllianceTerritoryVO.h"
#include "game/war/AllianceWarAttackItemVO.h"
#include "game/war/RallyAttackLockedItem.h"
#include "net/records/WarRecords.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/popup/QuickWindow.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

namespace {

// The view and its mediator are paired as a side effect of initialising this constant; Awake
// mentions it so that it counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceTerritoryInfo, AllianceTerritoryInfoMediator>();

// The timers are started and cancelled by these strings, and the method table uses the same
// constants, so the names can't drift apart.
constexpr const char* DEFEND_TIMER = "updateDefendValue";
constexpr const char* STATUS_TIMER = "UpdateTime";
// Alliance positions that may retract buildings.
constexpr int32_t R4 = 4;

void Notice(const std::string& key, const std::string& title)
{
    // An empty title is passed on as it is and not looked up as a translation key. The alert has a
    // confirm button and no callback.
    ZRAlert::Show(ZR::Translate(key), title.empty() ? "" : ZR::Translate(title), ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT, "",
        nullptr, nullptr, "", ZRAlert::ALIGN_CENTER);
}

void HideQuickWindow()
{
    if (auto quick = QuickWindow::instance.Get())
        quick->Hide();
}

int32_t PlayerPosition()
{
    auto player = PlayerProxy::Instance();
    // Without a player the position is 0, which is below R4, so retracting is refused.
    return player ? player->alliancePos() : 0;
}

std::string InvokeConfirmKey(const ZRClient::AllianceBuildingVO& vo)
{
    if (vo.IsCity())
        return "confirm.notice.alliancebuilding.invoke";
    if (vo.IsTower())
        return "confirm.notice.alliancetower.invoke";
    // Whatever is neither city nor tower gets the flag's question.
    return "confirm.notice.allianceflag.invoke";
}

}

const engine::MethodTable& AllianceTerritoryInfo::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<AllianceTerritoryInfo>(ZRContent::Methods(),
        { { DEFEND_TIMER, &AllianceTerritoryInfo::updateDefendValue }, { STATUS_TIMER, &AllianceTerritoryInfo::UpdateTime },
            { "OnClickInfo", &AllianceTerritoryInfo::OnClickInfo }, { "OnClickInvoke", &AllianceTerritoryInfo::OnClickInvoke },
            { "OnClickAllianceInfo", &AllianceTerritoryInfo::OnClickAllianceInfo },
            { "OnClickFillDefenseValue", &AllianceTerritoryInfo::OnClickFillDefenseValue },
            { "clickUnlockItem", &AllianceTerritoryInfo::clickUnlockItem }, { "clickLockedItem", &AllianceTerritoryInfo::clickLockedItem },
            { "refreshAllianceWarListTransform", &AllianceTerritoryInfo::refreshAllianceWarListTransform },
            { "refreshRallyList", &AllianceTerritoryInfo::refreshRallyList } });
    return table;
}

void AllianceTerritoryInfo::Awake()
{
    (void)registered;
    ViewEvents::SetText(lblInfo, ZR::Translate("common.lookat"));
    ViewEvents::SetText(lblInvoke, ZR::Translate("common.invoke"));
    ViewEvents::SetText(lblAllianceInfo, ZR::Translate("common.look.allianceinfo"));
    if (auto list = listView.Get()) {
        list->Init();
        // The list stores these callbacks, so a shared pointer in them would keep the view alive
        // as long as the list. Once the view is gone they answer with no rows, no item and the
        // list's default height.
        std::weak_ptr<AllianceTerritoryInfo> host = std::static_pointer_cast<AllianceTerritoryInfo>(shared_from_this());
        list->numOfRows = [host](ZRListView&) {
            auto h = host.lock();
            return h ? h->GetTotal() : 0;
        };
        list->itemForRowAtIndexPath = [host](ZRListView& l, int index) -> std::shared_ptr<IListItem> {
            auto h = host.lock();
            return h ? h->GetItems(l, index) : nullptr;
        };
        list->heightForRowAtIndexPath = [host](ZRListView& l, int index) {
            auto h = host.lock();
            return h ? h->GetHeight(index) : l.cellHeight;
        };
    }
    // The layout's own position is read once here, before SetData moves anything, and SetData puts
    // the button back there.
    if (auto button = btnInfo.Get(); button && button->Object())
        leftPos = button->Object()->LocalPosition();
}

void AllianceTerritoryInfo::OnDestroy()
{
    // Both timers end with the view; cancelling is done without checking whether they run.
    CancelInvoke(DEFEND_TIMER);
    CancelInvoke(STATUS_TIMER);
}

bool AllianceTerritoryInfo::Showing() const { return Object() && Object()->ActiveInHierarchy(); }

// Counts joined members, with 0 for no building, so the row methods can compare an index with it
// without a null check.
size_t AllianceTerritoryInfo::MemberCount() const { return building ? building->joinMembers.size() : 0; }

void AllianceTerritoryInfo::SetData(const ZRClient::AllianceBuildingPtr& vo, const std::shared_ptr<ZRClient::MapCellVO>& mapCell)
{
    building = vo;
    cell = mapCell;
    if (!building)
        return;
    // A snapshot: the troop line and UpdateUIWithStatus below read this field, and it changes with
    // the next SetData, not with the timers. It must be set before both.
    status = building->CurrentStatus();
    if (auto panel = buffs.Get())
        panel->Hide();

    ViewEvents::SetText(lblBannerDesc, building->bannerDesc());
    ViewEvents::SetText(lblBuildingStatus, building->statusDesc());
    if (auto picture = imgBuilding.Get()) {
        const std::string path = AllianceTerritoryProxy::GetBuildingIco(building->typeId, building->IsDamaged());
        picture->SetMainTexture(path.empty() ? nullptr : engine::Resources::Load<engine::Texture2D>(path));
    }
    if (auto sickle = towerSickle.Get())
        AllianceTerritoryProxy::SetTowerSickle(*sickle, building.get());
    ViewEvents::SetActive(flags, building->IsCity() && !building->IsDamaged());

    ViewEvents::SetText(lblBuildingDesc, ZR::Translate("common.citydefensevalue") + ": ");
    // Cancelled before the choice below, so a building with no time left also ends the timer of an
    // earlier SetData.
    CancelInvoke(DEFEND_TIMER);
    if (building->leftTime() < 1) {
        UpdateBuildingValue(building->FormatValue(building->CurrentDefenseValue()), building->CurrentDefenseValue());
    } else {
        // The value goes along both as text and as number, because UpdateBuildingValue compares
        // the number with the total.
        const int32_t value = building->leftBuildValue();
        UpdateBuildingValue(building->FormatValue(value), value);
        InvokeRepeating(DEFEND_TIMER, 0, 1);
    }

    ViewEvents::SetText(lblTroopDesc, building->troopDesc() + ": ");
    std::string troops = ExtraMethods::FormatWithComma(building->troops_num);
    // Under attack the troops stand alone; otherwise the capacity follows. 1200 troops of 5000
    // read "1,200/5,000", under attack just "1,200".
    if (status != ZRClient::AllianceBuildingStatus::BE_ATTACK)
        troops += "/" + ExtraMethods::FormatWithComma(building->troops_capacity);
    ViewEvents::SetText(lblTroopValue, troops);

    CancelInvoke(STATUS_TIMER);
    // An empty speed description hides the whole time line and leaves its timer off.
    if (building->buildSpeedDesc().empty()) {
        ViewEvents::SetActive(prop2, false);
    } else {
        ViewEvents::SetActive(prop2, true);
        ViewEvents::SetText(lblStatusTime, building->FormatStatusTime());
        InvokeRepeating(STATUS_TIMER, 0, 1);
    }

    // Comes after the four texts are set, because it lays out each value beside its description.
    Utils::ConnectLabel(lblBuildingDesc.Get().get(), lblBuildingValue.Get().get(), LINE_GAP, false, 0);
    Utils::ConnectLabel(lblTroopDesc.Get().get(), lblTroopValue.Get().get(), LINE_GAP, false, 0);

    // The buttons split by owner: buffs and retraction for the player's own alliance, the
    // alliance's information for another one.
    const bool own = building->IsSameAlliance();
    ViewEvents::SetActive(btnInfo, own);
    ViewEvents::SetActive(btnInvoke, own);
    ViewEvents::SetActive(btnAllianceInfo, !own);
    if (own) {
        if (auto button = btnInfo.Get(); button && button->Object())
            button->Object()->SetLocalPosition(leftPos);
        // Gray is a hint here; OnClickInvoke checks the position again and answers a lower one
        // with a notice.
        if (auto button = btnInvoke.Get())
            button->SetNormalSprite(PlayerPosition() >= R4 ? "greenbtn" : "graybtn");
    }

    UpdateAddDefenseBtnStatus();
    // Hidden first, since UpdateUIWithStatus turns it on again when there is no list to show. In
    // the other order the text would never appear.
    ViewEvents::SetActive(empty, false);
    UpdateUIWithStatus();
}

void AllianceTerritoryInfo::UpdateBuildingValue(const std::string& text, int32_t value)
{
    ViewEvents::SetText(lblBuildingValue, text);
    // At the total there is nothing left to repair, so the item window closes. With a total of
    // 1000, a value of 999 leaves it open and 1000 closes it.
    if (building && value >= building->TotalDefenseValue())
        HideQuickWindow();
}

void AllianceTerritoryInfo::UpdateAddDefenseBtnStatus()
{
    bool shown = false;
    if (building && building->IsSameAlliance() && !building->IsOccupyByOther()) {
        // Progress comes from the cell's record here, not from the building's. Without a cell, or
        // with no time left on it, the building's current defence value counts. With a total of
        // 1000, a value of 400 shows the button and 1000 hides it.
        const bool building_up = cell && cell->extraInfo.leftTime() >= 1;
        const int32_t value = building_up ? cell->extraInfo.leftBuildValue() : building->CurrentDefenseValue();
        shown = value < building->TotalDefenseValue();
    }
    ViewEvents::SetActive(btnFillDefenseValue, shown);
}

void AllianceTerritoryInfo::UpdateUIWithStatus()
{
    // Both list flags are worked out afresh, and m_listed is stored before ReloadList, because
    // GetTotal reads it when the list asks for its rows.
    isDestoryList = false;
    bool listed = false;
    if (building) {
        if (status == ZRClient::AllianceBuildingStatus::BE_ATTACK) {
            // During an attack an occupier and the occupier's alliance see the list too, and it
            // then holds members without free or locked slots. At other times the owning alliance
            // alone gets the slot list.
            listed = building->IsSameAlliance() || building->IsOccupyBySameAlliance() || building->IsOccupyBySelf();
            isDestoryList = listed;
        } else {
            listed = building->IsSameAlliance();
        }
    }
    m_listed = listed;
    if (!listed) {
        ViewEvents::SetActive(empty, true);
        ViewEvents::SetText(lblRightDesc, ZR::Translate("common.spyalliancecity.desc"));
    } else {
        ViewEvents::SetText(lblRightDesc, "");
    }
    ReloadList();
}

void AllianceTerritoryInfo::ReloadList()
{
    if (auto list = listView.Get())
        list->ReloadData();
}

int AllianceTerritoryInfo::GetTotal() const
{
    if (!m_listed || !building)
        return 0;
    // Every member has its row; the slot list has at least its fixed rows.
    const size_t members = std::min<size_t>(MemberCount(), INT32_MAX);
    // Three members give 50 rows in the slot list, and 62 members give 62. In the attack list
    // three members give three rows.
    return isDestoryList ? static_cast<int>(members) : std::max(SLOT_ROWS, static_cast<int>(members));
}

std::shared_ptr<IListItem> AllianceTerritoryInfo::GetItems(ZRListView& list, int index)
{
    if (index < 0 || index >= GetTotal())
        return nullptr;
    // A row is taken from the list's reusable ones first. Only a newly made row needs initUI;
    // SetData below refills both kinds.
    auto row = std::dynamic_pointer_cast<AllianceTerritoryInfoListItem>(list.DequeueReusableItem(std::string(AllianceTerritoryInfoListItem::TYPE_NAME)));
    if (!row)
        if (auto tmpl = itemTemplate.Get()) {
            row = list.CreateNewItem(tmpl);
            if (row)
                row->initUI();
        }
    if (!row)
        return nullptr;
    using Row = AllianceTerritoryInfoListItem::Row;
    Row data;
    data.building = building;
    const auto i = static_cast<size_t>(index);
    // The order is members, free slots, locked slots. With 3 members, slotsCount 10 and two
    // reserved names, rows 0 to 2 are joined, 3 to 9 are free with the names on 3 and 4, and 10 to
    // 49 are locked.
    const size_t members = MemberCount();
    // Every member has its row, also beyond the slots; locked rows are the slots not yet open.
    if (isDestoryList || i < members) {
        data.kind = Row::Kind::Joined;
    } else if (index >= building->slotsCount) {
        data.kind = Row::Kind::Locked;
    } else {
        // The first branch has taken the indexes below the member count, so i - members can't wrap
        // around. Free rows past the reserved names keep reservedFor empty.
        data.kind = Row::Kind::Free;
        if (i - members < building->slotsSpecialList.size())
            data.reservedFor = building->slotsSpecialList[i - members];
    }
    if (data.kind == Row::Kind::Joined) {
        data.memberIndex = i;
        data.text = building->statusDesc();
    }
    row->SetData(std::any(std::move(data)));
    return row;
}

float AllianceTerritoryInfo::GetHeight(int index) const
{
    auto list = listView.Get();
    // The list's cell height is the base for each row, and 0 stands in when the list is gone.
    float height = list ? list->cellHeight : 0;
    if (!building || index < 0)
        return height;
    const auto i = static_cast<size_t>(index);
    // The index is checked against the members before the access, since free and locked rows have
    // no member behind them and keep the base height.
    if (i < MemberCount() && building->joinMembers[i].isExtended)
        height += static_cast<float>(AllianceTerritoryInfoListItem::ExtensionHeight(building->joinMembers[i]));
    return height;
}

void AllianceTerritoryInfo::updateDefendValue()
{
    if (!building || building->leftTime() < 1) {
        CancelInvoke(DEFEND_TIMER);
    } else {
        const int32_t value = building->leftBuildValue();
        UpdateBuildingValue(building->FormatValue(value), value);
    }
    // Also runs on the tick that stops the timer, so the repair button is judged once more when
    // the time is up.
    UpdateAddDefenseBtnStatus();
}

void AllianceTerritoryInfo::UpdateTime()
{
    // When the time runs out the timer stops itself and an open item window closes with it; the
    // label keeps its last text.
    if (!building || building->leftTime() < 1) {
        CancelInvoke(STATUS_TIMER);
        HideQuickWindow();
        return;
    }
    ViewEvents::SetText(lblStatusTime, building->FormatStatusTime());
}

void AllianceTerritoryInfo::OnClickInfo()
{
    auto panel = buffs.Get();
    if (!building || !panel)
        return;
    panel->Show();
    panel->SetTitle(ZR::Translate("common.lookat"));
    panel->SetData(building, [] { });
}

void AllianceTerritoryInfo::OnClickInvoke()
{
    if (!building)
        return;
    // The button can be pressed while gray, so the position is checked here, before the question
    // is asked.
    if (PlayerPosition() < R4) {
        Notice("alert.notice.server.21011", "");
        return;
    }
    // The alert may outlast this window, so its callback holds a weak reference and looks the view
    // up when the player confirms.
    engine::Weak<AllianceTerritoryInfo> self(std::static_pointer_cast<AllianceTerritoryInfo>(shared_from_this()));
    ZRAlert::Show(ZR::Translate(InvokeConfirmKey(*building)), "", ZRClient::ALERT_LEVEL::NOTICE,
        ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT, ZR::Translate("common.yes"),
        [self] {
            auto view = self.Get();
            if (!view || !view->building)
                return;
            // Type and id are read at the moment of confirming, not when the alert opened, so they
            // are those of the building then stored in the view. The window closes even if no
            // handler is set.
            if (view->OnInvokeBuildingHandler)
                view->OnInvokeBuildingHandler(view->building->typeId, view->building->id);
            view->Close();
        },
        nullptr, ZR::Translate("common.no"), ZRAlert::ALIGN_CENTER);
}

void AllianceTerritoryInfo::OnClickAllianceInfo()
{
    if (!building)
        return;
    // std::any gives a value back only as the exact type stored, so the braces pin the id to
    // int64_t and the other entry to int32_t.
    ZRFrameManager::Open(WindowID::ALLIANCE_DIALOG, ContentID::ALLIANCE_DIALOG,
        std::any(std::map<std::string, std::any> { { "id", int64_t { building->alliance_id } }, { "from", int32_t { 0 } } }), WindowStyle::POP_BIG_WINDOW);
}

void AllianceTerritoryInfo::OnClickFillDefenseValue()
{
    auto quick = QuickWindow::instance.Get();
    if (!building || !quick)
        return;
    // Runs later from the item window, hence the weak reference and the fresh checks for object
    // and building inside the callback.
    engine::Weak<AllianceTerritoryInfo> self(std::static_pointer_cast<AllianceTerritoryInfo>(shared_from_this()));
    auto repaired = [self] {
        auto view = self.Get();
        if (!view || !view->Object() || !view->building)
            return;
        // The cell takes over the building's new end time before SetData, because
        // UpdateAddDefenseBtnStatus reads the remaining time from the cell and would otherwise
        // work with the old one.
        if (view->cell)
            view->cell->extraInfo.end_time = view->building->job_end_time;
        view->SetData(view->building, view->cell);
        if (view->building->buildingValue >= view->building->TotalDefenseValue())
            HideQuickWindow();
    };
    quick->TopWindow::Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT), std::any(ItemProxy::getAddAllianceTerritoryDefenseData(building, repaired)));
}

void AllianceTerritoryInfo::clickUnlockItem()
{
    if (!building)
        return;
    auto player = PlayerProxy::Instance();
    // The table of reserved slots has player ids as text for its keys, so the id is turned into a
    // string for the lookup.
    const std::string me = player ? std::to_string(player->playerId()) : std::string();
    // A player with a reserved slot goes straight on to the troops, even when the count below
    // would leave no room.
    if (player && building->slotsSpecial.count(me) > 0) {
        showJoinTroop();
        return;
    }
    // Reserved slots are not open to others. With 10 slots, 2 reserved and 7 members, one place is
    // left; with 8 members there is none. Signed 64-bit arithmetic lets the result go below zero
    // when there are more members than slots.
    const int64_t room = int64_t { building->slotsCount } - static_cast<int64_t>(building->slotsSpecial.size()) - static_cast<int64_t>(MemberCount());
    if (room >= 1) {
        showJoinTroop();
        return;
    }
    Notice("alert.notice.rally.slot.notforyou", "common.notice");
}

void AllianceTerritoryInfo::showJoinTroop()
{
    if (!building)
        return;
    const int64_t capacity = building->troops_capacity;
    // Limits the march to the space left, between 0 and the capacity. With a capacity of 1000, 300
    // troops leave 700, while 1200 troops give 0 and not -200.
    const int64_t room = std::max<int64_t>(0, std::min<int64_t>(capacity - building->TotalTroops(), capacity));
    // The target is built from the building's coordinates, type and id, so joining also works when
    // no cell was passed to SetData.
    auto target = std::make_shared<ZRClient::MapCellVO>(building->x, building->y, ZRGameVO::kid);
    target->obj_type = AllianceTerritoryVO::ALLIANCE_BUILDING;
    target->obj_id = building->id;
    auto march = std::make_shared<ZRView::MarchVO>(MarchSubType::REINFORCE, target, static_cast<int32_t>(room), 0, 0);
    ZRFrameManager::Open(WindowID::SELECT_TROOPS, ContentID::SELECT_TROOP_LIST, std::any(march), WindowStyle::POP_BIG_WINDOW);
}

void AllianceTerritoryInfo::clickLockedItem()
{
    if (!building)
        return;
    // With the troops at capacity, the player gets a notice and the item window isn't opened.
    if (building->TotalTroops() >= building->troops_capacity) {
        Notice("alert.notice.war.troop.maximum", "common.notice");
        return;
    }
    auto quick = QuickWindow::instance.Get();
    if (!quick)
        return;
    auto war = std::make_shared<AllianceWarAttackItemVO>();
    war->d_objtype = AllianceTerritoryVO::ALLIANCE_BUILDING;
    war->d_obj_id = building->id;
    // The first member stands as the attacking player of this record; with no members it is the
    // player, if there is one.
    if (!building->joinMembers.empty())
        war->a_player_id = building->joinMembers.front().player_id;
    else if (auto player = PlayerProxy::Instance())
        war->a_player_id = player->playerId();
    // The members are copied field by field into the rally record's own type, so later changes to
    // them don't reach the building.
    for (const auto& m : building->joinMembers) {
        ZRServer::RallyMemberVO r;
        r.march_id = m.march_id;
        r.job_id = m.job_id;
        r.player_id = m.player_id;
        r.player_name = m.player_name;
        r.player_icon = m.player_icon;
        r.march_type = m.march_type;
        r.start_time = m.start_time;
        r.end_time = m.end_time;
        r.troops = m.troops;
        r.dragon_type = m.dragon_type;
        r.dragon_level = m.dragon_level;
        war->rally_members.push_back(std::move(r));
    }
    auto target = std::make_shared<RallyAttackLockedItem>();
    target->rallyVO = war;
    engine::Weak<AllianceTerritoryInfo> self(std::static_pointer_cast<AllianceTerritoryInfo>(shared_from_this()));
    target->callback = [self](const ZRServer::WarRallUnlockSlotResponseVO& reply) {
        // What it cost is the player's, whether or not the window still shows.
        AllianceTerritoryInfoMediator::SeedUnlockSlotCost(reply);
        if (auto view = self.Get())
            view->ApplyUnlockSlot(reply);
    };
    quick->TopWindow::Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT),
        std::any(std::make_shared<GetAndUseItemData>(std::vector<int32_t> { ItemProxy::ID_RALLY_ALLIANCE_DOMINION }, std::any(target), std::string(),
            nullptr, nullptr, nullptr)));
}

void AllianceTerritoryInfo::ApplyUnlockSlot(const ZRServer::WarRallUnlockSlotResponseVO& reply)
{
    // The reply may come after the window is hidden. It is then dropped here, while the callback
    // has already passed on the cost.
    if (!building || !Showing())
        return;
    // A count of 0 or less leaves the slots as they are.
    if (reply.slots_num > 0)
        building->slotsCount = reply.slots_num;
    // A reply without the table leaves both the table and the name list alone; one with an empty
    // table clears both.
    if (reply.slots_special) {
        building->slotsSpecial = *reply.slots_special;
        // The free rows read the names from the list, so it follows the table.
        building->slotsSpecialList.clear();
        // The names follow the table's own order, which decides which free row shows which name.
        for (const auto& [key, name] : building->slotsSpecial)
            building->slotsSpecialList.push_back(name);
    }
    ReloadList();
}

void AllianceTerritoryInfo::refreshAllianceWarListTransform() { ReloadList(); }

void AllianceTerritoryInfo::Close()
{
    // Hides the frame by its window's id; if the window or the frame manager is gone, nothing
    // happens.
    auto w = window.Get();
    if (auto frames = ZRFrameManager::Instance(); w && frames)
        frames->Hide(w->id);
}

void AllianceTerritoryInfo::RemapReferences(const engine::ReferenceMap& map)
{
    // The base class remaps its own references first. Each weak reference to a part of the view is
    // passed on below, so a new one needs its place here too; the building and the cell are data
    // and stay out.
    ZRContent::RemapReferences(map);
    for (auto* part : { &lblBannerDesc, &lblBuildingStatus, &lblBuildingDesc, &lblBuildingValue, &lblTroopDesc, &lblTroopValue, &lblStatusTime, &lblInfo,
             &lblInvoke, &lblAllianceInfo, &lblRightDesc })
        map.Remap(*part);
    for (auto* part : { &prop2, &flags, &btnGroup, &empty })
        map.Remap(*part);
    for (auto* part : { &imgBuilding, &towerSickle })
        map.Remap(*part);
    for (auto* part : { &btnInfo, &btnInvoke, &btnAllianceInfo, &btnFillDefenseValue })
        map.Remap(*part);
    map.Remap(listView);
    map.Remap(itemTemplate);
    map.Remap(buffs);
}
