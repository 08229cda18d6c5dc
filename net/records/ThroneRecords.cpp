/*
 * Defines the codecs that the header declares extern, taking both from ZR_THRONE_RECORDS.
 */
#include "net/records/ThroneRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_THRONE_RECORDS)
