/*
 * Runs the shared record checks on the login chest records.
 */
#include "net/records/LoginChestRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

ZR_RECORD_CHECKS(LoginChestRecords, {}, ZR_LOGIN_CHEST_RECORDS);

}
