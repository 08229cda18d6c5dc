/*
 * Fills the troop, trap and wounded sections of a scout report and works out how tall each one
 * ends up. A section's SetData writes the header count first, then hands its entries to Lay, which
 * builds the grid and sizes the frame; when no row comes out, the section drops to header height.
 * The result stays in itemHeight, which height() and bottom() read, so both are meaningful only
 * after SetData has run.
 */
#include "game/social/reports/ScoutTroopSections.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/social/reports/ScoutContent.h"
#include "game/social/reports/ScoutDefenseDoubleTroopItem.h"
#include "ui/widgets/ViewEvents.h"
#include <cmath>
#include <utility>

namespace {

void HeightOf(const engine::Weak<engine::UISprite>& sprite, int h)
{
    if (auto s = sprite.Get())
        s->SetHeight(h);
}

int Whole(float v) { return static_cast<int>(std::lround(v)); }

}

// Local y falls towards the bottom, so the lower edge is y less the height: a section at -100 that
// is 215 high ends at -315.
float ScoutCountSection::bottom() const { return (ObjectPtr() ? ObjectPtr()->LocalPosition().y : 0.0f) - itemHeight; }

float ScoutCountSection::headerHeight() const
{
    auto strip = header.Get();
    return strip ? static_cast<float>(strip->Height()) : 0.0f;
}

void ScoutCountSection::SetTitle(const std::string& key)
{
    auto title = lblTitle.Get();
    if (!title)
        return;
    title->SetText(ZR::Translate(key));
    // Measured after the text is set, so the strip follows the translated title: a title 100 wide
    // gives 173.
    if (auto bg = titleBg.Get())
        bg->SetWidth(title->Width() + TITLE_BG_MARGIN);
}

void ScoutCountSection::Header(const std::string& count, bool collapse)
{
    ViewEvents::SetText(lblCount, count);
    if (collapse)
        Collapse();
}

void ScoutCountSection::Collapse()
{
    ViewEvents::SetActive(tab, false);
    HeightOf(border, Whole(headerHeight()));
    HeightOf(background, Whole(headerHeight()));
    ViewEvents::SetActive(body, false);
    itemHeight = headerHeight();
}

// With no rows the tab, frame and itemHeight keep their earlier values although the body is
// already shown, so a caller must settle the height itself when this returns 0.
int ScoutCountSection::Lay(std::vector<ZRClient::TroopPtr> entries, bool isRough)
{
    ViewEvents::SetActive(body, true);
    list = std::move(entries);
    auto cells = grid.Get();
    const int rows = ScoutDefenseDoubleTroopItem::FillGrid(rowTemplate, cells, list, isRough);
    if (rows >= 1) {
        ViewEvents::SetActive(tab, true);
        const int cell = cells ? Whole(cells->CellHeight) : 0;
        // The constants cover the first row and each further row adds a cell: three rows of 120
        // give 2 * 120 + 216 = 456, and 455 for the border.
        const int bg = (rows - 1) * cell + ONE_ROW_BACKGROUND;
        HeightOf(background, bg);
        HeightOf(border, (rows - 1) * cell + ONE_ROW_BORDER);
        auto frame = border.Get();
        itemHeight = frame ? static_cast<float>(frame->Height()) : 0.0f;
    }
    return rows;
}

void ScoutCountSection::RemapReferences(const engine::ReferenceMap& map)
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
    map.Remap(grid);
    map.Remap(body);
    map.Remap(rowTemplate);
}

void ScoutDefenseTroop::Awake() { SetTitle("common.scouttroops"); }

void ScoutDefenseTroop::ShowHeader(const ZRClient::ScoutContent& content, bool isRough)
{
    Header(isRough ? content.roughTroopCount() : content.troopCount(), isRough);
}

void ScoutDefenseTroop::SetData(const ZRClient::ScoutContent& content, bool isRough)
{
    ShowHeader(content, isRough);
    if (Lay(content.defenseTroops(), isRough) == 0)
        itemHeight = headerHeight();
}

void ScoutTrap::Awake() { SetTitle("common.scouttraps"); }

void ScoutTrap::ShowHeader(const ZRClient::ScoutContent& content, bool isRough)
{
    Header(isRough ? content.roughTrapCount() : content.trapCount(), isRough);
}

void ScoutTrap::SetData(const ZRClient::ScoutContent& content, bool isRough)
{
    ShowHeader(content, isRough);
    ViewEvents::SetActive(tab, true);
    // Collapse also switches off the tab activated just above, which leaves an empty trap list
    // with its header and the bar.
    if (Lay(content.defenseTraps(), isRough) == 0) {
        Collapse();
        ViewEvents::SetActive(bar, true);
    }
}

void ScoutWounded::ShowHeader(const ZRClient::ScoutContent& content, bool isRough, int type)
{
    // Types other than 0 and 1 count as rallied, here and in SetData's choice of list; keep both
    // in step.
    SetTitle(type == 0 ? "common.scout.wounded" : type == 1 ? "common.scout.rallying" : "common.scout.rallied");
    // Rallying and rallied troops are always counted exactly, and shown collapsed.
    Header(isRough ? content.getRoughCountByType(type) : content.getCountByType(type), isRough || type != 0);
}

void ScoutWounded::SetData(const ZRClient::ScoutContent& content, bool isRough, int type)
{
    // This may collapse the section, and Lay then reopens it if there are rows, so the order
    // matters.
    ShowHeader(content, isRough, type);
    auto entries = type == 0 ? content.woundedTroops() : type == 1 ? content.rallyingTroops() : content.ralliedTroops();
    if (Lay(std::move(entries), isRough) == 0)
        Collapse();
}
