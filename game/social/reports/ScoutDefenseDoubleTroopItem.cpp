/*
 * Fills a grid with troops two to a row. FillGrid clears the grid, makes the rows from a template
 * and hands each cell its troop, and the cell's SetData writes picture, name, count and tier. The
 * rough flag passes through unchanged and only affects how the count is written.
 */
#include "game/social/reports/ScoutDefenseDoubleTroopItem.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UITexture.h"
#include "game/social/reports/ReportPanelParts.h"
#include "ui/widgets/ViewEvents.h"

void ScoutDefenseTroopItem::SetData(const ZRClient::TroopPtr& troop, bool isRough)
{
    // A null troop leaves the cell exactly as it was.
    if (!troop)
        return;
    if (auto picture = ico.Get()) {
        const auto path = troop->getTroopIcoPath();
        // A troop without a picture path gets a null texture, so the picture set before does not
        // stay on show.
        picture->SetMainTexture(path.empty() ? nullptr : engine::Resources::Load<engine::Texture2D>(path));
    }
    ViewEvents::SetText(lblName, troop->name());
    ViewEvents::SetText(lblCount, (isRough ? "~" : "") + ExtraMethods::FormatWithComma(troop->count));
    ViewEvents::SetText(lblLevel, Utils::getTroopLevel(troop->Level()));
}

void ScoutDefenseTroopItem::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(ico);
    map.Remap(lblName);
    map.Remap(lblCount);
    map.Remap(lblLevel);
}

// Old rows are removed even when the new list is empty or the template yields no row.
int ScoutDefenseDoubleTroopItem::FillGrid(const engine::Weak<ScoutDefenseDoubleTroopItem>& tmpl, const std::shared_ptr<engine::UIGrid>& grid,
    const std::vector<ZRClient::TroopPtr>& troops, bool isRough)
{
    ReportPanelParts::ClearLines(grid ? grid->Object() : nullptr);
    // Rounds up: 5 troops give (5 + 1) / 2 = 3 rows. In the last, k = 2, the left cell takes troop
    // 4 and the right one is hidden, because 5 is not below the size.
    const size_t rows = (troops.size() + 1) / 2;
    int made = 0;
    for (size_t k = 0; k < rows; ++k) {
        auto row = ReportPanelParts::AddLine(tmpl, grid);
        // Stops at the first row that cannot be made, so the returned count may be lower than the
        // troops call for.
        if (!row)
            break;
        ++made;
        if (auto cell = row->left.Get())
            cell->SetData(troops[2 * k], isRough);
        const bool hasRight = 2 * k + 1 < troops.size();
        ViewEvents::SetActive(row->right, hasRight);
        if (auto cell = row->right.Get(); cell && hasRight)
            cell->SetData(troops[2 * k + 1], isRough);
    }
    // Runs once, after the last row is in place.
    if (grid)
        grid->Reposition();
    return made;
}

void ScoutDefenseDoubleTroopItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(left);
    map.Remap(right);
}
