/*
 * Fills one chest row from a Row record: texts, reward cells, grant button and background height.
 * Cells are kept in itemList and reused between fills, and new ones are made only when the list is
 * too short. Height is shared with the page's GetHeight, so the drawn background and the space the
 * list reserves stay in step.
 */
#include "game/war/ThroneTitleInfoGiftItem.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/war/EnclosingCall.h"
#include "game/war/ThroneBattleProxy.h"
#include "game/war/ThroneTitleInfoGiftGridItem.h"
#include "ui/widgets/ViewEvents.h"

const engine::MethodTable& ThroneTitleInfoGiftItem::Methods() const
{
    using V = ThroneTitleInfoGiftItem;
    static const engine::MethodTable t = engine::MethodTable::Of<V>(ViewListItem::Methods(), { { "OnClickGrant", &V::OnClickGrant } });
    return t;
}

int ThroneTitleInfoGiftItem::Height(int32_t playerId, size_t count)
{
    // Rounds up to whole lines: 5 rewards give (5 + 3) / 4 = 2 lines, so 2 * 160 + 70 = 390, or
    // 470 with a target player. No rewards gives 0 lines and takes the one-line height.
    const size_t rows = (count + REWARDS_A_LINE - 1) / REWARDS_A_LINE;
    const int height = rows <= 1 ? 230 : static_cast<int>(rows) * 160 + 70;
    return height + (playerId > 0 ? 80 : 0);
}

void ThroneTitleInfoGiftItem::SetData(const std::any& value)
{
    ViewListItem::SetData(value);
    const auto* row = std::any_cast<Row>(&value);
    if (!row)
        return;
    gift = row->gift;
    ViewEvents::SetText(lblTitle, gift.Title());
    ViewEvents::SetText(lblCount, "(" + std::to_string(gift.left) + "/" + std::to_string(gift.total()) + ")");

    // All cells are hidden first: a row reused for 3 rewards after 6 would otherwise still show
    // the last three.
    for (const auto& cell : itemList)
        ViewEvents::SetActive(cell, false);
    const auto& rewards = gift.items();
    for (size_t i = 0; i < rewards.size(); ++i) {
        std::shared_ptr<ThroneTitleInfoGiftGridItem> cell = i < itemList.size() ? itemList[i].Get() : nullptr;
        if (cell) {
            ViewEvents::SetActive(cell.get(), true);
        } else {
            auto tmpl = cellTemplate.Get();
            auto at = grid.Get();
            if (!tmpl || !tmpl->Object() || !at || !at->Object())
                break;
            auto made = engine::SceneObject::Instantiate(*tmpl->Object(), at->ObjectPtr());
            made->ResetTransform();
            made->SetActive(true);
            cell = made->GetComponent<ThroneTitleInfoGiftGridItem>();
            if (!cell)
                break;
            // A slot whose cell has died is refilled in place, so itemList stays aligned with the
            // reward index.
            if (i < itemList.size())
                itemList[i] = cell;
            else
                itemList.push_back(cell);
        }
        cell->SetData(rewards[i]);
    }
    if (auto g = grid.Get())
        g->Reposition();

    if (auto button = btnGrant.Get()) {
        const bool shown = row->playerId >= 1;
        ViewEvents::SetActive(button.get(), shown);
        if (shown) {
            std::string key = "common.grantgift";
            // The button works only with a chest left, none got yet and no request running. With
            // left 0 it reads sold out, whatever got says. With left 2 and got equal to
            // GOT_BY_ANOTHER it keeps the grant text but is disabled; any other got of 1 or more
            // reads as already granted.
            bool enabled = false;
            if (gift.left < 1)
                key = "common.eliteshop.soldout";
            else if (gift.got < 1)
                enabled = !row->requesting;
            else if (gift.got != ThroneBattleProxy::GOT_BY_ANOTHER)
                key = "common.havegrantgift";
            ViewEvents::SetText(lblGrant, ZR::Translate(key));
            button->SetIsEnabled(enabled);
        }
    }
    const int height = Height(row->playerId, rewards.size());
    if (auto b = bg.Get())
        b->SetHeight(height);
    // Follows the height the background reports after being set; the computed value serves only
    // when there is no background.
    if (auto b = border.Get())
        b->SetHeight(bg.Get() ? bg.Get()->Height() : height);
}

// Hands the chest's id to the page by method name, so the row needs no reference to the page.
void ThroneTitleInfoGiftItem::OnClickGrant() { War::CallEnclosing(Object(), "OnClickGrantGift", std::any(gift.id)); }

void ThroneTitleInfoGiftItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(lblTitle);
    map.Remap(lblCount);
    map.Remap(grid);
    map.Remap(cellTemplate);
    for (auto& cell : itemList)
        map.Remap(cell);
    map.Remap(bg);
    map.Remap(border);
    map.Remap(btnGrant);
    map.Remap(lblGrant);
}
