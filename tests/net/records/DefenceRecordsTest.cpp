/*
 * Runs the shared record checks on the defence records.
 */
#include "net/records/DefenceRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

ZR_RECORD_CHECKS(DefenceRecords, {}, ZR_DEFENCE_RECORDS);

}
