#include "game/city/WorkerSpeedAndCancelBar.h"
#include "core/utils/Formatter.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "ui/frame/ZRWindow.h"
#include <algorithm>

const engine::MethodTable& WorkerSpeedAndCancelBar::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<WorkerSpeedAndCancelBar>(Component::Methods(), { { "UpdateTime", &WorkerSpeedAndCancelBar::UpdateTime } });
    return t;
}

void WorkerSpeedAndCancelBar::UpdateWorker(const ZRClient::WorkerPtr& job, const std::shared_ptr<ZRWindow>& owner, bool autoClose)
{
    worker = job;
    window = owner;
    isAutoClose = autoClose;
    CancelInvoke("UpdateTime");
    // A job that is over when bound closes nothing: the dialog opened after it.
    if (ShowWorker())
        InvokeRepeating("UpdateTime", 1, 1);
}

void WorkerSpeedAndCancelBar::UpdateTime()
{
    if (ShowWorker())
        return;
    CancelInvoke("UpdateTime");
    if (auto w = window.Get(); w && isAutoClose && worker)
        w->CloseWindow();
}

bool WorkerSpeedAndCancelBar::ShowWorker() const
{
    if (auto bar = progress.Get())
        bar->SetValue(worker ? std::clamp(worker->percent(), 0.f, 1.f) : 0.f);
    if (auto label = lblTime.Get())
        label->SetText(Formatter::FormatTime(worker ? worker->Lefttime() : 0, false));
    return worker && worker->isBusy() && worker->Lefttime() > 0;
}

void WorkerSpeedAndCancelBar::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(progress);
    map.Remap(lblTime);
}
