/*
 * Gives the extern codec declaration of the header its one definition.
 */
#include "content/records/CaveMonsterRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_CAVE_MONSTER_RECORDS)
