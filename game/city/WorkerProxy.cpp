/*
 * Opens the speed-up window for a job and picks the id that requests name it by. A null job is
 * accepted by both: SpeedUp does nothing and getWorkerID gives 0.
 */
#include "game/city/WorkerProxy.h"
#include "core/logging/ZRLog.h"
#include "game/items/ItemProxy.h"
#include "game/march/MarchSubType.h"
#include "ui/frame/ContentID.h"
#include "ui/popup/QuickWindow.h"
#include <string>

void WorkerProxy::SpeedUp(const ZRClient::WorkerPtr& worker)
{
    if (!worker)
        return;
    auto items = ItemProxy::Instance();
    auto quick = QuickWindow::instance.Get();
    // Both are needed to open the window; if both are absent, the warning names the item model.
    if (!items || !quick) {
        ZRLog::PrintfWarning("WorkerProxy: no " + std::string(items ? "quick window" : "item model") + " for the speed-up of job " + std::to_string(worker->id));
        return;
    }
    // The qualified name calls TopWindow's own Show, without virtual dispatch.
    quick->TopWindow::Show(std::string(ContentID::SPEEDUP_ITEM_CONTENT), items->getSpeedupItem(worker));
}

int64_t WorkerProxy::getWorkerID(const ZRClient::WorkerPtr& worker)
{
    if (!worker)
        return 0;
    // Without its march payload a joined march has no rally to name: its own id stands.
    if (worker->sub_type == static_cast<int32_t>(MarchSubType::RALLY_ATTACK_SLAVE) && worker->marchWorker)
        return worker->marchWorker->rally_job_id;
    return worker->id;
}
