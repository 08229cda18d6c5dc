#pragma once

struct PrefabLib;

// The built-in templates of a rally in detail: the rally view with its slots and troop
// cells, the start dialog with its gathering times, and the time page nothing opens.
struct RallyViewTemplates final {
    static constexpr int SLOT_WIDTH = 430;
    static constexpr int SLOT_HEIGHT = 150;
    static constexpr int TROOP_CELL_WIDTH = 200;
    static constexpr int TROOP_CELL_HEIGHT = 90;
    static constexpr int LOWER_BAR_HEIGHT = 60;
    static void Register();
    static void AddTo(PrefabLib& lib);
};
