#pragma once
#include "engine/SceneObject.h"
#include <memory>

class LeftButtonList;
class ZRAvatar;
class ZRGold;
class ZRResource;
class ZRSwitch;

// The HUD's counters and builder buttons as the main scene lays them out, with the named children their
// components bind.
namespace HudTemplates {

std::shared_ptr<ZRResource> BuildResourceBar(const std::shared_ptr<engine::SceneObject>& parent);
std::shared_ptr<ZRGold> BuildGold(const std::shared_ptr<engine::SceneObject>& parent);
std::shared_ptr<ZRAvatar> BuildAvatar(const std::shared_ptr<engine::SceneObject>& parent);
std::shared_ptr<LeftButtonList> BuildLeftButtonList(const std::shared_ptr<engine::SceneObject>& parent);
std::shared_ptr<ZRSwitch> BuildSceneSwitch(const std::shared_ptr<engine::SceneObject>& parent);

}
