#pragma once

struct PrefabLib;

// The built-in pages of the march dialogs.
struct MarchTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
