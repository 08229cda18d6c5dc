/*
 * Lays out one reside report as a list row and announces how high it became. SetData writes the
 * labels, places the coordinate link after the title, fills the troop grid, sizes the frames by
 * the number of grid rows and schedules updateheight, which raises OnHeightChange. Separately,
 * Awake connects the link to OnLinkHandler, which takes the map to the coordinates. The smaller
 * row class at the end fills a single troop line and has no part in this flow.
 */
#include "game/social/reports/ResideListItem.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/mainscene/SceneProxy.h"
#include "game/social/reports/ResideContent.h"
#include "game/social/reports/ScoutDefenseDoubleTroopItem.h"
#include "ui/list/LinkButton.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <cmath>

const engine::MethodTable& ResideListItem::Methods() const
{
    // SetData schedules the method by the string "updateheight", so this entry must keep the same
    // spelling.
    static const engine::MethodTable table = engine::MethodTable::Of<ResideListItem>(ViewListItem::Methods(), { { "updateheight", &ResideListItem::updateheight } });
    return table;
}

void ResideListItem::Awake()
{
    // An id of 0 or more means the handler is already added, so another Awake does not add a
    // second one.
    auto link = linkCoord.Get();
    if (!link || m_linkSubscription >= 0)
        return;
    // The handler holds the row weakly: the link does not keep it alive, and a click after the row
    // is gone does nothing.
    std::weak_ptr<ResideListItem> weak = std::static_pointer_cast<ResideListItem>(shared_from_this());
    m_linkSubscription = link->OnLinkHandler.Add([weak](int x, int y, int kingdom) {
        if (auto self = weak.lock())
            self->OnLinkHandler(x, y, kingdom);
    });
}

void ResideListItem::SetData(const std::shared_ptr<const ZRClient::ResideContent>& content)
{
    data = content;
    if (!content)
        return;
    // The text must be set before the link is placed, because the link's position depends on the
    // title's width.
    auto title = lblTitle.Get();
    if (title)
        title->SetText(content->subTitle());
    if (auto link = linkCoord.Get()) {
        const auto at = link->ObjectPtr()->LocalPosition();
        // A title at x 20 with width 180 puts the link at 20 + 180 + 10 = 210. Without a title the
        // link keeps its x.
        const float x = title ? title->ObjectPtr()->LocalPosition().x + static_cast<float>(title->Width()) + LINK_GAP : at.x;
        link->ObjectPtr()->SetLocalPosition({ x, at.y, at.z });
        link->SetLinkText(content->x(), content->y(), -1);
    }
    ViewEvents::SetText(lblTime, content->formatTime());
    auto total = lblTotal.Get();
    if (total)
        total->SetText(ZR::Translate("common.totaltroops"));
    ViewEvents::SetText(lblTroopNumber, content->troopcount());
    if (auto bg = totalBg.Get(); bg && total)
        bg->SetWidth(total->Width() + TOTAL_BG_MARGIN);
    troopList = content->troops();
    auto cells = grid.Get();
    const int rows = ScoutDefenseDoubleTroopItem::FillGrid(rowTemplate, cells, troopList, false);
    if (rows >= 1) {
        // ONE_ROW_HEIGHT covers the first row and each further row adds one cell height: 3 rows
        // with cells of 200 give 2 * 200 + 216 = 616. With no rows the frames are left as they
        // are.
        const int h = (rows - 1) * (cells ? static_cast<int>(std::lround(cells->CellHeight)) : 0) + ONE_ROW_HEIGHT;
        if (auto s = background.Get())
            s->SetHeight(h);
        if (auto s = border.Get())
            s->SetHeight(h);
    }
    auto frame = border.Get();
    // Measured on the border: a height of 616 gives 616 + 55 = 671, and without a border 55
    // remains.
    itemHeight = (frame ? static_cast<float>(frame->Height()) : 0.0f) + ROW_MARGIN;
    Invoke("updateheight", HEIGHT_DELAY);
}

void ResideListItem::OnLinkHandler(int x, int y, int)
{
    if (auto scene = SceneProxy::Instance())
        scene->GoToMap(x, y, -1, true, nullptr);
}

void ResideListItem::updateheight()
{
    // Converting a float outside the range of int is undefined behaviour, hence the clamp; 1.0e9
    // still fits in 32 bits.
    if (!OnHeightChange.Empty())
        OnHeightChange.Raise(static_cast<int>(std::clamp(itemHeight, -1.0e9f, 1.0e9f)));
    CancelInvoke("updateheight");
}

void ResideListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(background);
    map.Remap(border);
    map.Remap(totalBg);
    map.Remap(lblTitle);
    map.Remap(lblTime);
    map.Remap(lblTotal);
    map.Remap(lblTroopNumber);
    map.Remap(linkCoord);
    map.Remap(grid);
    map.Remap(rowTemplate);
}

void ResideTroopItem::SetData(const ZRClient::TroopPtr& troop)
{
    // A null troop leaves the line showing what it did before.
    if (!troop)
        return;
    if (auto picture = ico.Get()) {
        const auto path = troop->getTroopIcoPath();
        picture->SetMainTexture(path.empty() ? nullptr : engine::Resources::Load<engine::Texture2D>(path));
    }
    ViewEvents::SetText(lblCount, std::to_string(troop->count));
    ViewEvents::SetText(lblName, troop->name());
    ViewEvents::SetText(lblLevel, Utils::getTroopLevel(troop->Level()));
}

void ResideTroopItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(ico);
    map.Remap(lblCount);
    map.Remap(lblName);
    map.Remap(lblLevel);
}
