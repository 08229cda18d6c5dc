/*
 * Compiles the JSON codecs for the mailbox and alliance invitation replies.
 */
#include "net/records/MailRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_MAIL_RECORDS)
