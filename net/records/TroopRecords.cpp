/*
 * Defines the troop codecs that the header declares extern, from the shared ZR_TROOP_RECORDS list.
 */
#include "net/records/TroopRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_TROOP_RECORDS)
