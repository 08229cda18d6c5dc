/*
 * Runs the shared record checks on the building records.
 */
#include "net/records/BuildingRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

ZR_RECORD_CHECKS(BuildingRecords, {}, ZR_BUILDING_RECORDS);

}
