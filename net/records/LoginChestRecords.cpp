/*
 * Compiles the JSON codecs for login chest, seven-day and merchant replies.
 */
#include "net/records/LoginChestRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_LOGIN_CHEST_RECORDS)
