/*
 * Compiles the JSON codecs for the activity records listed in the header.
 */
#include "net/records/ActivityRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_ACTIVITY_RECORDS)
