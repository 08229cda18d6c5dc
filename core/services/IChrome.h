#pragma once
#include "engine/Math.h"
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class SceneObject;
class Texture;
}

// The main HUD (MainGame.Instance.chrome, game/hud) as the shared helpers (core/widgets)
// and bundle textures (content/bundles) reach it, installed as Service<IChrome> while the
// HUD exists.
class IChrome {
public:
    // The level-up collector (chrome.collectItemEffect).
    class ICollectItemEffect {
    public:
        virtual ~ICollectItemEffect() = default;
        virtual void collectionItems(engine::Vector3 position, std::shared_ptr<engine::Texture> texture, int32_t item_count, float orthographicSize) = 0;
        virtual void collectionItems(engine::Vector3 position, engine::Vector3 targetPos, std::shared_ptr<engine::Texture> texture, int32_t item_count,
            float orthographicSize)
            = 0;
        virtual void collectionItems(engine::SceneObject* ico, int32_t item_count, float orthographicSize) = 0;
        virtual void collectionItems(engine::SceneObject* ico, engine::Vector3 targetPos, float orthographicSize) = 0;
        virtual void collectionItems(engine::Vector3 position, engine::Vector3 targetPos, const std::string& spriteName, int32_t item_count, float orthographicSize) = 0;
        virtual void collectionResItems(engine::Vector3 position, engine::Vector3 targetPos, const std::string& spriteName, int32_t item_count, float orthographicSize) = 0;
        virtual void collectionBookMarkIco(engine::SceneObject* ico, float orthographicSize) = 0;
        virtual void collectionEquipment(engine::SceneObject* ico, int32_t quality, float orthographicSize) = 0;
    };
    // The resource collector (chrome.collectionEffect).
    class ICollectionEffect {
    public:
        virtual ~ICollectionEffect() = default;
        virtual void collectionReses(engine::Vector3 position, engine::Vector3 targetPos, const std::string& spriteName) = 0;
        virtual void collectionLove(engine::Vector3 position, engine::Vector3 targetPos, const std::string& spriteName) = 0;
    };

    virtual ~IChrome() = default;
    // The HUD's scene object (its parent is the HUD's UI root).
    virtual engine::SceneObject* Object() = 0;
    // Null while the HUD has none.
    virtual ICollectItemEffect* collectItemEffect() = 0;
    virtual ICollectionEffect* collectionEffect() = 0;
};
