/*
 * Defines the codec once, so files including the header need not.
 */
#include "content/records/DragonGiftRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_DRAGON_GIFT_RECORDS)
