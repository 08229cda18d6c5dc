/*
 * Runs the shared record checks over the ZR_WISH_RECORDS list.
 */
#include "net/records/WishRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

ZR_RECORD_CHECKS(WishRecords, {}, ZR_WISH_RECORDS);

}
