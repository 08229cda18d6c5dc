/*
 * Creates the record object for a mail's content type by looking the type up in a constant table.
 * Each call makes a new record, and Create fills in nothing, not even the type: the caller sets
 * the fields and the content text. Some types share a class, such as PRIVATE and ALLIANCE_TOALL,
 * or the two tower types. A new content type needs a row here and, to be displayed, a case in
 * MessageContentType::TemplatePath.
 */
#include "game/social/mail/MessageContentFactory.h"
#include "game/social/mail/PrivateContent.h"
#include "game/social/mail/AllianceContent.h"
#include "game/social/mail/MerchantStationContent.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/mail/NewsContent.h"
#include "game/social/reports/BeScoutContent.h"
#include "game/social/reports/GatheringContent.h"
#include "game/social/reports/MapTowerContent.h"
#include "game/social/reports/MonsterContent.h"
#include "game/social/reports/RallyDismissContent.h"
#include "game/social/reports/ReportAllianceBuildingDestroyContent.h"
#include "game/social/reports/ReportAllianceBuildingUnlockContent.h"
#include "game/social/reports/ReportAlliancePointContent.h"
#include "game/social/reports/ReportContent.h"
#include "game/social/reports/ReportHealingContent.h"
#include "game/social/reports/ReportTroopCapacityContent.h"
#include "game/social/reports/ResideContent.h"
#include "game/social/reports/ScoutContent.h"
#include "game/social/reports/TransportContent.h"
#include <memory>

namespace {

using T = MessageContentType;
using Make = ZRClient::MessageContentPtr (*)();

// One instance per record class. All return the base pointer, so they share one signature and fit
// the table's plain function pointer; the class must derive from MessageContentVO and be
// constructible without arguments.
template <typename C>
ZRClient::MessageContentPtr New()
{
    return std::make_shared<C>();
}

struct Row {
    int64_t type;
    Make make;
};

// The record class of each content type.
constexpr Row CLASSES[] = {
    { T::SYSTEM, New<ZRClient::NewsContent> },
    { T::GATHERING, New<ZRClient::GatheringContent> },
    { T::MONSTER, New<ZRClient::MonsterContent> },
    { T::BESCOUT, New<ZRClient::BeScoutContent> },
    { T::SCOUT, New<ZRClient::ScoutContent> },
    { T::RESIDE, New<ZRClient::ResideContent> },
    { T::PRIVATE, New<ZRClient::PrivateContent> },
    { T::PVP_REPORT, New<ZRClient::ReportContent> },
    { T::ALLIANCE_REPORT, New<ZRClient::AllianceContent> },
    { T::ALLIANCE_TOALL, New<ZRClient::PrivateContent> },
    { T::TRANSPORT, New<ZRClient::TransportContent> },
    { T::RALLY_DISMISSED, New<ZRClient::RallyDismissContent> },
    { T::VIEWTOWER_ATTACKED, New<ZRClient::MapTowerContent> },
    { T::VIEWTOWER_DESTROYED, New<ZRClient::MapTowerContent> },
    { T::REPORT_TROOPS_RETURN_FOR_THRONE_CAPACITY, New<ZRClient::ReportTroopCapacityContent> },
    { T::REPORT_HEALING, New<ZRClient::ReportHealingContent> },
    { T::REPORT_ALLIANCE_BUILDING_UNLOCKED, New<ZRClient::ReportAllianceBuildingUnlockContent> },
    { T::REPORT_ALLIANCE_BUILDING_DESTROYED, New<ZRClient::ReportAllianceBuildingDestroyContent> },
    { T::MERCHANT_STATION_INCOME, New<ZRClient::MerchantStationContent> },
    { T::REPORT_ALLIANCE_APPOINT, New<ZRClient::ReportAlliancePointContent> },
    { T::PVE_REPORT, New<ZRClient::ReportContent> },
};

}

// Matches the exact number only. A conversation's relation id such as 10000000000 has no row and
// gives null, while ContentKind first turns it into 6, which gives a PrivateContent.
ZRClient::MessageContentPtr MessageContentFactory::Create(int64_t type)
{
    for (const Row& row : CLASSES)
        if (row.type == type)
            return row.make();
    return nullptr;
}
