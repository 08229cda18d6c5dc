/*
 * Compiles the JSON codecs for the dragon records and their replies.
 */
#include "net/records/DragonRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_DRAGON_RECORDS)
