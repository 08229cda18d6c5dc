/*
 * Shows one builder slot and keeps the job or rental record it stands for in worker. AddWorker
 * puts a job on the button and RemoveWorker takes it off through Drop, while ActivePayWorker
 * starts a rental, which checkPayTime ends once the server time has passed its life_time. Two
 * repeating calls run beside these, one for the free tag of a building job and one for the
 * rental's end. A rental record stays held after its job is done, but an ordinary job is let go.
 */
#include "game/hud/BuildingWorkerBar.h"
#include "ui/widgets/ViewEvents.h"
#include "core/time/Settings.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Animator.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/city/CityProxy.h"
#include <algorithm>
#include <cctype>
#include <string>

namespace {

constexpr char CHECK_PAY[] = "checkPayTime";
constexpr char REFRESH[] = "refreshBuildingWork";

}

void BuildingWorkerBar::Awake()
{
    if (auto tag = free.Get()) {
        std::string text = ZR::Translate("common.free");
        // The lambda takes an unsigned char because toupper is undefined for negative values,
        // which the bytes of non-ASCII text can be where char is signed.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        tag->SetText(text);
    }
    if (auto a = animator.Get())
        a->SetEnabled(false);
    if (auto label = lblTime.Get())
        label->SetText("");
}

void BuildingWorkerBar::AddWorker(const ZRClient::WorkerPtr& job)
{
    if (!job)
        return;
    worker = job;
    if (auto label = lblTime.Get()) {
        ViewEvents::SetActive(label->Object(), true);
        // The time text is written only by this call; the repeating refresh deals with the free
        // tag, so the text moves on only when the job is added again.
        label->SetText(Formatter::FormatTime(job->Lefttime(), false));
    }
    ViewEvents::SetActive(sleepingAnimation, false);
    // An animator already running is left alone: its object may be hidden under the free tag, and
    // a repeated call for the same job must not bring it back.
    if (auto a = animator.Get(); a && !a->Enabled()) {
        a->SetEnabled(true);
        ViewEvents::SetActive(a->Object(), true);
    }
    if (job->type == WorkerType::BUILDING && !IsInvoking(REFRESH))
        InvokeRepeating(REFRESH, 0, PERIOD);
}

void BuildingWorkerBar::RemoveWorker(const ZRClient::WorkerPtr& job)
{
    // Jobs are matched by id and not by pointer, so another record of the same job also clears the
    // button, while one for another slot does nothing.
    if (!worker || !job || worker->id != job->id)
        return;
    Drop(job);
}

void BuildingWorkerBar::Drop(const ZRClient::WorkerPtr& job)
{
    // A rented builder keeps its record, since checkPayTime still needs its life_time, and it goes
    // to sleep only while the rental lasts.
    if (job->isPayBuildingWorker()) {
        if (Settings::ServerTime() < job->life_time)
            ViewEvents::SetActive(sleepingAnimation, true);
    } else {
        worker = nullptr;
        ViewEvents::SetActive(sleepingAnimation, true);
    }
    if (auto label = lblTime.Get())
        label->SetText("");
    if (auto a = animator.Get()) {
        if (auto* o = a->Object()) {
            // The free tag may have hidden this object, so it is shown again before its pose is
            // set and the animator stops.
            ViewEvents::SetActive(o, true);
            o->SetLocalEulerAngles({ 90, 0, 0 });
        }
        a->SetEnabled(false);
    }
    ViewEvents::SetActive(free, false);
    CancelInvoke(REFRESH);
}

void BuildingWorkerBar::ActivePayWorker(const ZRClient::WorkerPtr& record, bool isPlay)
{
    if (!record) {
        ViewEvents::SetActive(sleepingAnimation, false);
        ViewEvents::SetActive(activie_effect, true);
        return;
    }
    // A rental counts as new when nothing is held or its end moved by at least a second: with 1000
    // remembered, 1000 is not due but 4600 is. This must be worked out before the next two lines
    // overwrite both values.
    const bool due = !worker || record->life_time - last_life_time >= 1;
    worker = record;
    last_life_time = record->life_time;
    if (!IsInvoking(CHECK_PAY))
        InvokeRepeating(CHECK_PAY, 0, PERIOD);
    ViewEvents::SetActive(sleepingAnimation, true);
    if (isPlay && due) {
        // Clearing the flag lets the time label fade in afresh even if an earlier fade has not
        // reported its end.
        isClickPayBuilder = false;
        PlayTweenBuilder();
    }
    ViewEvents::SetActive(activie_effect, false);
}

void BuildingWorkerBar::checkPayTime()
{
    if (!worker || !worker->isPayBuildingWorker()) {
        CancelInvoke(CHECK_PAY);
        return;
    }
    if (worker->life_time >= Settings::ServerTime())
        return;
    // The copy keeps the record at hand for both calls below, whatever happens to the member
    // meanwhile.
    const auto record = worker;
    if (auto city = CityProxy::Instance())
        city->City.RemoveWorker(record);
    Drop(record);
    // Drop leaves a rented record in place, so the expired one is released here.
    worker = nullptr;
    CancelInvoke(CHECK_PAY);
    ViewEvents::SetActive(activie_effect, true);
}

void BuildingWorkerBar::refreshBuildingWork()
{
    if (!worker)
        return;
    const int32_t left = worker->Lefttime();
    // With a free time of 300, 301 seconds left show the builder, 300 show the tag, and 0 shows
    // the builder again.
    const bool freeFinish = left > 0 && left <= CityProxy::getBuildingFreeTime();
    ViewEvents::SetActive(free, freeFinish);
    if (auto a = animator.Get())
        ViewEvents::SetActive(a->Object(), !freeFinish);
}

void BuildingWorkerBar::OnJob()
{
    if (worker && worker->isPayBuildingWorker())
        PlayTweenBuilder();
    OnJobHandler.Raise(worker);
}

void BuildingWorkerBar::PlayTweenBuilder()
{
    if (!worker)
        return;
    if (auto label = lblLifeTime.Get()) {
        label->SetText(ZR::Translate("event.active.time") + "\n" + Formatter::FormatTime(worker->life_time - Settings::ServerTime(), false));
        if (auto bg = lblLifeTimeBg.Get())
            bg->SetDimensions(label->Width() + LIFE_BG_WIDTH_PAD, label->Height() + LIFE_BG_HEIGHT_PAD);
    }
    // The text above is renewed on each call, but a fade still under way is not restarted;
    // OnTweenComplete clears the flag.
    if (isClickPayBuilder)
        return;
    if (auto fade = lblLifeTimeObj.Get()) {
        ViewEvents::SetActive(fade->Object(), true);
        fade->ResetToBeginning();
        fade->PlayForward();
    }
    isClickPayBuilder = true;
}

const engine::MethodTable& BuildingWorkerBar::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<BuildingWorkerBar>(Component::Methods(),
        { { CHECK_PAY, &BuildingWorkerBar::checkPayTime }, { REFRESH, &BuildingWorkerBar::refreshBuildingWork }, { "OnJob", &BuildingWorkerBar::OnJob },
            { "OnTweenComplete", &BuildingWorkerBar::OnTweenComplete } });
    return t;
}

void BuildingWorkerBar::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(lblTime);
    map.Remap(lblLifeTime);
    map.Remap(lblLifeTimeBg);
    map.Remap(lblLifeTimeObj);
    map.Remap(animator);
    map.Remap(free);
    map.Remap(sleepingAnimation);
    map.Remap(activie_effect);
}
