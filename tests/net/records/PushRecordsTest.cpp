/*
 * Runs the shared record checks over two record lists under one prefix.
 */
#include "net/records/PushRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

ZR_RECORD_CHECKS(PushRecords, {}, ZR_PUSH_RECORDS, ZR_TIME_SYC_RECORDS);

}
