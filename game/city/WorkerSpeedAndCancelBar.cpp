#include "game/city/WorkerSpeedAndCancelBar.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "ui/frame/ZRWindow.h"

const engine::MethodTable& WorkerSpeedAndCancelBar::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<WorkerSpeedAndCancelBar>(Component::Methods(),
        { { "UpdateLeftTime", &WorkerSpeedAndCancelBar::UpdateLeftTime }, { "OnSpeedUp", &WorkerSpeedAndCancelBar::OnSpeedUp },
            { "OnCancel", &WorkerSpeedAndCancelBar::OnCancel } });
    return t;
}

void WorkerSpeedAndCancelBar::UpdateWorker(ZRClient::WorkerPtr job, engine::Weak<ZRWindow> dialog, bool autoClose)
{
    worker = std::move(job);
    window = std::move(dialog);
    isAutoClose = autoClose;
}

void WorkerSpeedAndCancelBar::UpdateLeftTime() { }

void WorkerSpeedAndCancelBar::UpdateDesc() { }

void WorkerSpeedAndCancelBar::OnSpeedUp() { }

void WorkerSpeedAndCancelBar::OnCancel() { }

void WorkerSpeedAndCancelBar::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(btnCancel);
    map.Remap(btnSpeedup);
    map.Remap(lblSpeedup);
    map.Remap(progressBar);
    map.Remap(lblDesc);
    map.Remap(lblTime);
    map.Remap(window);
}
