/*
 * Compiles the JSON codecs for the block list's reply records.
 */
#include "net/records/BlockListRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_BLOCK_LIST_RECORDS)
