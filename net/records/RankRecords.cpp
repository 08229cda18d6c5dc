/*
 * Defines the codecs for a ranking and its rows.
 */
#include "net/records/RankRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_RANK_RECORDS)
