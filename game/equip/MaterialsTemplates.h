#pragma once

struct PrefabLib;

// The built-in templates of the materials dialog's combine page.
struct MaterialsTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
