/*
 * Fills one cell of the store's grid from an item and passes a click on to OnClickItemHandler.
 * SetData keeps the item for that click, and its side argument decides which price, currency sign
 * and stock display the cell shows.
 */
#include "game/alliance/AllianceStoreGridItem.h"
#include "content/LanguageManager.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"

namespace {

void Show(engine::Component* widget, bool shown)
{
    if (widget && widget->Object())
        widget->Object()->SetActive(shown);
}

}

const engine::MethodTable& AllianceStoreGridItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<AllianceStoreGridItem>(Component::Methods(), { { "OnClickItem", &AllianceStoreGridItem::OnClickItem } });
    return t;
}

void AllianceStoreGridItem::RemapReferences(const engine::ReferenceMap& map)
{
    // Covers the cell's widgets, so that a copy of the cell refers to its own; the item itself
    // comes from SetData.
    map.Remap(icoSign);
    map.Remap(icoItem);
    map.Remap(lblNumber);
    map.Remap(iconIfinite);
    map.Remap(lblPrice);
    map.Remap(lblName);
}

void AllianceStoreGridItem::SetData(const AllianceStoreItemPtr& item, int32_t side)
{
    // A null item is stored too: the widgets keep what they showed, but a click does nothing.
    vo = item;
    if (!vo)
        return;
    if (auto icon = icoItem.Get()) {
        if (auto items = ItemProxy::Instance()) {
            // The texture may arrive after the icon is gone, so the callback holds it weakly.
            const engine::Weak<engine::UITexture> target(icon);
            items->loadItemIconTexture2D(vo->Ico(), [target](std::shared_ptr<engine::Texture> texture) {
                if (auto t = target.Get())
                    t->SetMainTexture(std::move(texture));
            }, this);
        }
        if (LanguageManager::isGameLangRTL())
            icon->ObjectPtr()->SetLocalScale({ -1, 1, 1 });
    }
    const bool catalogue = side != 0;
    auto sign = icoSign.Get();
    auto number = lblNumber.Get();
    auto infinite = iconIfinite.Get();
    if (sign)
        sign->SetSpriteName(catalogue ? "common_gold" : "common_sliver");
    if (auto price = lblPrice.Get())
        price->SetText(ExtraMethods::FormatWithComma(catalogue ? vo->funds_price : vo->loyalty_price));
    if (catalogue) {
        // The catalogue shows no stock. Both branches set both widgets, so a cell filled again
        // keeps nothing from its last item.
        Show(number.get(), false);
        Show(infinite.get(), false);
    } else {
        Show(number.get(), true);
        // A number of -1 means without limit: the text is emptied and the infinity sign shown. A
        // number of 12 shows "12" and hides the sign.
        const bool always = vo->number == -1;
        if (number)
            number->SetText(always ? std::string() : ExtraMethods::FormatWithComma(vo->number));
        Show(infinite.get(), always);
    }
    if (auto name = lblName.Get())
        name->SetText(vo->Name());
}

void AllianceStoreGridItem::OnClickItem()
{
    if (OnClickItemHandler && vo)
        OnClickItemHandler(vo);
}
