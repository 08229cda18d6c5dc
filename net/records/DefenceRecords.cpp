/*
 * Compiles the JSON codecs for the watchtower and wall records.
 */
#include "net/records/DefenceRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_DEFENCE_RECORDS)
