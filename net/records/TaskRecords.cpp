/*
 * Expands ZR_TASK_RECORDS into the codecs for kingdom and timed quest replies.
 */
#include "net/records/TaskRecords.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_TASK_RECORDS)
