/*
 * Fills one reward cell from an item. initData keeps the item, resets the cell's object and, for a
 * non-null item, sets the name, the count with thousands commas, the quality frame and an icon
 * that is loaded through ItemProxy. RemapReferences redirects the four widget references when the
 * cell's references are remapped.
 */
#include "game/player/PlayerLevelupItem.h"
#include "content/LanguageManager.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"
#include <memory>

void PlayerLevelupItem::initData(const ItemPtr& value)
{
    item = value;
    ExtraMethods::Reset(Object());
    if (!item)
        return;
    const auto icon = ico.Get();
    if (auto items = ItemProxy::Instance(); items && icon) {
        const engine::Weak<engine::UITexture> target(icon);
        items->loadItemIconTexture2D(
            item->getIcoPath(),
            [target](std::shared_ptr<engine::Texture> texture) {
                // The loader's callback may run after the cell is destroyed, so it holds the icon
                // weakly and drops the texture when the widget is gone.
                if (auto t = target.Get())
                    t->SetMainTexture(std::move(texture));
            },
            this);
    }
    const auto count = number.Get();
    if (LanguageManager::isGameLangRTL()) {
        if (icon && icon->Object()) {
            auto scale = icon->Object()->LocalScale();
            icon->Object()->SetLocalScale({ -1, scale.y, scale.z });
        }
        if (count && count->Object()) {
            auto at = count->Object()->LocalPosition();
            count->Object()->SetLocalPosition({ RTL_NUMBER_X, at.y, at.z });
        }
    }
    if (auto label = name.Get())
        label->SetText(item->name());
    if (count)
        count->SetText(ExtraMethods::FormatWithComma(item->count));
    if (auto frame = quality.Get(); frame && frame->Object()) {
        const auto background = ItemProxy::loadIcoBGTexture(*item);
        // An item without a background texture hides its frame; the next item that has one turns
        // it on again.
        frame->Object()->SetActive(background != nullptr);
        if (background) {
            frame->SetMainTexture(background);
            frame->SetColor(Utils::getQualityColor(item->quality()));
        }
    }
}

void PlayerLevelupItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(ico);
    map.Remap(quality);
    map.Remap(name);
    map.Remap(number);
}
