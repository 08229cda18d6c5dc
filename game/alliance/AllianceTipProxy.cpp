/*
 * Keeps the alliance's unread counters in tipsDic and tells listeners when they change. Server
 * replies overwrite counters and single notices raise them by one, both only for kinds already in
 * the map. Readers go through Count, which takes the comments already read, stored in PlayerPrefs,
 * off the server's total.
 */
#include "game/alliance/AllianceTipProxy.h"
#include "core/mvc/DefaultNotication.h"
#include "core/utils/IdText.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/catalogue/NetProxy.h"
#include "game/player/PlayerProxy.h"
#include <algorithm>

void AllianceTipProxy::SeedAllianceTip(const std::optional<std::map<std::string, int32_t>>& counters)
{
    if (!counters)
        return;
    // Only the kinds named in the reply change; the others keep their value. With { "5": 12 }
    // COMMENTS becomes 12, and a key that is no number is passed over.
    for (const auto& [key, value] : *counters) {
        const auto kind = ParseIdText(key);
        if (!kind)
            continue;
        auto tip = tipsDic.find(static_cast<AllianceTipConstants>(*kind));
        if (tip != tipsDic.end())
            tip->second = value;
    }
    DefaultNotication::Send(DefaultNotication::UPDATE_NOTICE_TIP);
}

void AllianceTipProxy::GetTipList()
{
    const auto player = PlayerProxy::Instance();
    if (player && player->allianceID() > 0) {
        if (auto net = NetProxy::Instance())
            net->GetTipList(player->allianceID());
        return;
    }
    ClearTips();
}

void AllianceTipProxy::ClearTips()
{
    for (auto& [kind, count] : tipsDic)
        count = 0;
    DefaultNotication::Send(DefaultNotication::UPDATE_NOTICE_TIP);
}

void AllianceTipProxy::UpdateAllianceTip(AllianceTipConstants tip)
{
    auto found = tipsDic.find(tip);
    if (found == tipsDic.end())
        return;
    ++found->second;
    DefaultNotication::Send(DefaultNotication::UPDATE_NOTICE_TIP);
}

int32_t AllianceTipProxy::Count(AllianceTipConstants tip) const
{
    const auto at = tipsDic.find(tip);
    if (at == tipsDic.end())
        return 0;
    // With 12 comments and 9 read this gives 3; with 7 and 9 it gives 0. The subtraction runs in
    // 64 bits, so it cannot overflow.
    if (tip == AllianceTipConstants::COMMENTS)
        return static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(at->second) - ReadCommentCount(), 0));
    return at->second;
}

bool AllianceTipProxy::HaveTips() const
{
    // Asks Count instead of using the raw number, so comments already read raise no mark.
    for (const auto& [kind, count] : tipsDic)
        if (Count(kind) >= 1)
            return true;
    return false;
}

// Without a player model both ids are 0 and the key ends in "_0_0".
std::string AllianceTipProxy::ReadCommentCountKey()
{
    auto player = PlayerProxy::Instance();
    const int64_t playerId = player && player->playerVO ? player->playerId() : 0;
    const int64_t allianceId = player && player->playerVO ? player->allianceID() : 0;
    return std::string(READ_COMMENT_COUNT_KEY) + "_" + std::to_string(playerId) + "_" + std::to_string(allianceId);
}

int32_t AllianceTipProxy::ReadCommentCount() const
{
    const std::string key = ReadCommentCountKey();
    // Reading can write: the old count moves to the first key that has none yet, and deleting it
    // keeps other players from inheriting it.
    if (!engine::PlayerPrefs::HasKey(key) && engine::PlayerPrefs::HasKey(READ_COMMENT_COUNT_KEY)) {
        engine::PlayerPrefs::SetInt(key, engine::PlayerPrefs::GetInt(READ_COMMENT_COUNT_KEY, 0));
        engine::PlayerPrefs::DeleteKey(READ_COMMENT_COUNT_KEY);
    }
    return engine::PlayerPrefs::GetInt(key, 0);
}

int32_t AllianceTipProxy::GetCommentTotal() const
{
    const auto at = tipsDic.find(AllianceTipConstants::COMMENTS);
    return at == tipsDic.end() ? 0 : at->second;
}

int32_t AllianceTipProxy::GetTipCountByType(int64_t allianceId, AllianceTipConstants tip) const
{
    auto player = PlayerProxy::Instance();
    if (!player || allianceId != player->allianceID())
        return 0;
    return std::max(Count(tip), 0);
}

void AllianceTipProxy::UpdateReadCommmentCount()
{
    // Stores the raw total and not the unread rest, so Count gives 0 until more comments arrive.
    engine::PlayerPrefs::SetInt(ReadCommentCountKey(), GetCommentTotal());
    DefaultNotication::Send(DefaultNotication::UPDATE_NOTICE_TIP);
}
