#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include <cstdint>
#include <string_view>

namespace engine {
class SceneObject;
}
class PlayerLevelupItem;

// Flies icons out of dialogs into the HUD. So far it takes the level-up panel's reward
// cells and sets their flight up (start, target, time); the flights, their targets on
// the HUD and their sound come with the HUD's effects.
class LevelUpCollectEffect final : public engine::Component {
public:
    // The current flight: its target, its start and its length in seconds.
    engine::Vector3 desPos;
    engine::Vector3 resPos;
    float duration { 0 };

    // A reward cell of the level-up panel: its icon with the count its label shows.
    void collectionItems(const PlayerLevelupItem& item);
    // The icon to the store button.
    void collectionItems(engine::SceneObject* ico, int32_t itemCount, float orthographicSize);

    std::string_view TypeName() const override { return "LevelUpCollectEffect"; }
    bool WantsUpdate() const override { return false; }
};
