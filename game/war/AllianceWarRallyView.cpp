/*
 * Shows one rally with its header, a control button and its member slots in two columns, and keeps
 * it in step with the alliance's war list. The mediator passes the record to initData, which
 * stores it in vo, fills the slots and then lays them out. Taps in the slots arrive as messages;
 * the view checks them against vo and calls the handlers that the mediator installed for the
 * network work. New data is seeded into the same vo and the slots are filled again, so they are
 * reused and keep their open state. Each fill must be followed by a layout, because slot heights
 * depend on the members.
 */
#include "game/war/AllianceWarRallyView.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/records/ZRGameVO.h"
#include "core/utils/Translate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/alliance/AllianceProxy.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/Worker.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemProxy.h"
#include "game/mainscene/SceneProxy.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapVO.h"
#include "game/march/MarchVO.h"
#include "game/player/PlayerProxy.h"
#include "game/war/AllianceWarAttackItemVO.h"
#include "game/war/AllianceWarDefendItemVO.h"
#include "game/war/AllianceWarRallyItem.h"
#include "game/war/AllianceWaryRallyItemVO.h"
#include "game/war/RallyAttackLockedItem.h"
#include "game/war/RallyStatusNotication.h"
#include "net/records/WarRecords.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/FrameNotifications.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListViewShadow.h"
#include "ui/popup/QuickWindow.h"
#include "ui/widgets/UICastleSlot.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <array>

namespace {
const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceWarRallyView, AllianceWarRallyViewMediator>();

// The unlock item of a rally slot.
constexpr int32_t UNLOCK_ITEM = 40601;

// An alert with just a confirm button, taking the translation key and not the text.
void Notice(const std::string& key)
{
    ZRAlert::Show(ZR::Translate(key), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr,
        "", ZRAlert::ALIGN_CENTER);
}

// The record of a view's data, whichever of the war list's kinds it is.
AllianceWarItemPtr RecordOf(const std::any& data)
{
    // any_cast matches the exact stored type only, so a pointer to a derived record is not found
    // as the base pointer and each kind has to be tried.
    if (const auto* p = std::any_cast<AllianceWarItemPtr>(&data))
        return *p;
    if (const auto* p = std::any_cast<std::shared_ptr<AllianceWarAttackItemVO>>(&data))
        return *p;
    if (const auto* p = std::any_cast<std::shared_ptr<AllianceWarDefendItemVO>>(&data))
        return *p;
    return nullptr;
}

}

const engine::MethodTable& AllianceWarRallyView::Methods() const
{
    // Several of these names are sent upwards as text by AllianceWarRallyItem, and EndRefreshWait
    // is started by Invoke. Renaming one here without its sender breaks the call.
    static const engine::MethodTable table = engine::MethodTable::Of<AllianceWarRallyView>(ZRContent::Methods(),
        { { "refreshAllianceWarListTransform", &AllianceWarRallyView::refreshAllianceWarListTransform },
            { "clickUnlockItem", &AllianceWarRallyView::clickUnlockItem }, { "clickLockedItem", &AllianceWarRallyView::clickLockedItem },
            { "refreshRallyList", &AllianceWarRallyView::refreshRallyList }, { "EndRefreshWait", &AllianceWarRallyView::EndRefreshWait },
            { "clickDefenseIco", &AllianceWarRallyView::clickDefenseIco },
            { "clickWarRallyItem", &AllianceWarRallyView::clickWarRallyItem }, { "OnClickControl", &AllianceWarRallyView::OnClickControl } });
    return table;
}

void AllianceWarRallyView::Awake()
{
    (void)registered;
    if (auto s = shadow.Get()) {
        engine::Weak<AllianceWarRallyView> self(std::static_pointer_cast<AllianceWarRallyView>(shared_from_this()));
        // The whole slot list acts as a single item for the shadow: top and bottom share the
        // container's y, and the item's height is that of the list. The view is held weakly
        // because these functions are stored in another object.
        const auto top = [self] {
            auto view = self.Get();
            auto container = view ? view->slotContainer.Get() : nullptr;
            return container ? container->LocalPosition().y : 0.0f;
        };
        s->GetTopItemY = top;
        s->GetBottomItemY = top;
        s->GetBottomItemHeight = [self] {
            auto view = self.Get();
            return view ? view->height : 0.0f;
        };
    }
}

void AllianceWarRallyView::initData(const AllianceWarItemPtr& record)
{
    // Stored even when null, which makes the other methods that need a record return early.
    vo = record;
    if (!vo)
        return;
    isAttack = vo->isAttack();
    // The header's parts receive the record inside a std::any, so they must cast it back to this
    // same pointer type.
    if (auto row = header.Get())
        row->BroadcastMessage("initData", std::any(vo));
    const bool control = vo->displayControl();
    ViewEvents::SetActive(btnControl, control);
    if (control)
        ViewEvents::SetText(lblControl, vo->displayControlLabel());
    // Sorted before FillSlots, which pairs slots and members by their order.
    vo->SortMembers();
    FillSlots();
    refreshAllianceWarListTransform();
}

// Also sets the height back to 0, so the shadow does not measure slots that are gone.
void AllianceWarRallyView::ClearSlots()
{
    for (const auto& slot : slots)
        if (auto s = slot.Get())
            engine::SceneObject::DestroyImmediate(s->ObjectPtr());
    slots.clear();
    height = 0;
}

// Matches slots to records by index: live slots are reused, lacking ones are cloned from the
// template and surplus ones destroyed. It sets no positions, which is the work of
// refreshAllianceWarListTransform.
void AllianceWarRallyView::FillSlots()
{
    if (!vo)
        return;
    // Dead entries go first, so each index below stands for a living slot and new copies belong at
    // the end.
    std::erase_if(slots, [](const auto& weak) { return !weak.Get(); });
    const auto records = vo->Rally_Members();
    for (size_t i = 0; i < records.size(); ++i) {
        const auto& r = records[i];
        std::shared_ptr<AllianceWarRallyItem> slot = i < slots.size() ? slots[i].Get() : nullptr;
        if (!slot) {
            auto tmpl = slotTemplate.Get();
            auto parent = slotContainer.Get();
            // Without a template or parent no later record could get a slot either, so the loop
            // ends here.
            if (!tmpl || !tmpl->Object() || !parent)
                break;
            auto copy = engine::SceneObject::Instantiate(*tmpl->Object(), parent);
            slot = copy ? copy->GetComponent<AllianceWarRallyItem>() : nullptr;
            if (!slot)
                break;
            // Clears the placement taken from the template; the layout step sets the real
            // position.
            copy->SetLocalPosition({});
            copy->SetLocalEulerAngles({});
            copy->SetLocalScale({ 1, 1, 1 });
            copy->SetActive(true);
            slots.push_back(slot);
        }
        slot->initData(r->member, r->slot, r->status, r->isAttack);
    }
    // Drops from the back, so the first slots keep their records: five slots for three records
    // lose the last two.
    while (slots.size() > records.size()) {
        if (auto s = slots.back().Get())
            engine::SceneObject::DestroyImmediate(s->ObjectPtr());
        slots.pop_back();
    }
}

// Even indexes go left and odd ones right, each column growing downwards by its own slot heights.
// With heights 100, 210 and 100, slots 0 and 1 sit at y 0 and slot 2 at -100 on the left, so
// opening a slot moves only those below it in the same column.
void AllianceWarRallyView::refreshAllianceWarListTransform()
{
    std::array<float, 2> columnY { 0, 0 };
    for (size_t i = 0; i < slots.size(); ++i) {
        auto slot = slots[i].Get();
        // A skipped slot still uses up its index, so the others stay in their columns.
        if (!slot || !slot->Object())
            continue;
        const size_t column = i % 2;
        const auto was = slot->Object()->LocalPosition();
        slot->Object()->SetLocalPosition({ column == 0 ? 0.0f : slot->bodyWidth, columnY[column], was.z });
        columnY[column] -= slot->SlotHeight();
    }
    height = -columnY[0];
    // Last, since the shadow reads the new height back through the function set in Awake.
    if (auto s = shadow.Get())
        s->UpdateShadow();
}

// Runs the checks in order, the first failure giving its own notice: already in this rally, then
// no slot left. A special rally skips the second check. Only then is the player asked to confirm.
void AllianceWarRallyView::clickUnlockItem()
{
    if (!vo)
        return;
    if (vo->isInRally()) {
        Notice("alert.notice.rally.onlyonemarch");
        return;
    }
    if (!vo->isSpecial() && vo->leftSlot() <= 0) {
        Notice("alert.notice.rally.slot.notforyou");
        return;
    }
    // The alert may outlive the view, so its callback must not keep the view alive.
    engine::Weak<AllianceWarRallyView> self(std::static_pointer_cast<AllianceWarRallyView>(shared_from_this()));
    ZRAlert::Show(ZR::Translate("redconfirm.warning.donating.troops"), ZR::Translate("common.warning"), ZRClient::ALERT_LEVEL::WARNING,
        ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT, ZR::Translate("common.continue"),
        [self] {
            if (auto view = self.Get())
                view->OpenTroopSelection();
        },
        nullptr, ZR::Translate("common.cancel"), ZRAlert::ALIGN_CENTER);
}

// Builds a join march towards the city in the a_ fields, where the rally gathers. The d_ fields
// only decide the target alliance and the campsite flag.
void AllianceWarRallyView::OpenTroopSelection()
{
    if (!vo)
        return;
    auto cell = std::make_shared<ZRClient::MapCellVO>(vo->a_x, vo->a_y, ZRGameVO::kid);
    cell->obj_type = AllianceWarItemVO::CITY;
    cell->obj_id = vo->a_city_id;
    cell->playerId = vo->a_player_id;
    // The march may carry only the room still left: a capacity of 50000 with 30000 troops in gives
    // 20000. It is worked out after the confirmation, so changes to vo made while the alert was
    // open are counted. The minutes are 0, since joining sets no gathering time.
    auto march = std::make_shared<ZRView::MarchVO>(MarchSubType::RALLY_JOIN, cell, vo->GetCapacity() - vo->GetTroopCount(), 0, vo->rallyJobID());
    // For an alliance building the alliance comes from the building's owner field, and for other
    // targets from d_alliance_id.
    march->target_alliance_id = vo->d_objtype == AllianceWarItemVO::ALLIANCE_BUILDING ? vo->d_building_owner_alliance_id : vo->d_alliance_id;
    march->isRallyAllianceCamp = vo->d_objtype == AllianceWarItemVO::ALLIANCE_CAMPSITE;
    ZRFrameManager::Open(WindowID::SELECT_TROOPS, ContentID::SELECT_TROOP_LIST, std::any(march), WindowStyle::POP_BIG_WINDOW);
}

void AllianceWarRallyView::clickLockedItem()
{
    if (!vo)
        return;
    // Checked before the item window opens, so no unlock item is spent on a rally that has no room
    // for more troops.
    if (vo->GetTroopCount() >= vo->GetCapacity()) {
        Notice("alert.notice.war.troop.maximum");
        return;
    }
    auto quick = QuickWindow::instance.Get();
    if (!quick)
        return;
    // Carries the rally and the way back: the reply to the unlock reaches OnUnlockSlotHandler if
    // the view still exists.
    auto target = std::make_shared<RallyAttackLockedItem>();
    target->rallyVO = vo;
    engine::Weak<AllianceWarRallyView> self(std::static_pointer_cast<AllianceWarRallyView>(shared_from_this()));
    target->callback = [self](const ZRServer::WarRallUnlockSlotResponseVO& reply) {
        if (auto view = self.Get(); view && view->OnUnlockSlotHandler)
            view->OnUnlockSlotHandler(reply);
    };
    quick->TopWindow::Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT),
        std::any(std::make_shared<GetAndUseItemData>(std::vector<int32_t> { UNLOCK_ITEM }, std::any(target), std::string(), nullptr, nullptr, nullptr)));
}

// Slots whose time is up call this every second, so the requests have to be held back.
// refreshAsking blocks while a request runs and refreshWaiting during the pause after it.
void AllianceWarRallyView::refreshRallyList()
{
    if (refreshAsking || refreshWaiting) {
        // An ask during the pause is only remembered. It tells EndRefreshWait that the slots still
        // want new data, so the longer delay is kept.
        refreshAskedInWait = refreshAskedInWait || refreshWaiting;
        return;
    }
    if (!OnRefreshRallyListHandler)
        return;
    // Set before the handler runs, because the handler may call back at once, as it does without a
    // NetProxy. Set afterwards, the flag would stay true and block all later refreshes.
    refreshAsking = true;
    engine::Weak<AllianceWarRallyView> self(std::static_pointer_cast<AllianceWarRallyView>(shared_from_this()));
    OnRefreshRallyListHandler([self] {
        auto view = self.Get();
        if (!view || view->IsDestroyed())
            return;
        view->refreshAsking = false;
        view->refreshWaiting = true;
        view->refreshAskedInWait = false;
        // The current delay is read before Lengthen, so the growth applies to the next pause.
        view->Invoke("EndRefreshWait", static_cast<float>(view->refreshDelay.Wait()));
        view->refreshDelay.Lengthen();
    });
}

// Sends no request itself. If a slot is still due, its next tick asks again, and the pause after
// that one uses the grown delay.
void AllianceWarRallyView::EndRefreshWait()
{
    refreshWaiting = false;
    // Nobody asked meanwhile: the next ask is a new one, without the grown delay.
    if (!refreshAskedInWait)
        refreshDelay.Reset();
    refreshAskedInWait = false;
}

void AllianceWarRallyView::clickDefenseIco(const std::any& position)
{
    // Takes the coordinates as an array of two or a vector of at least two; other data is ignored.
    std::optional<std::array<int32_t, 2>> at;
    if (const auto* a = std::any_cast<std::array<int32_t, 2>>(&position))
        at = *a;
    else if (const auto* v = std::any_cast<std::vector<int32_t>>(&position); v && v->size() >= 2)
        at = std::array<int32_t, 2> { (*v)[0], (*v)[1] };
    if (!at)
        return;
    if (auto scene = SceneProxy::Instance())
        scene->GoToMap((*at)[0], (*at)[1], -1, true, nullptr);
}

// On a defended rally the button offers reinforcement, and on an attack it cancels after a
// confirmation.
void AllianceWarRallyView::OnClickControl()
{
    if (!vo)
        return;
    if (!isAttack) {
        if (OnReinforceHandler)
            OnReinforceHandler();
        return;
    }
    engine::Weak<AllianceWarRallyView> self(std::static_pointer_cast<AllianceWarRallyView>(shared_from_this()));
    ZRAlert::Show(ZR::Translate("alert.notice.cancel.war.rally"), "", ZRClient::ALERT_LEVEL::NOTICE,
        ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT, ZR::Translate("common.yes"),
        [self] {
            // The view and its record are looked up again, since both may have changed while the
            // alert was open.
            auto view = self.Get();
            if (!view || !view->vo)
                return;
            const int64_t job = view->vo->job_id();
            // Without a positive job id there is no march to cancel, so the button stays usable.
            if (job <= 0)
                return;
            // Disabled before the request to stop a second cancel. A success closes the view,
            // while a refusal enables the button again.
            if (auto button = view->btnControl.Get())
                button->SetIsEnabled(false);
            if (view->OnCancelRallyHandler)
                view->OnCancelRallyHandler(job);
        },
        nullptr, ZR::Translate("common.no"), ZRAlert::ALIGN_CENTER);
}

// Works by exclusion: a target type other than these four counts as a city. Without a record the
// answer is false.
bool AllianceWarRallyView::IsCityTarget() const
{
    if (!vo)
        return false;
    const auto t = vo->d_objtype;
    return t != AllianceWarItemVO::THRONE && t != AllianceWarItemVO::THRONE_TOWER && t != AllianceWarItemVO::ALLIANCE_BUILDING
        && t != AllianceWarItemVO::ALLIANCE_CAMPSITE;
}

// Called when the troop window opens and closes. The castle comes back only for a city target, so
// closing that window does not put one on a throne or building.
void AllianceWarRallyView::ShowHeaderCastle(bool shown)
{
    auto row = header.Get();
    auto castle = row ? row->GetComponentInChildren<UICastleSlot>(true) : nullptr;
    ViewEvents::SetActive(castle, shown && IsCityTarget());
}

ZR::MVC::NotificationInterests AllianceWarRallyViewMediator::ListNotificationInterests()
{
    // The handlers hold a raw pointer to this mediator, so they must not be called after it is
    // gone. The two window handlers react to the troop window alone.
    return {
        { RallyStatusNotication::UPDATE_RALLY_NOTIFACTION, [this](const ZR::MVC::NotificationPtr&) { FollowList(); } },
        { ShowFrameNotication::NAME,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto f = std::dynamic_pointer_cast<ShowFrameNotication>(n);
                if (auto view = View(); view && f && f->ID == WindowID::SELECT_TROOPS)
                    view->ShowHeaderCastle(false);
            } },
        { CloseWindowNotication::NAME,
            [this](const ZR::MVC::NotificationPtr& n) {
                auto f = std::dynamic_pointer_cast<CloseWindowNotication>(n);
                if (auto view = View(); view && f && f->ID == WindowID::SELECT_TROOPS)
                    view->ShowHeaderCastle(true);
            } },
    };
}

void AllianceWarRallyViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = View();
    if (!view)
        return;
    // The handlers are stored in the view itself, so a shared pointer in them would form a cycle
    // and the view would never be freed.
    std::weak_ptr<AllianceWarRallyView> weak = view;
    // The same function is given for both outcomes, and is called directly without a NetProxy.
    // Otherwise refreshAsking would stay set and the list would not refresh again.
    view->OnRefreshRallyListHandler = [](std::function<void()> over) {
        if (auto net = NetProxy::Instance())
            net->OnGetHallofwarRallyList(over, over);
        else if (over)
            over();
    };
    view->OnCancelRallyHandler = [weak](int64_t jobId) {
        auto net = NetProxy::Instance();
        if (!net)
            return;
        // The job is identified by its id; the other fields keep their defaults.
        auto job = std::make_shared<ZRClient::Worker>();
        job->id = jobId;
        net->OnMarchCallBack(
            job, 0, 0, 0,
            [weak] {
                if (auto view = weak.lock())
                    view->Close();
            },
            [weak] {
                // Refused: the view stays open and the cancel may be tried again.
                auto view = weak.lock();
                if (auto button = view ? view->btnControl.Get() : nullptr)
                    button->SetIsEnabled(true);
            });
    };
    // Describes the defender by the d_ fields and uses the middle of the map cell as the local
    // position.
    view->OnReinforceHandler = [weak] {
        auto view = weak.lock();
        auto alliance = AllianceProxy::Instance();
        if (!view || !view->vo || !alliance)
            return;
        auto cell = std::make_shared<ZRClient::MapCellVO>();
        cell->playerId = view->vo->d_player_id;
        cell->obj_id = view->vo->d_obj_id;
        cell->obj_type = view->vo->d_objtype;
        cell->localX = ZRClient::MapVO::MIDDLE.x;
        cell->localY = ZRClient::MapVO::MIDDLE.y;
        alliance->ReinforcePlayer(cell);
    };
    view->OnUnlockSlotHandler = [weak](const ZRServer::WarRallUnlockSlotResponseVO& reply) {
        // Resources and items belong to the player, so they are updated even when the view has
        // been closed. Only the steps after the check below need a visible view.
        if (reply.player_resource)
            if (auto player = PlayerProxy::Instance())
                player->SeedResource(*reply.player_resource);
        if (reply.item)
            if (auto items = ItemProxy::Instance())
                items->ChangePlayerItems(*reply.item);
        auto view = weak.lock();
        if (!view || !view->vo || !view->Object() || !view->Object()->ActiveInHierarchy())
            return;
        // Seeded first, as FillSlots reads the members from vo, and the layout then needs the
        // filled slots.
        view->vo->SeedUnlockSlot(reply);
        view->FillSlots();
        view->refreshAllianceWarListTransform();
    };
}

// Destroys the slots and drops the handlers before the base class lets go of the view.
void AllianceWarRallyViewMediator::OnRemove()
{
    if (auto view = View()) {
        view->ClearSlots();
        view->OnRefreshRallyListHandler = nullptr;
        view->OnCancelRallyHandler = nullptr;
        view->OnReinforceHandler = nullptr;
        view->OnUnlockSlotHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void AllianceWarRallyViewMediator::OnCreate(const std::any& data)
{
    auto view = View();
    if (!view)
        return;
    auto record = RecordOf(data);
    if (!record) {
        ZRLog::PrintfError("AllianceWarRallyView: the data is no war list record");
        return;
    }
    SetTitle(record->title());
    // A new record starts with fresh slots; reused ones would carry over the open state of another
    // rally's members.
    view->ClearSlots();
    view->initData(record);
}

// Looks for the shown rally in the new list by its starting city and target object, since the list
// holds new entries. A match updates the view; with no match, or no list at all, the rally is
// treated as over and the view closes. A hidden view is left alone.
void AllianceWarRallyViewMediator::FollowList()
{
    auto view = View();
    if (!view || !view->vo || !view->Object() || !view->Object()->ActiveInHierarchy())
        return;
    auto alliance = AllianceProxy::Instance();
    const auto& reply = alliance ? alliance->RallyListResponse() : nullptr;
    const auto& record = *view->vo;
    if (reply && view->isAttack && reply->rally_attack) {
        for (const auto& entry : *reply->rally_attack)
            if (entry.a_city_id == record.a_city_id && entry.d_obj_id == record.d_obj_id) {
                // Seeded in place, so holders of the same record see the new data too, and
                // initData keeps the existing slots.
                view->vo->Seed(std::any(entry));
                view->initData(view->vo);
                return;
            }
    } else if (reply && !view->isAttack && reply->rally_defend) {
        for (const auto& entry : *reply->rally_defend)
            if (entry.a_city_id == record.a_city_id && entry.d_obj_id == record.d_obj_id) {
                view->vo->Seed(std::any(entry));
                view->initData(view->vo);
                return;
            }
    }
    view->Close();
}

// The view can stand in its own dialog, which is hidden, or as a page inside another window, which
// then goes back one step and stays open to its earlier content.
void AllianceWarRallyView::Close()
{
    auto window = this->window.Get();
    if (!window)
        return;
    if (window->id == WindowID::ALLIANCEWARRALLYVIEW_DIALOG) {
        if (auto frames = ZRFrameManager::Instance())
            frames->Hide(window->id);
    } else {
        window->OnBack();
    }
}
