/*
 * Compiles the JSON codecs for the account records listed in the header.
 */
#include "net/records/AccountRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_ACCOUNT_RECORDS)
