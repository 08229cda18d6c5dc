/*
 * Compiles the JSON codecs for the city records that other replies nest.
 */
#include "net/records/CityRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_CITY_RECORDS)
