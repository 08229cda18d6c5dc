// The overlay following the timed jobs, and the collections of what buildings made.
#include "content/sound/SoundConstants.h"
#include "content/sound/SoundManager.h"
#include "content/tables/BuildingConstants.h"
#include "core/map/TypeMaps.h"
#include "core/mvc/DefaultNotication.h"
#include "core/utils/Formatter.h"
#include "game/alliance/AllianceHelpProxy.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/BaseBuilding.h"
#include "game/city/City.h"
#include "game/city/CityMediator.h"
#include "game/hud/effects/CollectionEffect.h"
#include "game/hud/Chrome.h"
#include "game/mainscene/MainGame.h"
#include "game/city/CityProxy.h"
#include "game/city/InCityUI.h"
#include "game/city/Slot.h"
#include "game/equip/EquipProxy.h"
#include "game/hud/CircleMenuProxy.h"
#include "game/troops/HospitalProxy.h"
#include "game/troops/TroopProxy.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/widgets/EquipmentDetailData.h"
#include <optional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

using B = BuildingConstants;
using ZRClient::BuildingPtr;
using ZRClient::WorkerPtr;

// The training job kind of a training building: its troop's job, when that job is trained there.
std::optional<WorkerType> TrainingOf(int32_t buildingType)
{
    // The type is mapped to its troop, the troop to its job and the job back to a building type.
    // If that round trip ends on another building, the one asked about trains nothing itself and
    // gets no kind. OnCollectHandler uses this answer to pick the training branch.
    const int32_t job = Utils::TroopType2WorkerType(Utils::BuildingType2TroopType(buildingType));
    if (Utils::WorkerType2BuildingType(job) != buildingType)
        return std::nullopt;
    return static_cast<WorkerType>(job);
}

// Both ends count, and the test relies on the resource buildings having consecutive numbers from
// FARM to MINE. A type numbered between them would be collected as a resource building too.
bool IsResource(int32_t type) { return type >= static_cast<int32_t>(B::FARM) && type <= static_cast<int32_t>(B::MINE); }

void HideMenu(int32_t slot)
{
    if (auto menus = CircleMenuProxy::Instance())
        menus->HideMenu(slot);
}

// The slot is handed on unchecked; the callers here test it first.
void Bar(InCityUI& overlay, const std::shared_ptr<Slot>& slot, const ZRClient::Worker& job)
{
    overlay.ShowProgressBar(slot, job.percent(), Formatter::FormatTime(job.Lefttime(), false), std::string(job.workerico()));
}

// Without the alliance help model nothing can be asked for: as if it had been.
void AllianceHelp(InCityUI& overlay, const std::shared_ptr<Slot>& slot, const WorkerPtr& job, const std::function<void()>& callback)
{
    // The job must not be null. The callback runs at once when help has already been sent or the
    // model is absent; when the help mark is put up instead, the callback is dropped and not kept
    // for later.
    auto help = AllianceHelpProxy::Instance();
    if (!help || help->HaveSendHelp(*job)) {
        overlay.RemoveHelpFinal(job->id);
        if (callback)
            callback();
        return;
    }
    overlay.ShowHelp(slot, job);
}

// A job still running: busy and not past its end.
bool Running(const WorkerPtr& job) { return job && job->isBusy() && !job->ReachEndTime(); }

}

// Without an overlay or a job nothing happens, and the callback does not run either.
void CityMediator::ShowAllianceHelp(const std::shared_ptr<Slot>& slot, const WorkerPtr& job, const std::function<void()>& callback)
{
    auto overlay = Overlay();
    if (overlay && job)
        AllianceHelp(*overlay, slot, job, callback);
}

// Redraws the slots of the buildings under work, then lets DoingWork put up their bars at once.
void CityMediator::StartWork()
{
    auto city = City();
    auto proxy = CityProxy();
    if (city && proxy)
        for (const auto& job : proxy->GetBusyBuildWorkers())
            if (job && job->buildingWorker)
                if (auto slot = VisibleSlot(job->buildingWorker->slot))
                    city->UpdateSlot(slot, job->buildingWorker->b_type, job->buildingWorker->to_level - 1, ZRClient::BuildingState::Building, false);
    DoingWork();
}

// One pass over the running jobs that brings bars, help marks and free flags up to date. It is
// written to be repeated: a job without a slot is just skipped and gets its bar in a later pass,
// once its slot can be found.
void CityMediator::DoingWork()
{
    auto overlay = Overlay();
    auto proxy = CityProxy();
    if (!Shown() || !overlay || !proxy)
        return;
    for (const auto& job : proxy->GetTrainWorkers()) {
        // A job past its end gets no bar here, so the bar that ArrivalWork took down does not come
        // back while the troops wait to be collected.
        if (!Running(job))
            continue;
        if (auto slot = SlotOf(BuildingOfType(Utils::WorkerType2BuildingType(static_cast<int32_t>(job->type)))))
            Bar(*overlay, slot, *job);
    }
    if (const auto job = proxy->getHospitalWorker(); Running(job))
        if (auto slot = SlotOf(BuildingOfType(static_cast<int32_t>(B::HOSPITAL)))) {
            Bar(*overlay, slot, *job);
            AllianceHelp(*overlay, slot, job, nullptr);
        }
    if (const auto job = proxy->getEquipCraftWorker(); Running(job))
        if (auto slot = SlotOf(BuildingOfType(static_cast<int32_t>(B::BLACKSMITH))))
            Bar(*overlay, slot, *job);
    // Research is tested for being busy alone. Unlike the jobs above, it is still drawn after its
    // end time for as long as it stays busy.
    if (const auto job = proxy->GetResearchWorker(); job && job->isBusy())
        if (auto slot = SlotOf(BuildingOfType(static_cast<int32_t>(B::COLLEGE)))) {
            Bar(*overlay, slot, *job);
            AllianceHelp(*overlay, slot, job, nullptr);
        }
    for (const auto& job : proxy->GetBusyBuildWorkers()) {
        if (!job || !job->buildingWorker)
            continue;
        // A build job names its slot itself, since several buildings can share one type and a
        // lookup by type could not tell them apart.
        auto slot = VisibleSlot(job->buildingWorker->slot);
        if (!slot)
            continue;
        Bar(*overlay, slot, *job);
        // The free flag keeps both and outlives this call: they hold nothing of the mediator.
        engine::Weak<InCityUI> weakOverlay(overlay);
        engine::Weak<Slot> weakSlot(slot);
        // The first callback puts up the help mark for this job, the second takes it down. The job
        // is held by a shared pointer and so stays valid for the flag, while a vanished overlay
        // turns both callbacks into no-ops.
        overlay->ShowFree(
            slot, job,
            [weakOverlay, weakSlot, job] {
                if (auto o = weakOverlay.Get())
                    AllianceHelp(*o, weakSlot.Get(), job, nullptr);
            },
            [weakOverlay, id = job->id] {
                if (auto o = weakOverlay.Get())
                    o->RemoveHelpFinal(id);
            });
    }
}

// Handles jobs whose result has to be collected: training, hospital and crafting. The bar gives
// way to a collect flag, then a toaster tells of the end. Other kinds leave early; research,
// building and castle fire are closed by FinishWork.
void CityMediator::ArrivalWork(const WorkerPtr& job)
{
    auto overlay = Overlay();
    if (!Shown() || !overlay || !job)
        return;
    BuildingPtr building;
    if (job->IsTrainWorker())
        building = BuildingOfType(Utils::WorkerType2BuildingType(static_cast<int32_t>(job->type)));
    else if (job->type == WorkerType::HOSPITAL)
        building = BuildingOfType(static_cast<int32_t>(B::HOSPITAL));
    else if (job->type == WorkerType::EQUIPMENT)
        building = BuildingOfType(static_cast<int32_t>(B::BLACKSMITH));
    else
        return;
    if (!building)
        return;
    // A missing slot does not end the call: bar and flag are skipped, but the help mark, the
    // toaster and the menu are still dealt with.
    auto slot = SlotOf(building);
    if (slot)
        overlay->RemoveProgressBar(slot);
    if (job->type == WorkerType::HOSPITAL)
        overlay->RemoveHelpFinal(job->id);
    // A repeated arrival stops here once the flag stands, so the toaster is not shown a second
    // time for the same result.
    if (overlay->HaveCollectFlag(building))
        return;
    // The crafted class reads as none without its payload.
    const int32_t equipType = job->type == WorkerType::EQUIPMENT && job->equipWorker ? job->equipWorker->equip_type : 0;
    if (slot)
        overlay->ShowResource(slot, building, equipType);
    // The overlay lists this building among the removed flags, so there is no toaster and an open
    // menu stays open.
    if (overlay->isRemoveCollectContains(building->id))
        return;
    if (job->IsTrainWorker()) {
        if (auto troops = TroopProxy::Instance(); troops && job->troopWorker)
            troops->ShowTrainFinishToaster(*job->troopWorker);
    } else if (job->type == WorkerType::HOSPITAL) {
        // The toaster gets one sum over all troop types: 30 of one and 12 of another give 42.
        // HaveHospitalTroops comes before the payload and its list are dereferenced; without
        // troops the count stays 0.
        int32_t count = 0;
        if (job->HaveHospitalTroops())
            for (const auto& [type, n] : *job->hospitalWorker->troop_list)
                count += n;
        if (auto hospital = HospitalProxy::Instance())
            hospital->showHospitalFinishToaster(count);
    } else {
        // Leaves before HideMenu as well: without the payload there is no class to announce, and
        // the menu stays.
        if (!job->equipWorker)
            return;
        if (auto equip = EquipProxy::Instance())
            equip->showEquipFinishToaster(equipType);
    }
    HideMenu(building->slot);
}

// Closes jobs that leave nothing to collect. The order of the tests matters: research is told by
// its type, then a job carrying a building payload is taken as a build job whatever its type, and
// castle fire comes last. A job matching none of them changes nothing.
void CityMediator::FinishWork(const WorkerPtr& job)
{
    auto overlay = Overlay();
    if (!Shown() || !overlay || !job)
        return;
    if (job->type == WorkerType::RESEARCH) {
        const auto college = BuildingOfType(static_cast<int32_t>(B::COLLEGE));
        if (!college)
            return;
        if (auto slot = SlotOf(college))
            overlay->RemoveProgressBar(slot);
        overlay->RemoveHelpFinal(job->id);
        HideMenu(college->slot);
    } else if (job->buildingWorker) {
        if (auto slot = VisibleSlot(job->buildingWorker->slot))
            overlay->RemoveProgressBar(slot);
        // The help mark and free flag go by job id and the menu by slot number, so they are
        // cleared even when the slot is not visible and no bar could be removed.
        overlay->RemoveHelpFinal(job->id);
        overlay->RemoveFreeFinal(job->id);
        HideMenu(job->buildingWorker->slot);
    } else if (job->type == WorkerType::CASTLE_FIRE) {
        const auto castle = CityProxy() ? CityProxy()->City.getCastleBuilding() : nullptr;
        if (!castle)
            return;
        overlay->RemoveResource(castle);
        overlay->RemoveHelpFinal(job->id);
    }
}

// Covers training and crafting; other kinds return untouched, without being set idle.
void CityMediator::CancelWork(const WorkerPtr& job)
{
    if (!job)
        return;
    BuildingPtr building;
    if (job->IsTrainWorker())
        building = BuildingOfType(Utils::WorkerType2BuildingType(static_cast<int32_t>(job->type)));
    else if (job->type == WorkerType::EQUIPMENT)
        building = BuildingOfType(static_cast<int32_t>(B::BLACKSMITH));
    else
        return;
    if (auto overlay = Overlay(); overlay && building)
        if (auto slot = SlotOf(building))
            overlay->RemoveProgressBar(slot);
    // Reached without an overlay, a building or a slot too, so the job is released even while the
    // city is not drawn.
    job->Idle();
}

void CityMediator::ShowResource(const std::vector<int64_t>& buildList)
{
    auto overlay = Overlay();
    auto proxy = CityProxy();
    if (!Shown() || !overlay || !proxy)
        return;
    // The busy jobs are read once for the whole list. A building one of them works on gets no
    // collect flag, which leaves its slot to the progress bar.
    const auto building = proxy->GetBusyBuildWorkers();
    for (const int64_t id : buildList) {
        const bool underWork = std::any_of(building.begin(), building.end(), [id](const WorkerPtr& w) { return w && w->buildingWorker && w->buildingWorker->b_id == id; });
        if (underWork)
            continue;
        const auto b = proxy->City.FindBuildingById(id);
        if (!b)
            continue;
        // The flag and the building's own collect state are set together; without a slot neither
        // is.
        if (auto slot = SlotOf(b)) {
            overlay->ShowResource(slot, b, 0);
            b->ShowCollectResource();
        }
    }
}

// Takes the flag down at once, then asks the server in the way the building's type calls for. Each
// path after RemoveResource has to settle the pending mark: RemoveResourceFinal on success,
// ShowResourceFinal through restore on an error or through unpend when no request goes out. A new
// branch must do the same. unpend holds references to locals, so it may be used during this call
// but not handed to a request.
void CityMediator::OnCollectHandler(const BuildingPtr& building)
{
    auto overlay = Overlay();
    auto proxy = CityProxy();
    if (!building || !overlay || !proxy)
        return;
    auto slot = SlotOf(building);
    overlay->RemoveResource(building);
    auto net = NetProxy::Instance();
    // The answer may come after the city's interface is gone, so the callbacks hold overlay and
    // slot weakly. The building is held firmly, as its record is needed to settle the mark.
    engine::Weak<InCityUI> weakOverlay(overlay);
    engine::Weak<Slot> weakSlot(slot);
    const auto restore = [weakOverlay, building](const NetProxy::Error&) {
        if (auto o = weakOverlay.Get())
            o->ShowResourceFinal(building);
    };
    // Where nothing is asked, the mark goes at once: the next tick shows the flag again.
    const auto unpend = [&overlay, &building] { overlay->ShowResourceFinal(building); };
    const int32_t type = building->type_id;
    // Tested before the single types, because the training buildings, walls included, are known by
    // their job and not by a list of types.
    if (const auto kind = TrainingOf(type)) {
        WorkerPtr job;
        for (const auto& w : proxy->GetTrainWorkers())
            if (w && w->type == *kind) {
                job = w;
                break;
            }
        if (!job || !net)
            return unpend();
        const bool traps = type == static_cast<int32_t>(B::WALLS);
        // The counts are copied before the request, since the live list may have changed when the
        // answer comes. With 100 in the copy and 130 in the list, the animation has both ends of
        // the gain of 30. The shared pointer keeps the copy until then.
        auto before = std::make_shared<std::map<int32_t, int32_t>>(traps ? proxy->getAllTraps() : proxy->getAllTroops());
        net->OnTrainCollect(
            job->id,
            [weakOverlay, weakSlot, building, before, traps] {
                auto o = weakOverlay.Get();
                // The model is looked up again at the time of the answer, so the list passed as
                // the new state is the current one.
                auto city = CityProxy::Instance();
                if (!o)
                    return;
                o->RemoveResourceFinal(building);
                if (city)
                    o->ShowTroopCollectAni(weakSlot.Get(), before.get(), traps ? &city->City.traps : &city->City.troops);
            },
            restore);
        return;
    }
    if (type == static_cast<int32_t>(B::BLACKSMITH)) {
        auto equip = EquipProxy::Instance();
        // A full store is checked before the job: the unlock prompt opens, no request is sent and
        // the finished piece stays in the blacksmith.
        if (equip && equip->isEquipmentSlotFull()) {
            EquipProxy::showStorageboxSlotUnlock();
            return unpend();
        }
        const auto job = proxy->getEquipCraftWorker();
        // Collecting needs a job that is still busy and past its end. An idle job has nothing to
        // hand over, and a running one is not finished.
        if (!job || !job->isBusy() || !job->ReachEndTime() || !net)
            return unpend();
        if (auto* player = SoundManager::Find())
            player->PlaySound(SoundConstants::BUILDING_LEVELUP);
        net->OnEquipmentCollect(
            job->id,
            [weakOverlay, building](int64_t equipId) {
                auto o = weakOverlay.Get();
                auto equips = EquipProxy::Instance();
                // The piece is looked up by the id in the answer. If the model does not hold it,
                // the dialog is left out but the mark below is still settled.
                if (auto piece = equips ? equips->getPlayerEquipVO(equipId) : nullptr) {
                    EquipmentDetailData detail;
                    detail.equipVO = piece;
                    detail.type = 1;
                    if (auto frames = ZRFrameManager::Instance())
                        frames->Show("equip_detail_dialog", "equip_detail_content", detail, "transformwindow");
                }
                // The server has handed the piece over either way: a mark left behind would
                // keep the blacksmith's flag away for good.
                if (o)
                    o->RemoveResourceFinal(building);
            },
            restore);
        return;
    }
    if (type == static_cast<int32_t>(B::HOSPITAL)) {
        const auto job = proxy->getHospitalWorker();
        if (!job || !job->isBusy() || !job->ReachEndTime() || !net)
            return unpend();
        // Healed troops return to the city's troops, so the copy is of those and not of the
        // hospital.
        auto before = std::make_shared<std::map<int32_t, int32_t>>(proxy->getAllTroops());
        net->OnHospitalCollect(
            job->id,
            [weakOverlay, weakSlot, building, before] {
                auto o = weakOverlay.Get();
                auto city = CityProxy::Instance();
                if (!o)
                    return;
                o->RemoveResourceFinal(building);
                if (city)
                    o->ShowTroopCollectAni(weakSlot.Get(), before.get(), &city->City.troops);
            },
            restore);
        return;
    }
    if (!IsResource(type))
        return unpend();
    if (!net)
        return unpend();
    // The icons fly and the store empties only once the server has taken the collection: a
    // refused one leaves the amount and the flag as they were.
    net->OnResourceCollect(
        *building,
        [weakOverlay, building] {
            // The hook gets the building while its amount is still there; CollectResource empties
            // it next, and the notice follows so that listeners read the emptied store. None of
            // this needs the overlay, so the model is right even if the interface has gone.
            if (collectionResource)
                collectionResource(building);
            building->CollectResource();
            DefaultNotication::Send(DefaultNotication::COLLECT_RESOURCE_OK);
            if (auto o = weakOverlay.Get())
                o->RemoveResourceFinal(building);
        },
        restore);
}

// Follows the chain from game to chrome to effect; if one link is missing nothing flies, and the
// collection itself is unaffected.
void CityMediator::FlyToHud(const ZRClient::BuildingPtr& building)
{
    auto game = MainGame::Instance();
    auto chrome = game ? game->chrome.Get() : nullptr;
    auto effect = chrome ? chrome->resourceCollectEffect.Get() : nullptr;
    if (effect && building)
        effect->collectionResource(*building);
}
