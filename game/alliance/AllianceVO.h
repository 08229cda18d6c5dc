#pragma once
#include "core/records/ZRClientVO.h"
#include "core/text/OutsideText.h"
#include "game/alliance/AllianceBadgeVO.h"
#include "net/records/AllianceRecords.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZRClient {

// A member's rank; R5 leads.
enum class AlliancePosition : int32_t { R1 = 1, R2 = 2, R3 = 3, R4 = 4, R5 = 5 };

// One officer title; pid 0 when nobody holds it.
struct AllianceTitleVO {
    int32_t tid { 0 };
    int64_t pid { 0 };
    int32_t avatar { 0 };
    ZR::OutsideText name;

    // A vacant title shows avatar 0 and "not appointed".
    int32_t Avatar() const { return pid != 0 ? avatar : 0; }
    std::string playerIco() const;
    std::string titleName() const;
    // As label markup: the holder's name as typed, or "not appointed".
    std::string playerName() const;
};

// An alliance as the client keeps it, copied from the server's alliance record.
struct AllianceVO : ZRClientVO {
    // The gold the leader pays for a new name, tag or badge.
    static constexpr int32_t ChangeNameGold = 500;
    static constexpr int32_t ChangeTagGold = 200;
    static constexpr int32_t ChangeBadgeGold = 1000;

    // The member limit: the alliance member property over configuration key 104007.
    static int32_t MAX_MEMBER_COUNT();
    // The rally waiting times offered: minutes to their text.
    static const std::map<int32_t, std::string>& rallyTimeMaping();

    int64_t Id { 0 };
    ZR::OutsideText Name;
    ZR::OutsideText tag;
    AllianceBadgeVO badge;
    int32_t founderId { 0 };
    int32_t leaderId { 0 };
    int32_t leaderAvatar { 0 };
    ZR::OutsideText leaderName;
    int32_t MemberCount { 0 };
    int32_t MaxMemberCount { 0 };
    int64_t Power { 0 };
    std::string Language;
    bool recruitment { false };
    ZR::OutsideText desc;
    ZR::OutsideText notice;
    int32_t icoID { 0 };
    int32_t create_time { 0 };
    int32_t status { 0 };
    int32_t apply_count { 0 };
    int32_t allianceFunds { 0 };
    int32_t comment_count { 0 };
    int32_t gift_exp { 0 };
    int32_t gift_level { 1 };
    // Absent until a reply with a title list arrives.
    std::optional<std::vector<AllianceTitleVO>> titles;

    int32_t allianceGiftLevel() const { return gift_level; }
    // The player's rank is R4 or R5.
    static bool CanEditNotice();

    // A count of -1 keeps the stored one. When the player leads the alliance, the player's
    // rank becomes the leader's.
    void Seed(const ZRServer::AllianceInfoVO& info, const std::optional<std::vector<ZRServer::ApiAllianceTitleVO>>& titleList,
        int32_t applyCount, int32_t commentCount);
    // Absent titles keep the old ones; present ones replace them, in reply order.
    void SeedTitleList(const std::optional<std::vector<ZRServer::ApiAllianceTitleVO>>& titleList);
};

}
