/*
 * Runs the shared record checks on the alliance records.
 */
#include "net/records/AllianceRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

ZR_RECORD_CHECKS(AllianceRecords, {}, ZR_ALLIANCE_RECORDS);

}
