/*
 * Defines the research group's builders and the title lookup.
 */
#include "content/tables/TableBuilders.h"

ZR_GDS_RESEARCH_TABLES(ZR_GDS_DEFINE_BUILDER)

std::shared_ptr<TitleGDS> GDSManager::GetTitleGDS(int32_t title)
{
    // An unknown title yields an empty pointer.
    const auto* row = titleGDS().Find(title);
    return row ? *row : nullptr;
}
