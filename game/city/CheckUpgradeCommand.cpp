/*
 * Compares what CheckRequirements says of each building now with the currentCheckStatus kept on
 * its record, and reports the differences in at most two notifications, one for gains and one for
 * losses. A second run with nothing changed sends none.
 */
#include "game/city/CheckUpgradeCommand.h"
#include "game/city/CheckBuildingUpgradeNotification.h"
#include "game/city/CityProxy.h"
#include <cstdint>
#include <memory>
#include <vector>

void CheckUpgradeCommand::Execute(const ZR::MVC::NotificationPtr&)
{
    const auto city = CityProxy::Instance();
    if (!city)
        return;
    std::vector<int64_t> reached, lost;
    // Copied: a listener of the reports may change the list.
    const auto buildings = city->City.Buildings();
    for (const auto& building : buildings) {
        if (!building)
            continue;
        const bool can = building->CheckRequirements();
        // The new status is stored before anything is sent, so a listener that triggers this check
        // again does not get the same change twice.
        if (can && building->currentCheckStatus == 0) {
            reached.push_back(building->id);
            building->currentCheckStatus = 1;
        } else if (!can && building->currentCheckStatus == 1) {
            lost.push_back(building->id);
            building->currentCheckStatus = 0;
        }
    }
    if (!reached.empty())
        SendNotification(std::make_shared<CheckBuildingUpgradeNotification>(std::move(reached), true));
    if (!lost.empty())
        SendNotification(std::make_shared<CheckBuildingUpgradeNotification>(std::move(lost), false));
}
