/*
 * Runs the shared record checks on the mail records.
 */
#include "net/records/MailRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

ZR_RECORD_CHECKS(MailRecords, {}, ZR_MAIL_RECORDS);

}
