#pragma once
#include <memory>
#include <string_view>

namespace engine {
struct Template;
}
class Chrome;

// The built-in templates of the fly effects (the fly icon, the screen-centre icon, the
// map's amount text, the collect particles, the explore effect of a map cell) and the
// effects as the HUD carries them.
namespace FlyEffectTemplates {

inline constexpr std::string_view FLY_ICON = "Prefabs/UI/Chrome/FlyIcon";
inline constexpr std::string_view EXP_POWER_ICON = "Prefabs/UI/Chrome/ExpPowerFlyIcon";
inline constexpr std::string_view FLY_TEXT = "Prefabs/UI/Chrome/MapFlyText";
inline constexpr std::string_view COLLECT_PARTICLE = "Prefabs/UI/Chrome/CollectParticle";
// The markers the explore effect walks round, and their distance from the cell's centre.
inline constexpr int EXPLORE_MARKERS = 8;
inline constexpr float EXPLORE_RADIUS = 40;

std::shared_ptr<engine::Template> FlyIconTemplate();
std::shared_ptr<engine::Template> ExpPowerFlyIconTemplate();
std::shared_ptr<engine::Template> FlyTextTemplate();
std::shared_ptr<engine::Template> CollectParticleTemplate();
// "explore_effect": a MapExploreEffect on its root.
std::shared_ptr<engine::Template> ExploreEffectTemplate();
// Registers the five under their paths.
void Register();
// The effects on the HUD's object, with their templates, in the HUD's fields.
void Attach(Chrome& chrome);

}
