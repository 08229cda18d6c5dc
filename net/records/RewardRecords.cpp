/*
 * Defines the codecs for the resource, configuration, alliance, equipment and reward blocks.
 */
#include "net/records/RewardRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_REWARD_RECORDS)
