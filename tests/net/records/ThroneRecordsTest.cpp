/*
 * Runs the shared record checks over the types in ZR_THRONE_RECORDS.
 */
#include "net/records/ThroneRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

ZR_RECORD_CHECKS(ThroneRecords, {}, ZR_THRONE_RECORDS);

}
