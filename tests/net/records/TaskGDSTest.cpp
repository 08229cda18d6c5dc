/*
 * Runs the shared record checks over the types in ZR_TASK_GDS_RECORDS.
 */
#include "net/records/TaskGDS.h"
#include "tests/net/records/RecordChecks.h"

namespace {

ZR_RECORD_CHECKS(TaskGDS, {}, ZR_TASK_GDS_RECORDS);

}
