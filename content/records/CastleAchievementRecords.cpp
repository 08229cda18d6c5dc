/*
 * Compiles here the codec that the header declares extern to its includers.
 */
#include "content/records/CastleAchievementRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_CASTLE_ACHIEVEMENT_RECORDS)
