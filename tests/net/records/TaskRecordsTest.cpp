/*
 * Runs the shared record checks over the types in ZR_TASK_RECORDS.
 */
#include "net/records/TaskRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

ZR_RECORD_CHECKS(TaskRecords, {}, ZR_TASK_RECORDS);

}
