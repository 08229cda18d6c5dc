#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

struct PrefabLib;
namespace engine {
class SceneObject;
}

// The built-in templates of the dialog frame: the frame, the screen layer, the two
// popup windows, the toast, the window styles and the alert page.
struct FrameTemplates final {
    static constexpr std::string_view FRAME = "Prefabs/UI/Frame/ZRFrame";
    static constexpr std::string_view SCREEN = "Prefabs/UI/Frame/ZRScreen";
    static constexpr std::string_view TOASTER = "Prefabs/UI/Frame/ToasterView";
    // The broadcast banner, registered by the chat feature.
    static constexpr std::string_view BROADCAST = "Prefabs/UI/Frame/Broadcast";
    static constexpr std::string_view TOP_WINDOW = "Prefabs/UI/Frame/TopWindow";
    static constexpr std::string_view QUICK_WINDOW = "Prefabs/UI/Frame/QuickWindow";

    static std::string StylePath(std::string_view styleId) { return "Prefabs/UI/Window/" + std::string(styleId); }
    static std::string ContentPath(std::string_view contentId) { return "Prefabs/UI/Content/" + std::string(contentId); }

    // A feature's page: its content id and the builder of its template.
    using Page = std::pair<std::string_view, void (*)(const std::shared_ptr<engine::SceneObject>&)>;
    // Each page's builder under its content path.
    static void RegisterPages(std::span<const Page> pages);
    // Each page in a template library under its content path.
    static void AddPages(PrefabLib& lib, std::span<const Page> pages);

    // Registers every builder with the built-in resources.
    static void Register();
    // Adds the window styles and the pages built here to a template library.
    static void AddTo(PrefabLib& lib);
};
