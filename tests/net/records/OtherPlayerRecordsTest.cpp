/*
 * Runs the shared record checks over the types in ZR_OTHER_PLAYER_RECORDS.
 */
#include "net/records/OtherPlayerRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

ZR_RECORD_CHECKS(OtherPlayerRecords, {}, ZR_OTHER_PLAYER_RECORDS);

}
