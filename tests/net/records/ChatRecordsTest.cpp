/*
 * Runs the shared record checks on the chat records.
 */
#include "net/records/ChatRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

ZR_RECORD_CHECKS(ChatRecords, {}, ZR_CHAT_RECORDS);

}
