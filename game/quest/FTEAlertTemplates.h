#pragma once

struct PrefabLib;

// The built-in pages of the first-tap map explanations.
struct FTEAlertTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
