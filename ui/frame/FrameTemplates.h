#pragma once
#include <string>
#include <string_view>

struct PrefabLib;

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

    // Registers every builder with the built-in resources.
    static void Register();
    // Adds the window styles and the pages built here to a template library.
    static void AddTo(PrefabLib& lib);
};
