#pragma once

struct PrefabLib;

// The built-in template of the wheel game dialog ("wheel_game_content").
struct WheelTemplates final {
    static constexpr int SLICES = 8;

    static void Register();
    static void AddTo(PrefabLib& lib);
};
