/*
 * Compiles the JSON codecs for the records named in ZR_DRAGON_REWARD_RECORDS.
 */
#include "net/records/DragonRewardRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_DRAGON_REWARD_RECORDS)
