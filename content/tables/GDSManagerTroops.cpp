/*
 * Expands the troop table list into GDSManager's builders for that group.
 */
#include "content/tables/TableBuilders.h"

ZR_GDS_TROOP_TABLES(ZR_GDS_DEFINE_BUILDER)
