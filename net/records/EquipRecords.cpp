/*
 * Compiles the JSON codecs for the equipment, crafting and gem replies.
 */
#include "net/records/EquipRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_EQUIP_RECORDS)
