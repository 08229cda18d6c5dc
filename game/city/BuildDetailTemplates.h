#pragma once

struct PrefabLib;

// The built-in template of the construct and upgrade dialog ("buildingdetail"): the
// picture, the action area and its note, the effect bars, the effect panel, the rewards and
// the cost widget in one scrolling content.
struct BuildDetailTemplates final {
    static constexpr float COST_X = 10;
    static constexpr float COST_Y = -296.7f;

    static void Register();
    static void AddTo(PrefabLib& lib);
};
