/*
 * Defines the codecs for the common change block and its parts.
 */
#include "net/records/ServerResponseVO.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_SERVER_RESPONSE_RECORDS)
