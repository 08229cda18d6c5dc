#pragma once
#include <memory>

namespace engine {
class SceneObject;
}
class Floating;
class LevelUpCollectEffect;

// The HUD's floating layer as the main scene lays it out: the level-up panel (its rewards
// flying with the given effect), the resource quick-get panel, the mini map and the eight
// fog arrows in direction order.
namespace FloatingTemplate {

std::shared_ptr<Floating> Build(const std::shared_ptr<engine::SceneObject>& hud, const std::shared_ptr<LevelUpCollectEffect>& levelupEffect);

}
