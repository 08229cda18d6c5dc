#pragma once
#include <cstdint>
#include <string_view>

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

    // The mail template of a type, below "Prefabs/UI/Message/"; empty for a type that has
    // none (13, 18, numbers that are no type).
    static constexpr std::string_view TemplatePath(int64_t type)
    {
        switch (type) {
        case SYSTEM: return "NewsTemplate";
        case GATHERING: return "GatheringTemplate";
        case MONSTER: return "MonsterTemplate";
        case BESCOUT: return "BeScoutTemplate";
        case SCOUT: return "ScoutTemplate";
        case RESIDE: return "ResideTemplate";
        case PRIVATE: return "PrivateTemplate";
        case PVP_REPORT: return "Report/ReportTemplate";
        case ALLIANCE_REPORT: return "AllianceTemplate";
        case ALLIANCE_TOALL: return "AllianceMessageToAllTemplate";
        case TRANSPORT: return "Report/TransportTemplate";
        case RALLY_DISMISSED: return "RallyCancelTemplate";
        case VIEWTOWER_ATTACKED: return "MapTowerTemplate";
        case VIEWTOWER_DESTROYED: return "MapTowerTemplate";
        case REPORT_TROOPS_RETURN_FOR_THRONE_CAPACITY: return "Report/ReportTroopCapacityTemplate";
        case REPORT_HEALING: return "Report/ReportHealingTemplate";
        case REPORT_ALLIANCE_BUILDING_UNLOCKED: return "Report/ReportBuildingUnlockTemplate";
        case REPORT_ALLIANCE_BUILDING_DESTROYED: return "Report/ReportBuildingDestroyTemplate";
        case MERCHANT_STATION_INCOME: return "Report/MerchantStationIncomeTemplate";
        case REPORT_ALLIANCE_APPOINT: return "Report/ReportAppointTemplate";
        case PVE_REPORT: return "Report/ReportTemplate";
        default: return {};
        }
    }
};
