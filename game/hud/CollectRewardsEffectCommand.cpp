#include "game/hud/CollectRewardsEffectCommand.h"
#include "core/services/IChrome.h"
#include "core/services/IItemDisplay.h"
#include "core/services/Service.h"
#include "core/utils/IdText.h"
#include "core/widgets/CollectionEffects.h"
#include "core/widgets/WidgetHelpers.h"
#include "engine/Component.h"
#include "game/hud/OpenRewardsEffectNotication.h"
#include <memory>

void CollectRewardsEffectCommand::Execute(const ZR::MVC::NotificationPtr& notification)
{
    const auto rewards = std::dynamic_pointer_cast<OpenRewardsEffectNotication>(notification);
    if (!rewards || !rewards->rewards.inventory)
        return;
    const auto& inventory = *rewards->rewards.inventory;
    const float spacing = SPACING * Utils::getChromeUIRootScale();
    float x = rewards->x - spacing * (static_cast<float>(inventory.size()) - 1) / 2;
    const auto items = IItemDisplay::Instance();
    const auto hud = Service<IChrome>::Get();
    // Late pictures are loaded for the HUD.
    auto* owner = dynamic_cast<engine::Component*>(hud.get());
    for (const auto& [key, count] : inventory) {
        const float at = x;
        x += spacing;
        // A key that is no id has no item to fly; its place in the row stays.
        const auto id = ParseIdText(key);
        if (!id || !items)
            continue;
        int32_t shown = count;
        if (rewards->changes) {
            const auto change = rewards->changes->find(key);
            if (change == rewards->changes->end())
                continue;
            shown = change->second;
        }
        // The picture handed over by the time the request returns: the default one until
        // the item's own has loaded.
        auto picture = std::make_shared<std::shared_ptr<engine::Texture>>();
        items->loadItemIconTexture2D(items->getGdsItemVO(*id).icon, [picture](std::shared_ptr<engine::Texture> t) { *picture = std::move(t); },
            owner);
        Utils::collectionItems({ at, rewards->y, rewards->z }, *picture, shown);
    }
}
