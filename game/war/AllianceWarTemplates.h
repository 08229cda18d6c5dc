#pragma once
#include "engine/SceneObject.h"
#include <memory>
#include <string>

struct PrefabLib;
class AllianceWarItem;

// The built-in templates of the alliance battles dialog: the navigation, the list page of
// rallies and defences with its row, and the war history page.
struct AllianceWarTemplates final {
    // A war row's size: the list places it by its top-left corner.
    static constexpr int ROW_WIDTH = 1000, ROW_HEIGHT = 150;
    static void Register();
    static void AddTo(PrefabLib& lib);
    // A war row under parent, active; the list's row and the head of a rally's detail.
    static std::shared_ptr<AllianceWarItem> WarItem(const std::shared_ptr<engine::SceneObject>& parent, const std::string& name);
};
