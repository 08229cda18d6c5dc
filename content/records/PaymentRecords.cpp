/*
 * Defines the codecs of the purchase replies and of IapGDS, which other reply records carry too.
 */
#include "content/records/PaymentRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_PAYMENT_RECORDS)
