/*
 * Compiles the JSON codecs for the record types named in the header's list macro.
 */
#include "net/records/AllianceServiceRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_ALLIANCE_SERVICE_RECORDS)
