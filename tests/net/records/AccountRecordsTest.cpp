/*
 * Runs the shared record checks on the account records.
 */
#include "net/records/AccountRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

ZR_RECORD_CHECKS(AccountRecords, {}, ZR_ACCOUNT_RECORDS);

}
