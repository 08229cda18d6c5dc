/*
 * Runs the shared record checks on the equip records.
 */
#include "net/records/EquipRecords.h"
#include "tests/net/records/RecordChecks.h"

namespace {

ZR_RECORD_CHECKS(EquipRecords, {}, ZR_EQUIP_RECORDS);

}
