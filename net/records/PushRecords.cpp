/*
 * Defines the codecs for chat messages and map object pushes.
 */
#include "net/records/PushRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_PUSH_RECORDS)
