/*
 * Expands the alliance table list into GDSManager's builders for that group.
 */
#include "content/tables/TableBuilders.h"

ZR_GDS_ALLIANCE_TABLES(ZR_GDS_DEFINE_BUILDER)
