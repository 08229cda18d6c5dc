/*
 * Compiles the JSON codecs for the kingdom list and its entries.
 */
#include "net/records/KingdomRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_KINGDOM_RECORDS)
