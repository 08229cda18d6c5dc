/*
 * Compiles the JSON codecs for the replies of the login chain.
 */
#include "net/records/LoginRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_LOGIN_RECORDS)
