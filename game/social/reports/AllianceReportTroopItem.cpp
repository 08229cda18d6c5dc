/*
 * Fills one player's block in a rally report: name, flag and a line per troop. setData also stores
 * the height of the lines, which ItemHeight later adds to the grid's offset, so the height is only
 * meaningful after setData.
 */
#include "game/social/reports/AllianceReportTroopItem.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/social/reports/ReportPanelParts.h"
#include "game/social/reports/ReportTroopItem.h"
#include <algorithm>
#include <cmath>
#include <cstdint>

void AllianceReportTroopItem::setData(const ZR::OutsideText& playerName, bool isAttacker, const std::vector<ZRClient::ReportTroop>& list)
{
    if (auto name = lblPlayerName.Get())
        name->SetText(playerName.Markup());
    auto grid = content.Get();
    for (const auto& troop : list)
        if (auto line = ReportPanelParts::AddLine(itemTemplate, grid))
            line->SetData(troop);
    // The cell height loses its fraction before multiplying: 3 troops at 40.5 give 120. The
    // product is taken in 64 bits and then clamped to fit the int.
    const int64_t lines = static_cast<int64_t>(list.size()) * (grid ? static_cast<int>(grid->CellHeight) : 0);
    cellHeight = static_cast<int>(std::clamp<int64_t>(lines, INT32_MIN, INT32_MAX));
    if (grid)
        grid->Reposition();
    if (auto flag = bgPlayer.Get())
        flag->SetSpriteName(std::string(isAttacker ? RED_FLAG : GREEN_FLAG));
}

int AllianceReportTroopItem::ItemHeight() const
{
    auto grid = content.Get();
    // The absolute value makes the offset add height whichever way it points: lines of 120 with
    // the grid at y -45 give 165.
    const float above = grid ? std::fabs(grid->ObjectPtr()->LocalPosition().y) : 0.0f;
    return static_cast<int>(std::clamp(static_cast<double>(cellHeight) + above, -2147483648.0, 2147483647.0));
}

void AllianceReportTroopItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblPlayerName);
    map.Remap(bgPlayer);
    map.Remap(content);
    map.Remap(itemTemplate);
}
