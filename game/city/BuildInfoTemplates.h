#pragma once

struct PrefabLib;

// The built-in templates of the building information window: the information page and
// the level table.
struct BuildInfoTemplates final {
    static void Register();
    static void AddTo(PrefabLib& lib);
};
