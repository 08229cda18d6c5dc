/*
 * Shows one found item in a cell and answers taps and drags on it. SetData fills the widgets and
 * keeps the item's name and description, which ShowTooltip uses later. Drags are not handled here
 * but raised to whoever subscribed to DragHandler.
 */
#include "game/social/reports/GatheringItem.h"
#include "content/LanguageManager.h"
#include "core/reward/DisplayLookups.h"
#include "core/widgets/WidgetHelpers.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemVO.h"
#include "ui/widgets/UIItemTip.h"
#include "ui/widgets/ViewEvents.h"

const engine::MethodTable& GatheringItem::Methods() const
{
    // Adds ShowTooltip to the base class's table, so it can be found by name along with the
    // inherited methods.
    static const engine::MethodTable table = engine::MethodTable::Of<GatheringItem>(ViewListItem::Methods(), { { "ShowTooltip", &GatheringItem::ShowTooltip } });
    return table;
}

void GatheringItem::Awake() { ViewEvents::SetActive(lblDesc, false); }

void GatheringItem::SetData(const std::shared_ptr<ZRClient::ItemVO>& vo)
{
    // A null item is stored too, but the widgets and the tooltip texts keep what they had.
    data = vo;
    if (!vo)
        return;
    // The icon is delivered through a callback, which may outlive the cell; the weak pointer
    // neither keeps the cell alive nor touches it once it is gone.
    std::weak_ptr<GatheringItem> weak = std::static_pointer_cast<GatheringItem>(shared_from_this());
    const auto items = ItemProxy::Instance();
    if (items)
        items->loadItemIconTexture2D(
            vo->getIcoPath(),
            [weak](std::shared_ptr<engine::Texture> texture) {
                if (auto self = weak.lock())
                    if (auto icon = self->ico_item.Get())
                        icon->SetMainTexture(std::move(texture));
            },
            this);
    ViewEvents::SetText(lblNumber, std::to_string(vo->count));
    itemName = vo->name();
    itemDesc = vo->desc();
    if (auto frame = qualityTexture.Get()) {
        frame->SetMainTexture(ItemProxy::loadIcoBGTexture(*vo));
        frame->SetColor(Utils::getQualityColor(vo->quality()));
    }
    // Right-to-left languages mirror the icon horizontally and move the count to RTL_NUMBER_X; its
    // y and z stay.
    if (LanguageManager::isGameLangRTL()) {
        if (auto icon = ico_item.Get(); icon && icon->Object())
            icon->Object()->SetLocalScale({ -1, 1, 1 });
        if (auto number = lblNumber.Get(); number && number->Object()) {
            const auto at = number->Object()->LocalPosition();
            number->Object()->SetLocalPosition({ RTL_NUMBER_X, at.y, at.z });
        }
    }
}

void GatheringItem::ShowTooltip()
{
    auto icon = ico_item.Get();
    auto* at = icon ? icon->Object() : nullptr;
    if (!at)
        return;
    auto world = at->Position();
    // Raises the anchor by half the icon's height, converted to world units: height 80 at a root
    // scale of 0.005 adds 0.2.
    world.y += static_cast<float>(icon->Height()) / 2 * Utils::getChromeUIRootScale();
    engine::Vector3 screen = world;
    // With no current UI camera, the world position is passed on unconverted.
    if (engine::Camera* camera = engine::UICamera::CurrentCamera())
        screen = camera->WorldToScreenPoint(world);
    UIItemTip::Show(itemName, itemDesc, 0, screen.x, screen.y, screen.z, true, nullptr);
}

void GatheringItem::DragSwipMenu(engine::Vector2 delta)
{
    // Without subscribers a drag does nothing.
    if (!DragHandler.Empty())
        DragHandler.Raise(delta);
}

void GatheringItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(ico_item);
    map.Remap(qualityTexture);
    map.Remap(lblDesc);
    map.Remap(lblNumber);
}
