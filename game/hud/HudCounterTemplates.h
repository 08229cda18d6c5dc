#pragma once
#include "engine/SceneObject.h"
#include <memory>

class ZRAvatar;
class ZRGold;
class ZRResource;

// The HUD's counters as the main scene lays them out, with the named children their
// components bind.
namespace HudCounterTemplates {

std::shared_ptr<ZRResource> BuildResourceBar(const std::shared_ptr<engine::SceneObject>& parent);
std::shared_ptr<ZRGold> BuildGold(const std::shared_ptr<engine::SceneObject>& parent);
std::shared_ptr<ZRAvatar> BuildAvatar(const std::shared_ptr<engine::SceneObject>& parent);

}
