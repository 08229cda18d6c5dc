/*
 * Defines the wish codecs that the header declares extern, from the shared ZR_WISH_RECORDS list.
 */
#include "net/records/WishRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_WISH_RECORDS)
