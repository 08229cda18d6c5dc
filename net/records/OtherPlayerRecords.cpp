/*
 * Defines the codecs for another player's profile and worn equipment.
 */
#include "net/records/OtherPlayerRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_OTHER_PLAYER_RECORDS)
