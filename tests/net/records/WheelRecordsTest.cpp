/*
 * Runs the shared record checks over the ZR_WHEEL_RECORDS list.
 */
#include "net/records/WheelRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

ZR_RECORD_CHECKS(WheelRecords, {}, ZR_WHEEL_RECORDS);

}
