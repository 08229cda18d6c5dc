#pragma once

struct PrefabLib;

// The built-in pages of the territory's resource sites and flag purchase: the resource
// tab with its row, the multi-site window and the flag purchase window.
struct TerritorySitesTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
