/*
 * Keeps one throne record for each kingdom id and fills it from server records. The Seed methods
 * write replies into the record of the kingdom they are given, creating it if needed, while the
 * request methods only forward to NetProxy. Screens ask for data, wait for the callback and then
 * read the record. Without a NetProxy a request ends silently and its callbacks are never run.
 */
#include "game/war/ThroneBattleProxy.h"
#include "game/map/MapPlaceCheck.h"
#include "game/march/MapFogProxy.h"
#include "game/catalogue/NetProxy.h"
#include "core/mvc/DefaultNotication.h"
#include <algorithm>

ZRClient::ThroneVO& ThroneBattleProxy::GetThroneInfoByKid(int32_t kid)
{
    // Indexing the map creates a missing record. Map entries don't move when others are added, so
    // the returned reference stays good while further kingdoms are stored.
    auto& throne = m_throneLib[kid];
    throne.kid = kid;
    return throne;
}

const ZRClient::ThroneVO* ThroneBattleProxy::FindThroneInfoByKid(int32_t kid) const
{
    // Uses find, not indexing, so that a mere look-up doesn't leave an empty record behind.
    const auto it = m_throneLib.find(kid);
    return it != m_throneLib.end() ? &it->second : nullptr;
}

// Merges the towers into those held, so a tower missing from the reply stays. An empty reply
// changes no tower but still refreshes the fog and sends the notification.
void ThroneBattleProxy::SeedThroneTower(const std::vector<ZRServer::ApiThroneTowerVO>& towers, int32_t kid)
{
    auto& throne = GetThroneInfoByKid(kid);
    for (const auto& reply : towers) {
        // A tower off the map keeps the place it had, and the fog no view point of it.
        if (!ZRClient::CheckMapPlace(reply.x, reply.y, kid, "ThroneBattleProxy: tower " + std::to_string(reply.id)))
            continue;
        auto tower = ZRClient::ThroneTower::From(reply);
        const int32_t kind = tower.Type();
        // Looked up before anything is removed: a tower whose kind isn't in towerTypes is skipped,
        // and an entry already held under its id stays as it was. Suppose tower 7 is held under
        // kind 2 and arrives as kind 3: it's erased from kind 2 and then added to kind 3.
        const auto type = std::find_if(throne.towerTypes.begin(), throne.towerTypes.end(), [&](const auto& t) { return t.type == kind; });
        if (type == throne.towerTypes.end())
            continue;
        // A tower that changed kind leaves its old one.
        for (auto& other : throne.towerTypes)
            if (&other != &*type)
                std::erase_if(other.towers, [&](const auto& t) { return t.id == tower.id; });
        const auto held = std::find_if(type->towers.begin(), type->towers.end(), [&](const auto& t) { return t.id == tower.id; });
        if (held != type->towers.end())
            *held = std::move(tower);
        else
            type->towers.push_back(std::move(tower));
    }
    // The fog goes first, so whoever reacts to the notification finds the view points already
    // renewed.
    if (auto fog = MapFogProxy::Instance())
        fog->SeedThroneTowerViewPoint();
    DefaultNotication::Send(DefaultNotication::THRONE_TOWER_CHANGE);
}

void ThroneBattleProxy::SeedThroneInfo(const ZRServer::ApiThroneDetailsVO& detail, int32_t kid)
{
    auto& throne = GetThroneInfoByKid(kid);
    // A fresh copy for each reply, so code still holding the previous details keeps them
    // unchanged.
    throne.detail = std::make_shared<ZRServer::ApiThroneDetailsVO>(detail);
    throne.SeedDetails(detail);
}

// Keeps the kings in the order of the reply; an empty reply leaves an empty list.
void ThroneBattleProxy::SeedKingHistory(const std::vector<ZRServer::ApiThroneKingVO>& kings, int32_t kid)
{
    auto& list = GetThroneInfoByKid(kid).historyKings;
    list.clear();
    for (const auto& row : kings) {
        KingVO king;
        king.playerId = row.player_id;
        king.playerName = row.player_name;
        king.avatar = row.player_avatar;
        king.crowntime = row.time;
        king.allianceTag = row.alliance_tag;
        list.push_back(std::move(king));
    }
}

void ThroneBattleProxy::SeedThroneTitles(const std::vector<ZRServer::ApiThroneTitlesVO>& titles, int32_t kid)
{
    auto& throne = GetThroneInfoByKid(kid);
    // Cleared first because this one field serves all kingdoms: a reply without a king's row must
    // not leave the king of an earlier reply in place.
    kingTitle.reset();
    const auto king = std::find_if(titles.begin(), titles.end(), [](const auto& row) { return row.title_id == KING_TITLE; });
    if (king != titles.end()) {
        kingTitle = std::make_shared<ZRClient::ThroneTitleVO>();
        kingTitle->Seed(*king);
    }
    // Goes through the titles held, not the rows, so a row with an unknown title id is ignored,
    // and of two rows with the same id the first counts.
    for (const auto& title : throne.titles) {
        if (!title)
            continue;
        const auto row = std::find_if(titles.begin(), titles.end(), [&](const auto& r) { return r.title_id == title->titleType; });
        if (row != titles.end())
            title->Seed(*row);
        else
            title->Reset();
    }
}

void ThroneBattleProxy::SeedThroneGifts(const std::vector<ZRServer::ApiThroneGiftVO>& gifts, int32_t kid)
{
    auto& list = GetThroneInfoByKid(kid).gifts;
    list.clear();
    // Stays at -1 until a row with got of at least 1 turns up. If several have it, the last one
    // wins.
    int32_t gotId = -1;
    for (const auto& row : gifts) {
        ZRClient::ThroneGiftVO gift;
        gift.id = row.gift_id;
        gift.left = row.left_num;
        gift.got = row.got;
        list.push_back(std::move(gift));
        if (row.got >= 1)
            gotId = row.gift_id;
    }
    // Needs a second pass, since the gift that was got may come after others in the list. Gifts 1,
    // 2, 3 with got 0, 1, 0 end as 100, 1, 100; with none got, all keep their own value.
    if (gotId >= 1)
        for (auto& gift : list)
            if (gift.id != gotId)
                gift.got = GOT_BY_ANOTHER;
}

void ThroneBattleProxy::GetThroneInfo(std::function<void()> callback)
{
    if (auto net = NetProxy::Instance())
        net->OnGetThroneDetails(std::move(callback));
}

void ThroneBattleProxy::GetKingList(std::function<void()> callback, std::shared_ptr<NetIndicatorVO> indicator)
{
    if (auto net = NetProxy::Instance())
        net->OnGetThroneKingList(std::move(callback), std::move(indicator));
}

void ThroneBattleProxy::GetThroneTitles(std::function<void()> callback, std::shared_ptr<NetIndicatorVO> indicator)
{
    if (auto net = NetProxy::Instance())
        net->OnGetThroneTitles(std::move(callback), std::move(indicator));
}

void ThroneBattleProxy::GetThroneGift(int32_t playerId, std::function<void()> callback, std::shared_ptr<NetIndicatorVO> indicator)
{
    if (auto net = NetProxy::Instance())
        net->OnGetThroneGiftsByPlayer(playerId, std::move(callback), std::move(indicator));
}

// The error callback is passed on for NetProxy to use; it isn't called when there is no NetProxy.
void ThroneBattleProxy::GrantTitleToPlayer(int32_t playerId, int32_t titleType, std::function<void()> callback, std::function<void()> error)
{
    if (auto net = NetProxy::Instance())
        net->GrantPlayerThroneTitle(playerId, titleType, std::move(callback), std::move(error));
}

void ThroneBattleProxy::SendThroneGiftToPlayer(int32_t playerId, int32_t giftId, int32_t, std::function<void()> callback)
{
    if (auto net = NetProxy::Instance())
        net->GrantPlayerThroneGift(playerId, giftId, std::move(callback));
}

void ThroneBattleProxy::GetThroneTitleInfo(int32_t playerId, std::function<void(const ZRServer::ApiThroneTitleInfo&)> callback)
{
    if (auto net = NetProxy::Instance())
        net->GetThronePlayerTitleInfo(playerId, std::move(callback));
}

void ThroneBattleProxy::ChooseKingFlag(int32_t flag)
{
    if (auto net = NetProxy::Instance())
        net->ChooseKingFlag(flag);
}

// Takes no callback, so a screen learns of new towers from the notification that SeedThroneTower
// sends.
void ThroneBattleProxy::GetTowerList()
{
    if (auto net = NetProxy::Instance())
        net->OnGetThroneTowers();
}
