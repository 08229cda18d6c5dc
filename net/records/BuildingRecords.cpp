/*
 * Compiles the JSON codecs for the building, research and job replies.
 */
#include "net/records/BuildingRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_BUILDING_RECORDS)
