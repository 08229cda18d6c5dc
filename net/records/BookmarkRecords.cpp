/*
 * Compiles the JSON codecs for the bookmark, cave, gift and search records.
 */
#include "net/records/BookmarkRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_BOOKMARK_RECORDS)
