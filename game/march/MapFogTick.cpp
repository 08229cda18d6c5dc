#include "game/march/MapFogProxy.h"
#include "content/GDSManager.h"
#include "content/GameConfigGDS.h"
#include "content/GameConfigValue.h"
#include "content/csv/CsvConvert.h"
#include "core/logging/ZRLog.h"
#include "core/map/MapCoord.h"
#include "core/mvc/DefaultNotication.h"
#include "core/time/Settings.h"
#include "core/utils/Translate.h"
#include "core/utils/TruncateToInt.h"
#include "engine/ui/UISprite.h"
#include "game/catalogue/NetProxy.h"
#include "game/property/PropertyProxy.h"
#include "game/city/CityProxy.h"
#include "game/player/PlayerProxy.h"
#include "net/records/MapRecords.h"
#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <string>

namespace {

template <typename T>
std::optional<T> Config(int32_t key)
{
    return GameConfigValue<T>(key, "MapFogProxy");
}

}

int32_t MapFogProxy::CurrentPoint() const
{
    const auto player = PlayerProxy::Instance();
    const int32_t stored = player && player->playerVO ? player->playerVO->currentViewPoint : 0;
    return _currentPoint + stored;
}

std::string MapFogProxy::GetExploreDesc(int32_t localX, int32_t localY) const
{
    int64_t need = 0;
    const auto perCell = Config<int32_t>(GameConfigGDS::EXPLORE_POINTS_COST_PER_TILE);
    const auto city = CityProxy::Instance();
    if (perCell && city)
        need = int64_t { MapCoord(city->City.xCoord, city->City.yCoord).Distance(MapCoord(localX, localY)) } * *perCell;
    return "[47FDFF] " + std::to_string(CurrentPoint()) + " [FF0000]- " + std::to_string(need);
}

void MapFogProxy::ProcessIco(const std::shared_ptr<engine::UISprite>& sprite) const
{
    const auto max = Config<int32_t>(GameConfigGDS::EXPLORE_POINTS_MAX);
    if (!sprite || !max || *max <= 0)
        return;
    sprite->SetFillAmount(std::min(static_cast<float>(CurrentPoint()) / static_cast<float>(*max), 1.0f));
}

void MapFogProxy::UpdatePoint()
{
    const auto max = Config<int32_t>(GameConfigGDS::EXPLORE_POINTS_MAX);
    const auto perSecond = Config<float>(GameConfigGDS::EXPLORE_POINTS_RECOVERY_PER_SECOUND);
    if (!max || !perSecond)
        return;
    if (CurrentPoint() >= *max)
        return;
    const double recovered = std::floor(static_cast<double>(*perSecond) * (static_cast<double>(Settings::ServerTime()) - last_update_time));
    _currentPoint = static_cast<int32_t>(std::clamp(recovered, 0.0, static_cast<double>(std::numeric_limits<int32_t>::max())));
    DefaultNotication::Send(DefaultNotication::UPDATE_MAPEXPLORE_POINT);
}

void MapFogProxy::CheckViewPointsExpiration()
{
    std::erase_if(viewpoints, [](const MapViewPointPtr& point) { return !point || point->IsExpired(); });
}

void MapFogProxy::UpdateViewPoint(const std::vector<ZRServer::ApiMapViewPoint>& delta)
{
    for (const auto& view : delta) {
        if (view.op == "del") {
            const auto type = static_cast<MapViewPointType>(view.type);
            std::erase_if(viewpoints, [&](const MapViewPointPtr& p) { return p && p->x == view.x && p->y == view.y && p->type == type; });
        } else if (view.op == "add" || view.op == "upd") {
            SeedViewPoint(view, false);
        }
    }
    DefaultNotication::Send(DefaultNotication::UPDATE_VIEW_POINT);
}

void MapFogProxy::Explore(int32_t localX, int32_t localY)
{
    if (auto net = NetProxy::Instance())
        net->Explore(localX, localY);
}

int32_t MapFogProxy::OwnTowerCount() const
{
    const auto player = PlayerProxy::Instance();
    const int32_t me = player ? player->playerId() : 0;
    return static_cast<int32_t>(std::count_if(viewpoints.begin(), viewpoints.end(),
        [me](const MapViewPointPtr& p) { return p && p->type == MapViewPointType::TOWER && p->playerId == me && !p->IsExpired(); }));
}

int32_t MapFogProxy::MaxTowerCount()
{
    const auto properties = PropertyProxy::Instance();
    return properties ? ZR::TruncateToInt(properties->GetBuff1(PropertyConstants::FOG_TOWER_NUMBER, 0)) : 0;
}

std::string MapFogProxy::GetTowerCountDesc() const
{
    return ZR::Translate("common.owner") + ": " + std::to_string(OwnTowerCount()) + "/" + std::to_string(MaxTowerCount());
}
