/*
 * Runs the shared record checks on the login records.
 */
#include "net/records/LoginRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

ZR_RECORD_CHECKS(LoginRecords, {}, ZR_LOGIN_RECORDS);

}
