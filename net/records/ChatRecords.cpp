/*
 * Compiles the JSON codecs for the chat history and translation replies.
 */
#include "net/records/ChatRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_CHAT_RECORDS)
