/*
 * Compiles the JSON codecs for world map objects and the throne.
 */
#include "net/records/MapRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_MAP_RECORDS)
