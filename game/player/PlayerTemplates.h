#pragma once
#include <memory>
#include <string>
#include <string_view>

struct PrefabLib;
class PlayerLevelupView;
namespace engine {
class SceneObject;
}

// The built-in templates of the player's views: the level-up panel as the dialog content
// "playerlevelupview_content" and as the HUD's floating panel.
struct PlayerTemplates final {
    static constexpr std::string_view HUD_LEVELUP = "Prefabs/UI/Chrome/PlayerLevelupView";

    // Registers every builder with the built-in resources.
    static void Register();
    // Adds the dialog contents built here to a template library.
    static void AddTo(PrefabLib& lib);
    // The HUD's panel under parent, hidden; null when its template is not registered.
    static std::shared_ptr<PlayerLevelupView> BuildHudLevelup(const std::shared_ptr<engine::SceneObject>& parent);
};
