#pragma once
#include <cstdint>

// The content types of a mail (its 64-bit type); 9, 10, 11 and 19 are none. A type above
// MIN_PM_RELATION_ID is a private conversation's relation id, whose record is PRIVATE's.
class MessageContentType final {
public:
    static constexpr int64_t SYSTEM = 0;
    static constexpr int64_t GATHERING = 1;
    static constexpr int64_t MONSTER = 2;
    static constexpr int64_t BESCOUT = 3;
    static constexpr int64_t SCOUT = 4;
    static constexpr int64_t RESIDE = 5;
    static constexpr int64_t PRIVATE = 6;
    static constexpr int64_t PVP_REPORT = 7;
    static constexpr int64_t ALLIANCE_REPORT = 8;
    static constexpr int64_t ALLIANCE_TOALL = 12;
    static constexpr int64_t ALLIANCE_RALLY_JOIN_MISSED = 13;
    static constexpr int64_t TRANSPORT = 14;
    static constexpr int64_t RALLY_DISMISSED = 15;
    static constexpr int64_t VIEWTOWER_ATTACKED = 16;
    static constexpr int64_t VIEWTOWER_DESTROYED = 17;
    static constexpr int64_t SYSTEM_SECRET_GIFT = 18;
    static constexpr int64_t REPORT_TROOPS_RETURN_FOR_THRONE_CAPACITY = 20;
    static constexpr int64_t REPORT_HEALING = 21;
    static constexpr int64_t REPORT_ALLIANCE_BUILDING_UNLOCKED = 22;
    static constexpr int64_t REPORT_ALLIANCE_BUILDING_DESTROYED = 23;
    static constexpr int64_t MERCHANT_STATION_INCOME = 24;
    static constexpr int64_t REPORT_ALLIANCE_APPOINT = 25;
    static constexpr int64_t PVE_REPORT = 26;

    static constexpr int64_t MIN_PM_RELATION_ID = 9999999999;

    // The type whose record class a stored type gets: PRIVATE for a conversation's.
    static constexpr int64_t ContentKind(int64_t type) { return type > MIN_PM_RELATION_ID ? PRIVATE : type; }
};
