/*
 * Puts the small training stone picture on a texture widget and lays out the held and needed
 * counts side by side.
 */
#include "game/troops/TrainingStoneCost.h"
#include "core/utils/ExtraMethods.h"
#include "game/items/ItemProxy.h"
#include <string>
#include <utility>

namespace TrainingStoneCost {

void LoadIcon(const std::shared_ptr<engine::UITexture>& stones, engine::Component* owner)
{
    auto items = ItemProxy::Instance();
    if (!stones || !items)
        return;
    // Captured weakly, so a picture that is gone when the texture arrives is skipped.
    const engine::Weak<engine::UITexture> target(stones);
    items->loadItemIconTexture2D(
        ItemProxy::getItemIconPath(ItemProxy::getItemIconName(ItemProxy::ID_TRAINING_STONE)) + "_s",
        [target](std::shared_ptr<engine::Texture> texture) {
            if (auto t = target.Get())
                t->SetMainTexture(std::move(texture));
        },
        owner);
}

void ShowCounts(const engine::Weak<engine::UILabel>& have, const engine::Weak<engine::UILabel>& cost, int64_t held, int64_t needed)
{
    auto h = have.Get();
    auto c = cost.Get();
    if (h)
        h->SetText(ExtraMethods::FormatWithComma(held));
    if (c)
        c->SetText("/" + ExtraMethods::FormatWithComma(needed));
    // Runs after both texts are set, because it reads their widths. A held label at x 10 that is
    // 40 wide and a cost 30 wide put the cost at 10 + 40 + 15 = 65.
    if (h && c && h->Object() && c->Object()) {
        const auto at = h->Object()->LocalPosition();
        const auto own = c->Object()->LocalPosition();
        c->Object()->SetLocalPosition({ at.x + static_cast<float>(h->Width()) + static_cast<float>(c->Width() / 2), own.y, own.z });
    }
}

}
