/*
 * Draws one job as a bar with a caption, an icon and a countdown. Create takes the job, sets the
 * first fill, the bar's sprite and the icon, and arms isInit. From then on Update runs UpdateFill
 * each frame, which works out the fill from server time, evens it out through Smooth and hands the
 * seconds left to UpdateViewState. When the bar is full, isInit drops and FinishHandler is raised,
 * and the bar rests until it is armed again.
 */
#include "game/hud/WorkerBar.h"
#include "content/GDSManager.h"
#include "core/time/Settings.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/Application.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/map/MapTypeConstants.h"
#include "game/march/MarchSubType.h"
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr char GATHER_FILL[] = "lvtiao";
constexpr char MARCH_FILL[] = "lantiao";
constexpr char MARCHING[] = "ico_marching";

// The icon of each march type; a type not listed keeps the icon it has.
const char* MarchIcon(int32_t marchType)
{
    switch (marchType) {
    case 1: case 2: case 3: case 4: case 5: case 9: case 13: case 14: case 15: return MARCHING;
    case 6: return "ico_march_gathering";
    case 7: return "ico_march_reside";
    case 8: case 12: return "ico_march_rallyside";
    case 11: return "ico_march_reinforce";
    default: return nullptr;
    }
}

bool Is(const ZRClient::Worker& job, MarchSubType sub) { return job.sub_type == static_cast<int32_t>(sub); }

// a / b, and 1 (a full bar) where b is 0: a march without a length or a total.
float Ratio(float a, float b) { return b == 0 ? 1.0f : a / b; }

// Seconds from since to now, subtracted before the conversion: a float cannot tell
// server seconds of this era apart.
float Since(int64_t since) { return static_cast<float>(static_cast<int64_t>(Settings::ServerTime()) - since); }

// The gathering rate and total of a march (payload present).
struct Gathering {
    float rate { 0 }, total { 0 };
    float Fill(const ZRClient::Worker& job) const
    {
        const auto& m = *job.marchWorker;
        // What was gathered since the start plus what was already got, over the total. At a rate
        // of 2 with 30 seconds gone, 40 got and a total of 200, this is (60 + 40) / 200 = 0.5.
        return Ratio(rate * Since(job.start_time) + static_cast<float>(m.res_amount_got), total);
    }
};

Gathering GatheringOf(const ZRClient::Worker& job)
{
    const auto& m = *job.marchWorker;
    // An amount of 600 over 300 seconds gives a rate of 2 a second. A duration of 0 gives a rate
    // of 1 through Ratio instead of a division by zero.
    return { Ratio(static_cast<float>(m.res_amount), static_cast<float>(job.duration())), static_cast<float>(m.res_total()) };
}

std::string Coords(const char* key, const ZRClient::MarchWorker& m)
{
    return ZR::Translate(key) + "\nx:" + std::to_string(m.end_x) + " y:" + std::to_string(m.end_y);
}

}

void WorkerBar::Awake()
{
    if (auto icon = icoType.Get())
        icon->SetSpriteName(MARCHING);
}

const engine::MethodTable& WorkerBar::Methods() const
{
    static const engine::MethodTable t =
        engine::MethodTable::Of<WorkerBar>(Component::Methods(), { { "OnClick", &WorkerBar::OnClick }, { "OnButtonClick", &WorkerBar::OnButtonClick } });
    return t;
}

void WorkerBar::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(icoType);
    map.Remap(slider);
    map.Remap(lblProgress);
    map.Remap(sliderbg);
    map.Remap(lblBtn);
    map.Remap(btn);
}

bool WorkerBar::IsAllianceBuildingWorker() const
{
    if (!worker || !Is(*worker, MarchSubType::REINFORCE_RESIDE))
        return false;
    // Callers read marchWorker without a test once this method returns true, so the -1 used for a
    // job without march data must stay different from the building constant.
    const int32_t target = worker->marchWorker ? worker->marchWorker->target_objtype : -1;
    return target == static_cast<int32_t>(MapTypeConstants::ALLIANCE_BUILDING);
}

bool WorkerBar::IsGatheringWorker() const { return worker && Is(*worker, MarchSubType::GATHER); }

int32_t WorkerBar::GetTotalTroop() const
{
    if (!worker || !worker->marchWorker || !worker->marchWorker->troops)
        return 0;
    // Summed in 64 bits and narrowed only on return.
    int64_t total = 0;
    for (const auto& [type, count] : *worker->marchWorker->troops)
        total += count;
    return static_cast<int32_t>(total);
}

void WorkerBar::Create(const ZRClient::WorkerPtr& job)
{
    worker = job;
    // Drops the cached building value, so a new job reads the table again even for the same
    // building type.
    m_baseTypeId.reset();
    // A null job is accepted: the bar keeps its last look, and Update does nothing while worker is
    // null.
    if (!job)
        return;
    float fill = 0;
    const char* sprite = MARCH_FILL;
    // A gathering job without march data falls through to the last branch and gets a plain time
    // bar.
    if (IsGatheringWorker() && job->marchWorker) {
        fill = GatheringOf(*job).Fill(*job);
        sprite = GATHER_FILL;
    } else if (IsAllianceBuildingWorker()) {
        const auto& m = *job->marchWorker;
        const int64_t span = static_cast<int64_t>(m.building_job_end_time) - m.building_job_start_time;
        // Stays full when the job spans less than a second, which also keeps the span from being a
        // zero divisor.
        fill = 1;
        if (span >= 1) {
            const float rate = static_cast<float>(m.building_job_to_value) / static_cast<float>(span);
            fill = Ratio(rate * Since(m.building_job_start_time) + static_cast<float>(m.building_value), BuildingBase(m.building_typeid));
        }
        sprite = GATHER_FILL;
    } else {
        fill = Ratio(Since(job->start_time), static_cast<float>(job->duration()));
    }
    if (auto bg = sliderbg.Get())
        bg->SetSpriteName(sprite);
    // Kept as the last computed fill, which Smooth compares with the next one.
    percent = fill;
    if (auto s = slider.Get())
        s->SetValue(fill);
    isInit = true;
    if (job->marchWorker)
        if (const char* icon = MarchIcon(job->marchWorker->march_type))
            if (auto ico = icoType.Get())
                ico->SetSpriteName(icon);
}

// The building value of the first row of the type; 0 without one.
float WorkerBar::BuildingBase(int32_t typeId)
{
    if (m_baseTypeId == typeId)
        return m_buildingBase;
    // Marked as read before the search, so a type without a row, or a missing manager, is
    // remembered as 0 and the table is not searched again each frame.
    m_baseTypeId = typeId;
    m_buildingBase = 0;
    if (auto gds = GDSManager::Instance())
        for (const auto& row : gds->allianceBuildingGDS())
            if (row && row->ID == typeId) {
                m_buildingBase = static_cast<float>(row->BUILDING_VALUE);
                break;
            }
    return m_buildingBase;
}

void WorkerBar::Update()
{
    if (isInit && worker)
        UpdateFill();
}

float WorkerBar::Smooth(float f, float scale, float rate)
{
    // Between two ticks of the server clock f stays the same, so the bar is moved on by frame time
    // at the job's rate. With f 0.5, scale 100 and rate 1, a quarter of a second later it shows
    // (50 + 0.25) / 100 = 0.5025.
    if (std::abs(static_cast<double>(percent) - static_cast<double>(f)) < SAME_FILL) {
        passedTime += engine::Time::DeltaTime();
        return Ratio(f * scale + rate * passedTime, scale);
    }
    // The server value moved: it replaces the estimate, and the frame time counts from zero again.
    passedTime = 0;
    percent = f;
    return f;
}

void WorkerBar::UpdateFill()
{
    const auto& job = *worker;
    const bool march = job.type == WorkerType::MARCH;
    // Full unless a branch works out less; an alliance building job spanning under a second keeps
    // this.
    float shown = 1;
    int32_t left = 0;
    if (march && Is(job, MarchSubType::GATHER) && job.marchWorker) {
        const auto g = GatheringOf(job);
        shown = Smooth(g.Fill(job), g.total, g.rate);
        left = job.Lefttime();
    } else if (march && (Is(job, MarchSubType::RALLY_RESIDE) || Is(job, MarchSubType::RALLY_ATTACK_SLAVE)) && job.marchWorker) {
        // A rally runs on its own start and duration, not on those of the march. The scale is the
        // duration and the rate is 1, since one second of time is one unit of progress.
        const auto& m = *job.marchWorker;
        const float duration = static_cast<float>(m.rally_duration());
        shown = Smooth(Ratio(Since(m.rally_start_time), duration), duration, 1);
        left = job.RallyLefttime();
    } else if (march && IsAllianceBuildingWorker()) {
        const auto& m = *job.marchWorker;
        const int64_t span = static_cast<int64_t>(m.building_job_end_time) - m.building_job_start_time;
        if (span >= 1) {
            const int32_t to = m.building_job_to_value;
            // The target's sign picks the scale. With a target of 500 over 100 seconds the rate is
            // 5; after 20 seconds, from a value of 300 and a full value of 1000, the fill is (100
            // + 300) / 1000 = 0.4. With a target of -200 the rate is 2; after 50 seconds, against
            // the building's value of 400, it is 100 / 400 = 0.25, counted from empty.
            const float base = to < 1 ? static_cast<float>(m.building_value) : BuildingBase(m.building_typeid);
            const float rate = static_cast<float>(std::abs(static_cast<int64_t>(to))) / static_cast<float>(span);
            float f = rate * Since(m.building_job_start_time);
            if (to >= 1)
                f += static_cast<float>(m.building_value);
            shown = base == 0 ? 1.0f : Smooth(f / base, base, rate);
        }
        // Negative once the end time has passed, and bounded below before it is narrowed to 32
        // bits. UpdateViewState takes 0 or less as no work left.
        left = static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(m.building_job_end_time) - Settings::ServerTime(), INT32_MIN));
    } else {
        const float duration = static_cast<float>(job.duration());
        shown = Smooth(Ratio(Since(job.start_time), duration), duration, 1);
        left = job.Lefttime();
    }
    auto s = slider.Get();
    if (s)
        s->SetValue(shown);
    UpdateViewState(left);
    // The slider's own value decides when there is one, otherwise the computed fill does.
    if (s ? s->Value() >= 1 : shown >= 1) {
        // Dropped before the handlers run, so the event comes once, and a handler that calls
        // Create on this bar leaves it armed.
        isInit = false;
        FinishHandler.Raise(worker);
    }
}

void WorkerBar::UpdateViewState(int32_t left)
{
    const auto& job = *worker;
    if (job.type != WorkerType::MARCH)
        return;
    const std::string t = Formatter::FormatTime(left, false);
    const auto* m = job.marchWorker.get();
    std::string caption, progress;
    // Set where the text needs march data and there is none: the caption still changes, but the
    // label keeps its old progress text instead of going blank.
    bool keepProgress = false;
    switch (static_cast<MarchSubType>(job.sub_type)) {
    case MarchSubType::BACK:
        caption = ZR::Translate("common.speedup"), progress = ZR::Translate("common.returning") + "\n" + t;
        break;
    case MarchSubType::GATHER:
        caption = ZR::Translate("common.return"), progress = ZR::Translate("common.gathering") + "\n" + t;
        break;
    case MarchSubType::RESIDE:
        caption = ZR::Translate("common.return");
        keepProgress = !m;
        if (m)
            progress = Coords("common.camping", *m);
        break;
    case MarchSubType::RALLY_STARTUP:
    case MarchSubType::RALLY_RESIDE:
        caption = ZR::Translate("common.view"), progress = ZR::Translate("common.rallying") + "\n" + t;
        break;
    case MarchSubType::REINFORCE_RESIDE:
        caption = ZR::Translate("common.return");
        keepProgress = !m;
        if (m && IsAllianceBuildingWorker()) {
            const char* icon = nullptr;
            // The order of the tests matters. A negative target means destroying whatever time is
            // left; then, with time left, a building without a completion time is being built and
            // one that has it is being repaired. With no time left the troops are shown as
            // stationed, with their coordinates.
            if (m->building_job_to_value < 0)
                icon = "ico_worker_destroy", progress = ZR::Translate("common.status.destroying") + "\n" + t;
            else if (left > 0 && m->building_create_done_time < 1)
                icon = "ico_worker_building", progress = ZR::Translate("common.status.building") + "\n" + t;
            else if (left > 0)
                icon = "ico_worker_repair", progress = ZR::Translate("common.status.repairing") + "\n" + t;
            else
                icon = "ico_worker_reside", progress = Coords("common.status.troopreside", *m);
            if (auto ico = icoType.Get())
                ico->SetSpriteName(icon);
        } else if (m) {
            progress = Coords("common.reinforcing", *m);
        }
        break;
    case MarchSubType::ATTACK:
    case MarchSubType::REINFORCE:
    case MarchSubType::RESOURCEHELP:
    case MarchSubType::SPY:
    case MarchSubType::RALLY_JOIN:
    case MarchSubType::RALLY_ATTACK_MASTER:
    case MarchSubType::RALLY_ATTACK_SLAVE:
    case MarchSubType::RALLY_ATTACK_DONE:
    case MarchSubType::BUILD_FOG_TOWER:
        caption = ZR::Translate("common.speedup");
        keepProgress = !m;
        if (m)
            progress = "To x:" + std::to_string(m->end_x) + " y:" + std::to_string(m->end_y) + "\n" + t;
        break;
    default:
        // Any other state leaves both labels as they are.
        return;
    }
    if (auto label = lblBtn.Get())
        label->SetText(caption);
    if (auto label = lblProgress.Get(); label && !keepProgress)
        label->SetText(progress);
}

void WorkerBar::OnClick()
{
    // A tap on the bar sends the job, while the button below sends the bar itself.
    if (auto* o = Object())
        o->SendMessageUpwards("OnWorkerBarClick", worker);
}

void WorkerBar::OnButtonClick()
{
    if (auto* o = Object())
        o->SendMessageUpwards("OnWorkerBarButtonClick", std::static_pointer_cast<WorkerBar>(shared_from_this()));
}
