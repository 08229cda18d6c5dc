/*
 * Runs the shared record checks on the march records.
 */
#include "net/records/MarchRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

ZR_RECORD_CHECKS(MarchRecords, {}, ZR_MARCH_RECORDS);

}
