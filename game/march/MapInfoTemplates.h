#pragma once
#include "engine/SceneObject.h"
#include <memory>
#include <string>

struct PrefabLib;
class MapInfoItem;
class MapTroopInfoContent;
class ZRListView;

// The built-in pages of the gathering and reside dialogs, and their shared troop panel.
struct MapInfoTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
    // A troop panel (title, description, rows) under parent.
    static std::shared_ptr<MapTroopInfoContent> TroopPanel(const std::shared_ptr<engine::SceneObject>& parent, engine::Vector3 at);
    // The hidden row template of a troop list: icon, name and tier or dragon level, and the
    // count in its own group.
    static std::shared_ptr<MapInfoItem> TroopRow(const std::shared_ptr<engine::SceneObject>& parent, const std::string& name);
    // A list of troop rows, one under the other.
    static std::shared_ptr<ZRListView> TroopList(const std::shared_ptr<engine::SceneObject>& parent, const std::string& name, engine::Vector3 at);
};
