/*
 * Compiles the JSON codecs for the alliance records listed in the header.
 */
#include "net/records/AllianceRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_ALLIANCE_RECORDS)
