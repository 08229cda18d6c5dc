/*
 * Keeps the list of incoming marches current and tells the rest of the game about it. Each seed
 * replaces the list, then announces first the glow and then the update. The level lookup and the
 * opening of the dialog are independent of the list.
 */
#include "game/march/WatcherTowerProxy.h"
#include "content/tables/BuildingConstants.h"
#include "core/mvc/DefaultNotication.h"
#include "game/city/CityProxy.h"
#include "game/city/CityStateNotification.h"
#include "net/records/DefenceRecords.h"
#include "ui/frame/ZRFrameManager.h"

void WatcherTowerProxy::Seed(const std::vector<ZRServer::ApiMarchInfo>& marchInfos)
{
    // Records are created anew on each seed, so a page still holding an old one keeps its data
    // unchanged.
    watchList.clear();
    // Any warning the player has not set aside lights the glow, in the colour of the last
    // such march; with none, the last record's type goes with the hiding.
    bool show = false;
    int32_t marchType = 0;
    for (const auto& info : marchInfos) {
        auto record = std::make_shared<ZRView::WatchTowerVO>();
        record->Seed(info);
        watchList.push_back(std::move(record));
        // For types 1, 2 and 3 with only the last ignored, the glow is shown with 2; with all
        // three ignored it is hidden with 3.
        if (info.ignore == 0) {
            show = true;
            marchType = info.march_type;
        } else if (!show) {
            marchType = info.march_type;
        }
    }
    SendNotification(std::make_shared<CityStateNotification>(show ? CityStateNotification::SHOW_WATCH_TOWER_GLOW : CityStateNotification::HIDE_WATCH_TOWER_GLOW, marchType));
    SendNotification(std::make_shared<DefaultNotication>(UPDATE_WATCH_TOWER));
}

int32_t WatcherTowerProxy::watchtowerLevel()
{
    auto city = CityProxy::Instance();
    if (!city)
        return 0;
    const auto towers = city->City.FindBuildingsByType(static_cast<int32_t>(BuildingConstants::WATCHTOWER));
    // A null first entry also counts as level 0, at which the details page reveals none of its
    // level-bound parts.
    return !towers.empty() && towers.front() ? towers.front()->level : 0;
}

void WatcherTowerProxy::ShowWatchTower()
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Show("water_tower_dialog", "watch_tower_list", {}, "popwindow");
}
