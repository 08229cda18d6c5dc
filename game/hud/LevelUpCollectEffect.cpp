#include "game/hud/LevelUpCollectEffect.h"
#include "core/utils/IdText.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/player/PlayerLevelupItem.h"
#include <algorithm>
#include <string>

namespace {
// The level-up panel's cells fly at this orthographic size.
constexpr float LEVELUP_ORTHOGRAPHIC_SIZE = 8;
}

void LevelUpCollectEffect::collectionItems(const PlayerLevelupItem& item)
{
    const auto icon = item.ico.Get();
    if (!icon)
        return;
    int32_t count = 0;
    if (const auto label = item.number.Get()) {
        // The label shows the count with separators.
        std::string digits = label->Text();
        std::erase(digits, ',');
        count = ParseIdText(digits).value_or(0);
    }
    collectionItems(icon->Object(), count, LEVELUP_ORTHOGRAPHIC_SIZE);
}

void LevelUpCollectEffect::collectionItems(engine::SceneObject* ico, int32_t, float)
{
    if (!ico)
        return;
    resPos = ico->Position();
}
