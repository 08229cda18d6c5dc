/*
 * Defines the wheel codecs that the header declares extern, from the shared ZR_WHEEL_RECORDS list.
 */
#include "net/records/WheelRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_WHEEL_RECORDS)
