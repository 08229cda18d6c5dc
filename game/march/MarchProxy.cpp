#include "game/march/MarchProxy.h"
#include "core/time/Settings.h"
#include "game/alliance/AllianceTipProxy.h"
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
