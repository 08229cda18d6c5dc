/*
 * Asks the server for map points of one kind and fills the list page with them, with a busy
 * indicator up while a request runs. OnCreate picks the request from the mode in the argument map:
 * modes 1, 2 and 5 go through Search, mode 4 asks for the cities in a tower's range. Replies
 * append to one shared vector, which Show hands to the page at the end. The callbacks hold the
 * page weakly, so a request does not keep it alive.
 */
#include "game/march/FindGpsList.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "game/catalogue/NetProxy.h"
#include "net/records/BookmarkRecords.h"
#include "net/records/WarRecords.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetIndicatorVO.h"
#include <any>
#include <map>
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<FindGpsList, FindGpsListMediator>();

void HideIndicator() { NetIndicatorManager::Instance().HideIndicator(std::string(FindGpsList::INDICATOR)); }

// Two tests, because a page can be marked destroyed while something still holds a reference to it.
bool Alive(const engine::Weak<FindGpsList>& view)
{
    auto page = view.Get();
    return page && !page->IsDestroyed();
}

// Gives null for a missing key and for a value of another type alike, so an int64_t read as
// int32_t counts as absent. The result points into the map and is valid only as long as the map
// is.
template <typename T>
const T* Arg(const std::map<std::string, std::any>& args, const char* key)
{
    const auto it = args.find(key);
    return it != args.end() ? std::any_cast<T>(&it->second) : nullptr;
}

}

void FindGpsList::RemapReferences(const engine::ReferenceMap& map)
{
    (void)registered;
    MapTowerList::RemapReferences(map);
    map.Remap(indicator);
}

void FindGpsListMediator::Show(const engine::Weak<FindGpsList>& view, const Points& result)
{
    if (auto page = view.Get(); page && !page->IsDestroyed())
        page->SetData(*result);
}

// Runs one search and, when followUp is not 0, a second one that appends to the same vector. The
// inner call passes 0, which ends the chain: type 5 with followUp 6 searches 5, then 6, then shows
// both results in that order.
void FindGpsListMediator::Search(const engine::Weak<FindGpsList>& view, const Points& result, int32_t type, int32_t followUp)
{
    const auto next = [view, result, followUp] {
        if (followUp != 0)
            Search(view, result, followUp, 0);
        else
            Show(view, result);
    };
    auto net = NetProxy::Instance();
    if (!net) {
        HideIndicator();
        return;
    }
    net->FindGPSList(
        type, 0, 0,
        [view, result, next](const ZRServer::FindGPSListVO& reply) {
            HideIndicator();
            if (!Alive(view))
                return;
            // The shared point type is reused here: id holds the type of the find and hp its
            // level.
            for (const auto& found : reply.gps_pos) {
                auto point = std::make_shared<MapViewPoint>();
                point->x = found.x;
                point->y = found.y;
                point->playerId = found.player_id;
                point->id = found.type;
                point->hp = found.level;
                result->push_back(std::move(point));
            }
            next();
        },
        [view, next] {
            // A failed search does not break the chain: the follow-up still runs, and whatever was
            // found by then is shown.
            HideIndicator();
            if (Alive(view))
                next();
        });
}

void FindGpsListMediator::OnCreate(const std::any& data)
{
    const auto* args = std::any_cast<std::map<std::string, std::any>>(&data);
    const int32_t* type = args ? Arg<int32_t>(*args, "mainType") : nullptr;
    auto view = m_view.Get();
    if (!type || !view)
        return;
    const int32_t mainType = *type;
    switch (mainType) {
    case 1: SetTitle(ZR::Translate("common.resource")); break;
    case 2: SetTitle(ZR::Translate("common.abilities")); break;
    case 4:
        if (const auto* name = Arg<ZR::OutsideText>(*args, "name"))
            SetTitle(name->Markup());
        break;
    case 5: SetTitle(ZR::Translate("common.barbariancamp")); break;
    default: break;
    }
    const auto result = std::make_shared<std::vector<MapViewPointPtr>>();
    view->mainType = mainType;
    // Clears the entries of the previous opening, so they do not stand under the new title while
    // the request runs.
    view->ClearData();
    auto indicator = std::make_shared<NetIndicatorVO>();
    indicator->trigger = view->indicator;
    indicator->POS = INDICATOR_POS::CUSTOM;
    indicator->delay = 0;
    NetIndicatorManager::Instance().ShowIndicator(std::string(FindGpsList::INDICATOR), indicator);
    const auto weak = m_view;
    if (mainType == 1 || mainType == 2) {
        Search(weak, result, mainType, 0);
    } else if (mainType == 5) {
        Search(weak, result, 5, 6);
    } else if (mainType == 4) {
        const int64_t* id = Arg<int64_t>(*args, "id");
        auto net = NetProxy::Instance();
        // No request can be made, so the still empty result is shown at once.
        if (!id || !net) {
            HideIndicator();
            Show(weak, result);
            return;
        }
        net->getCityListRangeMapTower(
            *id,
            [weak, result](const ZRServer::CityListRangeMapTower& reply) {
                HideIndicator();
                if (!Alive(weak))
                    return;
                for (const auto& city : reply.cities) {
                    // Cities give the same fields other meanings: hp is the power, city_count the
                    // city level and r the player level. Only an ally value of 1 marks an ally's
                    // castle.
                    auto point = std::make_shared<MapViewPoint>();
                    point->x = city.x;
                    point->y = city.y;
                    point->playerId = city.player_id;
                    point->setPlayerName(city.player_name);
                    point->tag = city.tag;
                    point->hp = city.power;
                    point->city_count = city.city_level;
                    point->r = city.player_level;
                    point->isAllysCastle = city.ally == 1;
                    result->push_back(std::move(point));
                }
                Show(weak, result);
            },
            [weak, result] {
                HideIndicator();
                Show(weak, result);
            });
    } else {
        // Other modes send nothing, so no reply would ever take down the indicator shown above.
        HideIndicator();
    }
}
