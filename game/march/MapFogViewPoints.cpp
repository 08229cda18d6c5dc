// Asking for the fog's view points again, the castle's own point following the city, the
// throne towers' points, and the tower list dialog.
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/records/ZRGameVO.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/march/MapFogProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/war/ThroneBattleProxy.h"
#include "net/records/MapRecords.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include <algorithm>
#include <any>
#include <map>
#include <string>

// The recovery restarts even when there is no net proxy to send the request, and the recovered
// part stays 0 until the next UpdatePoint.
void MapFogProxy::InitViewpoints()
{
    if (auto net = NetProxy::Instance())
        net->InitViewPoints();
    UpdateExploerPoint();
}

void MapFogProxy::UpdateCityPoint()
{
    const auto city = CityProxy::Instance();
    const auto player = PlayerProxy::Instance();
    const int32_t me = player ? player->playerId() : 0;
    const auto castle = std::find_if(viewpoints.begin(), viewpoints.end(), [me](const auto& p) { return p && p->type == MapViewPointType::CASTLE && p->playerId == me; });
    // Both the city and the point are needed before anything moves. Otherwise the list stays as it
    // was and nobody is notified.
    if (!city || castle == viewpoints.end()) {
        ZRLog::PrintfWarning("MapFogProxy: UpdateCityPoint: no castle view point of the player to move");
        return;
    }
    (*castle)->x = city->City.xCoord;
    (*castle)->y = city->City.yCoord;
    // The point was changed in place and keeps its position in the list, so this notification is
    // what tells listeners of the move.
    DefaultNotication::Send(DefaultNotication::UPDATE_VIEW_POINT);
}

void MapFogProxy::SeedThroneTowerViewPoint()
{
    // The index advances only when nothing was removed, because erase shifts the next point into
    // the same slot. With two tower points in front, i stays 0 for both removals.
    for (size_t i = 0; i < viewpoints.size();) {
        if (viewpoints[i] && viewpoints[i]->type == MapViewPointType::THRONE_TOWER) {
            // Taken out of its slot before the erase, so the record outlives the slot and reaches
            // ReturnPoint once the list no longer holds it.
            auto gone = std::move(viewpoints[i]);
            viewpoints.erase(viewpoints.begin() + static_cast<std::ptrdiff_t>(i));
            ReturnPoint(std::move(gone));
        } else {
            ++i;
        }
    }
    // The old tower points are already gone here, so without a throne proxy the list is left with
    // none.
    const auto thrones = ThroneBattleProxy::Instance();
    if (!thrones)
        return;
    // A copy: each seeding notifies, and a handler may seed the throne again.
    const auto types = thrones->GetThroneInfoByKid(ZRGameVO::kid).towerTypes;
    for (const auto& type : types)
        for (const auto& tower : type.towers) {
            // Built anew for each tower, so no field carries over from the one before.
            ZRServer::ApiMapViewPoint view;
            view.type = static_cast<int32_t>(MapViewPointType::THRONE_TOWER);
            view.x = tower.localX;
            view.y = tower.localY;
            view.radius = tower.view_radius();
            view.player_id = 0;
            view.end_time = 0;
            view.tag = tower.alliance_tag;
            SeedViewPoint(view, true);
        }
}

void MapFogProxy::OpenTowerList()
{
    // std::any matches the exact type, so whoever reads "mainType" has to cast to int32_t. A value
    // stored as int64_t would not be found by that cast.
    ZRFrameManager::Open(WindowID::MAPTOWER_NAVIGATION_DIALOG, ContentID::MAPTOWER_NAVIGATION,
        std::any(std::map<std::string, std::any> { { "mainType", std::any(int32_t { 3 }) } }), WindowStyle::POP_WINDOW);
}
