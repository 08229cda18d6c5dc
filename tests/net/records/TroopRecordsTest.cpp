/*
 * Runs the shared record checks over the types in ZR_TROOP_RECORDS.
 */
#include "net/records/TroopRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

ZR_RECORD_CHECKS(TroopRecords, {}, ZR_TROOP_RECORDS);

}
