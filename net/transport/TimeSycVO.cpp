/*
 * Compiles the codec of the heartbeat record that the header declares extern.
 */
#include "net/transport/TimeSycVO.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_TIME_SYC_RECORDS)
