#include "game/items/ResQuickGetItem.h"
#include "content/LanguageManager.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"

const engine::MethodTable& ResQuickGetItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ResQuickGetItem>(ViewListItem::Methods(), { { "onItemClick", &ResQuickGetItem::onItemClick } });
    return t;
}

void ResQuickGetItem::initUI()
{
    if (auto* row = Object()) {
        row->SetLocalPosition({ 0, 0, 0 });
        row->SetLocalScale({ 1, 1, 1 });
    }
}

void ResQuickGetItem::SetItem(const ItemPtr& record)
{
    data = record;
    if (!record)
        return;
    id = record->id();
    auto items = ItemProxy::Instance();
    setNumber(items && items->isPlayerItem(id) ? items->getPlayerItemCount(id) : 0);
    const auto picture = _ico.Get();
    if (items && picture) {
        const engine::Weak<engine::UITexture> target(picture);
        items->loadItemIconTexture2D(
            record->getIcoPath(),
            [target](std::shared_ptr<engine::Texture> texture) {
                if (auto t = target.Get())
                    t->SetMainTexture(std::move(texture));
            },
            this);
    }
    if (LanguageManager::isGameLangRTL()) {
        if (picture && picture->Object()) {
            const auto scale = picture->Object()->LocalScale();
            picture->Object()->SetLocalScale({ -1, scale.y, scale.z });
        }
        if (auto label = number.Get(); label && label->Object()) {
            const auto at = label->Object()->LocalPosition();
            label->Object()->SetLocalPosition({ RTL_NUMBER_X, at.y, at.z });
        }
    }
    setSelect(false);
}

void ResQuickGetItem::setNumber(int32_t count)
{
    auto label = number.Get();
    if (!label || !label->Object())
        return;
    label->Object()->SetActive(count > 0);
    if (count > 0)
        label->SetText(ExtraMethods::FormatWithComma(count));
}

void ResQuickGetItem::setSelect(bool on)
{
    if (auto highlight = select.Get())
        highlight->SetActive(on);
}

void ResQuickGetItem::onItemClick()
{
    if (auto* row = Object())
        row->SendMessageUpwards("clickItem", std::to_string(id));
}

void ResQuickGetItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(_ico);
    map.Remap(select);
    map.Remap(number);
}
