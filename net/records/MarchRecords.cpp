/*
 * Expands ZR_MARCH_RECORDS into the codecs that MarchRecords.h declares extern.
 */
#include "net/records/MarchRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_MARCH_RECORDS)
