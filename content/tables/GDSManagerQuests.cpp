/*
 * Expands the quest table list into GDSManager's builders for that group.
 */
#include "content/tables/TableBuilders.h"

ZR_GDS_QUEST_TABLES(ZR_GDS_DEFINE_BUILDER)
