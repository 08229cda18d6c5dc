/*
 * Runs the shared record checks on the init records.
 */
#include "net/records/InitRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

ZR_RECORD_CHECKS(InitRecords, {}, ZR_INIT_RECORDS);

}
