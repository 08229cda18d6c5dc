/*
 * Fills one rune cell from a rune and switches its selection mark. SetData stores the rune,
 * requests its icon, writes the labels, adjusts the layout for right-to-left languages and chooses
 * one of two ways to show the held count on the icon. The icon texture comes through a callback,
 * while the rest is set directly. Widgets that are not present are skipped one by one.
 */
#include "game/equip/RuneItem.h"
#include "content/LanguageManager.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"
#include "ui/widgets/ImageEffect.h"
#include <memory>
#include <string>

void RuneItem::SetData(const ZRClient::RunePtr& rune, bool clip, bool isActive)
{
    // Stored even when null; a null rune blanks both labels and requests no icon.
    vo = rune;
    auto icon = icoRune.Get();
    if (rune && icon)
        if (auto items = ItemProxy::Instance()) {
            // The callback captures a weak handle, so a texture that arrives after the widget has
            // gone is dropped.
            const engine::Weak<engine::UITexture> target = icoRune;
            items->loadItemIconTexture2D(
                rune->ico(),
                [target](std::shared_ptr<engine::Texture> texture) {
                    if (auto t = target.Get())
                        t->SetMainTexture(std::move(texture));
                },
                this);
        }
    if (auto label = lblLevel.Get())
        label->SetText(rune ? rune->formatLevel() : std::string());
    const bool rtl = LanguageManager::isGameLangRTL();
    if (rtl && icon && icon->Object())
        icon->Object()->SetLocalScale({ -1, 1, 1 });
    if (auto number = lblNumber.Get()) {
        number->SetText(rune ? std::to_string(rune->count()) : std::string());
        if (rtl && number->Object()) {
            auto at = number->Object()->LocalPosition();
            // Only x is replaced; y and z keep the values they had.
            at.x = RTL_NUMBER_X;
            number->Object()->SetLocalPosition(at);
        }
    }
    if (icon) {
        if (clip) {
            // Read at each draw, so a count change shows without a refill.
            icon->OnRender = [rune](const std::shared_ptr<engine::Material>& material) {
                if (material && material->HasProperty("_isGray"))
                    material->SetInt("_isGray", rune && rune->count() > 0 ? 1 : 0);
            };
        } else {
            // Clears the handler a previous clipped fill may have left. Here the look is decided
            // once, so a later count change needs another SetData.
            icon->OnRender = nullptr;
            if (!rune || rune->count() < 1)
                ImageEffect::TurnGray(icon.get());
            else
                ImageEffect::TurnNormal(icon.get());
        }
    }
    if (auto b = bg.Get())
        b->SetActive(isActive);
}

void RuneItem::Select()
{
    if (auto s = select.Get())
        s->SetActive(true);
}

void RuneItem::UnSelect()
{
    if (auto s = select.Get())
        s->SetActive(false);
}

void RuneItem::RemapReferences(const engine::ReferenceMap& map)
{
    // The base class remaps its own references first. Each weak handle of this class is then
    // listed, so a new one needs a line here; vo is data and is not remapped.
    ViewListItem::RemapReferences(map);
    map.Remap(icoRune);
    map.Remap(bg);
    map.Remap(select);
    map.Remap(lblLevel);
    map.Remap(lblNumber);
}
