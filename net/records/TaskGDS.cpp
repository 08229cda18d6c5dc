/*
 * Defines the codec for the quest definition sent inside task records.
 */
#include "net/records/TaskGDS.h"
#include "core/json/Json.h"

ZR_JSON_CODECS(ZR_TASK_GDS_RECORDS)
