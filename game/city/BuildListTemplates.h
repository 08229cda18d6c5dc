#pragma once

struct PrefabLib;

// The built-in template of the build list ("buildinglist") with its row.
struct BuildListTemplates final {
    // The icon's shader: the row sets its "_isGray" to whether the type can be built.
    static constexpr const char* ICON_SHADER = "UI/BuildingIcon";
    static constexpr float ROW_WIDTH = 800;
    static constexpr float ROW_HEIGHT = 100;

    static void Register();
    static void AddTo(PrefabLib& lib);
};
