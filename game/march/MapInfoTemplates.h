#pragma once
#include "engine/SceneObject.h"
#include <memory>

struct PrefabLib;
class MapTroopInfoContent;

// The built-in pages of the gathering and reside dialogs, and their shared troop panel.
struct MapInfoTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
    // A troop panel (title, description, rows) under parent.
    static std::shared_ptr<MapTroopInfoContent> TroopPanel(const std::shared_ptr<engine::SceneObject>& parent, engine::Vector3 at);
};
