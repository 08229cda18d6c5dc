#pragma once
#include "core/services/IChrome.h"
#include "engine/Math.h"
#include "game/hud/effects/FlyEffect.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
class Texture;
}
class PlayerLevelupItem;

// Flies single icons out of dialogs into the HUD: items to the store button, the bookmark
// icon to the bookmark list button, equipment to the avatar, resources with a plus badge
// to a given target. Each icon keeps the marks of the cell it leaves (count badge, item
// frame or quality frame); every flight starts 0.1 s after the call and plays
// "building_levelup" three quarters of the way.
class LevelUpCollectEffect final : public FlyEffect, public IChrome::ICollectItemEffect {
public:
    static constexpr float LEVELUP_ORTHOGRAPHIC_SIZE = 8;
    static constexpr float DELAY_SPACE = 0.1f;
    static constexpr float DURATION_FACTOR = 1.2f;
    static constexpr float SOUND_AT = 0.75f;
    static constexpr std::string_view STORE = "Store";
    // A count that shows no badge.
    static constexpr int32_t NO_COUNT = -1;

    // The current flight: its target, its start and its length in seconds.
    engine::Vector3 desPos;
    engine::Vector3 resPos;
    float duration { 0 };

    // A reward cell of the level-up panel: its icon with the count its label shows (no
    // badge when that is no integer).
    void collectionItems(const PlayerLevelupItem& item);
    void collectionItems(engine::SceneObject* ico, int32_t itemCount, float orthographicSize) override;
    void collectionItems(engine::Vector3 position, std::shared_ptr<engine::Texture> texture, int32_t itemCount, float orthographicSize) override;
    void collectionItems(engine::Vector3 position, engine::Vector3 targetPosition, std::shared_ptr<engine::Texture> texture, int32_t itemCount,
        float orthographicSize) override;
    void collectionItems(engine::SceneObject* ico, engine::Vector3 targetPos, float orthographicSize) override;
    void collectionItems(engine::Vector3 position, engine::Vector3 targetPos, const std::string& spriteName, int32_t itemCount,
        float orthographicSize) override;
    void collectionResItems(engine::Vector3 position, engine::Vector3 targetPos, const std::string& spriteName, int32_t itemCount,
        float orthographicSize) override;
    void collectionBookMarkIco(engine::SceneObject* ico, float orthographicSize) override;
    void collectionEquipment(engine::SceneObject* ico, int32_t quality, float orthographicSize) override;

    // Set-ups: start, target and time, and the sound scheduled. By name: "Store" is the
    // store button, any other the bookmark list button; false (nothing to fly to) when the
    // HUD lacks it. The equipment form flies to the avatar.
    bool collectionItems(engine::Vector3 position, std::string_view targetName);
    void collectionItems(engine::Vector3 position, engine::Vector3 targetPos);
    bool collectionEquipment(engine::Vector3 position);
    void playSound();

    // The centre of a dialog widget, from its world position and pivot.
    static engine::Vector3 getItemResPosition(const engine::SceneObject& ico);
    // The item frame, or the quality frame in the quality's colour.
    static void setIcoBg(engine::SceneObject& ico, bool isItem, int32_t quality);
    static void SetItemCount(engine::SceneObject& ico, int32_t count);
    static void SetPlusCount(engine::SceneObject& ico, int32_t count);

    std::string_view TypeName() const override { return "LevelUpCollectEffect"; }
    const engine::MethodTable& Methods() const override;

private:
    // The flight of the current set-up; the widget it shows (null when none flew).
    engine::SceneObject* Fly(const std::string& spriteName, const std::shared_ptr<engine::Texture>& texture, float orthographicSize);
};
