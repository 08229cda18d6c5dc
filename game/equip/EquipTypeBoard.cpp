/*
 * Runs the smithy's entry board, which leads to the equipment kinds, the sets, the event equipment
 * and the storage, and shows the current crafting job. The mediator's OnCreate calls initData,
 * which sets the silver, the worker panel and the lock on the sets. setWorker starts a
 * once-a-second timer, and UpdateWorkerTime refreshes the panel until the job is over. Clicks open
 * their content in the board's own window and do nothing if that window is gone.
 */
#include "game/equip/EquipTypeBoard.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/Facade.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/city/CityProxy.h"
#include "game/city/MoveSlotNotication.h"
#include "game/city/WorkerNotication.h"
#include "game/equip/EquipBoardInterests.h"
#include "game/equip/EquipHelpPanel.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/EquipRows.h"
#include "game/equip/EquipTypeListData.h"
#include "game/player/PlayerProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/toast/ToasterProxy.h"
#include <exception>
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<EquipTypeBoard, EquipTypeBoardMediator>();

constexpr const char* TIMER = "UpdateWorkerTime";

void Toast(const std::string& key)
{
    if (auto toasts = ToasterProxy::Instance())
        toasts->ShowToaster(ZR::Translate(key), "common_tanhao", 0);
}

void SetText(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

// A table that cannot be read counts as empty, so the player gets the coming-soon message instead
// of an exception.
bool HasSetRows()
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return false;
    try {
        return !gds->equipSetGDS().empty();
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("EquipTypeBoard: the set table: ") + e.what());
        return false;
    }
}

void ShowIn(ZRContent& from, std::string_view content, std::any data)
{
    if (auto w = from.window.Get())
        w->ShowContent(std::string(content), data);
}

}

const engine::MethodTable& EquipTypeBoard::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<EquipTypeBoard>(ZRContent::Methods(),
        { { TIMER, &EquipTypeBoard::UpdateWorkerTime }, { "OnClickKind", &EquipTypeBoard::OnClickKind }, { "OnClickSets", &EquipTypeBoard::OnClickSets },
            { "OnClickEvents", &EquipTypeBoard::OnClickEvents }, { "OnClickStorage", &EquipTypeBoard::OnClickStorage },
            { "OnClickDetails", &EquipTypeBoard::OnClickDetails }, { "OnClickHelp", &EquipTypeBoard::OnClickHelp } });
    return table;
}

void EquipTypeBoard::Awake()
{
    (void)registered;
    ZRContent::Awake();
    // Label k belongs to KINDS[k], so lblKinds needs an entry for every kind.
    for (size_t k = 0; k < KINDS.size(); ++k)
        SetText(lblKinds[k], ZR::Translate(KINDS[k]));
    SetText(lblDetails, ZR::Translate("common.details"));
    SetText(lblStorage, ZR::Translate("storagebox.tab.material"));
    SetText(lblSets, ZR::Translate("common.setequipment"));
    SetText(lblEvents, ZR::Translate("common.event.equipment"));
    if (Object())
        EquipHelpPanel::Make(*Object(), helpContent, btnHelp, "equipment.equipment_type_help.title", "equipment.equipment_type_help.content");
}

std::string EquipTypeBoard::WindowId() const
{
    auto w = window.Get();
    return w ? w->id : std::string();
}

void EquipTypeBoard::initData()
{
    setSilver();
    setWorker();
    // The lock object is on exactly while the sets are locked, the same test that OnClickSets
    // makes.
    if (auto lock = lockSet.Get())
        lock->SetActive(EquipProxy::IsLockEquipSet());
}

void EquipTypeBoard::setSilver()
{
    auto player = PlayerProxy::Instance();
    SetText(lblSilver, player ? player->GetSilver() : std::string("0"));
}

// Gives the name, as a number, of the effect object for a class. EQUIP_OUTER 0 uses the class's
// EQUIP_TYPE, 1 gives 7 and 2 gives 8; a missing class or another value gives 0.
int32_t EquipTypeBoard::EffectKind(int32_t equipClass)
{
    const auto row = EquipRows::Class(equipClass);
    if (!row)
        return 0;
    switch (row->EQUIP_OUTER) {
    case 0:
        return row->EQUIP_TYPE;
    case 1:
        return 7;
    case 2:
        return 8;
    default:
        return 0;
    }
}

// May be called repeatedly: it fetches the worker afresh, and a timer that already runs is left
// alone. Without a busy worker the timer is cancelled at once.
void EquipTypeBoard::setWorker()
{
    auto city = CityProxy::Instance();
    worker = city ? city->getEquipCraftWorker() : nullptr;
    auto panel = craftingPanel.Get();
    if (!worker || !worker->isBusy()) {
        if (panel)
            panel->SetActive(false);
        CancelInvoke(TIMER);
        return;
    }
    if (panel)
        panel->SetActive(true);
    if (worker->equipWorker && worker->Lefttime() > 0)
        if (auto group = effects.Get()) {
            // The worker's equip_type holds a class number, not a kind. A class with EQUIP_OUTER 0
            // and EQUIP_TYPE 3 switches on the child named "3" and the others off; kind 0 leaves
            // all of them off unless a child is named "0".
            const std::string kind = std::to_string(EffectKind(worker->equipWorker->equip_type));
            for (const auto& child : group->Children())
                child->SetActive(child->Name() == kind);
        }
    if (!IsInvoking(TIMER))
        InvokeRepeating(TIMER, 0, 1);
}

// Hides the panel and stops its own timer once the worker, its job or the time left is missing.
void EquipTypeBoard::UpdateWorkerTime()
{
    if (!worker || !worker->equipWorker || worker->Lefttime() <= 0) {
        CancelInvoke(TIMER);
        if (auto panel = craftingPanel.Get())
            panel->SetActive(false);
        return;
    }
    SetText(lblWorkerName, EquipProxy::getEquipName(worker->equipWorker->equip_type));
    SetText(lblWorkerTime, Formatter::FormatTime(worker->Lefttime(), false));
    if (auto bar = workerProgress.Get())
        bar->SetValue(worker->percent());
}

// Takes the job and the content as arguments so that the set list can use it too, with its own
// window.
void EquipTypeBoard::ShowJobClass(const ZRClient::WorkerPtr& job, ZRContent& from)
{
    if (!job || !job->equipWorker)
        return;
    auto gds = GDSManager::Instance();
    if (!gds)
        return;
    try {
        // Opens the first row with the job's class and EQUIP_QUALITY 6, then returns so that no
        // second content is opened. Without such a row nothing happens.
        for (const auto& row : gds->equipmentBuffGDS())
            if (row && row->EQUIP_CLASS == job->equipWorker->equip_type && row->EQUIP_QUALITY == 6) {
                ShowIn(from, ContentID::EQUIP_CRAFTING_CONTENT, EquipProxy::getNewEquipVO(row->EQUIP_ID));
                return;
            }
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("EquipTypeBoard: the equipment table: ") + e.what());
    }
}

// One handler serves all kind buttons and tells them apart by object name: "1" stands for KINDS[0]
// and opens the list with kind 1. Other names are ignored. It depends on UIButton::Current, so it
// only works as part of a button click.
void EquipTypeBoard::OnClickKind()
{
    auto* button = engine::UIButton::Current();
    auto* object = button ? button->Object() : nullptr;
    if (!object)
        return;
    const std::string& name = object->Name();
    for (size_t k = 0; k < KINDS.size(); ++k)
        if (name == std::to_string(k + 1)) {
            ShowIn(*this, ContentID::EQUIP_TYPE_LIST_CONTENT, EquipTypeListData(static_cast<int32_t>(k + 1), EquipMainTypeConstants::NORMAL, 0, {}));
            return;
        }
}

void EquipTypeBoard::OnClickSets()
{
    // The lock is tested before the table, so a locked player is told about the unlocking even
    // when there are no sets.
    if (EquipProxy::IsLockEquipSet()) {
        Toast("toaster.unlock.equip.set");
        return;
    }
    if (!HasSetRows()) {
        Toast("common.comingsoon");
        return;
    }
    // The empty data is enough, as the set list's mediator ignores what it is given and reads the
    // table itself.
    ShowIn(*this, ContentID::EQUIP_SET_LIST_CONTENT, {});
}

void EquipTypeBoard::OnClickEvents()
{
    if (EquipProxy::getActivityEquipList().empty()) {
        Toast("common.comingsoon");
        return;
    }
    ShowIn(*this, ContentID::EQUIP_ACTIVITY_BOARD_CONTENT, {});
}

void EquipTypeBoard::OnClickStorage()
{
    // The board's window is hidden before the switch to the material window.
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(WindowId());
    EquipProxy::switchToMaterialWindow();
}

void EquipTypeBoard::OnClickDetails() { ShowJobClass(worker, *this); }

void EquipTypeBoard::OnClickHelp() { EquipHelpPanel::Open(helpContent, btnHelp); }

std::shared_ptr<EquipTypeBoard> EquipTypeBoardMediator::ActiveView() const
{
    auto view = m_view.lock();
    return view && view->Object() && view->Object()->ActiveInHierarchy() ? view : nullptr;
}

// The window closes even when no blacksmith is found; only the move to the building's slot is left
// out then.
void EquipTypeBoardMediator::CloseToBlacksmith(const std::string& windowId)
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(windowId);
    auto city = CityProxy::Instance();
    if (auto blacksmith = city ? city->FindBlackSmithBuilding() : nullptr)
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<MoveSlotNotication>(blacksmith->slot, MOVE_SECONDS));
}

ZR::MVC::NotificationInterests EquipTypeBoardMediator::ListNotificationInterests()
{
    // Passes a getter instead of the view, so a board that is closed or hidden by the time of a
    // notification comes back as null.
    return EquipBoardInterests<EquipTypeBoard>([this] { return ActiveView(); }, isDoingWork);
}

void EquipTypeBoardMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("building.blacksmith.name"));
    // The title is set even if the view is already gone; only the filling depends on it.
    if (auto view = m_view.lock())
        view->initData();
}
