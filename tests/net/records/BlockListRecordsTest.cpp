/*
 * Runs the shared record checks on the block list records.
 */
#include "net/records/BlockListRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

ZR_RECORD_CHECKS(BlockListRecords, {}, ZR_BLOCK_LIST_RECORDS);

}
