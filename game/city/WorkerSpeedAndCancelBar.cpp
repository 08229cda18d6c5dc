/*
 * Drives the progress bar of one timed job. UpdateWorker binds the job and its dialog and starts a
 * one-second repeat of UpdateLeftTime, which redraws the texts and the slider until no time is
 * left. The button handlers work on the bound job: OnSpeedUp chooses between alliance help and
 * speed-up items, and OnCancel picks the question and the request by job type. Proxies are looked
 * up when needed, and a missing one ends that step.
 */
#include "game/city/WorkerSpeedAndCancelBar.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/alliance/AllianceHelpProxy.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/city/WorkerProxy.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonVO.h"
#include "game/troops/TroopVO.h"
#include "ui/alert/AlertVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace {

constexpr const char* REFRESH = "UpdateLeftTime";

// Relies on the enum's numbers: BARRACKS to TRAP are 41 to 45, so a new type numbered in that
// range would count as training, while HOSPITAL at 50 does not.
bool IsTraining(WorkerType type) { return type >= WorkerType::BARRACKS && type <= WorkerType::TRAP; }

// Research and healing may be helped by the alliance until help has been asked (or there
// is no alliance to ask).
bool OffersHelp(const ZRClient::Worker& job)
{
    if (job.type != WorkerType::RESEARCH && job.type != WorkerType::HOSPITAL)
        return false;
    auto help = AllianceHelpProxy::Instance();
    return help && !help->HaveSendHelp(job);
}

void SetText(const engine::Weak<engine::UILabel>& label, std::string text)
{
    if (auto l = label.Get())
        l->SetText(std::move(text));
}

std::string BuildingText(const ZRClient::Worker& job)
{
    auto city = CityProxy::Instance();
    if (!job.buildingWorker || !city)
        return {};
    // The job carries only the building's id, so the type name comes from the city; a building not
    // found there leaves the description empty.
    auto building = city->City.FindBuildingById(job.buildingWorker->b_id);
    if (!building)
        return {};
    // The level shown is the one the job leads to: a to_level of 8 puts 8 right after the
    // translated level word.
    return ZR::Translate("building." + building->type_name() + ".name") + " " + ZR::Translate("common.lv") + std::to_string(job.buildingWorker->to_level);
}

std::string TrainingText(const ZRClient::Worker& job)
{
    if (!job.troopWorker)
        return {};
    // A blank record with just the type id set is enough to ask for the troop's name.
    ZRClient::TroopVO troop;
    troop.type_id = job.troopWorker->t_type;
    return troop.name() + " x" + std::to_string(job.troopWorker->t_count);
}

std::string HealingText(const ZRClient::Worker& job)
{
    // Adds up the counts of all troop types: 120 of one and 30 of another show 150. Without a
    // troop list the text shows 0.
    int64_t healed = 0;
    if (job.HaveHospitalTroops())
        for (const auto& [type, count] : *job.hospitalWorker->troop_list)
            healed += count;
    return ZR::Translate("common.hospital.healing_troops_number", { { "num", std::to_string(healed) } });
}

// The confirmation of a cancel; the request goes out on "yes".
void Confirm(std::string_view key, std::function<void()> send)
{
    ZRAlert::Show(ZR::Translate(key), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE,
        ZRClient::AlertVO::CONFIRM_BIT | ZRClient::AlertVO::CANCEL_BIT, ZR::Translate("common.yes"), std::move(send), nullptr, ZR::Translate("common.no"),
        ZRAlert::ALIGN_CENTER);
}

// The request catalogue as it is when the player answers.
void Send(const std::function<void(NetProxy&)>& request)
{
    if (auto net = NetProxy::Instance())
        request(*net);
    else
        ZRLog::PrintfWarning("WorkerSpeedAndCancelBar: no request catalogue; the cancel is not sent");
}

}

const engine::MethodTable& WorkerSpeedAndCancelBar::Methods() const
{
    // The repeat finds the refresh by the first key; the other two are the names WorkerBarTemplate
    // gives to the buttons.
    static const engine::MethodTable t = engine::MethodTable::Of<WorkerSpeedAndCancelBar>(Component::Methods(),
        { { REFRESH, &WorkerSpeedAndCancelBar::UpdateLeftTime }, { "OnSpeedUp", &WorkerSpeedAndCancelBar::OnSpeedUp },
            { "OnCancel", &WorkerSpeedAndCancelBar::OnCancel } });
    return t;
}

void WorkerSpeedAndCancelBar::UpdateWorker(ZRClient::WorkerPtr job, engine::Weak<ZRWindow> dialog, bool autoClose)
{
    // All three fields are stored before the refresh below, which reads the job and, if its time
    // is already over, the close flag and the dialog too.
    worker = std::move(job);
    window = std::move(dialog);
    isAutoClose = autoClose;
    CancelInvoke(REFRESH);
    UpdateLeftTime();
    // A job that was over when bound has been settled: starting the refresh would settle
    // it (and close the dialog) once more.
    if (worker && worker->Lefttime() > 0)
        InvokeRepeating(REFRESH, 0, 1);
}

void WorkerSpeedAndCancelBar::UpdateLeftTime()
{
    if (!worker) {
        CancelInvoke(REFRESH);
        return;
    }
    SetText(lblSpeedup, ZR::Translate(OffersHelp(*worker) ? "common.alliancehelp" : "common.speedup"));
    const int32_t left = worker->Lefttime();
    if (left > 0) {
        UpdateDesc();
        SetText(lblTime, Formatter::FormatTime(left, false));
        if (auto bar = progressBar.Get()) {
            const float percent = worker->percent();
            // With time left, a percent of 1 means the job has no reference duration, and the bar
            // is then drawn empty. Otherwise the value passes through: a resDuration of 200 with
            // 50 seconds left gives (200 - 50) / 200 = 0.75.
            bar->SetValue(std::trunc(percent) == 1 ? 0 : percent);
        }
        return;
    }
    // Reached when no time is left. The repeat is stopped first, so that a later tick does not
    // close the dialog again.
    CancelInvoke(REFRESH);
    // A dragon stage job hides the bar itself, whether or not the dialog is to close.
    if (worker->type == WorkerType::DRAGON_STAGE)
        if (auto* own = Object())
            own->SetActive(false);
    if (isAutoClose)
        if (auto dialog = window.Get())
            if (auto frames = ZRFrameManager::Instance())
                frames->Hide(dialog->id);
}

void WorkerSpeedAndCancelBar::UpdateDesc()
{
    // Cleared before the job is tested, so that an unbound bar keeps no old description.
    SetText(lblDesc, {});
    if (!worker)
        return;
    std::string text;
    if (worker->type == WorkerType::BUILDING)
        text = BuildingText(*worker);
    else if (IsTraining(worker->type))
        text = TrainingText(*worker);
    else if (worker->type == WorkerType::HOSPITAL)
        text = HealingText(*worker);
    else if (worker->type == WorkerType::DRAGON_STAGE)
        // The refresh writes the bare time over it right after.
        SetText(lblTime, ZR::Translate("common.evolving") + ": " + Formatter::FormatTime(worker->Lefttime(), false));
    // Types without a branch above, such as research, end up with an empty description.
    SetText(lblDesc, std::move(text));
}

void WorkerSpeedAndCancelBar::OnSpeedUp()
{
    if (!worker)
        return;
    // Tested again at the press, with the same function that picks the caption; once help has been
    // asked, the press leads to the speed-up items.
    if (OffersHelp(*worker)) {
        if (auto city = CityProxy::Instance())
            city->PressHelpJob(worker);
        return;
    }
    if (auto jobs = WorkerProxy::Instance())
        jobs->SpeedUp(worker);
    else
        ZRLog::PrintfWarning("WorkerSpeedAndCancelBar: no worker proxy; no speed-up for job " + std::to_string(worker->id));
}

void WorkerSpeedAndCancelBar::OnCancel()
{
    if (!worker)
        return;
    // The job as it is now: the dialog may bind another before the player answers.
    const ZRClient::WorkerPtr job = worker;
    // Most requests need just the id, so their callbacks copy it and do not hold the job.
    const int64_t id = job->id;
    switch (job->type) {
    case WorkerType::BUILDING:
        // This request takes the whole job, so the callback shares ownership and keeps it alive
        // until the player answers. Send runs the request before returning, which lets the inner
        // lambda capture by reference.
        Confirm("confirm.notice.building.cancel", [job] { Send([&](NetProxy& net) { net.OnBuildingCancelJob(*job); }); });
        return;
    case WorkerType::RESEARCH:
        Confirm("alert.notice.cancel_research", [id] { Send([id](NetProxy& net) { net.OnCancelResearch(id); }); });
        return;
    case WorkerType::EQUIPMENT:
        Confirm("alert.notice.cancel_equipment", [id] { Send([id](NetProxy& net) { net.OnEquipmentCancelCraft(id); }); });
        return;
    case WorkerType::DRAGON_STAGE:
        Confirm("alert.notice.cancel_dragonstage", [id] {
            auto dragons = DragonProxy::Instance();
            // The dragon is looked up after the yes, since the request needs its type besides the
            // job id; if no dragon has this stage job by then, nothing is sent.
            auto dragon = dragons ? dragons->getStageJobDragonVO(id) : nullptr;
            if (!dragon) {
                ZRLog::Printf("Dont find dragon for stage job:" + std::to_string(id));
                return;
            }
            Send([id, type = dragon->DragonType()](NetProxy& net) { net.OnDragonStageCancel(id, type); });
        });
        return;
    default:
        // The five training types share one request. Any other type left, such as a march or
        // healing, gets no question and no request.
        if (IsTraining(job->type))
            Confirm("alert.notice.cancel_train", [id] { Send([id](NetProxy& net) { net.OnTrainCancel(id); }); });
        return;
    }
}

void WorkerSpeedAndCancelBar::RemapReferences(const engine::ReferenceMap& map)
{
    // Covers the weak references to the widgets and the dialog; a new one in the class needs its
    // own line here.
    map.Remap(btnCancel);
    map.Remap(btnSpeedup);
    map.Remap(lblSpeedup);
    map.Remap(progressBar);
    map.Remap(lblDesc);
    map.Remap(lblTime);
    map.Remap(window);
}
