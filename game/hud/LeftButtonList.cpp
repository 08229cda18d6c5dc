/*
 * Routes each building job to one of two builder buttons and switches the chain animators of both
 * together. The job's own pay flag picks the button, so a job is removed from the bar it was added
 * to as long as that flag has not changed in between. A missing button or a null job turns the
 * call into a no-op.
 */
#include "game/hud/LeftButtonList.h"
#include "engine/ReferenceMap.h"
#include "engine/Routine.h"
#include "engine/render/Animator.h"
#include "game/city/CityProxy.h"
#include "game/hud/BuildingWorkerBar.h"

namespace {

void EnableChain(const engine::Weak<engine::Animator>& a, const engine::Weak<engine::Animator>& b, bool on)
{
    for (const auto* chain : { &a, &b })
        if (auto animator = chain->Get())
            animator->SetEnabled(on);
}

engine::Routine RunChain(engine::Weak<engine::Animator> a, engine::Weak<engine::Animator> b)
{
    EnableChain(a, b, true);
    // The animators are held weakly and looked up again after the wait, so one destroyed within
    // these 8 seconds is skipped when the chain is switched off.
    co_await engine::WaitSeconds(LeftButtonList::CHAIN_SECONDS);
    EnableChain(a, b, false);
}

}

void LeftButtonList::Awake()
{
    EnableChain(animatorFreeWorker, animatorPayWorker, false);
    InitPayBuilder();
}

void LeftButtonList::InitPayBuilder()
{
    auto city = CityProxy::Instance();
    // Without a city the bar is still told, with a null job.
    if (auto bar = payBuildingWorker.Get())
        bar->ActivePayWorker(city ? city->GetPayBuildingWorker() : nullptr, false);
}

std::shared_ptr<BuildingWorkerBar> LeftButtonList::BarFor(const ZRClient::Worker& job) const
{
    return job.isPayBuildingWorker() ? payBuildingWorker.Get() : freeBuildingWorker.Get();
}

void LeftButtonList::UpdateBuildingWorker(const ZRClient::WorkerPtr& job)
{
    if (auto bar = job ? BarFor(*job) : nullptr)
        bar->AddWorker(job);
}

void LeftButtonList::RemoveBuilderWorker(const ZRClient::WorkerPtr& job)
{
    if (auto bar = job ? BarFor(*job) : nullptr)
        bar->RemoveWorker(job);
}

void LeftButtonList::playChromeChainAni() { StartCoroutine(RunChain(animatorFreeWorker, animatorPayWorker)); }

void LeftButtonList::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(freeBuildingWorker);
    map.Remap(payBuildingWorker);
    map.Remap(animatorFreeWorker);
    map.Remap(animatorPayWorker);
}
