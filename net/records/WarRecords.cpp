/*
 * Defines the war codecs that the header declares extern, from the shared ZR_WAR_RECORDS list.
 */
#include "net/records/WarRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_WAR_RECORDS)
