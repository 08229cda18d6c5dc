#include "game/war/ThroneBattleProxy.h"
#include "game/march/MapFogProxy.h"
#include "game/catalogue/NetProxy.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/utils/Translate.h"
#include <algorithm>
#include <exception>
#include <map>
#include <unordered_map>

namespace ZRClient {

void ThroneTitleVO::Seed(const ZRServer::ApiThroneTitlesVO& row)
{
    title_id = row.title_id;
    player_id = row.player_id;
    player_name = row.player_name;
    alliance_tag = row.alliance_tag;
    player_icon = row.player_icon;
    end_time = row.end_time;
}

std::string ThroneTitleVO::titleName() const
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return {};
    try {
        auto row = gds->GetTitleGDS(title_id);
        return row ? ZR::Translate(row->NAME) : std::string();
    } catch (const std::exception& e) {
        ZRLog::PrintfError("ThroneTitleVO: title " + std::to_string(title_id) + ": " + e.what());
        return {};
    }
}

void ThroneTitleVO::Reset()
{
    player_id = 0;
    player_name.clear();
    alliance_tag.clear();
    player_icon = 0;
    end_time = 0;
}

}

ZRClient::ThroneVO& ThroneBattleProxy::Throne(int32_t kid)
{
    auto& throne = m_thrones[kid];
    throne.kid = kid;
    return throne;
}

const ZRClient::ThroneVO* ThroneBattleProxy::FindThrone(int32_t kid) const
{
    const auto it = m_thrones.find(kid);
    return it != m_thrones.end() ? &it->second : nullptr;
}

void ThroneBattleProxy::SeedThroneTower(const std::vector<ZRServer::ApiThroneTowerVO>& towers, int32_t kid)
{
    auto& throne = Throne(kid);
    // Where each held tower of a kind stands (the first of an id), read once a kind.
    std::map<int32_t, std::unordered_map<int64_t, size_t>> at;
    for (const auto& tower : towers) {
        auto& type = throne.towers[tower.obj_typeid];
        auto [places, fresh] = at.try_emplace(tower.obj_typeid);
        if (fresh)
            for (size_t i = 0; i < type.size(); ++i)
                places->second.try_emplace(type[i].id, i);
        const auto [place, added] = places->second.try_emplace(tower.id, type.size());
        if (added)
            type.push_back(tower);
        else
            type[place->second] = tower;
    }
    if (auto fog = MapFogProxy::Instance())
        fog->SeedThroneTowerViewPoint();
    DefaultNotication::Send(DefaultNotication::THRONE_TOWER_CHANGE);
}

void ThroneBattleProxy::SeedThroneInfo(const ZRServer::ApiThroneDetailsVO& detail, int32_t kid)
{
    auto& throne = Throne(kid);
    throne.detail = std::make_shared<ZRServer::ApiThroneDetailsVO>(detail);
    throne.SeedDetails(detail);
}

void ThroneBattleProxy::SeedKingHistory(const std::vector<ZRServer::ApiThroneKingVO>& kings, int32_t kid)
{
    auto& list = Throne(kid).kings;
    list.clear();
    for (const auto& king : kings)
        list.push_back({ {}, king.player_id, king.player_name, king.alliance_tag, king.player_avatar, king.time });
}

void ThroneBattleProxy::SeedThroneTitles(const std::vector<ZRServer::ApiThroneTitlesVO>& titles, int32_t kid)
{
    auto& throne = Throne(kid);
    for (auto& [id, title] : throne.titles)
        title->Reset();
    kingTitle.reset();
    for (const auto& row : titles) {
        auto& title = throne.titles[row.title_id];
        if (!title)
            title = std::make_shared<ZRClient::ThroneTitleVO>();
        title->Seed(row);
        if (row.title_id == KING_TITLE)
            kingTitle = title;
    }
}

void ThroneBattleProxy::SeedThroneGifts(const std::vector<ZRServer::ApiThroneGiftVO>& gifts, int32_t kid)
{
    auto& list = Throne(kid).gifts;
    list.clear();
    const auto gotOne = std::find_if(gifts.begin(), gifts.end(), [](const auto& g) { return g.got > 0; });
    for (const auto& gift : gifts) {
        const bool other = gotOne != gifts.end() && &gift != &*gotOne;
        list.push_back({ {}, gift.gift_id, gift.left_num, other ? GOT_BY_ANOTHER : gift.got });
    }
}

void ThroneBattleProxy::GetThroneTitleInfo(int32_t playerId, std::function<void(const ZRServer::ApiThroneTitleInfo&)> callback)
{
    if (auto net = NetProxy::Instance())
        net->GetThronePlayerTitleInfo(playerId, std::move(callback));
}

void ThroneBattleProxy::GetThroneTitles(std::function<void()> callback, std::shared_ptr<NetIndicatorVO> indicator)
{
    if (auto net = NetProxy::Instance())
        net->OnGetThroneTitles(std::move(callback), std::move(indicator));
}
