/*
 * Registers a builder that adds nothing to the scene, unless the name is already taken.
 */
#include "app/mainscene/MainScene.h"
#include "engine/Scene.h"
#include <string>

void RegisterMainScene()
{
    const std::string name = "Main";
    if (!engine::SceneManager::IsRegistered(name))
        engine::SceneManager::Register(name, [](engine::Scene&) { });
}
