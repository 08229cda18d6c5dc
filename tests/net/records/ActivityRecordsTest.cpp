/*
 * Runs the shared record checks on the activity records.
 */
#include "net/records/ActivityRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

ZR_RECORD_CHECKS(ActivityRecords, {}, ZR_ACTIVITY_RECORDS);

}
