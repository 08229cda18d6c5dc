/*
 * Compiles the JSON codecs for the start-up and tutorial replies.
 */
#include "net/records/InitRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_INIT_RECORDS)
