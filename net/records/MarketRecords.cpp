/*
 * Defines the codecs for the reinforcement and VIP records in ZR_MARKET_RECORDS.
 */
#include "net/records/MarketRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_MARKET_RECORDS)
