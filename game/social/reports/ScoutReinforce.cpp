/*
 * Builds the reinforcements section of a scout report as a stack of blocks, one for a reinforcing
 * player, and works out its height. SetData sets the header, then copies blockTemplate for the
 * players in turn; setData on a copy fills it and leaves its itemHeight, which decides where the
 * next block starts. The running sum sizes the frame, and height() and bottom() pass the result
 * on, so they describe the report last given to SetData.
 */
#include "game/social/reports/ScoutReinforce.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/social/reports/ReportPanelParts.h"
#include "game/social/reports/ScoutContent.h"
#include "game/social/reports/ScoutDefenseDoubleTroopItem.h"
#include "ui/widgets/ViewEvents.h"
#include <cmath>

namespace {

void HeightOf(const engine::Weak<engine::UISprite>& sprite, int h)
{
    if (auto s = sprite.Get())
        s->SetHeight(h);
}

}

// itemHeight is the grid's distance below the block's top, plus the rows, plus 6: a grid at y -60
// with 2 rows of 100 gives 60 + 200 + 6 = 266. Without troops the background's height stands in
// for grid and rows, so one 60 high gives 66.
void ScoutReinforceTroopReportItem::setData(const ZR::OutsideText& playerName, int32_t playerLevel, const std::vector<ZRClient::TroopPtr>& troops, bool isRough)
{
    ViewEvents::SetText(lblName, playerName.Markup());
    ViewEvents::SetText(lblLevel, ZR::Translate("common.lv") + " " + std::to_string(playerLevel));
    auto cells = grid.Get();
    if (!troops.empty()) {
        const int rows = ScoutDefenseDoubleTroopItem::FillGrid(rowTemplate, cells, troops, isRough);
        // The grid hangs below the block's origin, so its y is negative; fabs turns it into a
        // distance.
        const int gridY = cells ? static_cast<int>(std::lround(std::fabs(cells->ObjectPtr()->LocalPosition().y))) : 0;
        const int cell = cells ? static_cast<int>(std::lround(cells->CellHeight)) : 0;
        itemHeight = gridY + rows * cell + 6;
        return;
    }
    auto bg = background.Get();
    itemHeight = (bg ? bg->Height() : 0) + 6;
}

void ScoutReinforceTroopReportItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(background);
    map.Remap(lblName);
    map.Remap(lblLevel);
    map.Remap(grid);
    map.Remap(rowTemplate);
}

void ScoutReinforce::Awake()
{
    auto title = lblTitle.Get();
    if (!title)
        return;
    title->SetText(ZR::Translate("common.reinforcements"));
    // Comes after SetText, as the width wanted is that of the translated title.
    if (auto bg = titleBg.Get())
        bg->SetWidth(title->Width() + TITLE_BG_MARGIN);
}

float ScoutReinforce::headerHeight() const
{
    auto strip = header.Get();
    return strip ? static_cast<float>(strip->Height()) : 0.0f;
}

// y grows upwards, so the lower edge is the position less the height: y -200 and height 400 give
// -600.
float ScoutReinforce::bottom() const { return (ObjectPtr() ? ObjectPtr()->LocalPosition().y : 0.0f) - itemHeight; }

// A rough report folds the section down to its header strip here; SetData unfolds it again if the
// report names players.
void ScoutReinforce::ShowHeader(const ZRClient::ScoutContent& report, bool isRough)
{
    ViewEvents::SetText(lblCount, isRough ? report.roughReinforceCount() : report.reinforcecount());
    if (!isRough)
        return;
    ViewEvents::SetActive(tab, false);
    const int h = static_cast<int>(std::lround(headerHeight()));
    HeightOf(border, h);
    HeightOf(background, h);
    ViewEvents::SetActive(body, false);
    itemHeight = headerHeight();
}

void ScoutReinforce::SetData(const ZRClient::ScoutContent& report, bool isRough)
{
    ShowHeader(report, isRough);
    // Dropped ahead of the early return below, so a report without players keeps no block of the
    // report before it.
    blocks.clear();
    ReportPanelParts::ClearLines(content.Get().get());
    const auto players = report.GetReinforcePlayers();
    if (players.empty())
        return;
    ViewEvents::SetActive(tab, true);
    ViewEvents::SetActive(body, true);
    auto source = blockTemplate.Get();
    auto holder = content.Get();
    int s = 0;
    for (const auto& player : players) {
        // A missing template or holder ends the loop, and the frame is then sized for the blocks
        // placed so far.
        if (!source || !holder || !source->ObjectPtr())
            break;
        auto o = engine::SceneObject::Instantiate(*source->ObjectPtr(), holder);
        // The template is kept inactive, so its copy has to be switched on.
        o->SetActive(true);
        auto block = o->GetComponent<ScoutReinforceTroopReportItem>();
        if (!block)
            break;
        // Has to run before s moves on, since it sets the itemHeight added below.
        block->setData(player.player_name, player.player_level, report.GetReinforceTroopsByPlayerId(player.index), isRough);
        o->SetLocalPosition({ 0, static_cast<float>(-s), 0 });
        o->SetLocalScale({ 1, 1, 1 });
        // With blocks of 266 and 66 the second sits at y -271, s ends at 271 + 71 = 342 and the
        // frame becomes 342 + 80 = 422. The height is read before the block is moved into the
        // list.
        s += block->itemHeight + BLOCK_GAP;
        blocks.push_back(std::move(block));
    }
    HeightOf(background, s + FRAME_MARGIN);
    HeightOf(border, s + FRAME_MARGIN);
    auto frame = border.Get();
    itemHeight = frame ? static_cast<float>(frame->Height()) : 0.0f;
}

// Each weak reference of the class has its line here, and a new one needs its own; blocks is
// filled by SetData and is left out.
void ScoutReinforce::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(lblCount);
    map.Remap(titleBg);
    map.Remap(header);
    map.Remap(background);
    map.Remap(border);
    map.Remap(tab);
    map.Remap(bar);
    map.Remap(body);
    map.Remap(content);
    map.Remap(blockTemplate);
}
