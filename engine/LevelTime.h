#pragma once

namespace engine {

class SceneManager;

namespace Time {
// Scaled seconds since the current application's last whole-scene load (since its start
// when it has loaded none).
float TimeSinceLevelLoad();
}

// The scene manager's part: a whole-scene load activated, a manager made or gone.
namespace LevelTime {
void Loaded(const SceneManager& scenes);
void Forget(const SceneManager& scenes);
}

}
