// The explore points (the tick's recovery and what a cell costs) and the fog tower counts.
#include "game/march/MapFogProxy.h"
#include "content/GDSManager.h"
#include "content/GameConfigGDS.h"
#include "content/csv/CsvConvert.h"
#include "core/logging/ZRLog.h"
#include "core/map/MapCoord.h"
#include "core/mvc/DefaultNotication.h"
#include "core/time/Settings.h"
#include "core/utils/Translate.h"
#include "core/utils/TruncateToInt.h"
#include "engine/ui/UISprite.h"
#include "game/catalogue/NetProxy.h"
#include "game/city/CityProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/PropertyProxy.h"
#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

namespace {

// Casting a double outside the int32_t range is undefined behaviour, so the value is clamped first
// and NaN or an infinity becomes 0. The cast cuts the fraction: 2.9 gives 2, and 3e9 gives
// 2147483647.
int32_t ClampToInt(double v)
{
    if (!std::isfinite(v))
        return 0;
    return static_cast<int32_t>(std::clamp(v, static_cast<double>(std::numeric_limits<int32_t>::min()), static_cast<double>(std::numeric_limits<int32_t>::max())));
}

// 0 while there is no player record, which lets the sums below run without a check of their own.
int32_t StoredPoints()
{
    const auto player = PlayerProxy::Instance();
    return player && player->playerVO ? player->playerVO->currentViewPoint : 0;
}

}

// Every way to fail (no manager, no text, text that does not convert, a value that is not finite,
// an exception) ends in the same 0, so callers have to treat 0 as no usable setting.
double MapFogProxy::ExploreSetting(int32_t key) const
{
    std::string problem;
    try {
        const auto gds = GDSManager::Instance();
        const std::string* text = gds ? gds->gameconfigGDS().Find(key) : nullptr;
        double value = 0;
        if (!text || text->empty())
            problem = "missing";
        else if (const char* wanted = csv::Convert(*text, value))
            problem = csv::NotConverted(*text, wanted);
        else if (std::isfinite(value))
            return value;
        else
            problem = "not a number";
    } catch (const std::exception& e) {
        problem = e.what();
    }
    // insert reports whether the key was new, so a setting read on each tick warns a single time
    // for the life of the proxy.
    if (m_loggedSettings.insert(key).second)
        ZRLog::PrintfWarning("MapFogProxy: explore setting " + std::to_string(key) + ": " + problem + ": counted 0");
    return 0;
}

int32_t MapFogProxy::CurrentPoint() const
{
    // Summed in 64 bits because both parts can lie near the int32_t limit. Only whole recovered
    // points count: 12.9 recovered on top of 30 stored gives 42.
    const int64_t sum = int64_t { ClampToInt(std::floor(_currentPoint)) } + StoredPoints();
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t MapFogProxy::MaxPoint() const { return ClampToInt(std::trunc(ExploreSetting(GameConfigGDS::EXPLORE_POINTS_MAX))); }

void MapFogProxy::UpdateExploerPoint()
{
    _currentPoint = 0;
    const auto player = PlayerProxy::Instance();
    const int32_t stamp = player && player->playerVO ? player->playerVO->last_view_update_time : 0;
    // A stamp of 0 means no stamp. Used as a time, it would make the recovery run from second 0
    // and fill the points at once.
    last_update_time = stamp != 0 ? stamp : Settings::ServerTime();
}

void MapFogProxy::UpdatePoint()
{
    // Once full, the recovered part keeps its last value and no more notifications go out. A
    // missing maximum reads as 0, which stops the recovery here as well.
    if (CurrentPoint() >= MaxPoint())
        return;
    const double rate = ExploreSetting(GameConfigGDS::EXPLORE_POINTS_RECOVERY_PER_SECOUND);
    // Computed afresh from the whole time elapsed and not added up tick by tick, so late or
    // skipped ticks lose nothing. At a rate of 0.01, 250 seconds give 2.5, which CurrentPoint
    // counts as 2.
    _currentPoint = static_cast<float>(rate * (static_cast<double>(Settings::ServerTime()) - last_update_time));
    DefaultNotication::Send(DefaultNotication::UPDATE_MAPEXPLORE_POINT);
}

int32_t MapFogProxy::LeftTime() const
{
    const int32_t max = MaxPoint();
    const double rate = ExploreSetting(GameConfigGDS::EXPLORE_POINTS_RECOVERY_PER_SECOUND);
    // Also keeps the division below from meeting a rate of 0.
    if (max == 0 || rate <= 0)
        return 0;
    // Starts from the stored points, not CurrentPoint: the time already elapsed is taken off in
    // the next step, and the recovered points would count it twice.
    const double missing = std::max(static_cast<double>(max) - StoredPoints(), 0.0);
    // With a maximum of 100, 40 stored and a rate of 0.5, the missing 60 points take 120 seconds
    // from last_update_time. If 30 of those have passed, 90 are left.
    return ClampToInt(static_cast<double>(last_update_time) + std::ceil(missing / rate) - static_cast<double>(Settings::ServerTime()));
}

int32_t MapFogProxy::NeedPoint(int32_t localX, int32_t localY) const
{
    const auto city = CityProxy::Instance();
    if (!city)
        return 0;
    // The cost per cell is cut to a whole number before it is multiplied: a setting of 2.7 over a
    // distance of 10 costs 20, not 27.
    const double perCell = std::trunc(ExploreSetting(GameConfigGDS::EXPLORE_POINTS_COST_PER_TILE));
    const int32_t distance = MapCoord(city->City.xCoord, city->City.yCoord).Distance(MapCoord(localX, localY));
    return ClampToInt(distance * perCell);
}

std::string MapFogProxy::GetExploreDesc(int32_t localX, int32_t localY) const
{
    return "[47FDFF] " + std::to_string(CurrentPoint()) + " [FF0000]- " + std::to_string(NeedPoint(localX, localY));
}

void MapFogProxy::ProcessIco(const std::shared_ptr<engine::UISprite>& sprite) const
{
    const int32_t max = MaxPoint();
    if (!sprite || max <= 0)
        return;
    // Both sides are turned into floats, as an integer division would show an empty sprite until
    // the points were full.
    sprite->SetFillAmount(std::min(static_cast<float>(CurrentPoint()) / static_cast<float>(max), 1.0f));
}

void MapFogProxy::Explore(int32_t localX, int32_t localY)
{
    if (auto net = NetProxy::Instance())
        net->Explore(localX, localY);
}

std::vector<MapViewPointPtr> MapFogProxy::GetSelfTowerList() const
{
    std::vector<MapViewPointPtr> list;
    // The list holds the same pointers as viewpoints, so changing a point through it changes the
    // fog's own record.
    for (const auto& p : viewpoints)
        if (p && p->type == MapViewPointType::TOWER && p->isMyself())
            list.push_back(p);
    return list;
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
