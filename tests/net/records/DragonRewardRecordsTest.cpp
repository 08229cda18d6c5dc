/*
 * Runs the shared record checks on the dragon reward records.
 */
#include "net/records/DragonRewardRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

ZR_RECORD_CHECKS(DragonRewardRecords, {}, ZR_DRAGON_REWARD_RECORDS);

}
