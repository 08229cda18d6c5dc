/*
 * Runs the shared record checks over ZR_PLAYER_RECORDS, expecting one integer to start at 1.
 */
#include "net/records/PlayerRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

const RecordChecks::Defaults DEFAULTS {
    { "ZRServer::ReceiveInitPlayerVO.bundle_version_cachebreaker", 1 },
};

ZR_RECORD_CHECKS(PlayerRecords, DEFAULTS, ZR_PLAYER_RECORDS);

}
