#pragma once
#include <cstdint>

// Which view of the main scene is on screen.
enum class SceneState : int32_t { CITY = 0, MAP = 1, WORLD = 2 };

// The current view (MainGame.state), kept here so that every layer can read it; the
// main scene object refers to this one value.
struct CurrentScene final {
    inline static SceneState state { SceneState::CITY };
};
