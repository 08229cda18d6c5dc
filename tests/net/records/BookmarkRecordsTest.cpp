/*
 * Runs the shared record checks on the bookmark records, with two members listed as starting at
 * the lowest int32_t.
 */
#include "net/records/BookmarkRecords.h"
#include "tests/net/records/RecordChecks.h"
#include <limits>

namespace {

const RecordChecks::Defaults DEFAULTS {
    { "ZRServer::ReceiveAttackCaveMonster.swords", std::numeric_limits<int32_t>::min() },
    { "ZRServer::ReceiveAttackCaveMonster.free_attack_count", std::numeric_limits<int32_t>::min() },
};

ZR_RECORD_CHECKS(BookmarkRecords, DEFAULTS, ZR_BOOKMARK_RECORDS);

}
