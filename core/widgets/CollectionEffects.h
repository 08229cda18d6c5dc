#pragma once
#include "engine/Math.h"
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class SceneObject;
class Texture;
}

// Fly-to-HUD effects, forwarded to the HUD's collectors with the orthographic size 7
// (but where the caller gives it). Nothing while the HUD or its collector is absent.
namespace Utils {

inline constexpr float COLLECT_ORTHOGRAPHIC_SIZE = 7;

void collectionItems(engine::Vector3 position, std::shared_ptr<engine::Texture> texture, int32_t item_count);
void collectionItems(engine::Vector3 position, engine::Vector3 targetPos, std::shared_ptr<engine::Texture> texture, int32_t item_count, float orthographicSize);
void collectionItems(engine::SceneObject* ico, int32_t item_count);
void collectionItems(engine::SceneObject* ico, engine::Vector3 targetPos);
void collectionItems(engine::Vector3 position, engine::Vector3 targetPos, const std::string& spriteName, int32_t item_count);
void collectionResItems(engine::Vector3 position, engine::Vector3 targetPos, const std::string& spriteName, int32_t item_count);
void collectionBookMarkIco(engine::SceneObject* ico);
void collectionEquipment(engine::SceneObject* ico, int32_t quality);
void collectionReses(engine::Vector3 position, engine::Vector3 targetPos, const std::string& spriteName);
void collectionLove(engine::Vector3 position, engine::Vector3 targetPos, const std::string& spriteName);

}
