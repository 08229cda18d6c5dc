/*
 * Routes what happens in the city scene to the camera, the radial menu and the dialogs, and routes
 * model notifications to the handlers that update the scene. Subscribe ties the city's and the
 * overlay's events to this object on registration, and Unsubscribe must release them on removal
 * because the handlers hold a plain pointer to it. A tap goes through OnClickSlot, which picks the
 * camera target, builds the menu with BuildMenu and shows it from the camera move's callback. The
 * tapped slot stays in m_currentslot until RemoveHighLight clears it.
 */
#include "game/city/CityMediator.h"
#include "content/GameConfigGDS.h"
#include "content/resources/ResourceManager.h"
#include "content/sound/SoundManager.h"
#include "content/tables/BuildingConstants.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/reward/AllianceButton.h"
#include "core/scene/CloudNotication.h"
#include "core/utils/Translate.h"
#include "game/alliance/AllianceProxy.h"
#include "game/city/BaseBuilding.h"
#include "game/city/BuildingLayer.h"
#include "game/city/CheckBuildingUpgradeNotification.h"
#include "game/city/City.h"
#include "game/city/CityProxy.h"
#include "game/city/GotoSlotNotication.h"
#include "game/city/InCityUI.h"
#include "game/city/MovePosNotification.h"
#include "game/city/MoveSlotNotication.h"
#include "game/city/ResBuildingNotication.h"
#include "game/city/ShowResourceNotification.h"
#include "game/city/Slot.h"
#include "game/city/UpdateBuildingNotication.h"
#include "game/city/WorkerNotication.h"
#include "game/city/WorkerProxy.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "game/hud/CircleMenuProxy.h"
#include "game/hud/MenuListNotifications.h"
#include "game/march/MapMerchantProxy.h"
#include "game/march/WatcherTowerProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/BuffNotication.h"
#include "game/property/BuffVO.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/toast/ToasterProxy.h"
#include <any>
#include <map>
#include <string>
#include <utility>

namespace {

using ZR::MVC::NotificationPtr;
using B = BuildingConstants;

constexpr std::string_view POP_WINDOW = "popwindow";
constexpr std::string_view POP_BIG_WINDOW = "popbigwindow";

bool InAlliance()
{
    // A missing proxy counts as being outside an alliance.
    auto alliance = AllianceProxy::Instance();
    return alliance && alliance->HasAlliance();
}

// A dialog of the alliance, or the alliance's introduction outside one.
ZRView::MenuItemVO::Action AllianceDialog(std::string_view window, std::string_view content, std::function<std::any()> data)
{
    // Membership and data are both evaluated at the tap, not when the menu is built, so joining an
    // alliance while the menu is open takes effect. The two names are kept as views and must
    // outlive the action; the callers here pass string literals.
    return [window, content, data = std::move(data)] {
        if (!InAlliance()) {
            Utils::PressAllianceButton(false);
            return;
        }
        ZRFrameManager::Open(window, content, data ? data() : std::any {}, POP_BIG_WINDOW);
    };
}

ZRView::MenuItemVO Entry(std::string_view title, std::string_view sprite, ZRView::MenuItemVO::Action action, bool enable = true)
{
    return ZRView::MenuItemVO(ZR::Translate(title), {}, std::string(sprite), std::move(action), enable);
}


// Gives null when the notification is of another class, which is why the handlers below test the
// result before reading its fields.
template <typename N>
std::shared_ptr<N> As(const NotificationPtr& n)
{
    return std::dynamic_pointer_cast<N>(n);
}

}

CityMediator::CityMediator(const std::shared_ptr<engine::Component>& view) : Mediator(NAME, view), m_view(view) { }

// Inside the class the name City means this method, so the type has to be written with the global
// qualifier; the same holds for CityProxy.
std::shared_ptr<City> CityMediator::City() const { return std::dynamic_pointer_cast<::City>(m_view.Get()); }

std::shared_ptr<CityProxy> CityMediator::CityProxy() const { return ::CityProxy::Instance(); }

ZR::MVC::NotificationInterests CityMediator::ListNotificationInterests()
{
    // Both helpers return closures that copy the member pointer, so the table stays valid after
    // this method returns. The first ignores the notification's contents; the second calls its
    // handler just for a WorkerNotication and passes on that notification's worker.
    const auto plain = [this](void (CityMediator::*handler)()) { return [this, handler](const NotificationPtr&) { (this->*handler)(); }; };
    const auto job = [this](void (CityMediator::*handler)(const ZRClient::WorkerPtr&)) {
        return [this, handler](const NotificationPtr& n) {
            if (auto w = As<WorkerNotication>(n))
                (this->*handler)(w->worker);
        };
    };
    return {
        { DefaultNotication::SHOW_CITY, plain(&CityMediator::EnterCity) },
        { CloudNotication::HIDE_CITY,
            [this](const NotificationPtr& n) {
                // The city is left even when the notification carries no callback or is of another
                // class; LeaveCity then receives null.
                auto cloud = As<CloudNotication>(n);
                LeaveCity(cloud ? cloud->callback : nullptr);
            } },
        { DefaultNotication::WORKER_START, plain(&CityMediator::StartWork) },
        { DefaultNotication::WORKER_DOING, plain(&CityMediator::DoingWork) },
        { WorkerNotication::WORKER_REACH_ENDTIME, job(&CityMediator::ArrivalWork) },
        { WorkerNotication::WORKER_FINISH, job(&CityMediator::FinishWork) },
        { WorkerNotication::WORKER_CANCEL, job(&CityMediator::CancelWork) },
        { UpdateBuildingNotication::UPDATE_BUILDING,
            [this](const NotificationPtr& n) {
                if (auto b = As<UpdateBuildingNotication>(n))
                    UpdateBuilding(b->BuildingVO());
            } },
        { ShowResourceNotification::SHOW_RESOURCE,
            [this](const NotificationPtr& n) {
                if (auto r = As<ShowResourceNotification>(n))
                    ShowResource(r->buildList);
            } },
        { CheckBuildingUpgradeNotification::SHOW_UPGRADE_ICO,
            [this](const NotificationPtr& n) {
                if (auto u = As<CheckBuildingUpgradeNotification>(n))
                    ShowUpgradeIco(u->buildList, u->reach);
            } },
        { HideMenuListNotification::NAME,
            [this](const NotificationPtr& n) {
                if (auto h = As<HideMenuListNotification>(n))
                    RemoveHighLight(h->slot);
            } },
        { GotoSlotNotication::GOTO_SLOT,
            [this](const NotificationPtr& n) {
                if (auto g = As<GotoSlotNotication>(n))
                    GotoSlot(g->slot);
            } },
        { MoveSlotNotication::MOVE_SLOT,
            [this](const NotificationPtr& n) {
                if (auto m = As<MoveSlotNotication>(n))
                    MoveSlot(m->slot, m->time, m->callback);
            } },
        { MovePosNotification::MOVE_POS,
            [this](const NotificationPtr& n) {
                if (auto m = As<MovePosNotification>(n))
                    MovePos(m->pos, m->time, m->callback);
            } },
        { BuffNotication::BUFF_ITEM_CHANGE,
            [this](const NotificationPtr& n) {
                auto b = As<BuffNotication>(n);
                if (b && b->item)
                    setResourceUpAniByBuffType(b->item->itemId(), b->item->status(), b->item->type());
            } },
        { ResBuildingNotication::RES_BUILDING_COLLECT,
            [this](const NotificationPtr& n) {
                auto r = As<ResBuildingNotication>(n);
                if (r && r->build)
                    ResShakeCollect(r->build);
            } },
        { DefaultNotication::UPDATE_HOSPITAL_TROOPS, plain(&CityMediator::UpdateHospitalTroops) },
        { DefaultNotication::UPDATE_TROOPS, plain(&CityMediator::UpdateTroops) },
        { DefaultNotication::UPDATE_CAVE_MONSTER_INFO, plain(&CityMediator::UpdateCaveMonsterInfo) },
        { UpdateMerchantNotication::NAME,
            [this](const NotificationPtr& n) {
                auto m = As<UpdateMerchantNotication>(n);
                // Unlike most handlers here, this one also runs with null, so UpdateMerchant has
                // to accept a missing merchant.
                UpdateMerchant(m ? m->merchant : nullptr);
            } },
        { DragonUpgradeNotication::UPDATE_DRAGON_STATUS, plain(&CityMediator::UpdateDragonStatus) },
        { DragonUpgradeNotication::UPDATE_DRAGON_GIFT, plain(&CityMediator::UpdateDragonGift) },
        { DefaultNotication::CITY_STATE_UPDATE, plain(&CityMediator::UpdateCityState) },
    };
}

void CityMediator::OnRegister() { Subscribe(); }

void CityMediator::OnRemove()
{
    // Works from the remembered objects rather than from City(), so it releases exactly what
    // Subscribe attached to.
    Unsubscribe();
    if (auto city = City())
        city->CancelInvoke();
}

void CityMediator::Subscribe()
{
    auto city = City();
    if (!city)
        return;
    // The ids below mean something only together with this very object, so it is remembered along
    // with them. A second Subscribe without an Unsubscribe in between would overwrite the ids and
    // leave the first handlers attached.
    m_subscribed = city;
    m_clickSlot = city->OnClickSlot.Add([this](int32_t id, bool isCenter) { OnClickSlot(id, isCenter); });
    m_clickSlotCenter = city->OnClickSlotCenter.Add([this](int32_t id) { OnClickSlotCenter(id); });
    m_adjust = city->OnAdjustCameraComplete.Add([this] { OnAdjustCameraComplete(); });
    m_move = city->OnMoveCameraComplete.Add([this] { OnMoveToSlotComplete(); });
    m_menuShown = city->OnMenuListCompleteShow.Add([this] { OnMenuListShowComplete(); });
    // The overlay is tracked separately because it may be absent now, or go away before the city
    // does.
    if (auto overlay = city->cityUI.Get()) {
        m_subscribedOverlay = overlay;
        m_collect = overlay->OnCollect.Add([this](ZRClient::BuildingPtr b) { OnCollectHandler(b); });
    }
}

void CityMediator::Unsubscribe()
{
    if (auto city = m_subscribed.Get()) {
        city->OnClickSlot.Remove(m_clickSlot);
        city->OnClickSlotCenter.Remove(m_clickSlotCenter);
        city->OnAdjustCameraComplete.Remove(m_adjust);
        city->OnMoveCameraComplete.Remove(m_move);
        city->OnMenuListCompleteShow.Remove(m_menuShown);
    }
    if (auto overlay = m_subscribedOverlay.Get())
        overlay->OnCollect.Remove(m_collect);
    // Clearing both references turns a repeated Unsubscribe into a no-op.
    m_subscribed.Reset();
    m_subscribedOverlay.Reset();
}

bool CityMediator::Shown() const
{
    auto city = City();
    auto* object = city ? city->Object() : nullptr;
    return object && object->ActiveInHierarchy();
}

std::shared_ptr<InCityUI> CityMediator::Overlay() const
{
    auto city = City();
    return city ? city->cityUI.Get() : nullptr;
}

std::shared_ptr<Slot> CityMediator::VisibleSlot(int32_t slotId) const
{
    auto city = City();
    auto slot = city ? city->FindSlot(slotId) : nullptr;
    // A result that is not null has a scene object that is active, so OnClickSlot can use
    // slot->Object() without testing it again. An unknown id, a missing city and a hidden slot all
    // give null.
    return slot && slot->Object() && slot->Object()->ActiveInHierarchy() ? slot : nullptr;
}

std::shared_ptr<Slot> CityMediator::SlotOf(const ZRClient::BuildingPtr& building) const
{
    return building ? VisibleSlot(building->slot) : nullptr;
}

ZRClient::BuildingPtr CityMediator::BuildingOfType(int32_t type) const
{
    auto proxy = CityProxy();
    return proxy ? proxy->City.FindOneBuildingByType(type) : nullptr;
}

// This and the next two methods pass the scene's events on as notifications, so listeners need not
// know the city object.
void CityMediator::OnAdjustCameraComplete() { DefaultNotication::Send(CAMERA_ADJUST_COMPLETE); }

void CityMediator::OnMoveToSlotComplete() { DefaultNotication::Send(MOVE_TO_SLOT_COMPLETE); }

void CityMediator::OnMenuListShowComplete() { DefaultNotication::Send(MENU_LIST_SHOW_COMPLETE); }

// Handles a tap in one of three ways: an empty plot opens the build list, a building with a flag
// over it is just centred, and any other building gets its radial menu. A slot that is not visible
// is ignored.
void CityMediator::OnClickSlot(int32_t slotId, bool isCenter)
{
    auto city = City();
    auto slot = VisibleSlot(slotId);
    if (!city || !slot)
        return;
    auto* slotObject = slot->Object();
    const engine::Vector3 at = slotObject->Position();
    if (slot->isGround()) {
        m_currentslot = slot;
        // A centred tap moves to the slot itself; otherwise the city works out a position from
        // which the slot is visible.
        const auto target = isCenter ? at : city->GetMinCameraPosForVisibility(at, 0);
        // The closure carries the slot's id, not the slot, so it does not depend on the slot still
        // existing when the callback runs.
        city->MoveCameraToPos(target, MOVE_TIME, [slotId] { ZRFrameManager::Open("createBuilding", "buildinglist", slotId, POP_WINDOW); });
        return;
    }
    // Remembered before the building lookup, so the slot is current even when no building is found
    // or no menu follows; RemoveHighLight relies on it.
    m_currentslot = slot;
    auto proxy = CityProxy();
    const auto building = proxy ? proxy->City.FindBuildingBySlot(slotId) : nullptr;
    if (!building)
        return;
    // A building was found, so the proxy is known to be there. The job is null when no worker is
    // busy on the building.
    const auto job = proxy->GetBusyWorkerByBuilding(*building);
    // Help and free flags belong to a job, so they are asked for only when there is one, while the
    // collect flag is looked up by building. With a flag up, the camera goes to the slot whether
    // or not the tap was centred, and no menu opens.
    if (auto overlay = Overlay();
        overlay && (overlay->HaveCollectFlag(building) || (job && (overlay->HaveHelpFlag(job) || overlay->HaveFreeFlag(job))))) {
        city->MoveCameraToPos(at, MOVE_TIME, nullptr);
        return;
    }
    auto menu = BuildMenu(building, job);
    const auto view = slot->Building();
    // The offset matters only for a tap that is not centred: a castle then asks for visibility
    // with 40, anything else with 0.
    const float offset = view && view->type_id == static_cast<int32_t>(B::CASTLE) ? CASTLE_OFFSET : 0;
    const auto target = isCenter ? at : city->GetMinCameraPosForVisibility(at, offset);
    city->MoveCameraToPos(target, MOVE_TIME, [menu, at, slotId] {
        if (auto menus = CircleMenuProxy::Instance())
            menus->ShowMenu(menu, at, slotId);
    });
    // The sound starts at once and does not wait for the camera; a type without a sound stays
    // silent.
    const auto sound = ResourceManager::Instance().GetSoundByType(building->type_id);
    if (!sound.empty())
        if (auto* player = SoundManager::Find())
            player->PlaySound(sound, {}, 0, false);
}

// Adds the information entry first, then one entry for speeding up or upgrading, then those of the
// building's type. The actions hold shared pointers to the building and the job, so they stay
// usable as long as the menu does. Without a building the menu comes back with no entries.
std::shared_ptr<ZRView::MenuListItemVO> CityMediator::BuildMenu(const ZRClient::BuildingPtr& building, const ZRClient::WorkerPtr& job)
{
    auto menu = std::make_shared<ZRView::MenuListItemVO>();
    if (!building)
        return menu;
    menu->titles[0] = ZR::Translate("building." + building->type_name() + ".name");
    const int32_t type = building->type_id;
    menu->obj = type;
    menu->Add(Entry("common.info", "ico_building_info", [building] { ZRFrameManager::Open("buildingInfo", "buildinginfo", building, POP_WINDOW); }));
    const bool busy = job != nullptr;
    // A running job takes the place of the upgrade entry. For an idle building below its top level
    // the entry opens the upgrade dialog; at the top level it is added disabled, with an action
    // that shows a toast.
    if (busy) {
        menu->Add(Entry("common.speedup", "ico_speedup", [job] {
            if (auto workers = WorkerProxy::Instance())
                workers->SpeedUp(job);
        }));
    } else if (building->level < building->maxLevel()) {
        menu->Add(Entry("common.upgrade", "ico_upgrade", [building] { ZRFrameManager::Open("upgradeBuilding", "buildingdetail", building, POP_WINDOW); }));
    } else {
        menu->Add(Entry("common.upgrade", "ico_upgrade",
            [] {
                if (auto toasts = ToasterProxy::Instance())
                    toasts->ShowToaster(ZR::Translate("common.maxlevel"), std::string(TOAST_ICON), 0);
            },
            false));
    }
    // True when the building is idle or its job is of the given kind, so a type's own entry
    // survives its own kind of work. Walls building traps keep the trap entry; walls busy with any
    // other job lose it. The job is dereferenced only when busy, so a null one is never touched.
    const auto idleOr = [&](bool (*kind)(const ZRClient::Worker&)) { return !busy || kind(*job); };
    switch (static_cast<B>(type)) {
    case B::WALLS:
        menu->Add(Entry("common.defense", "ico_defense", [building] { ZRFrameManager::Open("wall_defense_dialog", "wall_defense", building, POP_WINDOW); }));
        if (idleOr([](const ZRClient::Worker& w) { return w.type == WorkerType::TRAP; }))
            menu->Add(Entry("common.trap", "ico_trap_collect", [building] { ZRFrameManager::Open("trap_dialog", "defense_trap_content", building, POP_WINDOW); }));
        break;
    case B::WATCHTOWER:
        menu->Add(Entry("common.watchtower", "ico_watchtower", [] {
            if (auto tower = WatcherTowerProxy::Instance())
                tower->ShowWatchTower();
        }));
        break;
    case B::BARRACKS:
    case B::STABLES:
    case B::RANGE:
    case B::CHARIOT: {
        // With a job that is not troop work, the menu ends after the information and speed-up
        // entries.
        if (!idleOr([](const ZRClient::Worker& w) { return w.isTroopWorker(); }))
            break;
        // One map per tap, both entries writing their kind into it.
        auto options = std::make_shared<std::map<std::string, int32_t>>(std::map<std::string, int32_t> { { "type_id", type }, { "optype", 0 } });
        // Both closures share the map, which lives as long as either of them. The tapped entry
        // writes its optype just before opening the dialog, so whatever the other entry left there
        // does not matter.
        const auto train = [options](int32_t optype) {
            return [options, optype] {
                (*options)["optype"] = optype;
                ZRFrameManager::Open("trainTroops", "trooplist", *options, POP_WINDOW);
            };
        };
        menu->Add(Entry("common.train", "ico_train", train(0)));
        auto proxy = CityProxy();
        const auto castle = proxy ? proxy->City.getCastleBuilding() : nullptr;
        // Advanced training needs a castle at the miracle unlock level or above; without a castle
        // the entry is left out.
        if (castle && castle->level >= GameConfigGDS::UnlockMiracleLevel())
            menu->Add(Entry("common.train.advanced", "ico_train_advance", train(1)));
        break;
    }
    case B::MARKET:
        menu->Add(Entry("common.resourcehelp", "ico_resourcehelp", AllianceDialog("alliancemembersview_dialog", "alliancemembersview_content", [] {
            // Read when the entry is tapped; without a player proxy the alliance id sent is 0.
            auto player = PlayerProxy::Instance();
            return std::any(std::vector<std::any> { std::any(player ? player->allianceID() : int64_t { 0 }), std::any(int32_t { 1 }) });
        })));
        break;
    case B::EMBASSY:
        // The null data function makes the dialog open with an empty value.
        menu->Add(Entry("common.reinforcements", "ico_reinforce", AllianceDialog("embassy_dialog", "embassy_content", nullptr)));
        break;
    case B::BLACKSMITH:
        if (idleOr([](const ZRClient::Worker& w) { return w.type == WorkerType::EQUIPMENT; }))
            menu->Add(Entry("common.craft", "ico_forge", [] { ZRFrameManager::Open("equip_type_board_dialog", "equip_type_board_content", {}, POP_BIG_WINDOW); }));
        // Added whatever the job is, unlike crafting, which an unrelated job removes.
        menu->Add(Entry("common.storage_box", "ico_storagebox", [] { ZRFrameManager::Open("equip_materials_dialog", "equip_materials_content", {}, POP_BIG_WINDOW); }));
        break;
    case B::HALLOFWAR:
        menu->Add(Entry("common.alliancebattles", "ico_declare_war",
            AllianceDialog("alliance_war_navigation_dialog", "alliance_war_navigation_content", [] { return std::any(int32_t { 1 }); })));
        break;
    case B::DRILLGROUNDS:
        menu->Add(Entry("common.troops", "ico_troop_info", [] { ZRFrameManager::Open("city_troopnavigationdialog", "city_troop_navigation", {}, POP_WINDOW); }));
        break;
    case B::COLLEGE:
        if (idleOr([](const ZRClient::Worker& w) { return w.type == WorkerType::RESEARCH; }))
            menu->Add(Entry("common.research", "ico_research", [] { ZRFrameManager::Open("researchboardview_dialog", "researchboardview_content", {}, POP_WINDOW); }));
        break;
    case B::HOSPITAL:
        if (idleOr([](const ZRClient::Worker& w) { return w.type == WorkerType::HOSPITAL; }))
            menu->Add(Entry("building.hospital.name", "ico_hospital", [] { ZRFrameManager::Open("hospitallistview_dialog", "hospitallistview_content", {}, POP_BIG_WINDOW); }));
        break;
    case B::FARM:
    case B::LOGGINGCAMP:
    case B::QUARRY:
    case B::MINE: {
        // Indexed by the distance from FARM, so the four constants must be consecutive and in the
        // order of these cases. A QUARRY two above FARM picks index 2, the stone sprite.
        static constexpr std::string_view SPRITES[] = { "ico_menu_food", "ico_menu_wood", "ico_menu_stone", "ico_menu_ore" };
        if (!busy)
            menu->Add(Entry("common.collect", SPRITES[type - static_cast<int32_t>(B::FARM)], [building] {
                // The menu may outlive this mediator.
                if (auto self = std::dynamic_pointer_cast<CityMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(NAME)))
                    self->OnCollectHandler(building);
            }));
        break;
    }
    // Types without a case, the castle among them, keep just the two common entries.
    default:
        break;
    }
    return menu;
}

void CityMediator::GotoSlot(int32_t slot)
{
    auto city = City();
    // Shown is true only with a city present, so the pointer can be used below without a test of
    // its own.
    if (!Shown() || slot < 0)
        return;
    if (auto layer = city->buildings.Get())
        layer->AutoClickSlot(layer->FindSlot(slot), true);
}

// Works whether or not the city is on screen, unlike GotoSlot. When the slot is not found the
// camera stays put and the callback is not called, so a caller must not count on it.
void CityMediator::MoveSlot(int32_t slot, float time, std::function<void()> callback)
{
    auto city = City();
    auto layer = city ? city->buildings.Get() : nullptr;
    auto target = layer ? layer->FindSlot(slot) : nullptr;
    if (!target)
        return;
    city->MoveCameraToPos(target->Object()->Position(), time, std::move(callback));
}

void CityMediator::MovePos(engine::Vector3 pos, float time, std::function<void()> callback)
{
    // As in MoveSlot, without a city the callback is dropped.
    if (auto city = City())
        city->MoveCameraToPos(pos, time, std::move(callback));
}

void CityMediator::RemoveHighLight(int32_t slot)
{
    auto current = m_currentslot.Get();
    // A request for a particular slot is ignored once another slot has become current: if slot 7
    // was tapped after slot 3, a late request for 3 leaves the highlight of 7 alone. ANY_SLOT
    // clears whichever slot is current.
    if (!current || (slot != CircleMenuProxy::ANY_SLOT && slot != current->Id()))
        return;
    current->RemoveHightLight();
    // Forgetting the slot makes a second request do nothing until the next tap.
    m_currentslot.Reset();
}
