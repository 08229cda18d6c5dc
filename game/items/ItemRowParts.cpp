/*
 * Fills the shared parts of an item row and sends its one-item requests. Widgets come in as weak
 * references and are looked up again at the moment of use, so a row that has lost one skips that
 * step.
 */
#include "game/items/ItemRowParts.h"
#include "content/LanguageManager.h"
#include "core/utils/ExtraMethods.h"
#include "core/widgets/ButtonState.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"

namespace ItemRowParts {

void ShowIcon(const ItemPtr& record, const engine::Weak<engine::UITexture>& icon, const engine::Weak<engine::UILabel>& number, float rtlNumberX,
    engine::Component* owner)
{
    const auto picture = icon.Get();
    auto items = ItemProxy::Instance();
    if (record && items && picture) {
        // The load may finish after the row is gone, so the callback holds the picture weakly and
        // drops the texture if it no longer exists.
        const engine::Weak<engine::UITexture> target(picture);
        items->loadItemIconTexture2D(
            record->getIcoPath(),
            [target](std::shared_ptr<engine::Texture> texture) {
                if (auto t = target.Get())
                    t->SetMainTexture(std::move(texture));
            },
            owner);
    }
    if (!LanguageManager::isGameLangRTL())
        return;
    if (picture && picture->Object()) {
        const auto scale = picture->Object()->LocalScale();
        // The x scale is set to -1 and not negated, so calling this again on a reused row keeps
        // the picture mirrored instead of flipping it back.
        picture->Object()->SetLocalScale({ -1, scale.y, scale.z });
    }
    if (auto label = number.Get(); label && label->Object()) {
        const auto at = label->Object()->LocalPosition();
        label->Object()->SetLocalPosition({ rtlNumberX, at.y, at.z });
    }
}

void ShowCount(const engine::Weak<engine::UILabel>& number, int32_t count)
{
    auto label = number.Get();
    if (!label || !label->Object())
        return;
    // A zero or negative count hides the label and leaves its old text; a later positive count
    // shows it again with new text.
    label->Object()->SetActive(count > 0);
    if (count > 0)
        label->SetText(ExtraMethods::FormatWithComma(count));
}

void ShowSelect(const engine::Weak<engine::SceneObject>& select, bool on)
{
    if (auto highlight = select.Get())
        highlight->SetActive(on);
}

void RequestOne(int32_t itemId, bool buy, const engine::Weak<engine::UIButton>& button)
{
    auto items = ItemProxy::Instance();
    if (!items || itemId < 0)
        return;
    // Disabling comes after the checks above, because an early return would otherwise leave the
    // button disabled with no request to enable it again.
    Utils::disabledButton(button.Get().get());
    const engine::Weak<engine::UIButton> pressed = button;
    // The same closure serves as both callbacks of the request, and it does nothing if the button
    // has been destroyed meanwhile.
    auto enable = [pressed] {
        if (auto b = pressed.Get())
            Utils::enabledButton(b.get());
    };
    if (buy)
        items->getAndUseItem(itemId, 1, {}, enable, enable);
    else
        items->useItem(itemId, 1, {}, enable, enable);
}

}
