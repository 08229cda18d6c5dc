/*
 * Fills a grid cell from a gem: its id, object name and icon, and the quality frame behind it.
 */
#include "game/equip/GemGridList.h"
#include "core/reward/DisplayLookups.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"
#include "game/equip/EquipProxy.h"
#include "game/items/ItemProxy.h"
#include "ui/list/GridItem.h"
#include <string>

namespace GemGridCell {

void Take(GridItem& cell, const ZRClient::EquipGemVO& gem)
{
    cell.SetId(gem.ID);
    if (auto* o = cell.Object())
        o->SetName(std::to_string(gem.ID));
    // The icon callback holds the cell weakly, so a texture arriving after the cell is gone is
    // dropped.
    const engine::Weak<GridItem> self(std::static_pointer_cast<GridItem>(cell.shared_from_this()));
    EquipProxy::loadGemIconTexture2D(gem.ID, [self](std::shared_ptr<engine::Texture> t) {
        if (auto c = self.Get())
            c->setIco(std::move(t));
    }, &cell);
}

void Frame(const engine::Weak<engine::UITexture>& quality, const ZRClient::EquipGemVO& gem)
{
    if (auto frame = quality.Get()) {
        frame->SetMainTexture(ItemProxy::loadIcoBGTexture(gem.ID));
        // The gem's level serves as the quality that picks the colour.
        frame->SetColor(Utils::getQualityColor(gem.GemLevel()));
    }
}

}
