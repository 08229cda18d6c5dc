#pragma once
#include <memory>

namespace engine {
class SceneObject;
}
struct PrefabLib;
class ResQuickGetListView;

// The built-in templates of the item dialogs: the obtain dialog with its row, the buy item
// window, the get-and-use and speed-up windows, the quick shop; and the HUD's resource
// quick-get panel.
struct ItemDialogTemplates final {
    // Where the quick-get panel slides in from, relative to its place, and how long it takes.
    static constexpr float QUICK_GET_SLIDE_X = -300;
    static constexpr float QUICK_GET_SLIDE_SECONDS = 0.2f;

    static void Register();
    static void AddTo(PrefabLib& lib);
    // The panel under the HUD's floating layer, hidden.
    static std::shared_ptr<ResQuickGetListView> BuildResQuickGet(const std::shared_ptr<engine::SceneObject>& parent);
};
