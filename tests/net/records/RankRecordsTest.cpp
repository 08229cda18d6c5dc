/*
 * Runs the shared record checks over ZR_RANK_RECORDS, with integers starting at 0.
 */
#include "net/records/RankRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

ZR_RECORD_CHECKS(RankRecords, {}, ZR_RANK_RECORDS);

}
