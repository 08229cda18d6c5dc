#include "game/march/WatcherTowerProxy.h"
#include "core/mvc/DefaultNotication.h"
#include "game/city/CityStateNotification.h"
#include "net/records/DefenceRecords.h"
#include "ui/frame/ZRFrameManager.h"

void WatcherTowerProxy::Seed(const std::vector<ZRServer::ApiMarchInfo>& marchInfos)
{
    marchList.clear();
    for (const auto& info : marchInfos)
        marchList.push_back(std::make_shared<ZRClient::WatchTowerVO>(ZRClient::WatchTowerVO { info }));
    const bool glow = !marchInfos.empty() && marchInfos.back().ignore == 0;
    const int32_t marchType = marchInfos.empty() ? 0 : marchInfos.back().march_type;
    SendNotification(std::make_shared<CityStateNotification>(glow ? CityStateNotification::SHOW_WATCH_TOWER_GLOW : CityStateNotification::HIDE_WATCH_TOWER_GLOW, marchType));
    SendNotification(std::make_shared<DefaultNotication>(UPDATE_WATCH_TOWER));
}

void WatcherTowerProxy::ShowWatchTower()
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Show("water_tower_dialog", "watch_tower_list", {}, "popwindow");
}
