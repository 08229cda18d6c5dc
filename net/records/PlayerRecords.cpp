/*
 * Expands ZR_PLAYER_RECORDS into the codecs for the player's own replies.
 */
#include "net/records/PlayerRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_PLAYER_RECORDS)
