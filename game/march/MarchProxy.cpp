#include "game/march/MarchProxy.h"
#include "core/time/Settings.h"
#include "game/alliance/AllianceTipProxy.h"
#include "game/city/CityProxy.h"
#include "game/city/Worker.h"
#include "game/march/MarchLineVO.h"
#include "game/march/MarchSubType.h"
#include "game/march/MarchWorker.h"
#include "core/utils/TruncateToInt.h"
#include <cmath>

int32_t MarchProxy::GetGethed(int32_t speed, int32_t startTime)
{
    const double elapsed = static_cast<double>(int64_t { Settings::ServerTime() } - startTime);
    return ZR::TruncateToInt(std::floor(static_cast<double>(speed) / 3600.0 * elapsed));
}

void MarchProxy::NotifyRallyInfo(const std::vector<std::string>& texts)
{
    if (Settings::InitDone) {
        shownRallyInfo.insert(shownRallyInfo.end(), pendingRallyInfo.begin(), pendingRallyInfo.end());
        pendingRallyInfo.clear();
        shownRallyInfo.insert(shownRallyInfo.end(), texts.begin(), texts.end());
    } else {
        pendingRallyInfo.insert(pendingRallyInfo.end(), texts.begin(), texts.end());
    }
    if (auto tips = AllianceTipProxy::Instance())
        tips->GetTipList();
}

void MarchProxy::NotifyRallyInfo(const std::string& text) { NotifyRallyInfo(std::vector<std::string> { text }); }

std::shared_ptr<ZRClient::Worker> MarchProxy::GetReinforceMarch(int64_t objId)
{
    const auto city = CityProxy::Instance();
    if (!city)
        return nullptr;
    for (const auto& job : city->GetMarchWorkers())
        if (job && job->marchWorker && job->marchWorker->target_objid == objId)
            return job;
    return nullptr;
}

bool MarchProxy::InRallyWar(const ZRClient::MarchLineVO& line)
{
    switch (static_cast<MarchSubType>(line.march_type)) {
    case MarchSubType::RALLY_JOIN:
    case MarchSubType::RALLY_ATTACK_MASTER:
    case MarchSubType::RALLY_ATTACK_SLAVE:
    case MarchSubType::RALLY_ATTACK_DONE:
        return line.isSameAlliance;
    default:
        return false;
    }
}
