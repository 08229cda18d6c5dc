#pragma once

struct PrefabLib;

// The built-in pages of the fog, fog tower and location dialogs.
struct FogTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
