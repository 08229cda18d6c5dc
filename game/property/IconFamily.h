#pragma once
#include "content/tables/TableKinds.h"
#include <cstdint>
#include <string>
#include <string_view>

// Skills and researches come in families whose grades are written at the end of the name
// key ("skill.attack.III", "research.march.advance"); every grade above the first shows
// the icon of the family's first row.

// 6 for ".VI" down to 1 for ".I", 2 for any ".advance"; 0 for a name with no grade. Letter
// case does not count.
int32_t NameGrade(std::string_view name);
// The family part of a graded name: without every ".advance" (lower case, as stored), or
// else up to its last ".".
std::string IconFamilyStem(std::string_view name);

// The id whose icon the row of an id shows: the first row, in table order, whose name
// starts with its family part; the id itself for an id without a row, a row of grade 1 or
// less, or a family without a first row.
template <typename Row>
int32_t FamilyIconID(const GDSMap<std::string, Row>& rows, int32_t id)
{
    const auto* own = rows.Find(std::to_string(id));
    if (!own || !*own || NameGrade((*own)->NAME) <= 1)
        return id;
    const std::string stem = IconFamilyStem((*own)->NAME);
    for (const auto& [key, row] : rows)
        if (row && std::string_view(row->NAME).starts_with(stem))
            return row->ID;
    return id;
}
